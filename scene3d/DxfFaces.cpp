/*
 * Turns triangle records into the text of a DXF file, with one 3DFACE entity per triangle numbered
 * 1 and up, all inside a single ENTITIES section. DxfFacesText builds the text in one pass over
 * the records. WriteDxfFaces hands the finished text to an atomic file write and throws when that
 * write fails.
 */
#include "scene3d/DxfFaces.h"

#include <stdexcept>

#include "base/Binary.h"
#include "base/FileIo.h"
#include "base/Numbers.h"
#include "messages/Catalogues.h"

namespace varn {
namespace {

// Collects the text line by line, each line ended by CR LF.
class DxfLines {
 public:
  void Line(std::string_view text) {
    text_.append(text);
    text_.append("\r\n");
  }
  // Writes a group code as its own line with one leading space, so 10 gives " 10".
  void Code(int code) { Line(" " + std::to_string(code)); }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace

DxfDecimals DxfDecimalsOf(const Project& project) {
  return {.coordinates = project.Parameters.raw.Get(ProjectParameters::kPointDecimals),
          .elevations = project.Parameters.raw.Get(ProjectParameters::kElevationDecimals)};
}

std::string DxfFacesText(const std::vector<UxyzRecord>& triangles, DxfDecimals decimals) {
  const int c = decimals.coordinates, e = decimals.elevations;
  DxfLines out;
  for (const char* line : {"  0", "SECTION", "  2", "ENTITIES"}) out.Line(line);
  for (const UxyzRecord& t : triangles) {
    // Cancelled triangles (numbered below 1) get no face.
    if (t.number < 1) continue;
    for (const char* line : {" 0", "3DFACE", " 8", "DTM"}) out.Line(line);
    // The file's vertices run clockwise in plan; faces want them the other way.
    constexpr int kVertexOfCorner[4] = {2, 1, 0, 0};
    // Corner k takes group codes 10+k, 20+k and 30+k. With the table above, corners 0 to 3 take
    // vertices 2, 1, 0 and 0, so the fourth corner repeats the third.
    for (int k = 0; k < 4; ++k) {
      const auto v = static_cast<std::size_t>(kVertexOfCorner[k]);
      out.Code(10 + k);
      // The DXF x is the record's y (easting) and the DXF y is its x (northing).
      out.Line(FormatFixed(t.y[v], c, c + 8));
      out.Code(20 + k);
      out.Line(FormatFixed(t.x[v], c, c + 8));
      out.Code(30 + k);
      out.Line(FormatFixed(t.z[v], e, e + 5));
    }
  }
  for (const char* line : {"  0", "ENDSEC", "  0", "EOF", "\x1a"}) out.Line(line);
  return out.Take();
}

void WriteDxfFaces(const std::filesystem::path& out, const std::vector<UxyzRecord>& triangles,
                   DxfDecimals decimals) {
  const std::string text = DxfFacesText(triangles, decimals);
  if (!WriteFileAtomically(out, ByteView(reinterpret_cast<const std::uint8_t*>(text.data()),
                                         text.size()))) {
    throw std::runtime_error(out.string() + std::string(CadMessage(Cad::kWriteError)));
  }
}

}  // namespace varn
