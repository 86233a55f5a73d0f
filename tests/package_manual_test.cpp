// The manual pages of mozaikan-cli, English and Japanese, against the
// program's own help in the same language, which is made from its option
// table: each command the program knows has a section in the manual naming
// exactly the options, and the short forms, that the command's --help names,
// each described in a paragraph of its own; the options every command has,
// and the program's own, are in the section of options.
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

// A manual in one language, and the help in the same.
struct Language {
  const char* page;     // of the source tree
  const char* options;  // the manual's section of the program's own options
  const char* heading;  // the help's heading of the options
  const char* locale;   // the settings that choose it
};

const Language kLanguages[] = {
    {"packaging/man/mozaikan-cli.1", "OPTIONS", "\nOptions:\n", "LC_ALL=C.UTF-8"},
    {"packaging/man/ja/mozaikan-cli.1", "オプション", "\nオプション:\n", "LC_ALL=ja_JP.UTF-8"},
};

// A section of the manual: the options it names, and those that open a
// paragraph (the tag of .TP).
struct Section {
  Options named;
  Options tags;
};

// The manual's sections (".SS name" and ".SH NAME" up to the next heading),
// with the roff escapes of the hyphens and the font changes removed.
std::map<std::string, Section> ManualSections(const char* file) {
  std::string page = ReadFile(MOZAIKAN_SOURCE_DIR "/" + std::string(file));
  page = std::regex_replace(page, std::regex(R"(\\-)"), "-");
  page = std::regex_replace(page, std::regex(R"(\\f[BIRP])"), "");
  page = std::regex_replace(page, std::regex(R"(^\.[BI]R? )", std::regex::multiline), "");
  std::map<std::string, Section> sections;
  std::istringstream lines(page);
  std::string line, name, body, tags;
  bool tag = false;
  const auto close = [&] {
    if (!name.empty()) sections[name] = {OptionsIn(body), OptionsIn(tags)};
    name.clear();
    body.clear();
    tags.clear();
  };
  while (std::getline(lines, line)) {
    if (line.rfind(".SH", 0) == 0 || line.rfind(".SS", 0) == 0) {
      close();
      name = line.substr(4);
    } else {
      body += line + "\n";
      if (tag) tags += line + "\n";
    }
    tag = line.rfind(".TP", 0) == 0 || line.rfind(".TQ", 0) == 0;
  }
  close();
  return sections;
}

// The commands the program lists in its help, each with the options of its
// own help, and the program's own options under the name of the manual's
// section of them.
std::map<std::string, Options> ProgramCommands(const Language& language,
                                               const std::string& locales) {
  const ScratchDir dir;
  const std::string settings = (locales.empty() ? "" : "LOCPATH=" + ShellQuote(locales) + " ") +
                               "LANGUAGE= " + language.locale;
  const CliRun all = RunCli(dir.Path(), "--help", "", settings);
  EXPECT_EQ(all.status, 0);
  std::map<std::string, Options> commands;
  static const std::regex listed(R"(^  mozaikan-cli ([a-z-]+))");
  std::istringstream lines(all.out);
  std::string line;
  std::smatch m;
  while (std::getline(lines, line)) {
    if (!std::regex_search(line, m, listed)) continue;
    const CliRun one = RunCli(dir.Path(), m[1].str() + " --help", "", settings);
    EXPECT_EQ(one.status, 0) << m[1];
    commands[m[1]] = OptionsIn(one.out);
  }
  const size_t heading = all.out.find(language.heading);
  EXPECT_NE(heading, std::string::npos) << language.locale << ": " << all.out;
  if (heading != std::string::npos) commands[language.options] = OptionsIn(all.out.substr(heading));
  return commands;
}

// Where the locale ja_JP.UTF-8 is: "" for the system's own (or when it can
// be neither found nor made, which the caller learns from the status).
std::string JapaneseLocale(int* status) {
  std::string folder = CommandOutput("bash '" MOZAIKAN_SOURCE_DIR
                                     "/tests/japanese_locale.sh' '" MOZAIKAN_TEST_LOCALES "'",
                                     status);
  while (!folder.empty() && folder.back() == '\n') folder.pop_back();
  return folder;
}

TEST(PackageManual, NamesEveryCommandAndOptionOfTheProgramAndNoOther) {
  int status = 0;
  const std::string locales = JapaneseLocale(&status);
  if (status != 0) GTEST_SKIP() << "the locale ja_JP.UTF-8 can be neither found nor made";
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.page);
    const std::map<std::string, Section> manual = ManualSections(language.page);
    std::map<std::string, Options> program = ProgramCommands(language, locales);
    ASSERT_GT(program.size(), 1u);

    // What every command has is described once, with the program's own options.
    const std::string own = language.options;
    Options common = program.begin()->second;
    for (const auto& [command, options] : program) {
      if (command == own) continue;
      for (auto it = common.begin(); it != common.end();)
        it = options.count(*it) ? std::next(it) : common.erase(it);
    }
    for (auto& [command, options] : program) {
      if (command == own) continue;
      for (const std::string& option : common) options.erase(option);
    }
    program[own].insert(common.begin(), common.end());

    for (const auto& [command, options] : program) {
      ASSERT_TRUE(manual.count(command)) << "no section in the manual for " << command;
      const Section& section = manual.at(command);
      for (const std::string& option : options) {
        EXPECT_TRUE(section.named.count(option))
            << command << ": " << option << " is not in the manual";
        EXPECT_TRUE(option.rfind("--", 0) != 0 || section.tags.count(option))
            << command << ": " << option << " has no paragraph of its own";
      }
      for (const std::string& option : section.named)
        EXPECT_TRUE(options.count(option))
            << command << " has no option " << option << " but the manual names it";
    }
    // A section named in small letters and hyphens is a command's.
    static const std::regex commandName("[a-z-]+");
    for (const auto& [section, options] : manual)
      EXPECT_TRUE(!std::regex_match(section, commandName) || program.count(section))
          << "the program has no command " << section;
  }
}

}  // namespace
}  // namespace mozaikan::test
