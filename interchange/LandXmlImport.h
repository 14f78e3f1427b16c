#pragma once
// A TIN surface from a LandXML file: its points (ids kept as point numbers
// where they fit), its faces (i="1" cancelled), its units and coordinate
// system. Nothing in the file is trusted: a file that is not LandXML, a
// surface whose faces name points it does not have, numbers that are not
// numbers all give the user's message and nothing is written.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Binary.h"
#include "model/CoordinateReadout.h"
#include "model/PointRecord.h"
#include "port/InteractionPort.h"
#include "triangulation/FaceNetwork.h"

namespace varn {

struct LandXmlSurface {
  std::string name;
  // Ascending by number, each number once; X northing, Y easting, metres.
  std::vector<PointRecord> points;
  // Corners are positions in `points`. Empty when the surface has no faces.
  std::vector<NetworkFace> faces;
  // The projection settings of the file's coordinate system, when it is one
  // the program knows.
  std::optional<ProjectionZone> zone;
  // Some ids did not fit as point numbers and were numbered anew.
  bool renumbered = false;
};

// The first TIN surface of the document. Throws TriangulationError with the
// user's message for anything that is not a sound surface.
LandXmlSurface ReadLandXmlSurface(ByteView bytes);

struct LandXmlImportResult {
  bool ok = false;
  // Why nothing was written, in the user's words; empty on success.
  std::string message;
  int points = 0;
  int triangles = 0;
  int cancelled = 0;
  bool renumbered = false;
};

// Reads `in` and writes a new project `outKpd5` with the surface's points and
// its TIN beside it. A surface without faces is triangulated.
LandXmlImportResult ImportLandXml(const std::filesystem::path& in,
                                  const std::filesystem::path& outKpd5, InteractionPort& port);

}  // namespace varn
