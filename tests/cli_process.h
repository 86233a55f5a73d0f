// mozaikan-cli as a process of its own, for the tests that signal it while it
// runs.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace mozaikan::test {

// mozaikan-cli started in the folder, its standard output and error into a
// pipe, the signal given ignored as nohup ignores SIGHUP.
inline pid_t StartCli(const std::string& folder, const std::vector<std::string>& args, int* output,
                      int ignored = 0) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    dup2(pipeEnds[1], 1);
    dup2(pipeEnds[1], 2);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    if (ignored) signal(ignored, SIG_IGN);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(MOZAIKAN_CLI));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LC_ALL", "C", 1);
    execv(MOZAIKAN_CLI, argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  *output = pipeEnds[0];
  return pid;
}

// What is left in a pipe.
inline std::string Drain(int fd) {
  std::string all;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) all.append(buffer, n);
  close(fd);
  return all;
}

}  // namespace mozaikan::test
