#include "cli/JobWords.h"

#include <QCommandLineParser>
#include <QStringList>

namespace varn::cli {
namespace {

// The parser would read "-5" as the short options "-5"; and a file name
// need not be UTF-8. Every word that is no option is therefore handed to the
// parser as a stand-in naming its place, and read back from `args`.
constexpr char kStandIn[] = "\x01";

bool LooksLikeOption(std::string_view word) {
  if (word.size() < 2 || word[0] != '-') return false;
  const char second = word[1];
  return !(second == '.' || (second >= '0' && second <= '9'));
}

QString StandIn(std::size_t index) {
  return QString::fromLatin1(kStandIn) + QString::number(index);
}

// The word a parser result stands for: the original word for a stand-in,
// the text itself for the value in "--name=value".
std::string Original(const QString& text, Args args) {
  if (text.startsWith(QString::fromLatin1(kStandIn))) {
    bool ok = false;
    const qsizetype index = text.mid(1).toLongLong(&ok);
    if (ok && index >= 0 && static_cast<std::size_t>(index) < args.size()) {
      return std::string(args[static_cast<std::size_t>(index)]);
    }
  }
  return text.toStdString();
}

}  // namespace

std::optional<JobWords> JobWords::Parse(Args args, std::span<const JobOption> options,
                                        std::size_t least, std::size_t most) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const JobOption& option : options) {
    const QString name = QString::fromUtf8(option.name.data(), option.name.size());
    parser.addOption(option.takesValue
                         ? QCommandLineOption(name, QString(), QStringLiteral("value"))
                         : QCommandLineOption(name));
  }
  QStringList words{QStringLiteral("varn-cli")};
  for (std::size_t i = 0; i < args.size(); ++i) {
    words << (LooksLikeOption(args[i]) ? QString::fromStdString(std::string(args[i])) : StandIn(i));
  }
  if (!parser.parse(words)) return std::nullopt;

  JobWords result;
  for (const QString& file : parser.positionalArguments()) {
    result.files_.push_back(Original(file, args));
  }
  if (result.files_.size() < least || result.files_.size() > most) return std::nullopt;
  for (const JobOption& option : options) {
    const QString name = QString::fromUtf8(option.name.data(), option.name.size());
    if (!parser.isSet(name)) continue;
    result.given_.emplace(option.name);
    if (option.takesValue)
      result.values_[std::string(option.name)] = Original(parser.value(name), args);
  }
  return result;
}

std::optional<std::string> JobWords::Value(std::string_view name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool JobWords::Has(std::string_view name) const {
  return given_.contains(name);
}

}  // namespace varn::cli
