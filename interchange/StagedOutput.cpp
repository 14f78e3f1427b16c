/*
 * Creates a uniquely named hidden folder beside the target, named with the process id and an
 * attempt number. Path tells the library to write there. Commit renames every file made there next
 * to the target, and the destructor removes the folder with anything left in it.
 */
#include "interchange/StagedOutput.h"

#include <unistd.h>

#include <stdexcept>
#include <system_error>
#include <vector>

namespace varn {

namespace fs = std::filesystem;

StagedOutput::StagedOutput(fs::path target) : target_(std::move(target)) {
  const fs::path parent = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
  const std::string stem = "." + target_.filename().string() + ".yaziliyor-";
  std::error_code error;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path candidate =
        parent / (stem + std::to_string(getpid()) + "-" + std::to_string(attempt));
    // create_directory returning false without an error means the name is taken, so the next
    // attempt is tried; a real error stops at once.
    if (fs::create_directory(candidate, error)) {
      folder_ = candidate;
      staged_ = folder_ / target_.filename();
      return;
    }
    if (error) break;
  }
  throw std::runtime_error("klasörüne yazılamıyor");
}

StagedOutput::~StagedOutput() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

void StagedOutput::Commit() {
  std::error_code error;
  std::vector<fs::path> made;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    made.push_back(entry.path());
  }
  if (error || made.empty()) throw std::runtime_error("dosya oluşmadı");
  const fs::path parent = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
  for (const fs::path& file : made) {
    // A rename replaces an existing file of the same name beside the target.
    fs::rename(file, parent / file.filename(), error);
    if (error) throw std::runtime_error("yerine konamadı");
  }
}

}  // namespace varn
