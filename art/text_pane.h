// The text pane: the program's line store, a CP932 byte string whose line
// break is CR LF. The window's memo is a view of it; everything else (start-up,
// conversion, signing, saving, rendering, the table savers) works on this.
//
// Piece k is the content between the k-th and (k+1)-th CR LF; the line count
// does not count a final empty piece, so a final line break ends the last line.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/file_system.h"

namespace mozaikan {

class TextPane {
 public:
  // The most text Load accepts, in bytes.
  static constexpr uint64_t kCapacity = 128ULL << 20;

  TextPane();

  void Clear();
  // Takes the content of other (which is left empty), as one change: work
  // done in a pane of its own is handed over whole at its end.
  void TakeContent(TextPane& other);
  // Appends s as a new line (s holds no line break).
  void Add(std::string_view s);
  void Add(Bytes&& s);
  void Add(const char* s) { Add(std::string_view(s)); }
  int Count() const;
  // Piece i without its line break; empty when i is out of range (i = -1 included).
  const Bytes& Line(int i) const;
  // Replaces the bytes of piece i; out of range does nothing, except that on
  // a pane without lines Replace(-1, s) makes s the whole content.
  void Replace(int i, std::string_view s);
  // Removes piece i with the line break after it; the last piece loses only
  // its bytes.
  void Delete(int i);
  // Replaces the content by the named file's text, line breaks normalised to
  // CR LF (CP932 pairs kept whole), cut at the first NUL. On any error the
  // content stays as it was.
  void Load(const Bytes& name);
  // Writes the content exactly, replacing the file as a whole.
  void Save(const Bytes& name) const;
  // The face name of the pane's font, "ＭＳ ゴシック".
  const Bytes& FontName() const;

  // The file the content belongs to: the one it was last loaded from or
  // saved to, or the one it was made for; none once the pane is cleared.
  // With it, the file's stamp when the pane last loaded or saved it (none
  // when it never did), to tell whether the file still holds what the pane
  // knows of it. Taken along by TakeContent; kept through any other change.
  const Bytes& FileName() const { return fileName_; }
  const std::optional<FileStamp>& KnownStamp() const { return knownStamp_; }
  void MadeFor(const Bytes& name);

  // The whole content, and setting it as the user's editing does.
  Bytes Text() const;
  // The content as the pieces and line breaks it is made of, in order, for
  // writing it out without joining it first. Valid until the next change.
  std::vector<std::string_view> Parts() const;
  void SetText(std::string_view content);
  uint64_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }
  // Grows with every change of the content, so that views know when to redraw.
  uint64_t Revision() const { return revision_; }

  // The normalisation Load applies to a file's bytes (stops at capacity + 1 bytes).
  static Bytes Normalize(std::string_view raw);

 private:
  void Changed() { ++revision_; }

  // Where the content was loaded from or saved to.
  void Known(const Bytes& name) const;

  std::vector<Bytes> pieces_;  // never empty
  uint64_t size_ = 0;          // bytes of the content
  uint64_t revision_ = 0;
  // Saving a pane changes none of its content, only what it knows of files.
  mutable Bytes fileName_;
  mutable std::optional<FileStamp> knownStamp_;
};

}  // namespace mozaikan
