/*
 * Lists the files of one folder that match a mask and keeps a list widget in step with them.
 * ListFolder gathers the regular files, matches each mask part with MatchesPattern and sorts the
 * result; Read and Follow hand that result to ShowFiles, which rebuilds the items with signals
 * blocked. Publish writes the selected name, or the mask, into the linked edit and records its
 * index in lastPublished_. The first showing reads the names and starts watching the folder, whose
 * changes reach Follow through a 100 ms single-shot timer.
 */
#include "widgets/file_list_box.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileSystemWatcher>
#include <QSignalBlocker>
#include <algorithm>
#include <cerrno>

#include "base/cp932.h"
#include "base/cp932_qstring.h"
#include "base/file_system.h"
#include "widgets/byte_edit.h"
#include "widgets/event_sink.h"

namespace mozaikan {
namespace {

// Splits the case-folded text into characters and keeps a surrogate pair together, so one "?"
// matches one whole character; a lone high surrogate at the end stands alone.
std::vector<QString> Characters(const Bytes& text) {
  const QString s = Cp932ToQString(text).toCaseFolded();
  std::vector<QString> out;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const qsizetype n = s[i].isHighSurrogate() && i + 1 < s.size() ? 2 : 1;
    out.push_back(s.mid(i, n));
    i += n - 1;
  }
  return out;
}

// Regular files of the folder that are not hidden, as the system names them.
std::vector<std::string> RegularFiles(const std::string& osFolder) {
  std::vector<std::string> files;
  DIR* dir = opendir(osFolder.c_str());
  if (!dir) return files;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.empty() || name[0] == '.') continue;
    struct stat st;
    // stat follows symbolic links, so a link to a regular file is listed; an entry that stat fails
    // on is skipped.
    if (stat((osFolder + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
      files.push_back(name);
  }
  closedir(dir);
  std::sort(files.begin(), files.end());
  return files;
}

// Splits at each ";", so "a;;b" gives "a", "" and "b", and an empty mask gives one empty part;
// ListFolder skips the empty parts.
std::vector<Bytes> SplitMask(const Bytes& mask) {
  std::vector<Bytes> parts;
  Bytes rest = mask;
  for (;;) {
    const size_t at = rest.find(';');
    if (at == Bytes::npos) break;
    parts.push_back(rest.substr(0, at));
    rest.erase(0, at + 1);
  }
  parts.push_back(rest);
  return parts;
}

std::string WorkingDirectory() {
  std::vector<char> buffer(4096);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return ".";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

}  // namespace

// Greedy wildcard match with one backtrack point: on a mismatch after a "*", the star is retried
// taking one more character of the name. For "a*c" against "abc", "a" matches, "*" records resume
// 1, "c" fails against "b", so the star takes "b" and "c" then matches.
bool MatchesPattern(const Bytes& name, const Bytes& pattern) {
  const std::vector<QString> s = Characters(name), p = Characters(pattern);
  size_t i = 0, j = 0, star = Bytes::npos, resume = 0;
  while (i < s.size()) {
    if (j < p.size() && (p[j] == QLatin1String("?") || p[j] == s[i])) {
      ++i;
      ++j;
    } else if (j < p.size() && p[j] == QLatin1String("*")) {
      star = j++;
      resume = i;
    } else if (star != Bytes::npos) {
      j = star + 1;
      i = ++resume;
    } else {
      return false;
    }
  }
  while (j < p.size() && p[j] == QLatin1String("*")) ++j;
  return j == p.size();
}

std::vector<ListedFile> ListFolder(const std::string& osFolder, const Bytes& mask) {
  const std::vector<std::string> files = RegularFiles(osFolder);
  std::vector<ListedFile> listed;
  for (const Bytes& part : SplitMask(mask)) {
    if (part.empty()) continue;
    for (const std::string& file : files) {
      Bytes name = ExactNameFromOs(file);
      if (!MatchesPattern(name, part)) continue;
      listed.push_back({std::move(name), file});
    }
  }
  // stable_sort keeps equal names in their matched order, so a file matched by two parts shows
  // twice, side by side.
  std::stable_sort(listed.begin(), listed.end(), [](const ListedFile& a, const ListedFile& b) {
    return Cp932ToQString(a.name).compare(Cp932ToQString(b.name), Qt::CaseInsensitive) < 0;
  });
  return listed;
}

std::vector<Bytes> ListFiles(const std::string& osFolder, const Bytes& mask) {
  std::vector<Bytes> names;
  for (ListedFile& file : ListFolder(osFolder, mask)) names.push_back(std::move(file.name));
  return names;
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent), folder_(WorkingDirectory()) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  connect(this, &QListWidget::itemSelectionChanged, this,
          [this] { RunUserEvent(sink_, this, [this] { SelectionMoved(); }); });
  // A burst of changes (a file being written, renamed into place) is read once.
  folderChanged_.setSingleShot(true);
  folderChanged_.setInterval(100);
  connect(&folderChanged_, &QTimer::timeout, this,
          [this] { RunUserEvent(sink_, this, [this] { Follow(); }); });
}

void FileListBox::WatchFolder() {
  auto* watcher = new QFileSystemWatcher(this);
  watcher->addPath(QString::fromStdString(folder_));
  connect(watcher, &QFileSystemWatcher::directoryChanged, &folderChanged_,
          qOverload<>(&QTimer::start));
}

void FileListBox::SetFileEdit(ByteEdit* edit) {
  edit_ = edit;
  edit_->SetHoldsFileName(true);
}

int FileListBox::SelectedIndex() const {
  const QList<QListWidgetItem*> items = selectedItems();
  return items.isEmpty() ? -1 : row(items.front());
}

void FileListBox::Read() {
  if (!hasRead_) WatchFolder();
  hasRead_ = true;
  ShowFiles(ListFolder(folder_, mask_), -1);
  Publish();
}

void FileListBox::Follow() {
  if (!hasRead_) return;
  const int selected = SelectedIndex();
  // The selection is found again by its system name, since its index may shift when files come or
  // go.
  const std::string chosen = selected >= 0 ? files_[static_cast<size_t>(selected)].osName : "";
  const std::vector<ListedFile> files = ListFolder(folder_, mask_);
  int keep = -1;
  for (size_t i = 0; i < files.size() && selected >= 0; ++i)
    if (files[i].osName == chosen) keep = static_cast<int>(i);
  ShowFiles(files, keep);
  // The name published stays; only its place in the list may have moved.
  lastPublished_ = keep;
}

void FileListBox::ShowFiles(const std::vector<ListedFile>& files, int selected) {
  // Blocking signals keeps the rebuild and reselection from firing itemSelectionChanged and
  // publishing.
  const QSignalBlocker quiet(this);
  files_ = files;
  names_.clear();
  clear();
  for (const ListedFile& file : files_) {
    names_.push_back(file.name);
    auto* item = new QListWidgetItem(Cp932NamesToQString(file.name));
    item->setSizeHint(QSize(0, 16));
    addItem(item);
  }
  setCurrentRow(selected);
  if (selected < 0) clearSelection();
}

void FileListBox::Publish() {
  lastPublished_ = SelectedIndex();
  if (!edit_) return;
  edit_->SetText(lastPublished_ >= 0 ? names_[static_cast<size_t>(lastPublished_)] : mask_);
  edit_->selectAll();
}

void FileListBox::SelectionMoved() {
  // Publishes only on a real change, so reselecting the published item writes nothing again.
  if (SelectedIndex() != lastPublished_) Publish();
}

void FileListBox::showEvent(QShowEvent* event) {
  QListWidget::showEvent(event);
  if (!hasRead_) RunUserEvent(sink_, this, [this] { Read(); });
}

}  // namespace mozaikan
