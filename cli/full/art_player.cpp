#include "cli/full/art_player.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <utility>
#include <vector>

#include "art/cell_colours.h"
#include "art/signing.h"
#include "art/text_pane.h"
#include "base/cp932.h"
#include "base/error.h"
#include "base/file_extensions.h"
#include "cli/arguments.h"
#include "cli/convert_job.h"
#include "convert/conversion.h"
#include "convert/shape_chooser.h"
#include "output/ansi_art.h"
#include "picture/animation_frames.h"
#include "picture/content_kind.h"
#include "picture/picture_file.h"
#include "picture/picture_formats.h"
#include "picture/picture_limits.h"
#include "picture/raster.h"
#include "picture/raster_rows.h"
#include "picture/source_picture.h"
#include "picture/source_picture_rows.h"
#include "table/glyph_table.h"
#include "terminal/interrupts.h"
#include "terminal/printable_text.h"

namespace mozaikan::cli {
namespace {

using Clock = std::chrono::steady_clock;

// The art of one play kept for the plays after it, up to this many bytes; a
// longer animation is decoded and converted again each play.
constexpr size_t kMostKeptArt = size_t{256} << 20;
// Further behind its frame times than this, a play goes on from now.
constexpr auto kMostBehind = std::chrono::seconds(1);

constexpr char kHideCursor[] = "\033[?25l";
// Colours reset and the cursor shown: the terminal as it was.
constexpr char kRestoreTerminal[] = "\033[0m\033[?25h";

// Standard input whole, refused as soon as it passes the largest picture file.
std::string ReadStandardInput() {
  std::string data;
  std::vector<char> buffer(size_t{1} << 16);
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR && !InterruptWatch::Caught()) continue;
    if (n < 0) throw FileOpenError("-");
    if (n == 0) return data;
    if (data.size() + static_cast<size_t>(n) > kMaxPictureFileBytes)
      throw Error::FromUtf8("標準入力の画像は大きすぎて読み込めません（1 GiB まで）");
    data.append(buffer.data(), static_cast<size_t>(n));
  }
}

bool MayBeAnimated(std::string_view kind) { return kind == "gif" || kind == "webp"; }

// The kind a file's name gives among those that may hold an animation, by its
// last extension (not when the name takes the JPEG branch); nullptr for others.
const char* AnimatedKindOf(const Bytes& name) {
  if (TakesJpegBranch(name)) return nullptr;
  Bytes ext = LastExtension(name);
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ext == "gif" ? "gif" : ext == "webp" ? "webp" : nullptr;
}

// Shows the cursor and resets the colours once the cursor was hidden.
class CursorGuard {
 public:
  void Hide() {
    if (!hidden_) hidden_ = WriteAll(STDOUT_FILENO, kHideCursor);
  }
  ~CursorGuard() {
    if (hidden_) WriteAll(STDOUT_FILENO, kRestoreTerminal);
  }

 private:
  bool hidden_ = false;
};

}  // namespace

ArtPlayer::ArtPlayer(const ShowSettings& settings, const GlyphTable& table)
    : settings_(settings), request_(settings.art.art) {
  request_.table = &table;
  request_.blockSize = 1;
  if (request_.seed) random_.Seed(*request_.seed);
  request_.seed.reset();
  // Made once for every picture and frame; a table without rows is refused
  // by the conversion itself, with its message.
  if (request_.TwoColoursACell())
    request_.cellFillChooser = &cellFillChooser_.emplace(*request_.shapes);
  else if (request_.shapes && table.MaxRow >= 0 && table.MaxRow < kTableRows)
    request_.chooser = &chooser_.emplace(*request_.shapes, table);
}

void ArtPlayer::Show(const std::string& picture) {
  if (settings_.label) {
    const std::string name = PrintableText(picture) + "\r\n";
    Write(settings_.art.utf8 ? name : Cp932FromUtf8(name));
  }
  if (picture == "-") return ShowStandardInput();
  ShowFile(picture);
}

