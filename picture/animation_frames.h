// The frames of an animated picture (GIF, WebP) one after another, as the
// toolkit's reader composes them: each whole, any transparency laid on white,
// with the time it shows.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <memory>
#include <string>

#include "base/bytes.h"
#include "picture/picture_formats.h"

namespace mozaikan {

class AnimationFrames {
 public:
  // Reads data in the format; name is the picture's name in messages.
  // Nothing is decoded yet. Without a reader for the format raises
  // "拡張子 .%s の画像形式は処理できません".
  AnimationFrames(std::string data, const PictureFormat& format, Bytes name);

  // The next frame and its time on screen in milliseconds, false after the
  // last. Each frame's size is checked against the picture limits before it
  // is decoded. A first frame that does not decode raises the format's own
  // message, a later one (or a GIF file cut short after its first frame,
  // once the frames before the cut are read) "画像 %s の N コマ目が読めません".
  bool Next(QImage& frame, int& delayMs);
  // The frames again from the first.
  void Restart();
  // How often the file asks to be played: 0 for ever, else that many times.
  int Plays() const { return plays_; }
  // False when the reader can tell the picture has one frame only.
  bool MayHaveSeveral() const { return reader_->imageCount() != 1; }

  // The shortest time a frame shows: browsers show frames of less for 100 ms.
  static constexpr int kShortestDelayMs = 20;
  static constexpr int kDelayOfShortMs = 100;

 private:
  void Open();

  std::string data_;
  const PictureFormat& format_;
  Bytes name_;
  QByteArray bytes_;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QImageReader> reader_;
  int read_ = 0;  // frames read since the first
  int plays_ = 1;
};

}  // namespace mozaikan
