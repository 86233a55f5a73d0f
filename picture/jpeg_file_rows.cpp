/*
 * Opens a JPEG file, reads its start for the Exif orientation, then picks what hands out rows: a
 * turned picture is read whole into UprightJpegRows; otherwise JpegRows decodes data_ alone when
 * it holds the whole file, or data_ then ReadMore pieces, optionally behind DecodeAheadRows. read_
 * makes ReadMore carry on where the start ended, so each byte is read once.
 */
#include "picture/jpeg_file_rows.h"

#include <algorithm>

#include "picture/exif_orientation.h"
#include "picture/picture_limits.h"

namespace mozaikan {
namespace {

// The start of a file read before decoding: enough for the Exif segment
// (at most 64 KiB) after the usual segments before it.
constexpr uint64_t kStartBytes = 128 * 1024;

}  // namespace

JpegFileRows::JpegFileRows(const Bytes& name, bool decodeAhead) : file_(name) {
  if (file_.Size() > kMaxPictureFileBytes) throw PictureFileTooLargeError(name);
  const auto readUpTo = [this](uint64_t size) {
    const size_t have = data_.size();
    data_.resize(static_cast<size_t>(size));
    // Trims data_ to the bytes actually got, so a short read leaves no zero-filled tail.
    data_.resize(have + ReadMore(&data_[have], data_.size() - have));
  };
  readUpTo(std::min(file_.Size(), kStartBytes));
  bool cutShort = false;
  int orientation = JpegOrientation(data_, &cutShort);
  const bool whole = data_.size() >= file_.Size();
  // The Exif segment runs past the start read, so the whole file is read and looked at again.
  if (cutShort && !whole) {
    readUpTo(file_.Size());
    orientation = JpegOrientation(data_);
  }
  if (orientation != 1) {
    if (data_.size() < file_.Size()) readUpTo(file_.Size());
    rows_ = &upright_.emplace(data_, orientation);
    return;
  }
  JpegRows& decoder =
      data_.size() >= file_.Size()
          ? decoder_.emplace(data_)
          : decoder_.emplace(data_, [this](char* buffer, size_t n) { return ReadMore(buffer, n); });
  rows_ = &decoder;
  if (decodeAhead && DecodeAheadRows::Worthwhile())
    rows_ = &ahead_.emplace(decoder.Width(), decoder.Height(),
                            [&decoder](uint8_t* out) { decoder.ReadRow(out); });
}

size_t JpegFileRows::ReadMore(char* buffer, size_t n) {
  const uint64_t left = file_.Size() - read_;
  size_t got = 0;
  while (got < std::min<uint64_t>(n, left)) {
    const size_t more =
        file_.Read(buffer + got, static_cast<size_t>(std::min<uint64_t>(n, left)) - got);
    if (more == 0) break;
    got += more;
  }
  read_ += got;
  return got;
}

}  // namespace mozaikan
