/*
 * Holds the single table of commands and options and the lookups over it. Each option row names
 * its commands in a space-separated list, so an option such as --method or --background has
 * several rows, each with its own help and allowed values for its own commands. OptionsOf picks
 * the rows whose list names a command, keeping table order, and FindOption returns the first of
 * those that matches. Lists treats "*" as every command except "top", the program's own level,
 * which is why --help has a row for each. Every pointer and view returned points into these static
 * vectors or their string literals.
 */
#include "cli/option_table.h"

#include <algorithm>

#include "language/help_language.h"

namespace mozaikan::cli {
namespace {

// Listed in the order --help shows them; N_() marks each description for translation, and Tr()
// translates it when printed.
const std::vector<CommandRow> kCommands = {
    {"convert", "PICTURE...", N_("Convert pictures into character art, saved as text")},
    {"show", "PICTURE...", N_("Show pictures as character art in the terminal (- reads stdin)")},
    {"score", "PICTURE ART", N_("Score how much the character art ART looks like PICTURE")},
    {"render", "TEXT", N_("Draw character art as a picture (P_TEXT.Jpg)")},
    {"measure", "TEXT...", N_("Measure the density and bias class of texts")},
    {"build-table", "(--kana | --abcd | --text FILE) --output OUT", N_("Build a glyph table")},
    {"print", "TEXT", N_("Print character art on the default printer")},
};

// Row order is the order of each command's --help and of FindOption's search. The trailing true
// sets front: rows without it (--format, --cell, and every row not for convert) keep false. The
// same name recurs once per group of commands, so convert's --method defaults to tone while show's
// defaults to shape.
const std::vector<OptionRow> kOptions = {
    // clang-format off
    {"--block", 'b', "N", nullptr, "convert",
     N_("one character per N x N pixels (default 1)"), true},
    {"--width", 'w', "COLS", nullptr, "convert",
     N_("art at most COLS terminal columns wide (2 a unit)"), true},
    {"--method", 0, "METHOD", "tone|shape", "convert",
     N_("choose characters by tone (default) or by shape"), true},
    {"--tone", 0, "TONE", "auto|linear", "convert show",
     N_("map tones per picture, or linearly (tone's default)"), true},
    {"--effort", 0, "EFFORT", "1|2|3", "convert show",
     N_("by shape: 2 also refines the whole art, 3 its structure up close too (slower)"), true},
    {"--seed", 0, "S", nullptr, "convert show",
     N_("seed the random choice: same S, same art"), true},
    {"--table", 0, "FILE", nullptr, "convert show measure build-table",
     N_("glyph table (default: ./MSG.dll, else installed)"), true},
    {"--output", 'o', "FILE", nullptr, "convert",
     N_("write the art to FILE (- for standard output)"), true},
    {"--output-dir", 0, "DIR", nullptr, "convert",
     N_("write each art into DIR (made when missing)"), true},
    {"--full-names", 0, nullptr, nullptr, "convert",
     N_("name each art by its picture's path (x.jpg.txt)"), true},
    {"--jobs", 'j', "N", nullptr, "convert",
     N_("convert N pictures at a time (default: cores)"), true},
    {"--encoding", 0, "ENCODING", "cp932|utf-8", "convert",
     N_("write the art in CP932 (default) or UTF-8"), true},
    {"--ambiguous", 0, "WIDTH", "narrow|wide", "convert show",
     N_("ambiguous-width units: narrow (left out) or wide"), true},
    {"--background", 0, "GROUND", "light|dark|auto", "convert",
     N_("art for a light or dark ground; auto asks"), true},
    {"--colour", 0, "COLOUR", "none|256|full", "convert",
     N_("each character in its cell's colour"), true},
    {"--fill", 0, "FILL", "ink|cell", "convert show",
     N_("colour the ink only, or each cell's ink and ground"), true},
    {"--format", 0, "FORMAT", "text|html|svg|png|jpeg", "convert",
     N_("write text (default), HTML, SVG or a picture")},
    {"--cell", 0, "PIXELS", nullptr, "convert",
     N_("cell size of HTML, SVG and pictures (16)")},
    {"--verbose", 0, nullptr, nullptr, "convert show measure build-table",
     N_("say which glyph table is used"), true},
    {"--method", 0, "METHOD", "tone|shape", "show",
     N_("choose characters by shape (default) or by tone")},
    {"--size", 0, "COLSxROWS", nullptr, "show",
     N_("art at most COLS columns by ROWS lines")},
    {"--width", 'w', "COLS", nullptr, "show",
     N_("art COLS terminal columns wide (2 a unit)")},
    {"--height", 0, "ROWS", nullptr, "show",
     N_("art at most ROWS lines high")},
    {"--label", 0, nullptr, nullptr, "show",
     N_("each picture's name above its art")},
    {"--loop", 0, "N", nullptr, "show",
     N_("play animations N times (0: until Ctrl+C)")},
    {"--duration", 0, "S", nullptr, "show",
     N_("play each animation at most S seconds")},
    {"--encoding", 0, "ENCODING", "cp932|utf-8", "show",
     N_("art in CP932 or UTF-8 (default: the locale's)")},
    {"--background", 0, "GROUND", "light|dark|auto", "show",
     N_("art for a light or dark ground; auto asks")},
    {"--colour", 0, "COLOUR", "none|256|full", "show",
     N_("each character in its cell's colour")},
    {"--block", 'b', "N", nullptr, "score",
     N_("cells of N x N pixels (default: stretch PICTURE)")},
    {"--encoding", 0, "ENCODING", "cp932|utf-8", "score",
     N_("read ART as CP932 (default) or UTF-8")},
    {"--view", 0, "VIEW", "far|near|close", "score",
     N_("blur by 1/2 (default), 1/4 or 1/6 of a line")},
    {"--lines", 0, "N", nullptr, "score",
     N_("ART is a picture of N lines of art (a screenshot)")},
    {"--background", 0, "GROUND", "light|dark", "score",
     N_("draw ART dark on light (default) or light on dark")},
    {"--rank", 0, nullptr, nullptr, "score",
     N_("also print the rank correlation of cell tones")},
    {"--heatmap", 0, "FILE", nullptr, "score",
     N_("write where they differ most as PNG (- stdout)")},
    {"--output", 'o', "FILE", nullptr, "render",
     N_("write to FILE: PNG if .png, else JPEG (- stdout)")},
    {"--background", 0, "GROUND", "light|dark", "render print",
     N_("draw dark on white (default) or light on black")},
    {"--no-header", 0, nullptr, nullptr, "measure",
     N_("print no header line")},
    {"--kana", 0, nullptr, nullptr, "build-table",
     N_("file the pairs of half-width katakana")},
    {"--abcd", 0, nullptr, nullptr, "build-table",
     N_("file the pairs of half-width letters and signs")},
    {"--text", 0, "FILE", nullptr, "build-table",
     N_("file the two-byte characters of the CP932 FILE")},
    {"--output", 'o', "OUT", nullptr, "build-table",
     N_("write the table to OUT (- for standard output)")},
    {"--yes", 0, nullptr, nullptr, "print",
     N_("print without asking")},
    {"--help", 'h', nullptr, nullptr, "*",
     N_("describe the command and its options")},
    {"--help", 'h', nullptr, nullptr, "top",
     N_("list the commands")},
    {"--version", 'V', nullptr, nullptr, "top",
     N_("print the version")},
    // clang-format on
};

// True when the space-separated list names the command.
bool Lists(std::string_view list, std::string_view command) {
  // "*" names every command but "top", so the program-level options come only from rows listing
  // "top".
  if (list == "*") return command != "top";
  // Running while start <= size checks the last word as well; find gives npos past the last space
  // and min clamps it to the end. Example: "convert show" against "show" gives "convert" (end 7),
  // then start 8, end 12, "show", a match.
  for (size_t start = 0; start <= list.size();) {
    const size_t end = std::min(list.find(' ', start), list.size());
    if (list.substr(start, end - start) == command) return true;
    // After the last word start passes the size and the loop ends; two adjacent spaces yield an
    // empty word, which matches only an empty command.
    start = end + 1;
  }
  return false;
}

}  // namespace

const std::vector<CommandRow>& Commands() { return kCommands; }

// Exact, case-sensitive match; an unknown name gives nullptr, which UsageLine and PrintCommandHelp
// allow for.
const CommandRow* FindCommand(std::string_view name) {
  for (const CommandRow& row : kCommands)
    if (name == row.name) return &row;
  return nullptr;
}

// Pointers into kOptions, valid for the whole run.
std::vector<const OptionRow*> OptionsOf(std::string_view command) {
  std::vector<const OptionRow*> rows;
  for (const OptionRow& row : kOptions)
    if (Lists(row.commands, command)) rows.push_back(&row);
  return rows;
}

// Long names compare whole, so "--out" matches no row; a short form must be exactly two
// characters, as "-o", and grouped switches such as "-ab" match nothing.
const OptionRow* FindOption(std::string_view command, std::string_view option) {
  for (const OptionRow* row : OptionsOf(command)) {
    if (option == row->name) return row;
    if (row->shortName && option.size() == 2 && option[0] == '-' && option[1] == row->shortName)
      return row;
  }
  return nullptr;
}

// Example: "tone|shape" gives {"tone", "shape"}; a row with no allowed list gives an empty vector,
// meaning any value.
std::vector<std::string_view> AllowedValues(const OptionRow& row) {
  std::vector<std::string_view> values;
  if (!row.allowed) return values;
  const std::string_view all = row.allowed;
  for (size_t start = 0; start <= all.size();) {
    const size_t end = std::min(all.find('|', start), all.size());
    values.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return values;
}

}  // namespace mozaikan::cli
