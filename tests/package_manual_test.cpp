// The manual page of mozaikan-cli against the program's own help, which is
// made from its option table: each command the program knows has a section
// in the manual naming exactly the options, and the short forms, that the
// command's --help names; the options every command has, and the program's
// own, are in the section OPTIONS.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "test_support.h"

namespace mozaikan::test {
namespace {

// Long options, and short forms as "-o --output".
using Options = std::set<std::string>;

Options OptionsIn(const std::string& text) {
  static const std::regex option("--[a-z][a-z0-9-]*");
  static const std::regex shortForm(R"((^|[\n (\[])(-[A-Za-z]), (--[a-z][a-z0-9-]*))");
  Options found;
  for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it)
    found.insert(it->str());
  for (std::sregex_iterator it(text.begin(), text.end(), shortForm), end; it != end; ++it)
    found.insert((*it)[2].str() + " " + (*it)[3].str());
  return found;
}

// The manual's sections (".SS name" and ".SH NAME" up to the next heading),
// with the roff escapes of the hyphens and the font changes removed.
std::map<std::string, Options> ManualSections() {
  std::string page = ReadFile(MOZAIKAN_SOURCE_DIR "/packaging/man/mozaikan-cli.1");
  page = std::regex_replace(page, std::regex(R"(\\-)"), "-");
  page = std::regex_replace(page, std::regex(R"(\\f[BIRP])"), "");
  page = std::regex_replace(page, std::regex(R"(^\.[BI]R? )", std::regex::multiline), "");
  std::map<std::string, Options> sections;
  std::istringstream lines(page);
  std::string line, name, body;
  const auto close = [&] {
    if (!name.empty()) sections[name] = OptionsIn(body);
    name.clear();
    body.clear();
  };
  while (std::getline(lines, line)) {
    if (line.rfind(".SH", 0) == 0 || line.rfind(".SS", 0) == 0) {
      close();
      name = line.substr(4);
    } else {
      body += line + "\n";
    }
  }
  close();
  return sections;
}

// The commands the program lists in its help, each with the options of its
// own help, and the program's own options under "OPTIONS".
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
  commands["OPTIONS"] = OptionsIn(all.out.substr(all.out.find("\nOptions:")));
  return commands;
}

TEST(PackageManual, NamesEveryCommandAndOptionOfTheProgramAndNoOther) {
  const std::map<std::string, Options> manual = ManualSections();
  std::map<std::string, Options> program = ProgramCommands();
  ASSERT_GT(program.size(), 1u);

  // What every command has is described once, with the program's own options.
  Options common = program.begin()->second;
  for (const auto& [command, options] : program) {
    if (command == "OPTIONS") continue;
    for (auto it = common.begin(); it != common.end();)
      it = options.count(*it) ? std::next(it) : common.erase(it);
  }
  for (auto& [command, options] : program) {
    if (command == "OPTIONS") continue;
    for (const std::string& option : common) options.erase(option);
  }
  program["OPTIONS"].insert(common.begin(), common.end());

  for (const auto& [command, options] : program) {
    ASSERT_TRUE(manual.count(command)) << "no section in the manual for " << command;
    for (const std::string& option : options)
      EXPECT_TRUE(manual.at(command).count(option))
          << command << ": " << option << " is not in the manual";
    for (const std::string& option : manual.at(command))
      EXPECT_TRUE(options.count(option))
          << command << " has no option " << option << " but the manual names it";
  }
  // A section in small letters is a command's.
  for (const auto& [section, options] : manual) {
    const bool command =
        std::none_of(section.begin(), section.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    EXPECT_TRUE(!command || program.count(section)) << "the program has no command " << section;
  }
}

}  // namespace
}  // namespace mozaikan::test
