// varn-cli killed at random moments while it edits and saves a copy of the
// sample project: after every kill the project opens and its TIN is sound,
// and the contour file is the old one or the new one, never a part.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "commands/ProjectSession.h"
#include "commands/ScriptPort.h"
#include "commands/Session.h"
#include "tests/cli/SampleCopy.h"

extern char** environ;

namespace varn {
namespace {

using namespace std::chrono;
using testing::ClickInside;
using testing::SampleCopy;

// Starts varn-cli with these arguments, its output thrown away.
pid_t StartCli(const std::vector<std::string>& args) {
  std::vector<std::string> all = {VARN_CLI};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

// Runs it to the end; how long it took.
microseconds RunCliToTheEnd(const std::vector<std::string>& args) {
  const auto start = steady_clock::now();
  const pid_t pid = StartCli(args);
  EXPECT_GT(pid, 0);
  int status = 0;
  waitpid(pid, &status, 0);
  std::string line;
  for (const std::string& a : args) line += a + " ";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << line;
  return duration_cast<microseconds>(steady_clock::now() - start);
}

// Starts it and kills it after `delay`, or lets it end if it ends sooner.
void RunCliAndKill(const std::vector<std::string>& args, microseconds delay) {
  const pid_t pid = StartCli(args);
  ASSERT_GT(pid, 0);
  std::this_thread::sleep_for(delay);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The project as the editor opens it, unsaved points taken back.
struct Opened {
  explicit Opened(const std::filesystem::path& path)
      : opened(OpenProject(session, path, [](std::string_view) { return true; })) {}
  std::ostringstream transcript;
  ScriptPort port{{}, transcript};
  Session session{port};
  bool opened;
};

// TIN edits that add points and an entity edit (a point's elevation), a save
// in between and more edits after it.
std::string EditScript(const Session& session, std::mt19937& random) {
  std::uniform_int_distribution<int> triangle(0, session.tin.TriangleCount() / 2);
  const auto click = [&] { return "click " + ClickInside(session, triangle(random)).value() + "\n"; };
  const PointRecord& p = session.project.PointTable.Load(1 + random() % 50);
  std::ostringstream s;
  s << std::fixed << std::setprecision(4);
  s << "window 20000 16000\ncommand 14310\n" << click() << click() << "key Esc\n";
  s << "save\ncommand 14310\n" << click() << "key Esc\n";
  s << "command 14301\ninput " << 100 + random() % 50 << "\nclick " << p.y << ' ' << p.x
    << "\nanswer yes\nkey Esc\n";
  s << "command 14310\n" << click() << click() << "key Esc\n";
  return s.str();
}

constexpr int kEditKills = 200;
constexpr int kContourKills = 100;

TEST(KilledCli, TheProjectAlwaysOpensWithASoundTin) {
  SampleCopy sample;
  const std::string project = sample.Project().string();
  const std::string script = (sample.folder / "duzenle.txt").string();
  std::mt19937 random(24);
  const auto writeScript = [&](const Session& session) {
    std::ofstream(script, std::ios::trunc) << EditScript(session, random);
  };
  {
    const Opened first(sample.Project());
    ASSERT_TRUE(first.opened) << first.transcript.str();
    writeScript(first.session);
  }
  // One whole run tells how long a run lasts; the kills fall anywhere in it.
  const std::string firstScript = FileText(script);
  const microseconds whole = RunCliToTheEnd({"exec", project, script, "--save"});
  ASSERT_FALSE(HasFailure()) << firstScript;
  std::uniform_int_distribution<std::int64_t> moment(0, whole.count() * 6 / 5);
  for (int k = 0; k < kEditKills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k));
    RunCliAndKill({"exec", project, script, "--save"}, microseconds(moment(random)));
    const Opened opened(sample.Project());
    ASSERT_TRUE(opened.opened) << opened.transcript.str();
    ASSERT_EQ(opened.session.tin.Validate(), std::vector<std::string>{});
    writeScript(opened.session);
  }
  // And as varn-cli sees it.
  EXPECT_EQ(testing::RunCli("info " + project).status, 0);
}

TEST(KilledCli, TheContourFileIsTheOldOrTheNewOne) {
  SampleCopy sample;
  SampleCopy reference;
  const std::string old = FileText(sample.Beside(".MUN5"));
  RunCliToTheEnd({"contours", reference.Project().string(), "--method", "control"});
  const std::string fresh = FileText(reference.Beside(".MUN5"));
  ASSERT_NE(fresh, old);

  const std::vector<std::string> run = {"contours", sample.Project().string(), "--method",
                                        "control"};
  const microseconds whole = RunCliToTheEnd(run);
  // The run made it fresh; the kills start from the old one again.
  std::filesystem::copy_file(std::filesystem::path(VARN_SAMPLE_DIR) / "ornek_arazi.MUN5",
                             sample.Beside(".MUN5"),
                             std::filesystem::copy_options::overwrite_existing);
  std::mt19937 random(24);
  std::uniform_int_distribution<std::int64_t> moment(0, whole.count() * 6 / 5);
  for (int k = 0; k < kContourKills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k));
    RunCliAndKill(run, microseconds(moment(random)));
    const std::string now = FileText(sample.Beside(".MUN5"));
    ASSERT_TRUE(now == old || now == fresh) << now.size() << " bytes";
    if (std::filesystem::exists(sample.Beside(".~UN"))) {
      const std::string backup = FileText(sample.Beside(".~UN"));
      ASSERT_TRUE(backup == old || backup == fresh) << backup.size() << " bytes";
    }
  }
}

}  // namespace
}  // namespace varn
