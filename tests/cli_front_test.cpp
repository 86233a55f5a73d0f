// The two programs of the command line: mozaikan-cli, which the user starts
// and which links no Qt, and mozaikan-cli-full, which it hands everything but
// the conversion of JPEG pictures to. For the user they are one command.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace mozaikan {
namespace {

using test::CommandOutput;
using test::ReadFile;
using test::ScratchDir;
using test::WriteFile;

const std::string kSamples = MOZAIKAN_SOURCE_DIR "/data/samples/";

// A folder with the default table, sample pictures of both kinds, a JPEG cut
// short and a file that is no JPEG.
class Workspace {
 public:
  Workspace() {
    WriteFile(dir_ / "MSG.dll", ReadFile(MOZAIKAN_SOURCE_DIR "/data/MSG.dll"));
    const std::string sunset = ReadFile(kSamples + "sunset.jpg");
    WriteFile(dir_ / "sunset.jpg", sunset);
    WriteFile(dir_ / "Ripples.JPEG", ReadFile(kSamples + "ripples.jpg"));
    WriteFile(dir_ / "cat.bmp", ReadFile(kSamples + "cat.bmp"));
    WriteFile(dir_ / "cut.jpg", sunset.substr(0, sunset.size() / 2));
    WriteFile(dir_ / "text.jpg", "no picture here");
  }
  const std::string& Path() const { return dir_.Path(); }

