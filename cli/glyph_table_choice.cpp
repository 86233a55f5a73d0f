#include "cli/glyph_table_choice.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "cli/messages.h"
#include "language/program_folder.h"

namespace mozaikan::cli {
namespace {

constexpr char kTableName[] = "MSG.dll";

bool IsFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The data folders in the order they are searched; relative ones are skipped.
std::vector<std::string> DataFolders() {
  std::vector<std::string> folders;
  std::string home = Environment("XDG_DATA_HOME");
  if (home.empty() && !Environment("HOME").empty()) home = Environment("HOME") + "/.local/share";
  folders.push_back(home);
  std::string dirs = Environment("XDG_DATA_DIRS");
  if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
  for (size_t start = 0; start <= dirs.size();) {
    const size_t end = std::min(dirs.find(':', start), dirs.size());
    folders.push_back(dirs.substr(start, end - start));
    start = end + 1;
  }
  std::vector<std::string> absolute;
  for (const std::string& folder : folders)
    if (!folder.empty() && folder[0] == '/') absolute.push_back(folder + "/mozaikan/");
  return absolute;
}

std::string InstalledTable() {
  for (const std::string& folder : DataFolders())
    if (IsFile(folder + kTableName)) return folder + kTableName;
  const std::string program = ProgramFolder();
  const std::string beside = program + kDataFolderFromProgram + "/" + kTableName;
  if (program.empty() || !IsFile(beside)) return kTableName;
  char* resolved = realpath(beside.c_str(), nullptr);
  const std::string path = resolved ? resolved : beside;
  std::free(resolved);
  return path;
}

}  // namespace

std::string ChooseGlyphTable(const ParsedArgs& args) {
  std::string table = args.Value("--table", "");
  if (!args.Has("--table")) table = IsFile(kTableName) ? kTableName : InstalledTable();
  if (args.Has("--verbose")) std::fprintf(Messages(), "グリフ表 %s を使います\n", table.c_str());
  return table;
}

}  // namespace mozaikan::cli
