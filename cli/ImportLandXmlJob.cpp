/*
 * Imports a LandXML file into a new project while JobPort reports progress. On success the counts
 * are printed as one JSON line; on failure the message goes to stderr and the status is 1.
 */
#include <iostream>
#include <string>

#include "cli/JobPort.h"
#include "cli/Jobs.h"
#include "interchange/LandXmlImport.h"

namespace varn::cli {

// A new project from the first TIN surface of a LandXML file.
int ImportLandXmlJob(Args args) {
  if (args.size() != 2) {
    std::cerr << "kullanım: varn-cli import-landxml GİRDİ.xml ÇIKTI.kpd5\n";
    return kUsage;
  }
  JobPort port;
  const LandXmlImportResult result =
      ImportLandXml(std::string(args[0]), std::string(args[1]), port);
  if (!result.ok) {
    std::cerr << result.message << '\n';
    return kFailed;
  }
  std::cout << "{\"points\": " << result.points << ", \"triangles\": " << result.triangles
            << ", \"cancelledTriangles\": " << result.cancelled
            << ", \"renumbered\": " << (result.renumbered ? "true" : "false") << "}\n";
  return kDone;
}

}  // namespace varn::cli
