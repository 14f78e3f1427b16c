#pragma once
// A copy of the sample survey project (data/sample) in a scratch folder, and
// varn-cli runs that keep what it writes on stderr too.

#include <filesystem>
#include <optional>
#include <string>

#include "commands/ProjectSession.h"
#include "commands/Session.h"
#include "tests/base/ScratchFolder.h"
#include "tests/cli/RunCli.h"

namespace varn::testing {

inline constexpr const char* kSampleFiles[] = {"ornek_arazi.kpd5", "ornek_arazi.ucg",
                                               "ornek_arazi.upn", "ornek_arazi.MUN5",
                                               "ornek_arazi.snr"};

struct SampleCopy {
  SampleCopy() {
    for (const char* name : kSampleFiles) {
      std::filesystem::copy_file(std::filesystem::path(VARN_SAMPLE_DIR) / name, folder / name);
    }
  }
  std::filesystem::path Project() const { return folder / "ornek_arazi.kpd5"; }
  std::filesystem::path Beside(const std::string& extension) const {
    return folder / ("ornek_arazi" + extension);
  }
  ScratchFolder folder;
};

// A shell command's stdout and stderr together, in the order they were
// written.
inline CliResult RunShell(const std::string& line) {
  return RunCommandLine(line + " 2>&1");
}

inline CliResult RunCliWithErrors(const std::string& args) {
  return RunShell(std::string(VARN_CLI) + " " + args);
}

// The centre of the `k`-th triangle that is not cancelled, as "Y X" for a
// script's click: inside the TIN, where a TIN command may add a point.
inline std::optional<std::string> ClickInside(const Session& session, int k) {
  const TinStore& tin = session.tin;
  for (int i = 1; i <= tin.TriangleCount(); ++i) {
    const TriangleRecord& t = tin.Triangle(i);
    if (t.Cancelled() || t.number <= 0 || k-- > 0) continue;
    double y = 0;
    double x = 0;
    for (const std::int32_t v : t.vertex) {
      y += session.project.PointTable.Slot(v).y / 3;
      x += session.project.PointTable.Slot(v).x / 3;
    }
    char text[96];
    std::snprintf(text, sizeof text, "%.4f %.4f", y, x);
    return std::string(text);
  }
  return std::nullopt;
}

}  // namespace varn::testing
