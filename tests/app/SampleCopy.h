#pragma once
// A private copy of the sample project, removed with the fixture.

#include <QTemporaryDir>
#include <filesystem>

namespace varn::test {

class SampleCopy {
 public:
  SampleCopy() {
    for (const auto& entry : std::filesystem::directory_iterator(VARN_SAMPLE_DIR)) {
      std::filesystem::copy_file(entry.path(), Dir() / entry.path().filename());
    }
  }
  std::filesystem::path Dir() const { return std::filesystem::path(dir_.path().toStdString()); }
  std::filesystem::path Project() const { return Dir() / "ornek_arazi.kpd5"; }

 private:
  QTemporaryDir dir_;
};

}  // namespace varn::test
