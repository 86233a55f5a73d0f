// Runs mozaikan-cli on a pseudo-terminal, as a user at a terminal does: the
// terminal is its controlling terminal and its standard output, of the given
// size, and answers the program's question about its ground with the given
// colour. A watcher sees the output as it comes and may signal the program.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace mozaikan::test {

struct TerminalRun {
  int status = -1;    // the exit status, -1 when it did not exit
  int signal = 0;     // the signal that ended it, 0 when it exited
  std::string shown;  // everything but the question
  bool asked = false;
  double seconds = 0;  // from the start to the end of its output
};

struct TerminalSize {
  int columns = 80, lines = 24;
  std::string errors;  // a file for standard error, or "" to leave it
};

// watch gets everything shown so far and the program's process each time
// more comes.
inline TerminalRun RunOnTerminal(
    const std::string& folder, const std::vector<std::string>& args,
    const std::vector<std::string>& env, const char* ground, TerminalSize terminalSize,
    const std::function<void(const std::string& shown, pid_t program)>& watch = nullptr) {
  int terminal = -1, program = -1;
  winsize size{static_cast<unsigned short>(terminalSize.lines),
               static_cast<unsigned short>(terminalSize.columns), 0, 0};
  EXPECT_EQ(openpty(&terminal, &program, nullptr, nullptr, &size), 0);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    ioctl(program, TIOCSCTTY, 0);
    termios raw{};
    tcgetattr(program, &raw);
    cfmakeraw(&raw);
    tcsetattr(program, TCSANOW, &raw);
    dup2(program, STDIN_FILENO);
    dup2(program, STDOUT_FILENO);
    close(terminal);
    if (chdir(folder.c_str()) != 0) _exit(127);
    if (!terminalSize.errors.empty() && !freopen(terminalSize.errors.c_str(), "w", stderr))
      _exit(127);
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv{const_cast<char*>(MOZAIKAN_CLI)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(MOZAIKAN_CLI, argv.data());
    _exit(127);
  }
  close(program);
  TerminalRun run;
  const std::string question = "\033]11;?\033\\\033[c";
  for (;;) {
    pollfd p{terminal, POLLIN, 0};
    if (poll(&p, 1, 10000) <= 0) break;
    char buffer[4096];
    const ssize_t n = read(terminal, buffer, sizeof buffer);
    if (n <= 0) break;  // the program has ended
    run.shown.append(buffer, static_cast<size_t>(n));
    const size_t at = run.shown.find(question);
    if (at != std::string::npos) {
      run.asked = true;
      run.shown.erase(at, question.size());
      const std::string answer = std::string("\033]11;") + ground + "\033\\\033[?62;22c";
      EXPECT_GT(write(terminal, answer.data(), answer.size()), 0);
    }
    if (watch) watch(run.shown, child);
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  close(terminal);
  int raw = 0;
  waitpid(child, &raw, 0);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
  return run;
}

}  // namespace mozaikan::test
