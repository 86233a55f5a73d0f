// mozaikan-cli show: the art fitted to the size asked or to the terminal,
// pictures from standard input, names shown safely, and animations: their
// first frame to a pipe, played on a terminal with the cursor hidden and the
// terminal left clean when the play ends, a frame is broken, or Ctrl+C comes.
#include <gtest/gtest.h>
#include <locale.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <csignal>
#include <cwchar>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "convert_fixtures.h"
#include "gif_fixture.h"
#include "terminal_run.h"
#include "test_support.h"

namespace mozaikan {
namespace {

using test::CliRun;
using test::ReadFile;
using test::WriteFile;

constexpr char kUtf8[] = "LC_ALL=C.UTF-8";
constexpr char kHideCursor[] = "\033[?25l";
constexpr char kRestore[] = "\033[0m\033[?25h";

// Light at the left and top, dark at the right and bottom.
test::Picture Shaded(int width, int height) {
  test::Picture pic = test::Picture::Filled(width, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint32_t v = 255 - (200 * x / width + 55 * y / height);
      pic.Set(x, y, v << 16 | v << 8 | v);
    }
  return pic;
}

std::string WithoutEscapes(const std::string& s) {
  return std::regex_replace(s, std::regex("\033\\[[0-9;?]*[A-Za-z]"), "");
}

// Whether an SGR escape of the text sets a ground colour (48;2 or 48;5).
bool SetsGround(const std::string& text) {
  const std::regex sgr("\033\\[([0-9;]*)m");
  for (std::sregex_iterator at(text.begin(), text.end(), sgr), end; at != end; ++at) {
    std::vector<int> p;
    std::stringstream params((*at)[1].str());
    for (std::string n; std::getline(params, n, ';');) p.push_back(n.empty() ? 0 : std::stoi(n));
    for (size_t i = 0; i < p.size(); ++i) {
      if (p[i] == 48) return true;
      if (p[i] == 38 && i + 1 < p.size()) i += p[i + 1] == 2 ? 4 : 2;
    }
  }
  return false;
}

// The columns a terminal gives a line of UTF-8 text, and its characters.
struct Width {
  int columns = 0, characters = 0;
};
Width WidthOf(const std::string& utf8) {
  const locale_t utf8Locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  const locale_t old = uselocale(utf8Locale);
  std::wstring wide(utf8.size() + 1, L'\0');
  const size_t n = mbstowcs(wide.data(), utf8.c_str(), wide.size());
  Width width{-1, -1};
  if (n != static_cast<size_t>(-1)) width = {wcswidth(wide.c_str(), n), static_cast<int>(n)};
  uselocale(old);
  freelocale(utf8Locale);
  return width;
}

std::string Png(const test::Picture& pic) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  pic.ToImage().save(&buffer, "PNG");
  return bytes.toStdString();
}

// Frames of even grey from dark to light, each a little lighter.
std::string GreyGif(int frames, int delayCs, int loops = 0) {
  std::vector<test::GifFrame> all;
  for (int f = 0; f < frames; ++f) {
    test::GifFrame frame(40 * 20);
    for (size_t i = 0; i < frame.size(); ++i)
      frame[i] = static_cast<uint8_t>((f * 5 + i % 40 / 4) % 16);
    all.push_back(frame);
  }
  return test::AnimatedGif(40, 20, all, delayCs, loops);
}

class ShowCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir_ / "MSG.dll", ReadFile(MOZAIKAN_SOURCE_DIR "/data/MSG.dll"));
    WriteFile(dir_ / "wide.bmp", test::Bmp(Shaded(120, 60), test::BmpKind::Bits24));
    WriteFile(dir_ / "wide.png", Png(Shaded(120, 60)));
    WriteFile(dir_ / "tall.bmp", test::Bmp(Shaded(30, 90), test::BmpKind::Bits24));
    WriteFile(dir_ / "anim.gif", GreyGif(3, 5));
  }
  CliRun Run(const std::string& args, const std::string& env = "", const std::string& input = "") {
    return test::RunCli(dir_.Path(), args, input, env);
  }
  test::TerminalRun OnTerminal(
      const std::vector<std::string>& args,
      const std::function<void(const std::string&, pid_t)>& watch = nullptr) {
    return test::RunOnTerminal(dir_.Path(), args,
                               {"TERM=xterm-256color", "COLORTERM=truecolor", kUtf8, "NO_COLOR="},
                               "rgb:0000/0000/0000", {40, 12, dir_ / "errors"}, watch);
  }

  test::ScratchDir dir_;
};

