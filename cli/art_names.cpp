/*
 * Works out where convert writes each picture's art and refuses a run in which two pictures would
 * write one file. ArtName picks one of three routes (full names, beside the picture, inside a
 * folder). RefuseCollisions keys each art name by Canonical, which resolves the folder with
 * realpath when it exists and otherwise folds "." and ".." against the working directory, so
 * different spellings of one file meet on one key.
 */
#include "cli/art_names.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>

#include "base/file_extensions.h"
#include "base/file_system.h"
#include "cli/arguments.h"

namespace mozaikan::cli {
namespace {

// Splits on "/" only and keeps empty parts: "/a//b/" gives "", "a", "", "b", "". The loop runs
// while start <= size, so a trailing slash yields a last empty part and an empty path yields one
// empty part.
std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The picture's name without a leading "/" and without "." and ".." folders.
std::string InsideName(const std::string& picture) {
  std::string inside;
  for (const std::string& part : Components(picture)) {
    // A ".." is dropped, not applied, so the name stays under the output folder: "../x.jpg.txt"
    // becomes "x.jpg.txt" and "a/../b" becomes "a/b".
    if (part.empty() || part == "." || part == "..") continue;
    inside += (inside.empty() ? "" : "/") + part;
  }
  return inside;
}

std::string Joined(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  // A folder already ending in "/" gets no second one: "out/" and "x" give "out/x".
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The same file's name for every way of writing it: an absolute path without
// "." and "..", through the real path of its folder where that exists.
std::string Canonical(const std::string& name) {
  const std::string folder = FolderOf(name);
  const std::string base =
      name.substr(name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1);
  char resolved[PATH_MAX];
  // Only the folder goes through realpath, so the art file itself need not exist yet; a missing
  // folder makes realpath fail and the name is folded by hand below.
  if (realpath(folder.empty() ? "." : folder.c_str(), resolved)) return Joined(resolved, base);
  std::string absolute = name;
  if (name.empty() || name[0] != '/') {
    // If getcwd fails, Joined("", name) leaves the name as given, and the fold below then treats
    // it as if it started at the root.
    char* cwd = getcwd(nullptr, 0);
    absolute = Joined(cwd ? cwd : "", name);
    std::free(cwd);
  }
  std::vector<std::string> kept;
  for (const std::string& part : Components(absolute)) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // A ".." at the root stays there: "/../a" becomes "/a".
      if (!kept.empty()) kept.pop_back();
    } else {
      kept.push_back(part);
    }
  }
  std::string canonical;
  for (const std::string& part : kept) canonical += "/" + part;
  return canonical;
}

}  // namespace

std::string ArtName(const std::string& picture, const ArtNaming& naming) {
  // Full names keep the whole picture name: "a/x.jpg" with folder "out" and extension "txt" gives
  // "out/a/x.jpg.txt".
  if (naming.fullNames) {
    const std::string name = picture + "." + naming.extension;
    return naming.folder.empty() ? name : Joined(naming.folder, InsideName(name));
  }
  // The name goes through FromArg and back through OsPath so that ChangeExtension works on the
  // program's own names.
  if (naming.folder.empty()) return OsPath(ChangeExtension(FromArg(picture), naming.extension));
  // Here both "/" and "\" end the folder part, unlike Components: "a/sunset.jpg" with folder "out"
  // gives "out/sunset.txt".
  const size_t slash = picture.find_last_of("/\\");
  const std::string file = slash == std::string::npos ? picture : picture.substr(slash + 1);
  return Joined(naming.folder, OsPath(ChangeExtension(FromArg(file), naming.extension)));
}

std::string FolderOf(const std::string& name) {
  const size_t slash = name.rfind('/');
  if (slash == std::string::npos) return "";
  // "/x" lies in "/", and a name without a slash lies in "".
  return slash == 0 ? "/" : name.substr(0, slash);
}

void RefuseCollisions(const std::vector<std::string>& pictures, const ArtNaming& naming) {
  // Keys are canonical art names; the values point into pictures, which outlives the map.
  std::map<std::string, const std::string*> writers;
  for (const std::string& picture : pictures) {
    const std::string art = ArtName(picture, naming);
    const auto [at, added] = writers.emplace(Canonical(art), &picture);
    if (added) continue;
    const std::string& other = *at->second;
    // Only the first clash is reported. Pictures that canonicalise alike are named as one picture
    // given twice; otherwise the message names the shared art file and adds the --full-names hint
    // only when full names are not already on.
    if (Canonical(other) == Canonical(picture))
      throw UsageError(other + " と " + picture + " は同じ画像です");
    throw UsageError(other + " と " + picture + " の文字絵はどちらも " + art + " に書き出されます" +
                     (naming.fullNames ? "" : "（--full-names で分けられます）"));
  }
}

}  // namespace mozaikan::cli
