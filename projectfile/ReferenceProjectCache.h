#pragma once
// The reference projects listed with the open project, read once and kept
// for every redraw. A redraw only asks whether a file changed on disk (its
// time and size); a changed file is read again, a removed one dropped. What
// reading had to say (a missing file, a damaged project) comes back once per
// change for the caller to show: the drawing itself never talks to the user.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace varn {

class Project;

// The file of a listed reference project: the listed path with ".KPD5",
// beside the open project when the path names no folder.
std::filesystem::path ReferenceFileOf(const std::string& listed,
                                      const std::filesystem::path& projectFolder);

class ReferenceProjectCache {
 public:
  // Brings the cache up to `listed` (the open project's list, in slot
  // order) and returns the messages of the files read or found missing
  // since the last call. `read` sees each project as it is read.
  std::vector<std::string> Update(const std::vector<std::string>& listed,
                                  const std::filesystem::path& projectFolder,
                                  const std::function<void(const Project&)>& read = {});
  // The project of `slot`, or nullptr when its file is missing or unusable.
  const Project* At(std::size_t slot) const;
  std::size_t Size() const { return entries_.size(); }

 private:
  // What was on disk when the entry was last looked at; nothing when the
  // file was missing.
  struct Stamp {
    std::filesystem::path file;
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    bool operator==(const Stamp&) const = default;
  };
  struct Entry {
    std::filesystem::path wanted;
    std::optional<Stamp> stamp;
    std::shared_ptr<const Project> project;
  };

  std::vector<Entry> entries_;
};

}  // namespace varn