 private:
  ScratchDir dir_;
};

struct ProgramRun {
  test::CliRun result;
  std::map<std::string, std::string> files;
};

ProgramRun RunIn(const std::string& program, const std::string& args) {
  Workspace space;
  const ScratchDir io;
  const std::string command = test::IsolatedData(io.Path()) + "cd '" + space.Path() + "' && '" +
                              program + "' " + args + " > '" + (io / "out") + "' 2> '" +
                              (io / "err") + "' < /dev/null";
  const int raw = std::system(command.c_str());
  return {{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(io / "out"), ReadFile(io / "err")},
          test::FilesIn(space.Path())};
}

// The system headers a set of the project's files includes, directly and
// through the project's own headers ("folder/name.h", from the project's
// root), by the name written between angle brackets.
std::set<std::string> SystemIncludes(std::vector<std::string> files) {
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::set<std::string> seen(files.begin(), files.end()), system;
  while (!files.empty()) {
    const std::string file = files.back();
    files.pop_back();
    std::istringstream lines(ReadFile(MOZAIKAN_SOURCE_DIR "/" + file));
    std::smatch m;
    for (std::string line; std::getline(lines, line);) {
      if (!std::regex_search(line, m, include)) continue;
      if (m[1] == "<")
        system.insert(m[2]);
      else if (seen.insert(m[2]).second)
        files.push_back(m[2]);
    }
  }
  return system;
}

bool IsQtHeader(const std::string& header) {
  return header[0] == 'Q' || header.rfind("qt", 0) == 0;
}

// The files of cli/ itself: the front's own and the library both programs share.
std::vector<std::string> FrontFiles() {
  std::vector<std::string> files;
  static const std::regex source(R"(.*\.(h|cpp))");
  DIR* d = opendir(MOZAIKAN_SOURCE_DIR "/cli");
  while (dirent* e = d ? readdir(d) : nullptr)
    if (e->d_type == DT_REG && std::regex_match(e->d_name, source))
      files.push_back(std::string("cli/") + e->d_name);
  if (d) closedir(d);
  return files;
}

TEST(CliFront, IncludesNoQtHeader) {
  const std::vector<std::string> files = FrontFiles();
  ASSERT_GT(files.size(), 10u);
  for (const std::string& header : SystemIncludes(files))
    EXPECT_FALSE(IsQtHeader(header)) << header << " is included by the files of cli/";
  // The reader follows the project's headers to the toolkit where it is used.
  const std::set<std::string> full = SystemIncludes({"cli/full/render_command.cpp"});
  EXPECT_EQ(full.count("QGuiApplication"), 1u);
  EXPECT_EQ(full.count("QImage"), 1u);
}

TEST(CliFront, LinksNoQt) {
  const std::string needed = CommandOutput("readelf -d '" MOZAIKAN_CLI "'");
  ASSERT_NE(needed.find("(NEEDED)"), std::string::npos) << needed;
  EXPECT_NE(needed.find("libjpeg"), std::string::npos) << needed;
  EXPECT_EQ(needed.find("libQt"), std::string::npos) << needed;
}

// Whatever the command, the program the user starts gives the same exit
// status, output, messages and files as the full program: the JPEG commands
// it runs itself as well as the ones it hands on.
TEST(CliFront, SameAsFullProgram) {
  const char* const cases[] = {
      // converted here
      "convert sunset.jpg --block 1 --seed 5",
      "convert sunset.jpg --block 2 --seed 5",
      "convert sunset.jpg --block 8 --seed 5 --output art.txt",
      "convert Ripples.JPEG --block 3 --seed 5 --output - --encoding utf-8",
      "convert sunset.jpg Ripples.JPEG --block 4 --seed 5 --jobs 2 --output-dir .",
      "convert cut.jpg --block 2 --seed 5",
      "convert text.jpg --block 2",
      "convert missing.jpg",
      "convert sunset.jpg --block 0",
      "convert sunset.jpg --block x",
      "convert sunset.jpg --jobs 0",
      "convert sunset.jpg Ripples.JPEG --output x.txt",
      "convert sunset.jpg --block 4 --seed 5 --tone auto",
      "convert sunset.jpg --block 4 --tone dark",
      // by shape: handed on until the units' shapes are stored, then here
      "convert sunset.jpg --block 8 --method shape",
      "convert sunset.jpg --block 8 --method shape --output art.txt",
      "convert sunset.jpg Ripples.JPEG --block 6 --method shape --effort 2 --tone linear "
      "--output-dir .",
      "convert sunset.jpg -b8 -j1 --seed=5 --verbose",
      "convert sunset.jpg Ripples.JPEG --full-names -b 8 --seed 5 --output-dir new",
      "convert sunset.jpg sunset.jpg",
      "convert sunset.jpg -o art.gif",
      "convert sunset.jpg --encoding UTF8 -b 8 --seed 5 -o -",
      "convert sunset.jpg -w 40 --seed 5 --colour full -o -",
      "convert sunset.jpg --width 24 --seed 5 --background dark --colour 256 -o -",
      "convert sunset.jpg Ripples.JPEG -w 20 --seed 5 --colour full --output-dir col",
      "convert sunset.jpg -w 0",
      "convert sunset.jpg -b 2 -w 20",
      // handed on
      "convert cat.bmp --block 2 --seed 5",
      "convert sunset.jpg cat.bmp --block 4 --seed 5 --output-dir .",
      "convert sunset.jpg --no-such-option",
      "convert sunset.jpg --help",
      "convert sunset.jpg -w 20 --seed 5 -o art.html",
      "convert sunset.jpg -b 8 --seed 5 -o art.png",
      "convert sunset.jpg -w 20 --seed 5 --format svg --colour none",
      "convert",
      "--help",
      "--version",
      "",
      "no-such-command",
      "render missing.txt",
  };
  for (const char* args : cases) {
    const ProgramRun front = RunIn(MOZAIKAN_CLI, args);
    const ProgramRun full = RunIn(MOZAIKAN_CLI_FULL, args);
    EXPECT_EQ(front.result.status, full.result.status) << args;
    EXPECT_EQ(front.result.out, full.result.out) << args;
    EXPECT_EQ(front.result.err, full.result.err) << args;
    EXPECT_TRUE(front.files == full.files) << args;
  }
}

// Without the full program beside it or in an installation's folder, JPEG
// pictures still convert and every other command fails with a clear message.
TEST(CliFront, CompanionMissing) {
  const ScratchDir bin;
  ASSERT_EQ(std::system(("cp '" MOZAIKAN_CLI "' '" + bin.Path() + "/'").c_str()), 0);
  const std::string alone = bin / "mozaikan-cli";

  const ProgramRun jpeg = RunIn(alone, "convert sunset.jpg --block 8 --seed 5");
  const ProgramRun expected = RunIn(MOZAIKAN_CLI_FULL, "convert sunset.jpg --block 8 --seed 5");
  EXPECT_EQ(jpeg.result.status, 0) << jpeg.result.err;
  EXPECT_TRUE(jpeg.files == expected.files);

  for (const char* args : {"convert cat.bmp", "--help", "render x.txt"}) {
    const ProgramRun other = RunIn(alone, args);
    EXPECT_EQ(other.result.status, 1) << args;
    EXPECT_NE(other.result.err.find("mozaikan-cli-full が見つかりません"), std::string::npos)
        << args << ": " << other.result.err;
  }
}

}  // namespace
}  // namespace mozaikan
