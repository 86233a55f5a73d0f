// A list of the files of one folder that match a mask, linked to an edit
// field that it writes the chosen name into.
//
// The folder is the working directory when the list is built; it never
// changes. The mask holds patterns separated by ";" ("*" any run, "?" any one
// character, letter case ignored); the names of every part are added in turn,
// so a file matching two parts is listed twice. Only regular files are
// listed: no folders and no hidden files. The list is sorted without regard
// to letter case. It reads its names when it is first shown and when asked
// to refresh; after each reading, and whenever the user selects another item
// than the one last published, it publishes: the selected name, or the mask
// when none is selected, goes into the linked edit with its whole text
// selected.
//
// The list also follows the folder: files that come, go or are renamed show
// (or vanish) at once, the selection staying on its name and nothing being
// published. A name that CP932 cannot hold is listed and published as the
// system has it (see ExactNameFromOs), so that it opens the very file.
#pragma once

#include <QListWidget>
#include <QTimer>
#include <string>
#include <vector>

#include "base/bytes.h"

namespace mozaikan {

class ByteEdit;
class EventSink;

// A file of the list: its name as the program holds it, and as the system
// has it.
struct ListedFile {
  Bytes name;
  std::string osName;
};

// The folder's regular, non-hidden files matching each part of the mask in
// turn, sorted without regard to letter case; and their names.
std::vector<ListedFile> ListFolder(const std::string& osFolder, const Bytes& mask);
std::vector<Bytes> ListFiles(const std::string& osFolder, const Bytes& mask);
// Whether a name matches one pattern ("*", "?", letter case ignored).
bool MatchesPattern(const Bytes& name, const Bytes& pattern);

class FileListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit FileListBox(QWidget* parent = nullptr);

  void SetMask(const Bytes& mask) { mask_ = mask; }
  const Bytes& Mask() const { return mask_; }
  // The edit the list publishes into, which then holds file names.
  void SetFileEdit(ByteEdit* edit);
  void SetEventSink(EventSink* sink) { sink_ = sink; }
  const std::string& Folder() const { return folder_; }

  // Reads the names again, selects none and publishes.
  void Read();
  // Reads the names again, keeping the selection on its name (none when it
  // has gone), and publishes nothing. The folder's changes run it.
  void Follow();
  const std::vector<Bytes>& Names() const { return names_; }
  // The selected item's index, or -1.
  int SelectedIndex() const;
  // Whether the names have been read at least once.
  bool HasRead() const { return hasRead_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Publish();
  void SelectionMoved();
  void ShowFiles(const std::vector<ListedFile>& files, int selected);
  void WatchFolder();

  std::string folder_;
  Bytes mask_;
  ByteEdit* edit_ = nullptr;
  EventSink* sink_ = nullptr;
  std::vector<Bytes> names_;
  std::vector<ListedFile> files_;
  QTimer folderChanged_;
  int lastPublished_ = -1;
  bool hasRead_ = false;
};

}  // namespace mozaikan
