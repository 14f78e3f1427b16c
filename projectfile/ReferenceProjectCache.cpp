/*
 * Keeps one parsed project per listed reference file and reads a file again only when its resolved
 * path, write time or size differ from the stamp taken last time. Update rebuilds the entry list
 * in listed order on each call, reusing matching entries and dropping the rest, so At(slot)
 * follows the order of the list.
 */
#include "projectfile/ReferenceProjectCache.h"

#include <algorithm>
#include <system_error>

#include "base/FindFile.h"
#include "messages/FileProblem.h"
#include "model/Project.h"
#include "projectfile/ProjectReader.h"

namespace varn {
namespace {

namespace fs = std::filesystem;

template <class Stamp>
std::optional<Stamp> StampOf(const fs::path& wanted) {
  // The stamp records the file that FindExistingFile resolves to, so a change of the resolved file
  // counts as a change.
  const std::optional<fs::path> file = FindExistingFile(wanted);
  if (!file) return std::nullopt;
  std::error_code timeError;
  std::error_code sizeError;
  Stamp stamp{*file, fs::last_write_time(*file, timeError), fs::file_size(*file, sizeError)};
  // A file whose time or size cannot be read counts as missing.
  if (timeError || sizeError) return std::nullopt;
  return stamp;
}

}  // namespace

fs::path ReferenceFileOf(const std::string& listed, const fs::path& projectFolder) {
  // "sub/site" becomes "sub/site.KPD5" as given, while a bare "site" becomes projectFolder /
  // "site.KPD5".
  fs::path file(listed + ".KPD5");
  if (!file.has_parent_path()) file = projectFolder / file;
  return file;
}

std::vector<std::string> ReferenceProjectCache::Update(
    const std::vector<std::string>& listed, const fs::path& projectFolder,
    const std::function<void(const Project&)>& read) {
  std::vector<std::string> report;
  std::vector<Entry> updated;
  updated.reserve(listed.size());
  for (const std::string& name : listed) {
    const fs::path wanted = ReferenceFileOf(name, projectFolder);
    Entry entry{wanted, StampOf<Stamp>(wanted), nullptr};
    const auto known = std::ranges::find_if(entries_, [&](const Entry& e) {
      // Two missing stamps compare equal, so a file that is still missing is not reported again; a
      // failed read keeps its stamp with a null project and is retried only after the file
      // changes.
      return e.wanted == entry.wanted && e.stamp == entry.stamp;
    });
    if (known != entries_.end()) {
      updated.push_back(*known);
      continue;
    }
    if (!entry.stamp) {
      report.push_back(FileProblemText(entry.wanted));
    } else {
      auto project = std::make_shared<Project>();
      std::vector<std::string> said;
      if (ReadProjectQuietly(entry.stamp->file, *project, said)) {
        if (read) read(*project);
        entry.project = std::move(project);
      }
      for (const std::string& text : said) report.push_back(entry.stamp->file.string() + "\n" + text);
    }
    updated.push_back(std::move(entry));
  }
  entries_ = std::move(updated);
  return report;
}

const Project* ReferenceProjectCache::At(std::size_t slot) const {
  return slot < entries_.size() ? entries_[slot].project.get() : nullptr;
}

}  // namespace varn
