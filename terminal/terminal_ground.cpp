/*
 * Finds the terminal's ground. CurrentTerminalGround opens /dev/tty when MayAskTerminal allows it.
 * AskTerminalGround then sets raw mode, writes both queries, reads the answers and restores the
 * saved mode, and GroundOfColourReply parses what came back. If that gives Unknown,
 * GroundOfColorFgBg reads COLORFGBG, and Dark is the last resort.
 */
#include "terminal/terminal_ground.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace mozaikan {
namespace {

// The query for the background colour, then the device-attributes query that
// every terminal answers.
constexpr char kQueries[] = "\033]11;?\033\\\033[c";

// A channel of one to four hex digits as a fraction of its full value.
bool ParseChannel(std::string_view digits, double& value) {
  // Refusing more than four digits keeps v within 16 bits.
  if (digits.empty() || digits.size() > 4) return false;
  unsigned v = 0;
  for (const char c : digits) {
    const int d = c >= '0' && c <= '9'   ? c - '0'
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                         : -1;
    if (d < 0) return false;
    v = v * 16 + static_cast<unsigned>(d);
  }
  // Divides by the largest value that many digits can hold: "ff" is 255/255 = 1.0, "8" is 8/15 ≈
  // 0.53, and "8000" is 32768/65535 ≈ 0.5.
  value = v / static_cast<double>((1u << (4 * digits.size())) - 1);
  return true;
}

// True once the answer to the device-attributes query ("ESC [ ? ... c") has come.
bool HasAttributesReply(const std::string& in) {
  const size_t at = in.find("\033[?");
  // The 'c' is searched for only after "ESC [ ?", so a c earlier in the input does not count.
  return at != std::string::npos && in.find('c', at) != std::string::npos;
}

// The most of a terminal's answers that is read: both fit in a few dozen
// bytes, so anything longer is not an answer to them.
constexpr size_t kMostAnswerBytes = 4096;

// The terminal's answers to the queries, read for at most waitMs.
std::string ReadAnswers(int fd, int waitMs) {
  std::string in;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  // The byte cap also ends the loop, so a flood of input cannot grow the buffer without bound.
  while (!HasAttributesReply(in) && in.size() < kMostAnswerBytes) {
    // Rounded up, so that silence lasts the whole wait.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fd, POLLIN, 0};
    // A timeout (poll returns 0) or a poll error ends the read with whatever has arrived.
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[256];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    in.append(buffer, static_cast<size_t>(n));
  }
  return in;
}

}  // namespace

TerminalGround GroundOfColourReply(std::string_view reply) {
  const size_t start = reply.find("\033]11;");
  if (start == std::string_view::npos) return TerminalGround::Unknown;
  std::string_view rest = reply.substr(start + 5);
  const size_t end = rest.find_first_of("\a\033");
  if (end == std::string_view::npos) return TerminalGround::Unknown;
  rest = rest.substr(0, end);
  const size_t colon = rest.find(':');
  if (colon == std::string_view::npos) return TerminalGround::Unknown;
  const std::string_view space = rest.substr(0, colon);
  if (space != "rgb" && space != "rgba") return TerminalGround::Unknown;
  double channel[3];
  std::string_view fields = rest.substr(colon + 1);
  for (double& c : channel) {
    const size_t slash = fields.find('/');
    if (!ParseChannel(fields.substr(0, slash), c)) return TerminalGround::Unknown;
    // After the last slash, fields becomes empty, so a reply with fewer than three channels fails
    // in ParseChannel.
    fields = slash == std::string_view::npos ? std::string_view() : fields.substr(slash + 1);
  }
  // Uses the Rec. 709 luma weights. For example, rgb:0000/8000/0000 gives 0.7152 × 0.5 ≈ 0.36,
  // which is below 0.5, so the ground is Dark.
  const double luma = 0.2126 * channel[0] + 0.7152 * channel[1] + 0.0722 * channel[2];
  return luma < 0.5 ? TerminalGround::Dark : TerminalGround::Light;
}

TerminalGround GroundOfColorFgBg(std::string_view value) {
  // rfind takes the last field, so both "fg;x;bg" and "fg;bg" yield the background.
  const size_t semicolon = value.rfind(';');
  if (semicolon == std::string_view::npos) return TerminalGround::Unknown;
  const std::string_view bg = value.substr(semicolon + 1);
  if (bg.empty() || bg.size() > 2 || bg.find_first_not_of("0123456789") != std::string_view::npos)
    return TerminalGround::Unknown;
  const int index = std::atoi(std::string(bg).c_str());
  if (index > 15) return TerminalGround::Unknown;
  // For example, "15;0" gives 0, which is Dark, and "0;15" gives 15, which is Light.
  return index <= 6 || index == 8 ? TerminalGround::Dark : TerminalGround::Light;
}

TerminalGround AskTerminalGround(int fd, int waitMs) {
  termios saved{};
  if (!isatty(fd) || tcgetattr(fd, &saved) != 0) return TerminalGround::Unknown;
  termios raw = saved;
  // With canonical mode and echo off, the answer is neither shown nor held back for a newline;
  // VMIN and VTIME of zero let read return at once with whatever is there.
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(fd, TCSANOW, &raw) != 0) return TerminalGround::Unknown;
  std::string answers;
  // Answers are read only when the whole query went out; otherwise answers stays empty and the
  // result is Unknown.
  if (write(fd, kQueries, sizeof kQueries - 1) == static_cast<ssize_t>(sizeof kQueries - 1))
    answers = ReadAnswers(fd, waitMs);
  tcsetattr(fd, TCSANOW, &saved);
  return GroundOfColourReply(answers);
}

bool MayAskTerminal() {
  const char* term = std::getenv("TERM");
  if (!term || !*term || std::string_view(term) == "dumb") return false;
  return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

TerminalGround CurrentTerminalGround(int waitMs) {
  // O_NOCTTY keeps this open from making the device a controlling terminal.
  const int fd = MayAskTerminal() ? open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
  if (fd >= 0) {
    const TerminalGround asked = AskTerminalGround(fd, waitMs);
    close(fd);
    if (asked != TerminalGround::Unknown) return asked;
  }
  const char* fgbg = std::getenv("COLORFGBG");
  const TerminalGround told = fgbg ? GroundOfColorFgBg(fgbg) : TerminalGround::Unknown;
  return told != TerminalGround::Unknown ? told : TerminalGround::Dark;
}

}  // namespace mozaikan
