/*
 * Turns the program's pipe-separated filters into Qt's filter syntax, picks a start folder the
 * dialog can use, and wraps Qt's open and save dialogs so that a cancel, which returns an empty
 * name, becomes nullopt.
 */
#include "dialogs/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace varn {
namespace {

QString BothCases(const QString& patterns) {
  QStringList out;
  // Each pattern is kept as written, then in lower and upper case, without duplicates: "*.KPD5"
  // gives "*.KPD5 *.kpd5".
  for (const QString& pattern : patterns.split(';', Qt::SkipEmptyParts)) {
    const QString trimmed = pattern.trimmed();
    for (const QString& variant : {trimmed, trimmed.toLower(), trimmed.toUpper()}) {
      if (!out.contains(variant)) out << variant;
    }
  }
  return out.join(' ');
}

std::optional<QString> Chosen(const QString& name) {
  if (name.isEmpty()) return std::nullopt;
  return name;
}

}  // namespace

QString QtFileFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList entries;
  // Parts are read in pairs; a last description without a pattern is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    entries << parts[i].trimmed() + " (" + BothCases(parts[i + 1]) + ")";
  }
  return entries.join(";;");
}

QString DialogDirectory(const QString& directory) {
  const QFileInfo info(directory);
  if (!directory.isEmpty() && info.isDir()) return info.absoluteFilePath();
  // A proposed file name in a folder that exists stays as it is.
  if (directory.contains('/') && info.absoluteDir().exists()) return directory;
  return QDir::homePath();
}

std::optional<QString> ChooseFileToOpen(const QString& title, const QString& qtFilter,
                                        const QString& directory) {
  return Chosen(QFileDialog::getOpenFileName(nullptr, title, DialogDirectory(directory), qtFilter));
}

std::optional<QString> ChooseFileToSave(const QString& title, const QString& qtFilter,
                                        const QString& directory) {
  // The program asks itself before overwriting, with its own words.
  return Chosen(QFileDialog::getSaveFileName(nullptr, title, DialogDirectory(directory), qtFilter, nullptr,
                                             QFileDialog::DontConfirmOverwrite));
}

}  // namespace varn
