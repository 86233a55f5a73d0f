// Outputs are replaced whole or not at all: mozaikan-cli is killed with
// SIGKILL at random moments while it writes a large text, JPEG or table, and
// the target must then hold either the complete old file or the complete new
// one. A normal run leaves no temporary file behind, nor does one ended by
// Ctrl+C, SIGTERM or SIGHUP while its temporary file is being written.
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/file_system.h"
#include "cli_process.h"
#include "test_support.h"

namespace mozaikan {
namespace {

using Clock = std::chrono::steady_clock;

// Runs the command in the folder; kills it after the given delay when one is given.
// Returns true when it ran to its end with status 0.
bool RunCli(const std::string& folder, const std::vector<std::string>& args,
            std::chrono::microseconds killAfter = std::chrono::microseconds(-1)) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(MOZAIKAN_CLI));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execv(MOZAIKAN_CLI, argv.data());
    _exit(127);
  }
  if (killAfter.count() >= 0) {
    std::this_thread::sleep_for(killAfter);
    kill(pid, SIGKILL);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* d = opendir(folder.c_str())) {
    while (dirent* e = readdir(d)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A 1500 x 1200 24-bit BMP: per-pixel conversion makes 3.6 MB of text.
std::string LargeBmp() {
  const int w = 1500, h = 1200, rowBytes = w * 3;
  std::string bmp(54 + static_cast<size_t>(rowBytes) * h, '\0');
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<char>(v >> (8 * i));
  };
  bmp[0] = 'B', bmp[1] = 'M';
  put32(2, static_cast<uint32_t>(bmp.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, w);
  put32(22, h);
  bmp[26] = 1, bmp[28] = 24;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t at = 54 + static_cast<size_t>(y) * rowBytes + x * 3;
      bmp[at] = static_cast<char>(x * 255 / w);
      bmp[at + 1] = static_cast<char>(y * 255 / h);
      bmp[at + 2] = static_cast<char>((x ^ y) & 0xFF);
    }
  return bmp;
}

struct Writer {
  const char* what;
  std::vector<std::string> args;
  const char* target;
};

// A folder with the table, a large picture and a large text for the renderer
// (400 units by 300 lines).
void WriteInputs(const test::ScratchDir& dir) {
  test::WriteFile(dir / "MSG.dll",
                  test::ReadFile(std::string(MOZAIKAN_SOURCE_DIR) + "/data/MSG.dll"));
  test::WriteFile(dir / "big.bmp", LargeBmp());
  std::string art;
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 400; ++x) art += (x + y) % 3 ? "\x81\x40" : "\x88\x9f";
    art += "\r\n";
  }
  test::WriteFile(dir / "art.txt", art);
}

const std::vector<Writer>& Writers() {
  static const std::vector<Writer> writers = {
      {"text", {"convert", "big.bmp", "--block", "1", "--seed", "7"}, "big.txt"},
      {"jpeg", {"render", "art.txt"}, "P_art.Jpg"},
      {"table", {"build-table", "--abcd", "--output", "table.dll"}, "table.dll"},
  };
  return writers;
}

TEST(CrashSafeWrite, KilledWritersLeaveOldOrNewFileWhole) {
  test::ScratchDir dir;
  WriteInputs(dir);
  const std::vector<Writer>& writers = Writers();
  std::mt19937 rng(12345);
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.what);
    const std::string oldContent = std::string("the old ") + w.what + " file\r\n";
    test::WriteFile(dir / w.target, oldContent);
    const auto before = Listing(dir.Path());

    // A normal run: the new content, its duration, and no temporary file left.
    const auto start = Clock::now();
    ASSERT_TRUE(RunCli(dir.Path(), w.args));
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    const std::string newContent = test::ReadFile(dir / w.target);
    ASSERT_NE(newContent, oldContent);
    EXPECT_EQ(Listing(dir.Path()), before);

    for (int round = 0; round < 12; ++round) {
      test::WriteFile(dir / w.target, oldContent);
      const auto delay = std::chrono::microseconds(
          std::uniform_int_distribution<long long>(0, took.count() * 11 / 10)(rng));
      RunCli(dir.Path(), w.args, delay);
      const std::string now = test::ReadFile(dir / w.target);
      EXPECT_TRUE(now == oldContent || now == newContent)
          << "partial file after a kill at " << delay.count() << " us (" << now.size() << " bytes)";
    }
  }
}

