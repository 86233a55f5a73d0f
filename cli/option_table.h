// The commands of mozaikan-cli and their options, in one table that parsing,
// --help, the manual and the shell completion all go by. Adding an option is
// adding one row.
#pragma once

#include <string_view>
#include <vector>

namespace mozaikan::cli {

struct CommandRow {
  const char* name;      // "convert"
  const char* operands;  // "PICTURE...", as the usage line shows them
  const char* help;      // one line for the list of commands, English (Tr() translates)
};

struct OptionRow {
  const char* name;      // "--block"
  char shortName;        // 'b', or 0 for none
  const char* value;     // what it takes ("N", "FILE"), or nullptr for a switch
  const char* allowed;   // the values it takes ("tone|shape"), or nullptr for any
  const char* commands;  // the commands it belongs to, by name: "convert score";
                         // "*" for every command, "top" for the program itself
  const char* help;      // one line, English (Tr() translates it)
  bool front = false;    // mozaikan-cli converts with it itself; other options
                         // of convert are handed to mozaikan-cli-full
};

// Every command, in the order --help lists them.
const std::vector<CommandRow>& Commands();
const CommandRow* FindCommand(std::string_view name);

// The options of a command ("top" for the program's own), in table order.
std::vector<const OptionRow*> OptionsOf(std::string_view command);
// The row of an option of a command by its long ("--output") or short ("-o")
// form; nullptr when the command has no such option.
const OptionRow* FindOption(std::string_view command, std::string_view option);

// The allowed values of a row, one by one.
std::vector<std::string_view> AllowedValues(const OptionRow& row);

}  // namespace mozaikan::cli
