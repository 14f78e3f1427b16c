#pragma once
// Compares a rendered picture with its reference, as QGIS's render checker
// does: when they differ beyond the tolerance, the rendered picture and a
// difference picture (differing pixels in red over a faded reference) are
// written beside each other, and the failure says where to look.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace varn::testing {

// Where failing picture tests leave their pictures: VARN_PICTURE_FAILURES
// when set, otherwise a folder under the system's temporary folder.
inline std::filesystem::path PictureFailureFolder() {
  if (const char* chosen = std::getenv("VARN_PICTURE_FAILURES")) return chosen;
  return std::filesystem::temp_directory_path() / "varn-picture-failures";
}

inline bool ChannelsClose(QColor a, QColor b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

inline ::testing::AssertionResult SamePicture(const QImage& rendered, const QImage& reference,
                                              int tolerance, const std::string& name) {
  if (reference.isNull()) return ::testing::AssertionFailure() << "no reference picture " << name;
  int differing = 0;
  QImage difference = reference.convertToFormat(QImage::Format_RGB32);
  if (rendered.size() == reference.size()) {
    for (int y = 0; y < reference.height(); ++y) {
      for (int x = 0; x < reference.width(); ++x) {
        const QColor was = reference.pixelColor(x, y);
        const bool same = ChannelsClose(was, rendered.pixelColor(x, y), tolerance);
        differing += same ? 0 : 1;
        difference.setPixelColor(x, y, same ? was.lighter(180) : QColor(255, 0, 0));
      }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
  }
  const std::filesystem::path folder = PictureFailureFolder();
  std::filesystem::create_directories(folder);
  const std::filesystem::path renderedFile = folder / (name + ".rendered.png");
  const std::filesystem::path differenceFile = folder / (name + ".difference.png");
  rendered.save(QString::fromStdString(renderedFile.string()), "PNG");
  if (differing > 0) difference.save(QString::fromStdString(differenceFile.string()), "PNG");
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  if (differing == 0) {
    failure << name << ": rendered " << rendered.width() << "x" << rendered.height()
            << ", reference " << reference.width() << "x" << reference.height();
  } else {
    failure << name << ": " << differing << " pixels differ; difference in " << differenceFile;
  }
  return failure << "; rendered picture in " << renderedFile;
}

}  // namespace varn::testing
