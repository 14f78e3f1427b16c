// varn-cli triangulate: its exit status, its summary and what it leaves on
// disk.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/base/ScratchFolder.h"

namespace varn {
namespace {

// Four points at the corners of a 10 by 10 square, each line giving a number, two coordinates and
// an elevation. The fixture writes them to noktalar.txt for the tests that need good input.
constexpr const char* kSquare = "1 0 0 100\n2 10 0 101\n3 10 10 102\n4 0 10 103\n";

// status stays -1 when the child did not exit normally, for example when it was killed by a
// signal.
struct CliRun {
  int status = -1;
  std::string out;
};

class TriangulateCli : public ::testing::Test {
 protected:
  // The temporary ofstream closes at the end of the statement, so the file is complete on disk
  // before any test runs the command.
  TriangulateCli() { std::ofstream(folder / "noktalar.txt", std::ios::binary) << kSquare; }

  // varn-cli triangulate with these arguments, run in the scratch folder;
  // stdout is kept and stderr dropped.
  CliRun Triangulate(const std::string& arguments) const {
    const auto out = folder / "stdout.txt";
    // The command changes into the scratch folder first, so relative arguments such as
    // noktalar.txt and arazi.kpd5 resolve there, and so does anything the CLI writes.
    const std::string command = "cd '" + folder.Path().string() + "' && " + VARN_CLI +
                                " triangulate " + arguments + " >'" + out.string() +
                                "' 2>/dev/null";
    const int raw = std::system(command.c_str());
    CliRun run;
    // std::system returns a wait status. WIFEXITED and WEXITSTATUS turn it into the exit code, and
    // a child that did not exit normally maps to -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ostringstream text;
    text << std::ifstream(out).rdbuf();
    run.out = text.str();
    // The captured stdout file is deleted, so the next run in the same test starts without it.
    std::filesystem::remove(out);
    return run;
  }

  // Either file of the pair counts, so a half-written project is caught too.
  bool Written() const {
    return std::filesystem::exists(folder / "arazi.kpd5") ||
           std::filesystem::exists(folder / "arazi.ucg");
  }

  ScratchFolder folder;
};

TEST_F(TriangulateCli, WritesTheProjectAndSumsItUp) {
  const CliRun run = Triangulate("noktalar.txt arazi.kpd5 --max-edge 15");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "nokta: 4\nüçgen: 2\niptal edilen üçgen: 0\natılan yakın nokta: 0\n");
  EXPECT_TRUE(std::filesystem::exists(folder / "arazi.kpd5"));
  EXPECT_TRUE(std::filesystem::exists(folder / "arazi.ucg"));
}

TEST_F(TriangulateCli, ListsTheDroppedPointsAndTheCancelledTriangles) {
  std::ofstream(folder / "tekrar.txt", std::ios::binary)
      << "0 0 100\n10 0 101\n10 10 102\n0 10 103\n0.0002 10 104\n10.0001 0 105\n";
  const CliRun run =
      Triangulate("tekrar.txt arazi.kpd5 --order XYZ --first-number 7 --max-edge 14");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "nokta: 4\nüçgen: 2\niptal edilen üçgen: 2\natılan yakın nokta: 2 (11, 12)\n");
}

TEST_F(TriangulateCli, AFailedJobSaysSoAndWritesNothing) {
  std::ofstream(folder / "bozuk.txt", std::ios::binary) << "1 0 0 0\n2 0 0\n";
  // Exit status 1 covers both a line with three fields and a points file that does not exist.
  EXPECT_EQ(Triangulate("bozuk.txt arazi.kpd5").status, 1);
  EXPECT_EQ(Triangulate("yok.txt arazi.kpd5").status, 1);
  EXPECT_FALSE(Written());
}

TEST_F(TriangulateCli, WrongUsage) {
  for (const char* arguments : {
           "",
           "noktalar.txt",
           "noktalar.txt arazi.kpd5 fazla",
           "noktalar.txt arazi.kpd5 --order XZY",
           "noktalar.txt arazi.kpd5 --first-number 0",
           "noktalar.txt arazi.kpd5 --first-number 200000001",
           "noktalar.txt arazi.kpd5 --max-edge -1",
           "noktalar.txt arazi.kpd5 --max-edge",
           "noktalar.txt arazi.kpd5 --colour red",
       }) {
    SCOPED_TRACE(arguments);
    // Exit status 2 covers every misuse: missing or extra arguments, an unknown column order or
    // option, a first number outside its range, and a bad or missing edge length.
    EXPECT_EQ(Triangulate(arguments).status, 2);
  }
  EXPECT_FALSE(Written());
}

}  // namespace
}  // namespace varn
