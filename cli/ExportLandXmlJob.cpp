#include <iostream>
#include <string>

#include "cli/JobPort.h"
#include "cli/Jobs.h"
#include "commands/Session.h"
#include "interchange/LandXmlExport.h"
#include "terrain/BoundaryFile.h"

namespace varn::cli {
namespace {

// Loads the boundary as the editor's boundary command does; false (and the
// reason on stderr) for a file that is not one.
bool LoadBoundary(Session& session, std::string_view path) {
  BoundaryFileContents contents = ReadBoundaryFile(std::string(path));
  if (!contents.error.empty()) {
    std::cerr << contents.error << '\n';
    return false;
  }
  SeparateNeighbours(contents.vertices);
  session.tin.Boundary.Vertices = std::move(contents.vertices);
  return true;
}

}  // namespace

// The project's TIN as a LandXML surface, with a boundary when one is given.
int ExportLandXmlJob(Args args) {
  const bool withBoundary = args.size() == 4 && args[2] == "--boundary";
  if (args.size() != 2 && !withBoundary) {
    std::cerr << "kullanım: varn-cli export-landxml PROJE ÇIKTI.xml [--boundary SINIR.snr]\n";
    return kUsage;
  }
  JobPort port;
  Session session(port);
  if (!OpenProjectForJob(session, args[0])) return kFailed;
  if (withBoundary && !LoadBoundary(session, args[3])) return kFailed;
  LandXmlExportCounts counts;
  const std::string error = WriteLandXml(std::string(args[1]), session.project, session.tin,
                                         session.projectPath, port, &counts);
  if (!error.empty()) {
    std::cerr << error << '\n';
    return kFailed;
  }
  std::cout << "{\"points\": " << counts.points << ", \"faces\": " << counts.faces
            << ", \"cancelledFaces\": " << counts.cancelled
            << ", \"boundaryVertices\": " << session.tin.Boundary.VertexCount() << "}\n";
  return kDone;
}

}  // namespace varn::cli
