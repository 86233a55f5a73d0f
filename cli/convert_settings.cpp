/*
 * Turns the parsed convert options into a ConvertSettings, checking ranges and clashes before
 * anything is read or written, and asks the terminal for its width, ground and colours only when
 * text goes to a standard output that is a terminal. SettingsOf runs the helpers in a fixed order.
 * The format comes first, since text or not decides which options are allowed and the defaults for
 * size, encoding, colour and ground. The encoding comes before exactWidth, which needs it, and the
 * fill before the colour, which refuses --fill cell with --colour none.
 */
#include "cli/convert_settings.h"

#include <unistd.h>

#include <limits>
#include <optional>
#include <string>

#include "cli/output_file.h"
#include "terminal/locale_encoding.h"
#include "terminal/terminal_ground.h"
#include "terminal/terminal_output.h"

namespace mozaikan::cli {
namespace {

// How long the terminal has to say its ground.
constexpr int kGroundWaitMs = 150;
// The block sizes the window's spin edit takes.
constexpr long long kLeastBlock = 1, kMostBlock = 100;
// The terminal's width when it does not say, in its columns.
constexpr int kDefaultTerminalColumns = 80;

// Only --output - counts, and a missing --output reads as "" here, so a command without --output
// is never treated as going to a terminal.
bool ToTerminal(const ParsedArgs& args) {
  return args.Value("--output", "") == "-" && IsTerminal(STDOUT_FILENO);
}

// An explicit --format wins, and an --output name must then agree with it. Otherwise the name's
// extension picks one of the four non-text formats, and any other name is checked as text.
// Example: --output a.svg gives svg, and --output - skips the name check and gives text.
std::string FormatOf(const ParsedArgs& args) {
  const std::string output = args.Value("--output", "");
  if (args.Has("--format")) {
    const std::string format = args.Value("--format", "text");
    if (args.Has("--output")) RequireFormatOfName("--output", output, format);
    return format;
  }
  const std::string named = output == "-" ? "" : FormatOfName(output);
  if (named == "html" || named == "svg" || named == "png" || named == "jpeg") return named;
  if (args.Has("--output")) RequireFormatOfName("--output", output, "text");
  return "text";
}

// Parses the option as an integer and throws a usage error made of the option name and the message
// when it is outside least..most inclusive. The cast to int32_t keeps the value because every
// caller's bounds fit in it.
int32_t Bounded(const ParsedArgs& args, const char* option, long long least, long long most,
                const char* message) {
  const long long n = IntegerArg(option, args.Value(option, ""));
  if (n < least || n > most) throw UsageError(std::string(option) + message);
  return static_cast<int32_t>(n);
}

// Sets at most one of blockSize or columns. With neither option and no terminal text, both keep
// their ConvertSettings defaults.
void ChooseSize(const ParsedArgs& args, bool terminalText, ConvertSettings& s) {
  if (args.Has("--block") && args.Has("--width"))
    throw UsageError("--block と --width は一緒には使えません");
  if (args.Has("--block")) {
    s.art.blockSize = Bounded(args, "--block", kLeastBlock, kMostBlock,
                              " には 1 から 100 までの数を指定してください");
  } else if (args.Has("--width")) {
    // Terminal columns, two a full-width unit; an odd width takes the unit below.
    s.art.columns =
        Bounded(args, "--width", 2, 1000000, " には 2 から 1000000 までの数を指定してください") / 2;
  } else if (terminalText) {
    // A terminal that reports no width (0 or less) is taken as 80 columns, giving 40 units. A
    // 1-column terminal gives 1/2 = 0, which max raises to 1 unit.
    const int columns = TerminalColumns(STDOUT_FILENO);
    s.art.columns = std::max(1, (columns > 0 ? columns : kDefaultTerminalColumns) / 2);
  }
}

// Any value other than light or dark, auto included, asks the terminal, waiting up to
// kGroundWaitMs. Any answer other than Light gives a dark ground.
Background GroundOf(const ParsedArgs& args, bool terminalText) {
  const std::string ground = args.Value("--background", terminalText ? "auto" : "light");
  if (ground == "light") return Background::Light;
  if (ground == "dark") return Background::Dark;
  return CurrentTerminalGround(kGroundWaitMs) == TerminalGround::Light ? Background::Light
                                                                       : Background::Dark;
}

// Two colours a cell need colours: without --colour, text that goes to no
// terminal is then written in full colour.
ColourDepth ColourOf(const ParsedArgs& args, bool text, bool terminal, bool fillCells) {
  // Checked before any default is applied, so only an explicit --colour none clashes with --fill
  // cell.
  if (fillCells && args.Value("--colour", "") == "none")
    throw UsageError("--fill cell と --colour none は一緒には使えません");
  std::string colour = args.Value("--colour", text && !fillCells ? "none" : "full");
  // The terminal's reported depth replaces the default only when --colour is absent and text goes
  // to a terminal. A depth that is neither Full nor Palette256 becomes none.
  if (!args.Has("--colour") && text && terminal) {
    const TerminalColours depth = CurrentTerminalColours();
    colour = depth == TerminalColours::Full         ? "full"
             : depth == TerminalColours::Palette256 ? "256"
                                                    : "none";
  }
  // Any other string, none included, maps to None.
  if (colour == "full") return ColourDepth::Full;
  if (colour == "256") return ColourDepth::Palette256;
  return ColourDepth::None;
}

bool Utf8Of(const ParsedArgs& args, bool text, bool terminal) {
  // --encoding is refused for non-text formats. When it is given, only the exact value utf-8
  // selects UTF-8.
  if (!text && args.Has("--encoding"))
    throw UsageError("--encoding はテキストを書き出すときだけ使えます");
  if (args.Has("--encoding")) return args.Value("--encoding", "cp932") == "utf-8";
  // Standard output speaks the locale; a terminal under a locale that names no
  // encoding (C) still takes UTF-8, as nearly every terminal does.
  if (args.Value("--output", "") != "-") return false;
  // Example: under a C locale (neither CP932 nor UTF-8) a terminal gets UTF-8 because the locale
  // is not CP932, while a pipe gets CP932 because the locale is not UTF-8.
  const TextEncoding locale = LocaleEncoding();
  return terminal ? locale != TextEncoding::Cp932 : locale == TextEncoding::Utf8;
}

// --tone auto|linear; none: the method's own. The parser checks the value.
std::optional<ToneMapping> ToneOf(const ParsedArgs& args) {
  if (!args.Has("--tone")) return std::nullopt;
  // Any value other than auto is taken as linear.
  return args.Value("--tone", "") == "auto" ? ToneMapping::Auto : ToneMapping::Linear;
}

}  // namespace

ConvertSettings SettingsOf(const ParsedArgs& args) {
  ConvertSettings s;
  s.format = FormatOf(args);
  // terminal alone does not mean text: a picture format piped to a terminal has terminal true, and
  // the text-only defaults test both.
  const bool text = s.format == "text", terminal = ToTerminal(args);
  // --cell is refused for text before its number is parsed, so a bad number given with text
  // reports the format clash.
  if (text && args.Has("--cell"))
    throw UsageError("--cell は HTML、SVG、画像を書き出すときだけ使えます");
  if (args.Has("--cell"))
    s.cell = Bounded(args, "--cell", 1, 1024, " には 1 から 1024 までの数を指定してください");
  ChooseSize(args, text && terminal, s);
  s.utf8 = Utf8Of(args, text, terminal);
  // exactWidth is false for every CP932 output and for UTF-8 text given --ambiguous wide.
  s.exactWidth = text && s.utf8 && args.Value("--ambiguous", "narrow") == "narrow";
  if (args.Value("--fill", "ink") == "cell") s.art.fill = Fill::Cell;
  s.colour = ColourOf(args, text, terminal, s.art.fill == Fill::Cell);
  // art.colours follows the resolved depth, so a terminal reporting no colour support turns colour
  // off in the art itself.
  s.art.colours = s.colour != ColourDepth::None;
  s.art.background = GroundOf(args, text && terminal);
  if (args.Has("--seed")) s.art.seed = UnsignedArg("--seed", args.Value("--seed", ""));
  s.art.tone = ToneOf(args);
  const std::string effort = args.Value("--effort", "1");
  // Any --effort other than 2 or 3, the default 1 included, gives effort 1.
  s.art.effort = effort == "3" ? 3 : effort == "2" ? 2 : 1;
  return s;
}

// Only jpeg and text differ from their extensions. Any format not named here falls through to png.
const char* ExtensionOf(const std::string& format) {
  if (format == "jpeg") return "jpg";
  if (format == "text") return "txt";
  return format == "html" ? "html" : format == "svg" ? "svg" : "png";
}

}  // namespace mozaikan::cli
