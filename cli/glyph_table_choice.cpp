/*
 * Decides which glyph table file a command loads, and turns a failed load into a message naming
 * the table and a reason. ChooseGlyphTable takes --table first, then MSG.dll in the current
 * folder, then InstalledTable's search of the data folders and the folder beside the program.
 * FindInstalledData must run first, or BesideProgram stays empty and that last place is never
 * searched. LoadChosenTable reports a default table found nowhere with PlacesLooked's list, and
 * any other failure with TableReason's reason.
 */
#include "cli/glyph_table_choice.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/error.h"
#include "cli/file_reasons.h"
#include "cli/messages.h"
#include "language/program_folder.h"
#include "table/table_file.h"

namespace mozaikan::cli {
namespace {

constexpr char kTableName[] = "MSG.dll";

// FindInstalledData's folder; empty until it is told.
std::string& DataFromProgram() {
  static std::string folder;
  return folder;
}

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
  // XDG_DATA_HOME falls back to HOME/.local/share; with neither set, home stays empty and is
  // dropped below as not absolute.
  if (home.empty() && !Environment("HOME").empty()) home = Environment("HOME") + "/.local/share";
  folders.push_back(home);
  std::string dirs = Environment("XDG_DATA_DIRS");
  if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
  // The <= test and the clamped end keep the last entry, and a doubled colon yields an empty
  // piece, e.g. "/a::/b" gives "/a", "" and "/b"; empty pieces are skipped below.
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

// The installed table beside the program's own installation, "" without one.
std::string BesideProgram() {
  const std::string program = ProgramFolder();
  if (program.empty() || DataFromProgram().empty()) return "";
  return program + DataFromProgram() + "/" + kTableName;
}

std::string InstalledTable() {
  for (const std::string& folder : DataFolders())
    if (IsFile(folder + kTableName)) return folder + kTableName;
  const std::string beside = BesideProgram();
  if (beside.empty() || !IsFile(beside)) return kTableName;
  // With a null buffer, realpath allocates its result, which is freed below; if resolving fails,
  // the unresolved path is kept.
  char* resolved = realpath(beside.c_str(), nullptr);
  const std::string path = resolved ? resolved : beside;
  std::free(resolved);
  return path;
}

// Every place a table is looked for without --table, in order.
std::string PlacesLooked() {
  std::string places = "現在のフォルダ";
  for (const std::string& folder : DataFolders()) places += "、" + folder;
  if (!BesideProgram().empty()) places += "、" + BesideProgram();
  return places;
}

// Why the table failed: it cannot be read, or its bytes are no table.
std::string TableReason(const std::string& name, const Error& failure) {
  const std::string unreadable = WhyNotReadable(name);
  if (!unreadable.empty()) return unreadable;
  // The first 16 bytes are checked for a known picture kind, so a picture passed as a table is
  // named as one.
  const std::string kind = KindOfContent(HeadOf(name, 16));
  if (!kind.empty()) return "グリフ表ではありません（" + kind + " 画像です）";
  // A field that is no number; a table too long says so itself.
  if (failure.Utf8().rfind("'", 0) == 0) return "グリフ表ではありません（" + failure.Utf8() + "）";
  return failure.Utf8();
}

}  // namespace

void FindInstalledData(const char* dataFromProgram) { DataFromProgram() = dataFromProgram; }

void LoadChosenTable(const ParsedArgs& args, const std::string& name, TextPane& pane,
                     GlyphTable& table) {
  try {
    LoadGlyphTableFile(pane, table, FromArg(name));
  } catch (const Error& e) {
    // Only a default table that is not a regular file gets the places-looked message; an explicit
    // --table, or an existing file that fails to load, is named with TableReason's reason.
    if (!args.Has("--table") && !IsFile(name))
      throw Error::FromUtf8("グリフ表 " + std::string(kTableName) + " が見つかりません（" +
                            PlacesLooked() + " を探しました。--table FILE で指定できます）");
    throw NamedError(args.Has("--table") ? "--table " + name : name, TableReason(name, e));
  }
}

std::string ChooseGlyphTable(const ParsedArgs& args) {
  std::string table = args.Value("--table", "");
  if (!args.Has("--table")) table = IsFile(kTableName) ? kTableName : InstalledTable();
  if (args.Has("--verbose")) std::fprintf(Messages(), "グリフ表 %s を使います\n", table.c_str());
  return table;
}

}  // namespace mozaikan::cli
