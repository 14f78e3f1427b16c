// varn-cli: the program's jobs without a window, for batch work and tests.

#include <iostream>
#include <string_view>
#include <vector>

#include "Version.h"
#include "cli/Jobs.h"

namespace {

// Writes the usage text to the given stream. main sends it to standard error when the arguments
// are wrong, and to standard output when help is asked for.
void PrintUsage(std::ostream& out) {
  out << "kullanım:\n"
         "  varn-cli --version\n"
         "  varn-cli commands              dağıtıcının bildiği komutlar\n"
         "  varn-cli info PROJE            projenin özeti (JSON)\n"
         "  varn-cli contours PROJE --method control|polynomial|spline|dspline\n"
         "                    [--interval D] [--start Z] [--end Z] [--label-spacing M]\n"
         "                    [--label-every K] [--label-size MM]\n"
         "                                 münhani dosyasını (.MUN5) yazar\n"
         "  varn-cli export-tin PROJE ÇIKTI.tin [--cancelled]\n"
         "                                 üçgenleri TIN metni olarak yazar\n"
         "  varn-cli export-dxf PROJE ÇIKTI.dxf\n"
         "                                 arazi modelini DXF 3D yüzleri olarak yazar\n"
         "  varn-cli query PROJE Y X       (Y, X) altındaki üçgen ve arazi kotu\n"
         "  varn-cli exec PROJE BETİK [--save]\n"
         "                                 komutları betikten çalıştırır ('-': proje olmadan)\n"
         "  varn-cli render PROJE ÇIKTI.png [--size GxY]\n"
         "                                 projenin tüm görüntüsünü PNG resmi olarak çizer\n"
         "  varn-cli render3d PROJE ÇIKTI.png [--size GxY] [--azimuth DER] [--elevation DER]\n"
         "                                 arazinin 3D görüntüsünü PNG resmi olarak çizer (ekran gerekir)\n"
         "  varn-cli triangulate NOKTALAR ÇIKTI.kpd5 [--order NXYZ|NYXZ|XYZ|YXZ]\n"
         "                      [--first-number N] [--max-edge L]\n"
         "                                 noktalardan üçgen ağı ile yeni proje\n"
         "  varn-cli export-landxml PROJE ÇIKTI.xml [--boundary SINIR.snr]\n"
         "                                 üçgen ağını LandXML 1.2 yüzeyi olarak yazar\n"
         "  varn-cli import-landxml GİRDİ.xml ÇIKTI.kpd5\n"
         "                                 LandXML yüzeyinden üçgen ağı ile yeni proje\n"
         "  varn-cli export-gis PROJE ÇIKTI --what contours|tin|points\n"
         "                     [--format GPKG|\"ESRI Shapefile\"|GeoJSON|DXF]\n"
         "                                 münhanileri, üçgenleri veya noktaları CBS için yazar\n"
         "  varn-cli import-raster RASTER ÇIKTI.kpd5 [--step N | --max-error E]\n"
         "                                 yükseklik modelinden üçgen ağı ile yeni proje\n"
         "  varn-cli import-csv NOKTALAR.csv ÇIKTI.kpd5 [--number SÜTUN] [--y SÜTUN] [--x SÜTUN]\n"
         "                     [--z SÜTUN] [--max-edge L]\n"
         "                                 başlıklı CSV noktalarından üçgen ağı ile yeni proje\n";
}

}  // namespace

// Chooses a job by the first argument and returns that job's result as the process exit code.
int main(int argc, char** argv) {
  // The words after the program name. The views point into argv, which lives until the program
  // ends, so nothing is copied.
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  // With no job named, the usage goes to standard error and the exit code is kUsage.
  if (args.empty()) {
    PrintUsage(std::cerr);
    return varn::cli::kUsage;
  }
  // The job name is matched exactly and case-sensitively, so "Info" or "INFO" is an unknown job.
  const std::string_view job = args[0];
  // The job's own arguments are built from a pointer into the vector's storage and a count. The
  // vector outlives every job call. For example, "varn-cli info a.kpd5" gives the job "info" and
  // one argument, "a.kpd5".
  const varn::cli::Args rest(args.data() + 1, args.size() - 1);
  // Checked before the job names. It prints the name and version on standard output and ends with
  // kDone.
  if (job == "--version") {
    std::cout << "varn-cli " << varn::kVersion << '\n';
    return varn::cli::kDone;
  }
  // Help is a success: usage goes to standard output with kDone, unlike the error paths, which use
  // standard error and kUsage.
  if (job == "--help" || job == "-h") {
    PrintUsage(std::cout);
    return varn::cli::kDone;
  }
  // Each job name is a distinct exact string, so the order of these tests decides nothing. Each
  // job parses `rest` itself and chooses its own exit code.
  if (job == "commands") return varn::cli::CommandsJob(rest);
  if (job == "contours") return varn::cli::ContoursJob(rest);
  if (job == "exec") return varn::cli::ExecJob(rest);
  if (job == "info") return varn::cli::InfoJob(rest);
  if (job == "export-tin") return varn::cli::ExportTinJob(rest);
  if (job == "export-dxf") return varn::cli::ExportDxfJob(rest);
  if (job == "render3d") return varn::cli::Render3dJob(rest);
  if (job == "query") return varn::cli::QueryJob(rest);
  if (job == "triangulate") return varn::cli::TriangulateJob(rest);
  if (job == "render") return varn::cli::RenderJob(rest);
  if (job == "export-landxml") return varn::cli::ExportLandXmlJob(rest);
  if (job == "import-landxml") return varn::cli::ImportLandXmlJob(rest);
  if (job == "export-gis") return varn::cli::ExportGisJob(rest);
  if (job == "import-raster") return varn::cli::ImportRasterJob(rest);
  if (job == "import-csv") return varn::cli::ImportCsvJob(rest);
  // No job matched: the unknown name is reported, then the usage, both on standard error, and the
  // exit code is kUsage.
  std::cerr << "bilinmeyen iş: " << job << '\n';
  PrintUsage(std::cerr);
  return varn::cli::kUsage;
}
