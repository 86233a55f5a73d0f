// Where mozaikan-cli convert writes each picture's art when no --output names
// it, and the check that no two pictures of a run write one file.
#pragma once

#include <string>
#include <vector>

namespace mozaikan::cli {

struct ArtNaming {
  std::string folder;             // --output-dir, or "" for beside the picture
  bool fullNames = false;         // --full-names
  std::string extension = "txt";  // of the format written
};

// The art's name, as the system names files:
// - beside the picture, ChangeExtension(PICTURE, extension): the name before
//   its first "." (sunset.jpg -> sunset.txt);
// - in a folder, the picture's file name changed so, inside it;
// - with full names, the picture's whole name with "." and the extension
//   added (x.jpg -> x.jpg.txt), beside it or at the same place under the
//   folder (a/x.jpg -> DIR/a/x.jpg.txt; a leading "/", "." and ".." folders
//   are left out).
std::string ArtName(const std::string& picture, const ArtNaming& naming);

// The folder an art name lies in, "" for the current one.
std::string FolderOf(const std::string& name);

// Raises a usage error naming the first two pictures whose art would go to
// the same file (the same picture given twice too), before anything is written.
void RefuseCollisions(const std::vector<std::string>& pictures, const ArtNaming& naming);

}  // namespace mozaikan::cli