void ArtPlayer::ShowFile(const std::string& picture) {
  const Bytes name = FromArg(picture);
  if (const char* kind = AnimatedKindOf(name)) return Play(ReadPictureFile(name), kind, picture);
  // Other pictures as convert reads them: a JPEG file as it is decoded.
  Write(ArtOf([&](TextPane& pane) {
    return backend_.ArtOf(name, request_, random_, pane, settings_.art.decodeAhead);
  }));
}

void ArtPlayer::ShowStandardInput() {
  std::string data = ReadStandardInput();
  const char* kind = ExtensionOfContent(data);
  if (!kind)
    throw Error::FromUtf8(
        "標準入力の画像の形式がわかりません（JPEG、PNG、GIF、BMP、TIFF、WebP を読めます）");
  if (MayBeAnimated(kind)) return Play(std::move(data), kind, "-");
  // Loaded as a file of its kind would be.
  Write(ArtOf(DecodeSourcePicture(Bytes("-.") + kind, data)));
}

void ArtPlayer::Play(std::string data, const char* kind, const std::string& picture) {
  AnimationFrames frames(std::move(data), *FindPictureFormat(kind), FromArg(picture));
  const int plays = settings_.plays >= 0 ? settings_.plays : frames.Plays();
  const Clock::time_point start = Clock::now();
  const Clock::time_point end = settings_.seconds > 0
                                    ? start + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(settings_.seconds))
                                    : Clock::time_point::max();
  CursorGuard cursor;
  std::vector<std::pair<std::string, int>> kept;  // each frame's art and time
  size_t keptBytes = 0;
  bool keeping = true;
  Clock::time_point next = start;
  size_t lines = 0;  // of the frame on screen
  for (int play = 0; plays == 0 || play < plays; ++play) {
    const bool fromKept = play > 0 && keeping;
    if (play > 0 && !keeping) frames.Restart();
    size_t shown = 0;
    for (;; ++shown) {
      std::string art;
      int delayMs = 0;
      if (fromKept) {
        if (shown == kept.size()) break;
        art = kept[shown].first;
        delayMs = kept[shown].second;
      } else {
        QImage frame;
        if (!frames.Next(frame, delayMs)) break;
        art = ArtOf(frame);
        keptBytes += art.size();
        keeping = keeping && keptBytes <= kMostKeptArt;
        if (keeping) kept.emplace_back(art, delayMs);
        if (!keeping) kept.clear();
      }
      if (lines > 0) {
        // The frame before stays on screen its whole time, then this one
        // takes its place.
        if (!SleepUntil(std::min(next, end)) || Clock::now() >= end) return;
        art.insert(0, "\033[" + std::to_string(lines) + "A");
      } else if (settings_.terminal && frames.MayHaveSeveral()) {
        cursor.Hide();
      }
      if (InterruptWatch::Caught()) return;
      Write(art);
      if (!settings_.terminal) return;
      lines = static_cast<size_t>(std::count(art.begin(), art.end(), '\n'));
      next += std::chrono::milliseconds(delayMs);
      if (Clock::now() - next > kMostBehind) next = Clock::now();
    }
    // A picture of one frame is shown once.
    if (shown <= 1) break;
  }
}

std::string ArtPlayer::ArtOf(const SourcePicture& picture) {
  SourcePictureRows rows(picture);
  return ArtOf([&](TextPane& pane) { return ConvertPixels(rows, request_, random_, pane); });
}

std::string ArtPlayer::ArtOf(const QImage& frame) {
  const Raster raster(frame);
  RasterRows rows(raster);
  return ArtOf([&](TextPane& pane) { return ConvertPixels(rows, request_, random_, pane); });
}

std::string ArtPlayer::ArtOf(const Conversion& convert) {
  TextPane pane;
  CellColours colours = convert(pane);
  const CellColours grounds = TakeGrounds(colours);
  std::string art =
      AnsiArt(pane.Text(), request_.colours ? &colours : nullptr, settings_.art.colour,
              settings_.art.utf8, grounds.Empty() ? nullptr : &grounds);
  if (!art.empty() && art.back() != '\n') art += "\r\n";
  return art;
}
void ArtPlayer::Write(std::string_view bytes) {
  if (InterruptWatch::Caught()) return;
  if (!WriteAll(STDOUT_FILENO, bytes)) throw WriteError();
}

}  // namespace mozaikan::cli