// Every row exactly as wide as its units, the art as wide and as high as the
// bounds allow, cells square.
TEST_F(ShowCliTest, FitsTheSizeAsked) {
  struct Case {
    std::string args;
    int columns, lines;
  };
  const std::vector<Case> cases = {
      {"wide.bmp --size 40x10", 40, 10},  // 120 x 60 at block 6
      {"tall.bmp --size 40x10", 10, 10},  // 30 x 90 at block 9: 3 units, the signature 5
      {"wide.bmp --width 41", 40, 10},    // an odd width takes the unit below
      {"wide.bmp --height 5", 20, 5},
      {"wide.bmp", 80, 20},  // no terminal: 80 columns, no bound on the lines
      {"wide.bmp --size 400x400", 240, 60},
  };
  for (const Case& c : cases) {
    const CliRun r = Run("show " + c.args, kUtf8);
    ASSERT_EQ(r.status, 0) << c.args << r.err;
    EXPECT_EQ(r.out.find('\033'), std::string::npos) << "no colour to a pipe";
    const std::vector<std::string> lines = test::CrLfLines(r.out);
    EXPECT_EQ(static_cast<int>(lines.size()), c.lines) << c.args;
    int widest = 0;
    for (const std::string& line : lines) {
      const Width w = WidthOf(line);
      EXPECT_EQ(w.columns, 2 * w.characters) << c.args << ": " << line;
      widest = std::max(widest, w.columns);
    }
    EXPECT_EQ(widest, c.columns) << c.args;
  }
  // The art convert makes of the same width, by shape.
  EXPECT_EQ(Run("show wide.bmp --width 40", kUtf8).out,
            Run("convert wide.bmp --width 40 --method shape -o -", kUtf8).out);
  EXPECT_EQ(Run("show wide.bmp", "COLUMNS=30 LC_ALL=C.UTF-8").out,
            Run("show wide.bmp -w 30", kUtf8).out);
}

// In a colour terminal each cell has a ground of its own (SGR 48) unless
// --fill ink; without colour the art is plain. Either way, taking the escapes
// out leaves rows of exact width.
TEST_F(ShowCliTest, TwoColoursACellInAColourTerminal) {
  const test::TerminalRun cells = OnTerminal({"show", "wide.bmp"});
  const test::TerminalRun inks = OnTerminal({"show", "wide.bmp", "--fill", "ink"});
  const test::TerminalRun plain = OnTerminal({"show", "wide.bmp", "--colour", "none"});
  for (const test::TerminalRun* run : {&cells, &inks, &plain})
    EXPECT_EQ(run->status, 0) << ReadFile(dir_ / "errors");
  EXPECT_TRUE(SetsGround(cells.shown));
  EXPECT_FALSE(SetsGround(inks.shown));
  EXPECT_NE(inks.shown.find("\033[38;2;"), std::string::npos);
  EXPECT_EQ(plain.shown.find('\033'), std::string::npos);
  // 40 columns of the terminal, 10 lines of 12 less the prompt's.
  for (const test::TerminalRun* run : {&cells, &inks, &plain}) {
    const std::vector<std::string> lines = test::CrLfLines(WithoutEscapes(run->shown));
    EXPECT_EQ(lines.size(), 10u);
    for (const std::string& line : lines) EXPECT_EQ(WidthOf(line).columns, 40) << line;
  }
  // Colour asked of a pipe brings the grounds too.
  EXPECT_TRUE(SetsGround(Run("show wide.bmp -w 20 --colour full", kUtf8).out));
}

TEST_F(ShowCliTest, UsageErrorsWriteNothing) {
  for (const char* args : {"", "wide.bmp --size 80", "wide.bmp --size x40", "wide.bmp --size 1x10",
                           "wide.bmp --size 80x0", "wide.bmp --size 80x40x2", "wide.bmp --size 80x",
                           "wide.bmp --size 40x10 --width 20", "wide.bmp --loop -1",
                           "wide.bmp --duration 0", "wide.bmp --duration 2s", "wide.bmp --width 1",
                           "wide.bmp --method pixel", "wide.bmp --format html", "- -",
                           "wide.bmp --ambiguous some", "wide.bmp --fill cell --colour none"}) {
    const CliRun r = Run(std::string("show ") + args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
  }
}

TEST_F(ShowCliTest, PicturesFromStandardInput) {
  const std::string fromFile = Run("show wide.png -w 20").out;
  EXPECT_EQ(Run("show - -w 20", "", Png(Shaded(120, 60))).out, fromFile);
  EXPECT_EQ(Run("show - -w 20", "", ReadFile(dir_ / "wide.bmp")).out, fromFile);
  // The first frame of an animation.
  EXPECT_EQ(Run("show - -w 20", "", ReadFile(dir_ / "anim.gif")).out,
            Run("show anim.gif -w 20").out);
  for (const std::string& input : {std::string(), std::string("not a picture")}) {
    const CliRun r = Run("show - -w 20", "", input);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.Message(),
              "標準入力の画像の形式がわかりません（JPEG、PNG、GIF、BMP、TIFF、WebP を読めます）");
  }
}

