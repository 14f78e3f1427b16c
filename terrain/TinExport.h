#pragma once
// The TIN as plain text for other surveying software (.tin): one line per
// triangle in triangle order, "t" and then X, Y and Z of its three vertices
// in their clockwise order. X and Y take ten characters and Z seven, each
// right-aligned with two decimals and a point; a wider number is written
// whole. A space separates X from Y and Y from Z of one vertex; nothing but
// the padding separates "t" from the first X and one vertex from the next.
// Lines end with CR LF; there is no header.

#include <filesystem>
#include <string>

#include "base/Binary.h"

namespace varn {

class Project;
class TinStore;

// Cancelled triangles are left out unless asked for.
Bytes TinText(const TinStore& tin, const Project& project, bool withCancelled);

// Writes the text to `path` through a temporary file, so a failed export
// never leaves half a file. Returns the message for the user, empty on
// success.
std::string WriteTinText(const std::filesystem::path& path, const TinStore& tin,
                         const Project& project, bool withCancelled);

}  // namespace varn
