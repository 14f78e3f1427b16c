#include <iostream>
#include <string>

#include "cli/JobPort.h"
#include "cli/Jobs.h"
#include "commands/Session.h"
#include "interchange/LandXmlExport.h"

namespace varn::cli {

// The project's TIN as a LandXML surface.
int ExportLandXmlJob(Args args) {
  if (args.size() != 2) {
    std::cerr << "kullanım: varn-cli export-landxml PROJE ÇIKTI.xml\n";
    return kUsage;
  }
  JobPort port;
  Session session(port);
  if (!OpenProjectForJob(session, args[0])) return kFailed;
  LandXmlExportCounts counts;
  const std::string error = WriteLandXml(std::string(args[1]), session.project, session.tin,
                                         session.projectPath, port, &counts);
  if (!error.empty()) {
    std::cerr << error << '\n';
    return kFailed;
  }
  std::cout << "{\"points\": " << counts.points << ", \"faces\": " << counts.faces
            << ", \"cancelledFaces\": " << counts.cancelled << "}\n";
  return kDone;
}

}  // namespace varn::cli