// Watches a folder for the temporary files of the crash-safe writer.
class TemporaryFileWatch {
 public:
  explicit TemporaryFileWatch(const std::string& folder)
      : folder_(folder), fd_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    inotify_add_watch(fd_, folder.c_str(), IN_CREATE);
  }
  ~TemporaryFileWatch() { close(fd_); }

  // The path of the next temporary file made in the folder while the
  // process runs; "" when it ended first (its wait status in *ended) or made
  // none for a minute.
  std::string Next(pid_t pid, int* ended) {
    alignas(inotify_event) char buffer[4096];
    for (const auto end = Clock::now() + std::chrono::minutes(1); Clock::now() < end;) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 20) > 0) {
        const ssize_t n = read(fd_, buffer, sizeof buffer);
        for (ssize_t at = 0; at < n;) {
          const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
          if (e->len && std::string(e->name).find(".tmp-") != std::string::npos)
            return folder_ + "/" + e->name;
          at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
      } else if (waitpid(pid, ended, WNOHANG) == pid) {
        return "";
      }
    }
    return "";
  }

 private:
  std::string folder_;
  int fd_;
};

// Stops the process; true when it stopped (rather than ended).
bool Stop(pid_t pid) {
  int status = 0;
  kill(pid, SIGSTOP);
  return waitpid(pid, &status, WUNTRACED) == pid && WIFSTOPPED(status);
}

// Waits until no thread of the process has the signal still to take.
void UntilTaken(pid_t pid, int signal) {
  const unsigned long long bit = 1ULL << (signal - 1);
  for (const auto end = Clock::now() + std::chrono::seconds(10); Clock::now() < end;) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    unsigned long long pending = 0;
    while (std::getline(status, line))
      if (line.rfind("ShdPnd:", 0) == 0) pending = std::stoull(line.substr(7), nullptr, 16);
    if (!(pending & bit)) return;
    std::this_thread::yield();
  }
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Each writer is stopped while its temporary file is there and given the
// signal: it ends by it (the status is the signal's), the temporary file
// goes, and the target keeps its old bytes. A signal ignored from the start
// (nohup) is ignored still, and the file is written.
TEST(CrashSafeWrite, SignalledWritersLeaveNoTemporaryFile) {
  test::ScratchDir dir;
  WriteInputs(dir);
  struct Interruption {
    const Writer& writer;
    int signal;
    bool ignored;
  };
  const std::vector<Writer>& writers = Writers();
  const Interruption interruptions[] = {
      {writers[0], SIGINT, false},
      {writers[1], SIGTERM, false},
      {writers[2], SIGHUP, false},
      {writers[0], SIGHUP, true},
  };
  for (const Interruption& in : interruptions) {
    SCOPED_TRACE(std::string(in.writer.what) + " " + strsignal(in.signal) +
                 (in.ignored ? " ignored" : ""));
    const std::string oldContent = "the old file\r\n";
    const std::string target = dir / in.writer.target;
    bool caughtWriting = false;
    for (int attempt = 0; attempt < 5 && !caughtWriting; ++attempt) {
      test::WriteFile(target, oldContent);
      const auto before = Listing(dir.Path());
      TemporaryFileWatch watch(dir.Path());
      int output = -1;
      const pid_t pid =
          test::StartCli(dir.Path(), in.writer.args, &output, in.ignored ? in.signal : 0);
      ASSERT_GT(pid, 0);
      int status = 0;
      const std::string temp = watch.Next(pid, &status);
      if (!temp.empty() && Stop(pid)) {
        caughtWriting = Exists(temp);
        kill(pid, in.signal);
        kill(pid, SIGCONT);
        waitpid(pid, &status, 0);
      }
      const std::string said = test::Drain(output);
      if (!caughtWriting) continue;  // written before it stopped: once more
      if (in.ignored) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
        EXPECT_NE(test::ReadFile(target), oldContent);
      } else {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == in.signal) << status << said;
        EXPECT_EQ(test::ReadFile(target), oldContent);
      }
      EXPECT_FALSE(Exists(temp));
      EXPECT_EQ(Listing(dir.Path()), before);
    }
    EXPECT_TRUE(caughtWriting) << "never stopped while its temporary file was there";
  }
}

