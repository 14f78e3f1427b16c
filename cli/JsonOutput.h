#pragma once
// What the jobs print as JSON goes through Qt's writer, so any text (a path
// with a quote or a backslash in it) comes out escaped as JSON wants.

#include <QJsonObject>
#include <ostream>

namespace varn::cli {

enum class JsonLayout {
  Report,  // one field a line, for reading
  Line,    // the whole object on one line, for a summary
};

// Writes the object and a newline.
void PrintJson(std::ostream& out, const QJsonObject& object, JsonLayout layout);

}  // namespace varn::cli
