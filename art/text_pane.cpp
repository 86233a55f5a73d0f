/*
 * Holds the content as pieces split at CR LF, with size_ always equal to the joined length (each
 * break counts two bytes), and bumps the revision on every change. Load streams a file through
 * Normalizer, which turns CR, LF and CR LF into CR LF without splitting a CP932 pair and ends the
 * text at the first NUL. SetText then splits the result back into pieces. Text and Parts join the
 * pieces again, and Save writes Parts so that no joined copy is made.
 */
#include "art/text_pane.h"

#include <utility>

#include "base/cp932.h"
#include "base/error.h"
#include "base/file_system.h"

namespace mozaikan {
namespace {

const Bytes kEmpty;
constexpr std::string_view kBreak = "\r\n";

// Turns a file's bytes into pane text as they arrive, chunk by chunk.
class Normalizer {
 public:
  explicit Normalizer(uint64_t limit) : limit_(limit) {}

  // Returns false once a NUL has ended the text.
  bool Feed(std::string_view chunk) {
    // The byte after a lead byte is copied unchanged, even when it is CR or LF, so a pair is never
    // split; a NUL there still ends the text.
    for (const char ch : chunk) {
      if (done_) return false;
      Take(static_cast<unsigned char>(ch));
    }
    return !done_;
  }

  Bytes Finish() {
    // A CR at the very end of the input still becomes a break here, because no following byte
    // arrived to settle it.
    if (pendingCr_ && !done_) Put(kBreak);
    pendingCr_ = false;
    return std::move(out_);
  }

  bool Overflowed() const { return out_.size() > limit_; }

 private:
  void Take(unsigned char b) {
    if (afterLead_) {
      afterLead_ = false;
      Put(b);
      return;
    }
    // A CR waits for the next byte, so that CR LF gives one break and a lone CR followed by a byte
    // gives a break and then that byte.
    if (pendingCr_) {
      pendingCr_ = false;
      Put(kBreak);
      if (b == '\n') return;
    }
    if (b == '\r') {
      pendingCr_ = true;
    } else if (b == '\n') {
      Put(kBreak);
    } else {
      afterLead_ = IsLeadByte(b);
      Put(b);
    }
  }

  void Put(unsigned char b) {
    // A NUL is never written; it ends the text, and Feed refuses every later byte.
    if (b == 0) {
      done_ = true;
      return;
    }
    out_.push_back(static_cast<char>(b));
  }
  void Put(std::string_view s) { out_.append(s); }

  uint64_t limit_;
  Bytes out_;
  bool afterLead_ = false;
  bool pendingCr_ = false;
  bool done_ = false;
};

}  // namespace

TextPane::TextPane() : pieces_(1) {}

void TextPane::TakeContent(TextPane& other) {
  if (&other == this) return;
  pieces_ = std::move(other.pieces_);
  size_ = other.size_;
  fileName_ = std::move(other.fileName_);
  // The stamp is exchanged so that other keeps no stamp for a file whose content it no longer
  // holds.
  knownStamp_ = std::exchange(other.knownStamp_, std::nullopt);
  other.pieces_.assign(1, Bytes());
  other.size_ = 0;
  other.fileName_.clear();
  // Both panes change revision, so views of either pane redraw.
  other.Changed();
  Changed();
}

void TextPane::Clear() {
  fileName_.clear();
  knownStamp_.reset();
  // The file is forgotten even on an empty pane, but the revision moves only when bytes are
  // actually removed.
  if (size_ == 0) return;
  pieces_.assign(1, Bytes());
  size_ = 0;
  Changed();
}

void TextPane::Add(std::string_view s) {
  // An empty last piece means the content is empty or ends in a break. s fills that piece and a
  // fresh empty piece restores the final break: an empty pane given "x" becomes {"x",""}, which is
  // "x\r\n" with size 3.
  if (pieces_.back().empty()) {
    pieces_.back().assign(s);
    pieces_.emplace_back();
  } else {
    pieces_.emplace_back(s);
  }
  size_ += s.size() + 2;
  Changed();
}

void TextPane::Add(Bytes&& s) {
  const size_t n = s.size();
  if (pieces_.back().empty()) {
    pieces_.back() = std::move(s);
    pieces_.emplace_back();
  } else {
    // The last piece has no break after it, so the new piece adds the break that now separates the
    // two.
    pieces_.push_back(std::move(s));
  }
  size_ += n + 2;
  Changed();
}

int TextPane::Count() const {
  // A final empty piece is not counted: "a\r\nb\r\n" is {"a","b",""} and "a\r\nb" is {"a","b"},
  // and both have 2 lines.
  const size_t n = pieces_.size() - (pieces_.back().empty() ? 1 : 0);
  return static_cast<int>(n);
}

const Bytes& TextPane::Line(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= pieces_.size()) return kEmpty;
  return pieces_[static_cast<size_t>(i)];
}

