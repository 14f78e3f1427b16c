// Widget tests run on the offscreen platform with their own settings and
// data folders, so nothing of the user's is read or written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  const std::filesystem::path root = home.path().toStdString();
  std::filesystem::create_directories(root / "config");
  std::filesystem::create_directories(root / "data");
  // The program's own files: the default font and the symbol libraries.
  for (const char* name : {"velka.fnt", "VELKA.SBI", "VELKA.SBI5"}) {
    std::filesystem::copy_file(std::filesystem::path(VARN_SOURCE_DATA_DIR) / name,
                               root / "data" / name);
  }
  qputenv("VARN_CONFIG_DIR", QByteArray::fromStdString((root / "config").string()));
  qputenv("VARN_DATA_DIR", QByteArray::fromStdString((root / "data").string()));
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((root / "xdg").string()));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
