/*
 * Builds mozaikan-cli's usage lines and help screens from the command and option tables of
 * option_table.h. PrintCommandHelp and PrintProgramHelp each hold a UsersLanguage while they
 * print, and the descriptions pass through Tr(), while usage lines and option forms are printed as
 * they stand. PrintLine lays each option out with its help at column 30, or two spaces past a
 * longer form. Both screens print the usage first and the options last, in table order.
 */
#include "cli/help.h"

#include <algorithm>

#include "cli/option_table.h"
#include "language/help_language.h"

#ifndef MOZAIKAN_VERSION
// Used when the build defines no version, so --version still prints a line.
#define MOZAIKAN_VERSION "unknown"
#endif

namespace mozaikan::cli {
namespace {

// Help text starts here; a form of 28 or more characters gets just two spaces instead.
constexpr int kHelpColumn = 30;
constexpr char kProgramUsage[] = "mozaikan-cli COMMAND [ARGUMENT]... [OPTION]...";

// "  -o, --output FILE" or "      --method tone|shape".
std::string OptionForm(const OptionRow& row) {
  // Both prefixes are six characters ("  -o, " and six spaces), so long names line up whether or
  // not a short form exists.
  std::string form = row.shortName ? std::string("  -") + row.shortName + ", " : "      ";
  form += row.name;
  // The list of allowed values replaces the value's name when there is one, giving "--method
  // tone|shape" rather than "--method METHOD".
  if (row.value) form += std::string(" ") + (row.allowed ? row.allowed : row.value);
  return form;
}

void PrintLine(std::FILE* out, const std::string& left, const char* help) {
  // Example: "  -o, --output FILE" is 19 characters, so pad is 11 and the help starts at column
  // 30; a 29-character form gets 2, not 1.
  const int pad = std::max(2, kHelpColumn - static_cast<int>(left.size()));
  // The empty string printed at width pad yields pad spaces.
  std::fprintf(out, "%s%*s%s\n", left.c_str(), pad, "", help);
}

void PrintOptions(std::string_view command, std::FILE* out) {
  std::fputs(Tr("\nOptions:\n"), out);
  for (const OptionRow* row : OptionsOf(command)) PrintLine(out, OptionForm(*row), Tr(row->help));
}

void PrintUsage(const std::string& usage, std::FILE* out) {
  std::fprintf(out, Tr("Usage: %s\n"), usage.c_str());
}

}  // namespace

std::string UsageLine(std::string_view command) {
  const CommandRow* row = FindCommand(command);
  std::string line = "mozaikan-cli " + std::string(command);
  // An unknown command, or one with empty operands, gets no operand part: "mozaikan-cli x
  // [OPTION]...".
  if (row && *row->operands) line += std::string(" ") + row->operands;
  return line + " [OPTION]...";
}

std::string ProgramUsageLine() { return kProgramUsage; }

void PrintCommandHelp(std::string_view command, std::FILE* out) {
  // Kept alive until the last Tr() of the screen.
  const UsersLanguage language;
  PrintUsage(UsageLine(command), out);
  // TRANSLATORS: a command's one-line description, made a sentence.
  if (const CommandRow* row = FindCommand(command)) std::fprintf(out, Tr("%s.\n"), Tr(row->help));
  PrintOptions(command, out);
}

void PrintProgramHelp(std::FILE* out) {
  const UsersLanguage language;
  PrintUsage(kProgramUsage, out);
  std::fputs(Tr("Pictures into character art of full-width Japanese characters (CP932 text).\n"),
             out);
  std::fputs(Tr("\nCommands:\n"), out);
  // Names and operands are printed untranslated; only the description goes through Tr().
  for (const CommandRow& row : Commands())
    std::fprintf(out, "  mozaikan-cli %s %s\n      %s\n", row.name, row.operands, Tr(row.help));
  PrintOptions("top", out);
  std::fputs(Tr("\n\"mozaikan-cli COMMAND --help\" describes a command and each of its options.\n"),
             out);
}

void PrintVersion(std::FILE* out) { std::fputs("mozaikan-cli " MOZAIKAN_VERSION "\n", out); }

}  // namespace mozaikan::cli
