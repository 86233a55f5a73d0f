#include "picture/animation_frames.h"

#include <cstdlib>

#include "base/error.h"
#include "picture/gif_structure.h"
#include "picture/picture_errors.h"
#include "picture/picture_limits.h"
#include "picture/qt_image_reading.h"

namespace mozaikan {
namespace {

Error BrokenFrameError(const Bytes& name, int frame) {
  return Error(FormatMessage("画像 %s の " + std::to_string(frame) + " コマ目が読めません", name));
}

}  // namespace

AnimationFrames::AnimationFrames(std::string data, const PictureFormat& format, Bytes name)
    : data_(std::move(data)), format_(format), name_(std::move(name)) {
  if (!CanReadWithQt(format.qtFormat)) throw UnknownExtensionError(format.qtFormat);
  Open();
  // The toolkit says -1 for ever and otherwise the repeats after the first play.
  const int loops = reader_->loopCount();
  plays_ = loops < 0 ? 0 : loops + 1;
}

void AnimationFrames::Open() {
  reader_.reset();
  bytes_ = QByteArray::fromRawData(data_.data(), static_cast<qsizetype>(data_.size()));
  buffer_ = std::make_unique<QBuffer>(&bytes_);
  buffer_->open(QIODevice::ReadOnly);
  reader_ = std::make_unique<QImageReader>(buffer_.get(), format_.qtFormat);
  reader_->setAutoDetectImageFormat(false);
  reader_->setAllocationLimit(static_cast<int>((kMaxPicturePixels * 4) >> 20) + 64);
  read_ = 0;
}

void AnimationFrames::Restart() { Open(); }

bool AnimationFrames::Next(QImage& frame, int& delayMs) {
  if (read_ > 0 && !reader_->canRead()) {
    // The reader ends a GIF file cut short quietly, after what it could read
    // of the frame it cuts.
    if (std::string_view(format_.qtFormat) == "gif") {
      const GifStructure gif = WalkGif(data_);
      if (!gif.complete) throw BrokenFrameError(name_, gif.wholeFrames + 1);
    }
    return false;
  }
  const QSize declared = reader_->size();
  if (declared.isValid())
    CheckPictureSize(std::abs(int64_t{declared.width()}), std::abs(int64_t{declared.height()}));
  QImage image;
  if (!reader_->read(&image) || image.isNull()) {
    // The first frame is the picture anywhere else: the format's own message.
    if (read_ == 0) throw Error::FromUtf8(format_.invalidMessage);
    throw BrokenFrameError(name_, read_ + 1);
  }
  CheckPictureSize(image.width(), image.height());
  ++read_;
  frame = OnWhite(image);
  delayMs = reader_->nextImageDelay();
  if (delayMs < kShortestDelayMs) delayMs = kDelayOfShortMs;
  return true;
}

}  // namespace mozaikan
