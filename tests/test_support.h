// Helpers shared by the core tests: scratch folders, files and CP932
// literals, errors, runs of the command line.
#pragma once

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/cp932.h"
#include "base/error.h"
#include "scratch_dir.h"
#include "tests/support/test_files.h"

namespace mozaikan::test {

// The text (UTF-8) of the program's error that f raises, or "(no error)".
inline std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Error& e) {
    return e.Utf8();
  }
  return "(no error)";
}

// Every file of a folder and its subfolders, by name relative to it, with
// its bytes.
inline std::map<std::string, std::string> FilesIn(const std::string& folder,
                                                  const std::string& prefix = "") {
  std::map<std::string, std::string> files;
  DIR* d = opendir((folder + "/" + prefix).c_str());
  if (!d) return files;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    if (e->d_type == DT_DIR)
      files.merge(FilesIn(folder, prefix + name + "/"));
    else
      files[prefix + name] = ReadFile(folder + "/" + prefix + name);
  }
  closedir(d);
  return files;
}

// What a run of mozaikan-cli gave: exit status (-1 when it did not exit,
// e.g. killed by a signal), standard output and standard error.
struct CliRun {
  int status;
  std::string out;
  std::string err;
  // The last line of standard error: the error's text.
  std::string Message() const {
    std::string text = err;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const size_t at = text.rfind('\n');
    return at == std::string::npos ? text : text.substr(at + 1);
  }
};

// Shell words that point the data folders where the installed glyph table is
// looked for at a folder without one, so no table of the machine is found.
inline std::string IsolatedData(const std::string& folder) {
  return "export XDG_DATA_HOME='" + folder + "' XDG_DATA_DIRS='" + folder + "'; ";
}

// Runs mozaikan-cli in the folder with the given arguments (already quoted
// for the shell) and standard input; shellPrefix runs before it in the same
// shell (ulimit, trap, environment assignments). Its standard streams are kept
// outside the folder, which the run leaves as the program left it.
inline CliRun RunCli(const std::string& folder, const std::string& args,
                     const std::string& input = "", const std::string& shellPrefix = "") {
  const ScratchDir io;
  WriteFile(io / "in", input);
  // The C locale unless the prefix says otherwise, however the tests were
  // started: standard output's encoding follows the locale.
  const std::string command = "export LC_ALL=C; " + IsolatedData(io.Path()) + "cd '" + folder +
                              "' && " + shellPrefix + " '" MOZAIKAN_CLI "' " + args + " < '" +
                              (io / "in") + "' > '" + (io / "out") + "' 2> '" + (io / "err") + "'";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(io / "out"), ReadFile(io / "err")};
}

// What a shell command writes on standard output; its exit status into
// status when asked (-1 when it did not exit).
inline std::string CommandOutput(const std::string& command, int* status = nullptr) {
  std::string out;
  int raw = -1;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    raw = pclose(p);
  }
  if (status) *status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

// A text as one argument for the shell.
inline std::string ShellQuote(const std::string& s) {
  std::string q = "'";
  for (const char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// The lines of a text whose every line ends in CR LF (a last line without it
// is kept too), as the terminal's art is written.
inline std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find("\r\n", at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

}  // namespace mozaikan::test
