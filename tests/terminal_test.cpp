// What the command line learns of the terminal it writes to: the locale's
// encoding, the ground (asked of a pseudo-terminal that answers as a real
// one does, or not at all), the colours and the width.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "terminal/locale_encoding.h"
#include "terminal/terminal_ground.h"
#include "terminal/terminal_output.h"

namespace mozaikan {
namespace {

// Sets an environment variable for the object's lifetime.
class ScopedEnv {
 public:
  // Saves the current value, if any, before changing it; a null value unsets the variable instead
  // of setting it to empty, which the cases below use for an absent TERM or LC_CTYPE. Only the
  // pointer to name is kept, so the name must outlive the object; every use here passes a literal.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // Puts back the saved value, or unsets the variable when none was saved, so a variable absent
  // before the test is absent after it too.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  // Empty when the variable was unset, which is not the same as a variable set to the empty
  // string.
  std::optional<std::string> old_;
};

// A pseudo-terminal: the program's side and the terminal's side.
struct Pty {
  int terminal = -1, program = -1;
  // No termios or size is given, so the pair starts with the system defaults; a failure is
  // recorded and the test goes on.
  Pty() { EXPECT_EQ(openpty(&terminal, &program, nullptr, nullptr, nullptr), 0); }
  ~Pty() {
    close(terminal);
    close(program);
  }
  // Reads what the program wrote within the wait.
  std::string Read(int waitMs) const {
    std::string in;
    pollfd p{terminal, POLLIN, 0};
    char buffer[256];
    // Each poll waits up to waitMs afresh, so bytes that keep coming can stretch the read beyond
    // waitMs; only silence for waitMs ends it.
    while (poll(&p, 1, waitMs) > 0) {
      const ssize_t n = read(terminal, buffer, sizeof buffer);
      if (n <= 0) break;
      in.append(buffer, static_cast<size_t>(n));
      // The question ends with the device attributes request ESC [ c, so the reader stops once the
      // whole question is in and the answer can be written without waiting out the timeout.
      if (in.find("\033[c") != std::string::npos) break;
    }
    return in;
  }
};

// The codeset after the dot decides, whatever its case or dash, and a modifier after @ is ignored;
// a name without a codeset, or an empty one, is Other.
TEST(LocaleEncoding, ByTheCodesetOfTheLocaleName) {
  for (const auto& [name, encoding] :
       {std::pair{"ja_JP.UTF-8", TextEncoding::Utf8}, std::pair{"C.utf8", TextEncoding::Utf8},
        std::pair{"en_US.UTF-8@euro", TextEncoding::Utf8},
        std::pair{"ja_JP.SJIS", TextEncoding::Cp932},
        std::pair{"ja_JP.Shift_JIS", TextEncoding::Cp932},
        std::pair{"ja_JP.CP932", TextEncoding::Cp932},
        std::pair{"ja_JP.eucJP", TextEncoding::Other}, std::pair{"C", TextEncoding::Other},
        std::pair{"POSIX", TextEncoding::Other}, std::pair{"", TextEncoding::Other}})
    EXPECT_EQ(EncodingOfLocaleName(name), encoding) << name;
}

TEST(LocaleEncoding, OfTheEnvironmentInstalledOrNot) {
  // LANG is C and LC_CTYPE is unset, so only LC_ALL, set in each round, can give UTF-8 or CP932.
  const ScopedEnv lang("LANG", "C");
  const ScopedEnv ctype("LC_CTYPE", nullptr);
  for (const auto& [locale, encoding] :
       {std::pair{"C.UTF-8", TextEncoding::Utf8}, std::pair{"C", TextEncoding::Other},
        // Names no system has installed still say what they are.
        std::pair{"xx_XX.UTF-8", TextEncoding::Utf8},
        std::pair{"xx_XX.SJIS", TextEncoding::Cp932}}) {
    // Restored at the end of each round, so every locale starts from the same environment.
    const ScopedEnv all("LC_ALL", locale);
    EXPECT_EQ(LocaleEncoding(), encoding) << locale;
  }
}

// The reply gives the background as OSC 11, ended by BEL or ESC backslash, possibly after a device
// attributes reply; each channel has 1 to 4 hex digits, and rgba is accepted. Two channels, five
// digits or a missing terminator give Unknown, and a full red channel alone (rgb:f/0/0) still
// reads as Dark.
TEST(TerminalGround, FromTheColourReplyAndFromColorFgBg) {
  for (const auto& [reply, ground] :
       {std::pair{"\033]11;rgb:0000/0000/0000\033\\", TerminalGround::Dark},
        std::pair{"\033]11;rgb:ffff/ffff/ffff\a", TerminalGround::Light},
        std::pair{"\033[?62;c\033]11;rgb:fd/f6/e3\a", TerminalGround::Light},
        std::pair{"\033]11;rgba:1e1e/1e1e/2e2e/ffff\033\\", TerminalGround::Dark},
        std::pair{"\033]11;rgb:f/0/0\a", TerminalGround::Dark},
        std::pair{"\033]11;rgb:ffff/ffff\a", TerminalGround::Unknown},
        std::pair{"\033]11;rgb:fffff/ffff/ffff\a", TerminalGround::Unknown},
        std::pair{"\033]11;rgb:ffff/ffff/ffff", TerminalGround::Unknown},
        std::pair{"\033[?62;c", TerminalGround::Unknown}})
    EXPECT_EQ(GroundOfColourReply(reply), ground) << reply + 1;
  // The last field decides, as a palette index 0 to 15: 0 and 8 give Dark, 7 and 15 give Light, so
  // 12;default;8 is Dark while 15;default, 16 or an empty value is Unknown.
  for (const auto& [value, ground] :
       {std::pair{"15;0", TerminalGround::Dark}, std::pair{"0;15", TerminalGround::Light},
        std::pair{"0;7", TerminalGround::Light}, std::pair{"12;default;8", TerminalGround::Dark},
        std::pair{"15;default", TerminalGround::Unknown},
        std::pair{"0;16", TerminalGround::Unknown}, std::pair{"default", TerminalGround::Unknown},
        std::pair{"", TerminalGround::Unknown}})
    EXPECT_EQ(GroundOfColorFgBg(value), ground) << value;
}

TEST(TerminalGround, AskedOfATerminalThatAnswersOrNot) {
  using Clock = std::chrono::steady_clock;
  struct Case {
    const char* answer;  // null: the terminal says nothing
    TerminalGround ground;
  };
  for (const Case& c :
       {Case{"\033]11;rgb:ffff/ffff/ffff\033\\\033[?62;22c", TerminalGround::Light},
        Case{"\033]11;rgb:2020/2020/2020\a\033[?1;2c", TerminalGround::Dark},
        Case{"\033[?1;2c", TerminalGround::Unknown}, Case{nullptr, TerminalGround::Unknown}}) {
    Pty pty;
    termios before{};
    ASSERT_EQ(tcgetattr(pty.program, &before), 0);
    std::string asked;
    // Plays the terminal: takes the whole question, then answers or stays silent. It captures by
    // reference, so it is joined before asked is read and before pty is destroyed.
    std::thread terminal([&] {
      asked = pty.Read(2000);
      if (c.answer) {
        EXPECT_GT(write(pty.terminal, c.answer, std::strlen(c.answer)), 0);
      }
    });
    const auto start = Clock::now();
    // A long timeout when an answer comes, so only the answer can end the wait early; a short one
    // for silence, which must be waited out in full.
    const TerminalGround ground = AskTerminalGround(pty.program, c.answer ? 5000 : 300);
    const auto took = Clock::now() - start;
    terminal.join();
    // Adding 1 skips the leading ESC byte so the failure message prints readably.
    EXPECT_EQ(ground, c.ground) << (c.answer ? c.answer + 1 : "silence");
    EXPECT_EQ(asked, "\033]11;?\033\\\033[c");
    // An answer ends the wait; silence lasts it.
    if (c.answer) {
      EXPECT_LT(took, std::chrono::seconds(2));
    } else {
      EXPECT_GE(took, std::chrono::milliseconds(300));
    }
    termios after{};
    ASSERT_EQ(tcgetattr(pty.program, &after), 0);
    // The local mode flags, which the ask may change while it waits for the answer, must be back
    // as they were.
    EXPECT_EQ(after.c_lflag, before.c_lflag);
  }
  // The write end of a pipe is no terminal, so the ask gives Unknown.
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  EXPECT_EQ(AskTerminalGround(pipeEnds[1], 100), TerminalGround::Unknown);
  close(pipeEnds[0]);
  close(pipeEnds[1]);
}

// The ground is asked only of a terminal that answers (not TERM=dumb, which
// shows the query as text) and that is both standard input and output.
TEST(TerminalGround, AskedOnlyOfATerminalOnBothSides) {
  Pty pty;
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  // Copies of the real standard streams, put back after each case so the test's own output does
  // not go to the pseudo-terminal or the pipe.
  const int savedIn = dup(STDIN_FILENO), savedOut = dup(STDOUT_FILENO);
  struct Case {
    const char* term;
    int in, out;
    bool asks;
  };
  // Only xterm with the pseudo-terminal on both sides asks; an empty or absent TERM counts like
  // dumb, and a pipe on either side stops the ask.
  const Case cases[] = {
      {"xterm", pty.program, pty.program, true},  {"dumb", pty.program, pty.program, false},
      {"", pty.program, pty.program, false},      {nullptr, pty.program, pty.program, false},
      {"xterm", pty.program, pipeEnds[1], false}, {"xterm", pipeEnds[0], pty.program, false},
  };
  for (const Case& c : cases) {
    const ScopedEnv term("TERM", c.term);
    dup2(c.in, STDIN_FILENO);
    dup2(c.out, STDOUT_FILENO);
    const bool asks = MayAskTerminal();
    // Restored before the EXPECT so any failure message reaches the real standard output.
    dup2(savedIn, STDIN_FILENO);
    dup2(savedOut, STDOUT_FILENO);
    EXPECT_EQ(asks, c.asks) << (c.term ? c.term : "no TERM") << " " << c.in << " " << c.out;
  }
  close(savedIn);
  close(savedOut);
  close(pipeEnds[0]);
  close(pipeEnds[1]);
}

TEST(TerminalOutput, ColoursByTheEnvironment) {
  struct Case {
    const char *noColor, *colorTerm, *term;
    TerminalColours colours;
  };
  // NO_COLOR with any non-empty value turns colour off, while an empty one is ignored; truecolor
  // or 24bit in COLORTERM gives full colour, otherwise 256 colours; TERM dumb or absent gives none
  // even with truecolor.
  for (const Case& c : {Case{nullptr, "truecolor", "xterm-256color", TerminalColours::Full},
                        Case{nullptr, "24bit", "xterm", TerminalColours::Full},
                        Case{nullptr, nullptr, "xterm-256color", TerminalColours::Palette256},
                        Case{nullptr, "", "linux", TerminalColours::Palette256},
                        Case{"", nullptr, "xterm", TerminalColours::Palette256},
                        Case{"1", "truecolor", "xterm", TerminalColours::None},
                        Case{nullptr, "truecolor", "dumb", TerminalColours::None},
                        Case{nullptr, nullptr, nullptr, TerminalColours::None}})
    EXPECT_EQ(ColoursOfTerminal(c.noColor, c.colorTerm, c.term), c.colours)
        << (c.colorTerm ? c.colorTerm : "-") << " " << (c.term ? c.term : "-");
}

TEST(TerminalOutput, WidthFromTheTerminalElseColumns) {
  Pty pty;
  // 40 lines of 132 columns, in winsize's order of rows before columns.
  const winsize size{40, 132, 0, 0};
  ASSERT_EQ(ioctl(pty.program, TIOCSWINSZ, &size), 0);
  EXPECT_TRUE(IsTerminal(pty.program));
  {
    // On a terminal, its own width wins over COLUMNS.
    const ScopedEnv columns("COLUMNS", "77");
    EXPECT_EQ(TerminalColumns(pty.program), 132);
  }
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  EXPECT_FALSE(IsTerminal(pipeEnds[1]));
  // Off a terminal, COLUMNS counts only as a whole positive decimal number; 0, a trailing letter,
  // an empty value or a negative one all give 0.
  for (const auto& [value, width] : {std::pair{"77", 77}, std::pair{"0", 0}, std::pair{"80x", 0},
                                     std::pair{"", 0}, std::pair{"-5", 0}}) {
    const ScopedEnv columns("COLUMNS", value);
    EXPECT_EQ(TerminalColumns(pipeEnds[1]), width) << value;
  }
  close(pipeEnds[0]);
  close(pipeEnds[1]);
}

}  // namespace
}  // namespace mozaikan