// Names reach the terminal without their control bytes; a picture that fails
// is reported by its name and the others are still shown.
TEST_F(ShowCliTest, SeveralPicturesWithTheirNames) {
  const std::string odd = "a\033]0;title\007b.bmp";
  WriteFile(dir_ / odd, ReadFile(dir_ / "wide.bmp"));
  const CliRun r = Run("show --label -w 20 " + test::ShellQuote(odd) + " missing.bmp tall.bmp");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out.find('\033'), std::string::npos);
  EXPECT_EQ(r.out.find('\007'), std::string::npos);
  EXPECT_EQ(r.out.rfind("a]0;titleb.bmp\r\n", 0), 0u);
  EXPECT_NE(r.out.find("\r\ntall.bmp\r\n"), std::string::npos);
  EXPECT_NE(r.err.find("missing.bmp: ファイル missing.bmp は開けません"), std::string::npos);
}

// On a terminal an animation plays its frames at their times, each over the
// one before; the cursor is hidden meanwhile and shown again at the end.
TEST_F(ShowCliTest, AnimationsPlayOnATerminal) {
  // The terminal is dark; its 40 columns give 20 units, 10 lines.
  const std::string firstFrame =
      WithoutEscapes(Run("show anim.gif -w 40 --background dark --colour full", kUtf8).out);
  const size_t lines = test::CrLfLines(firstFrame).size();
  const test::TerminalRun run = OnTerminal({"show", "anim.gif", "--loop", "2"});
  EXPECT_EQ(run.status, 0) << ReadFile(dir_ / "errors");
  EXPECT_EQ(run.shown.rfind(kHideCursor, 0), 0u);
  EXPECT_EQ(run.shown.substr(run.shown.size() - std::strlen(kRestore)), kRestore);
  // Six frames, five of them drawn over the one before.
  const std::string up = "\033[" + std::to_string(lines) + "A";
  size_t ups = 0;
  for (size_t at = run.shown.find(up); at != std::string::npos; at = run.shown.find(up, at + 1))
    ++ups;
  EXPECT_EQ(ups, 5u);
  const std::vector<std::string> shown = test::CrLfLines(WithoutEscapes(run.shown));
  EXPECT_EQ(shown.size(), 6 * lines);
  EXPECT_EQ(shown[0], test::CrLfLines(firstFrame)[0]);
  // Each frame stays its 50 ms before the next: five waits.
  EXPECT_GE(run.seconds, 0.25);
  // A picture of one frame is shown once, without hiding the cursor.
  WriteFile(dir_ / "one.gif", GreyGif(1, 5));
  const test::TerminalRun still = OnTerminal({"show", "one.gif"});
  EXPECT_EQ(still.status, 0);
  EXPECT_EQ(test::CrLfLines(WithoutEscapes(still.shown)).size(), lines);
  EXPECT_EQ(still.shown.find(kHideCursor), std::string::npos);
}

// Ctrl+C (or a request to end) during a play that would go on for ever: the
// frame on screen is whole, the cursor shown again and the colours reset, and
// the program ends by the signal as a shell expects.
TEST_F(ShowCliTest, InterruptedPlayLeavesTheTerminalClean) {
  for (const int signal : {SIGINT, SIGTERM}) {
    bool sent = false;
    const test::TerminalRun run =
        OnTerminal({"show", "anim.gif", "--loop", "0"}, [&](const std::string& shown, pid_t pid) {
          if (!sent && shown.find("A\033[") != std::string::npos) {
            kill(pid, signal);
            sent = true;
          }
        });
    EXPECT_EQ(run.signal, signal);
    ASSERT_GE(run.shown.size(), std::strlen(kRestore));
    EXPECT_EQ(run.shown.substr(run.shown.size() - std::strlen(kRestore)), kRestore);
    EXPECT_EQ(WithoutEscapes(run.shown).find('\033'), std::string::npos);
    const std::string plain = WithoutEscapes(run.shown);
    EXPECT_EQ(plain.substr(plain.size() - 2), "\r\n") << "the last frame whole";
  }
}

// A frame that does not decode ends the play with a message that names it,
// and the terminal as it was.
TEST_F(ShowCliTest, ABrokenFrameEndsThePlayCleanly) {
  // Cut inside the second frame's pixels.
  WriteFile(dir_ / "broken.gif", ReadFile(MOZAIKAN_TEST_DATA "/bad/broken-frame.gif"));
  const test::TerminalRun run = OnTerminal({"show", "broken.gif"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.shown.substr(run.shown.size() - std::strlen(kRestore)), kRestore);
  EXPECT_NE(ReadFile(dir_ / "errors").find("画像 broken.gif の 2 コマ目が読めません"),
            std::string::npos)
      << ReadFile(dir_ / "errors");
}

}  // namespace
}  // namespace mozaikan
