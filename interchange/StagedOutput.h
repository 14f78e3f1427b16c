#pragma once
// Output that a library writes as one or more files (a Shapefile is four or
// five) is made in a hidden folder beside its place and moved into place only
// once it is complete, so that a failed export leaves nothing half written.

#include <filesystem>
#include <string>

namespace varn {

class StagedOutput {
 public:
  // Throws std::runtime_error saying why (in the user's words) when the folder of
  // `target` cannot be written.
  explicit StagedOutput(std::filesystem::path target);
  // Removes whatever was not committed.
  ~StagedOutput();
  StagedOutput(const StagedOutput&) = delete;
  StagedOutput& operator=(const StagedOutput&) = delete;

  // Where the library is to write: the target's name in the hidden folder.
  const std::filesystem::path& Path() const { return staged_; }

  // Moves everything made in the hidden folder beside the target, over
  // older files of the same names. Throws std::runtime_error with the user's
  // message.
  void Commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path folder_;
  std::filesystem::path staged_;
};

}  // namespace varn
