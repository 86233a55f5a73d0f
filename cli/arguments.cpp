/*
 * Splits a command's arguments into positional words, switches and option values, checked against
 * the command's option table, and turns argument text into CP932 bytes or numbers. Parse runs one
 * Parser pass from left to right. Unknown options, missing values and values outside a row's
 * allowed list throw UsageError.
 */
#include "cli/arguments.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "base/cp932.h"
#include "base/error.h"
#include "base/file_system.h"
#include "cli/option_table.h"

namespace mozaikan::cli {
namespace {

// Lower case without hyphens: "UTF-8", "utf8" and "utf-8" are one value.
std::string Folded(std::string_view text) {
  std::string folded;
  for (const char c : text)
    if (c != '-') folded.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return folded;
}

// A row with no allowed list takes any text unchanged. Otherwise the table's own spelling is
// returned, so "utf8" given for "UTF-8" is stored as "UTF-8". No match throws, naming every
// choice.
std::string AllowedValue(const OptionRow& row, const std::string& value) {
  const std::vector<std::string_view> allowed = AllowedValues(row);
  if (allowed.empty()) return value;
  for (const std::string_view a : allowed)
    if (Folded(a) == Folded(value)) return std::string(a);
  std::string list;
  for (const std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
  throw UsageError(std::string(row.name) + " には " + list + " のどれかを指定してください");
}

class Parser {
 public:
  Parser(std::string_view command, const std::vector<std::string>& args)
      : command_(command), args_(args) {}

  ParsedArgs Run() {
    // i_ is a member so that Option can take the next argument as its value by advancing it.
    for (i_ = 0; i_ < args_.size(); ++i_) {
      const std::string& a = args_[i_];
      // After "--", every argument is positional, even ones like "-x".
      if (a == "--") {
        parsed_.positional.insert(parsed_.positional.end(), args_.begin() + i_ + 1, args_.end());
        break;
      }
      // A lone "-" is too short to be an option, so it stays positional.
      if (a.size() > 1 && a[0] == '-')
        Option(a);
      else
        parsed_.positional.push_back(a);
    }
    return parsed_;
  }

 private:
  // "--name", "--name=value", "-x" or "-xvalue".
  void Option(const std::string& a) {
    const bool isLong = a[1] == '-';
    // Long options split at '='. Short ones split after two characters, so "-q90" gives "-q" and
    // value "90", while plain "-q" has no split.
    const size_t split = isLong ? a.find('=') : (a.size() > 2 ? 2 : std::string::npos);
    const std::string given = a.substr(0, split);
    const OptionRow* row = FindOption(command_, given);
    if (!row) throw UsageError("オプション " + given + " はありません");
    if (row->name == std::string("--help")) parsed_.help = true;
    if (!row->value) {
      if (split != std::string::npos) throw UsageError(given + " は値を取りません");
      parsed_.switches.insert(row->name);
      return;
    }
    std::string value;
    if (split != std::string::npos) {
      value = a.substr(isLong ? split + 1 : split);
    } else {
      if (i_ + 1 >= args_.size()) throw UsageError(given + " の後に値がありません");
      // The next argument is taken as the value even when it starts with '-'.
      value = args_[++i_];
    }
    // A repeated option keeps its last value.
    parsed_.values[row->name] = AllowedValue(*row, value);
  }

  std::string_view command_;
  const std::vector<std::string>& args_;
  size_t i_ = 0;
  ParsedArgs parsed_;
};

}  // namespace

ParsedArgs Parse(std::string_view command, const std::vector<std::string>& args) {
  return Parser(command, args).Run();
}

Bytes FromArg(const std::string& arg) { return ExactNameFromOs(arg); }

Bytes TextFromArg(const std::string& arg) {
  if (!HoldsInCp932(arg))
    throw Error(FormatMessage("「%s」は CP932 で表せない文字を含みます", FromArg(arg)));
  return Cp932FromUtf8(arg);
}

unsigned long long UnsignedArg(const std::string& option, const std::string& text) {
  errno = 0;
  char* end = nullptr;
  // strtoull accepts a leading minus and wraps it to a huge value, hence the explicit '-' check.
  // errno catches overflow, and the empty check rejects "".
  const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
  if (text.empty() || text[0] == '-' || *end != '\0' || errno != 0)
    throw UsageError(option + " には符号なし整数を指定してください");
  return v;
}

long long IntegerArg(const std::string& option, const std::string& text) {
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno != 0)
    throw UsageError(option + " には整数を指定してください");
  return v;
}

}  // namespace mozaikan::cli
