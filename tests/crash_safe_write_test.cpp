// Outputs are replaced whole or not at all: mozaikan-cli is killed with
// SIGKILL at random moments while it writes a large text, JPEG or table, and
// the target must then hold either the complete old file or the complete new
// one. A normal run leaves no temporary file behind.
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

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

TEST(CrashSafeWrite, KilledWritersLeaveOldOrNewFileWhole) {
  test::ScratchDir dir;
  test::WriteFile(dir / "MSG.dll",
                  test::ReadFile(std::string(MOZAIKAN_SOURCE_DIR) + "/data/MSG.dll"));
  test::WriteFile(dir / "big.bmp", LargeBmp());
  // A large text for the renderer: 400 units by 300 lines.
  {
    std::string art;
    for (int y = 0; y < 300; ++y) {
      for (int x = 0; x < 400; ++x) art += (x + y) % 3 ? "\x81\x40" : "\x88\x9f";
      art += "\r\n";
    }
    test::WriteFile(dir / "art.txt", art);
  }
  const std::vector<Writer> writers = {
      {"text", {"convert", "big.bmp", "--block", "1", "--seed", "7"}, "big.txt"},
      {"jpeg", {"render", "art.txt"}, "P_art.Jpg"},
      {"table", {"build-table", "--abcd", "--output", "table.dll"}, "table.dll"},
  };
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

}  // namespace
}  // namespace mozaikan