// A batch: the first Ctrl+C lets the picture under way be written, a second
// one while it is written ends the program at once, the temporary file gone
// and no art left half-written.
TEST(CrashSafeWrite, ASecondCtrlCEndsABatchAtOnceLeavingNoTemporaryFile) {
  test::ScratchDir dir;
  WriteInputs(dir);
  mkdir((dir / "out").c_str(), 0755);
  std::vector<std::string> args = {"convert"};
  for (int i = 0; i < 4; ++i) {
    const std::string name = "p" + std::to_string(i) + ".bmp";
    link((dir / "big.bmp").c_str(), (dir / name).c_str());
    args.push_back(name);
  }
  for (const char* option : {"--block", "1", "-j", "1", "--output-dir", "out"})
    args.push_back(option);
  bool caughtWriting = false;
  for (int attempt = 0; attempt < 5 && !caughtWriting; ++attempt) {
    for (const auto& name : Listing(dir / "out")) unlink((dir / "out/" + name).c_str());
    TemporaryFileWatch watch(dir / "out");
    int output = -1;
    const pid_t pid = test::StartCli(dir.Path(), args, &output);
    ASSERT_GT(pid, 0);
    int status = 0;
    const std::string temp = watch.Next(pid, &status);
    if (temp.empty()) {
      kill(pid, SIGKILL);
      FAIL() << "no temporary file made: " << test::Drain(output);
    }
    // The first Ctrl+C is taken while the first art is written ...
    ASSERT_TRUE(Stop(pid));
    kill(pid, SIGINT);
    kill(pid, SIGCONT);
    UntilTaken(pid, SIGINT);
    // ... and the second comes before it is done.
    if (Stop(pid)) {
      caughtWriting = Exists(temp);
      kill(pid, SIGINT);
      kill(pid, SIGCONT);
    }
    waitpid(pid, &status, 0);
    const std::string said = test::Drain(output);
    EXPECT_FALSE(Exists(temp));
    const auto out = Listing(dir / "out");
    if (caughtWriting) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status << said;
      EXPECT_TRUE(out.empty()) << out.front();
    } else {
      // Written before the second: the batch ends as after one Ctrl+C.
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 130) << status << said;
      EXPECT_EQ(out, std::vector<std::string>{"p0.txt"});
    }
  }
  EXPECT_TRUE(caughtWriting) << "never stopped while the temporary file was there";
}

// Art of one character a pixel goes out as thousands of parts (lines and
// line breaks, some empty), many at a time: a file and a pipe read in small
// pieces both receive every byte in order.
TEST(CrashSafeWrite, ManyPartsArriveWholeAndInOrder) {
  std::vector<std::string> lines;
  std::vector<std::string_view> parts;
  std::string expected;
  for (int i = 0; i < 5000; ++i)
    lines.push_back(std::string(static_cast<size_t>(i % 7), 'a' + i % 26));
  for (const std::string& line : lines) {
    parts.push_back(line);
    parts.push_back("\r\n");
    expected += line + "\r\n";
  }
  test::ScratchDir dir;
  WriteFileAtomically(dir / "art.txt", parts);
  EXPECT_EQ(test::ReadFile(dir / "art.txt"), expected);

  const std::string fifo = dir / "pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] {
    std::ifstream in(fifo, std::ios::binary);
    char piece[1000];
    while (in.read(piece, sizeof piece) || in.gcount() > 0)
      received.append(piece, static_cast<size_t>(in.gcount()));
  });
  WriteFileAtomically(fifo, parts);
  reader.join();
  EXPECT_EQ(received, expected);
}

}  // namespace
}  // namespace mozaikan
