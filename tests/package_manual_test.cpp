// The manual page of mozaikan-cli against the program's own usage lines: each
// command the program knows has a section in the manual, and each section
// names exactly the options that the command's --help names.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "test_support.h"

namespace mozaikan::test {
namespace {

using Options = std::set<std::string>;

Options OptionsIn(const std::string& text) {
  static const std::regex option("--[a-z][a-z0-9-]*");
  Options found;
  for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it)
    found.insert(it->str());
  return found;
}

// The manual's command sections (".SS name" up to the next heading), with the
// roff escapes of the hyphens removed.
std::map<std::string, Options> ManualSections() {
  std::string page = ReadFile(MOZAIKAN_SOURCE_DIR "/packaging/man/mozaikan-cli.1");
  page = std::regex_replace(page, std::regex(R"(\\-)"), "-");
  std::map<std::string, Options> sections;
  std::istringstream lines(page);
  std::string line, command, body;
  const auto close = [&] {
    if (!command.empty()) sections[command] = OptionsIn(body);
    command.clear();
    body.clear();
  };
  while (std::getline(lines, line)) {
    if (line.rfind(".SH", 0) == 0 || line.rfind(".SS", 0) == 0) close();
    if (line.rfind(".SS ", 0) == 0)
      command = line.substr(4);
    else
      body += line + "\n";
  }
  close();
  return sections;
}

// The commands the program lists in its usage, each with the options of its
// own usage line.
std::map<std::string, Options> ProgramCommands() {
  const ScratchDir dir;
  const CliRun all = RunCli(dir.Path(), "--help");
  EXPECT_EQ(all.status, 0);
  std::map<std::string, Options> commands;
  static const std::regex listed(R"(^  mozaikan-cli ([a-z-]+))");
  std::istringstream lines(all.out);
  std::string line;
  std::smatch m;
  while (std::getline(lines, line)) {
    if (!std::regex_search(line, m, listed)) continue;
    const CliRun one = RunCli(dir.Path(), m[1].str() + " --help");
    EXPECT_EQ(one.status, 0) << m[1];
    commands[m[1]] = OptionsIn(one.out);
  }
  return commands;
}

TEST(PackageManual, NamesEveryCommandAndOptionOfTheProgramAndNoOther) {
  const std::map<std::string, Options> manual = ManualSections();
  const std::map<std::string, Options> program = ProgramCommands();
  ASSERT_FALSE(program.empty());

  for (const auto& [command, options] : program) {
    ASSERT_TRUE(manual.count(command)) << "no section in the manual for " << command;
    for (const std::string& option : options)
      EXPECT_TRUE(manual.at(command).count(option))
          << command << " " << option << " is not in the manual";
  }
  for (const auto& [command, options] : manual) {
    if (!program.count(command)) {
      ADD_FAILURE() << "the program has no command " << command;
      continue;
    }
    for (const std::string& option : options)
      EXPECT_TRUE(program.at(command).count(option))
          << command << " has no option " << option << " but the manual names it";
  }
}

}  // namespace
}  // namespace mozaikan::test
