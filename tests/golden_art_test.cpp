// The golden folders: every folder of tests/data/golden/ (but pictures/) is
// one command of mozaikan-cli and what it made when the art was known good.
// The command runs in a scratch folder holding the pictures and the default
// glyph table; every file it leaves there, and its standard output as
// "stdout", must equal the folder's files byte for byte.
//
// When a change of the art is meant, MOZAIKAN_GOLDEN_UPDATE=1 writes what the
// commands make now into the folders instead of comparing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "test_support.h"

namespace mozaikan {
namespace {

using test::FilesIn;
using test::ReadFile;
using test::WriteFile;

const std::string kGolden = MOZAIKAN_TEST_DATA "/golden";
const std::string kPictures = kGolden + "/pictures";
const std::string kCommand = "command";

std::vector<std::string> GoldenFolders() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kGolden))
    if (entry.is_directory() && entry.path().filename() != "pictures")
      names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The command's arguments: the first line of the folder's command file.
std::string CommandOf(const std::string& folder) {
  std::string line = ReadFile(kGolden + "/" + folder + "/" + kCommand);
  line = line.substr(0, line.find('\n'));
  return line;
}

// What the command makes: the files it adds to (or changes in) the scratch
// folder, and its standard output.
std::map<std::string, std::string> Made(const std::string& args) {
  const test::ScratchDir dir;
  std::map<std::string, std::string> inputs = FilesIn(kPictures);
  inputs["MSG.dll"] = ReadFile(MOZAIKAN_SOURCE_DIR "/data/MSG.dll");
  for (const auto& [name, bytes] : inputs) WriteFile(dir / name, bytes);
  const test::CliRun run = test::RunCli(dir.Path(), args);
  EXPECT_EQ(run.status, 0) << run.err;
  std::map<std::string, std::string> made;
  for (auto& [name, bytes] : FilesIn(dir.Path())) {
    const auto input = inputs.find(name);
    if (input == inputs.end() || input->second != bytes) made[name] = std::move(bytes);
  }
  if (!run.out.empty()) made["stdout"] = run.out;
  return made;
}

class GoldenArt : public testing::TestWithParam<std::string> {};

TEST_P(GoldenArt, CommandMakesTheFolder) {
  const std::string folder = kGolden + "/" + GetParam();
  const std::map<std::string, std::string> made = Made(CommandOf(GetParam()));
  if (std::getenv("MOZAIKAN_GOLDEN_UPDATE")) {
    for (const auto& [name, bytes] : FilesIn(folder))
      if (name != kCommand) std::filesystem::remove(folder + "/" + name);
    for (const auto& [name, bytes] : made) WriteFile(folder + "/" + name, bytes);
    return;
  }
  std::map<std::string, std::string> expected = FilesIn(folder);
  expected.erase(kCommand);
  ASSERT_FALSE(expected.empty()) << "nothing expected of " << GetParam();
  for (const auto& [name, bytes] : expected) {
    const auto got = made.find(name);
    ASSERT_NE(got, made.end()) << name << " was not made";
    // Not EXPECT_EQ on the bytes: a picture's difference would flood the log.
    EXPECT_TRUE(got->second == bytes) << name << " differs";
  }
  for (const auto& [name, bytes] : made) EXPECT_TRUE(expected.count(name)) << name << " was made";
}

INSTANTIATE_TEST_SUITE_P(Folders, GoldenArt, testing::ValuesIn(GoldenFolders()),
                         [](const testing::TestParamInfo<std::string>& row) {
                           std::string name = row.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace mozaikan
