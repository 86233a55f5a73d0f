// The two programs of the command line: mozaikan-cli, which the user starts
// and which links no Qt, and mozaikan-cli-full, which it hands everything but
// the conversion of JPEG pictures to. For the user they are one command.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "test_support.h"

namespace mozaikan {
namespace {

using test::ReadFile;
using test::ScratchDir;
using test::WriteFile;

const std::string kSamples = MOZAIKAN_SOURCE_DIR "/data/samples/";

std::string CommandOutput(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

// Every file of a folder and its subfolders, by relative name.
std::map<std::string, std::string> Files(const std::string& folder,
                                         const std::string& prefix = "") {
  std::map<std::string, std::string> files;
  DIR* d = opendir((folder + "/" + prefix).c_str());
  if (!d) return files;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    if (e->d_type == DT_DIR) {
      files.merge(Files(folder, prefix + name + "/"));
    } else {
      files[prefix + name] = ReadFile(folder + "/" + prefix + name);
    }
  }
  closedir(d);
  return files;
}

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
  const std::string command = "cd '" + space.Path() + "' && '" + program + "' " + args + " > '" +
                              (io / "out") + "' 2> '" + (io / "err") + "' < /dev/null";
  const int raw = std::system(command.c_str());
  return {{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(io / "out"), ReadFile(io / "err")},
          Files(space.Path())};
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
      // handed on
      "convert cat.bmp --block 2 --seed 5",
      "convert sunset.jpg cat.bmp --block 4 --seed 5 --output-dir .",
      "convert sunset.jpg --no-such-option",
      "convert sunset.jpg --help",
      "convert",
      "--help",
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
    EXPECT_NE(other.result.err.find("mozaikan-cli-full is missing"), std::string::npos)
        << args << ": " << other.result.err;
  }
}

}  // namespace
}  // namespace mozaikan
