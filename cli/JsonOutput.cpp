/*
 * Writes a Qt JSON object to any stream, indented for Report and compact for Line.
 */
#include "cli/JsonOutput.h"

#include <QJsonDocument>

namespace varn::cli {

void PrintJson(std::ostream& out, const QJsonObject& object, JsonLayout layout) {
  const QByteArray text = QJsonDocument(object).toJson(
      layout == JsonLayout::Report ? QJsonDocument::Indented : QJsonDocument::Compact);
  out.write(text.constData(), text.size());
  // Whatever the layout produced, the output ends with one newline.
  if (!text.endsWith('\n')) out << '\n';
}

}  // namespace varn::cli