void TextPane::Replace(int i, std::string_view s) {
  // Count 0 with a single piece means the pane is empty, so -1 is redirected to that one piece.
  if (i == -1 && Count() == 0 && pieces_.size() == 1) i = 0;
  if (i < 0 || static_cast<size_t>(i) >= pieces_.size()) return;
  Bytes& piece = pieces_[static_cast<size_t>(i)];
  size_ = size_ - piece.size() + s.size();
  piece.assign(s);
  Changed();
}

void TextPane::Delete(int i) {
  if (i < 0 || static_cast<size_t>(i) >= pieces_.size()) return;
  const size_t at = static_cast<size_t>(i);
  // The last piece has no break of its own to remove. Deleting 1 from {"a","b"} leaves {"a",""},
  // which is "a\r\n" with 1 line.
  if (at + 1 == pieces_.size()) {
    size_ -= pieces_[at].size();
    pieces_[at].clear();
  } else {
    size_ -= pieces_[at].size() + 2;
    pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(at));
  }
  Changed();
}

Bytes TextPane::Normalize(std::string_view raw) {
  Normalizer normalizer(kCapacity);
  normalizer.Feed(raw);
  return normalizer.Finish();
}

void TextPane::Load(const Bytes& name) {
  InputFile file(name);
  Normalizer normalizer(kCapacity);
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const size_t got = file.Read(buffer.data(), buffer.size());
    if (got == 0 || !normalizer.Feed(std::string_view(buffer.data(), got))) break;
    // The check runs after each 64 KiB chunk, so an oversized file is rejected before all of it
    // has been read.
    if (normalizer.Overflowed()) throw TextTooLargeError();
  }
  if (normalizer.Overflowed()) throw TextTooLargeError();
  const Bytes text = normalizer.Finish();
  if (text.size() > kCapacity) throw TextTooLargeError();
  // The file and its stamp are recorded even when the text turns out to be unchanged.
  Known(name);
  // Identical text leaves the revision alone, so reloading an unchanged file redraws nothing.
  if (text.size() == size_ && text == Text()) return;
  SetText(text);
}

void TextPane::Save(const Bytes& name) const {
  WriteFileAtomically(name, Parts());
  Known(name);
}

void TextPane::MadeFor(const Bytes& name) {
  fileName_ = name;
  knownStamp_.reset();
}

void TextPane::Known(const Bytes& name) const {
  fileName_ = name;
  // Known is const so that a const Save can call it; the two fields it sets are mutable.
  knownStamp_ = StampOf(name);
}

std::vector<std::string_view> TextPane::Parts() const {
  std::vector<std::string_view> parts;
  parts.reserve(2 * pieces_.size());
  for (size_t i = 0; i < pieces_.size(); ++i) {
    if (i > 0) parts.push_back(kBreak);
    // An empty piece adds no part, but the break before it is still written.
    if (!pieces_[i].empty()) parts.push_back(pieces_[i]);
  }
  return parts;
}

const Bytes& TextPane::FontName() const {
  static const Bytes name = Cp932FromUtf8("ＭＳ ゴシック");
  return name;
}

Bytes TextPane::Text() const {
  Bytes text;
  text.reserve(size_);
  for (size_t i = 0; i < pieces_.size(); ++i) {
    if (i > 0) text.append(kBreak);
    text.append(pieces_[i]);
  }
  return text;
}

void TextPane::SetText(std::string_view content) {
  pieces_.clear();
  size_t start = 0;
  for (;;) {
    // Only CR LF splits the text: a lone CR or LF stays inside its piece, and "a\r\n" gives
    // {"a",""}.
    const size_t at = content.find(kBreak, start);
    if (at == std::string_view::npos) break;
    pieces_.emplace_back(content.substr(start, at - start));
    start = at + 2;
  }
  pieces_.emplace_back(content.substr(start));
  size_ = content.size();
  Changed();
}

}  // namespace mozaikan
