// The source picture of a conversion loaded whole by its name: its pixels when
// it is a raster, and what the picture view shows of it.
#pragma once

#include <QImage>
#include <cstdint>

#include "base/bytes.h"
#include "picture/file_digest.h"
#include "picture/raster.h"

namespace mozaikan {

// A loaded picture. A raster (BMP, PNG, GIF, TIFF and WebP files, and JPEG
// files by their first extension) can be converted; other pictures (icons, a JPEG reached through
// the general loader such as photo.big.jpg) are only shown, and reading their
// pixels raises "ビットマップを持っている時のみイメージの変更が可能です".
struct SourcePicture {
  bool IsRaster = false;
  Raster Pixels;   // the pixels, when IsRaster
  QImage Display;  // what the picture view shows (shares the raster's memory)
  int Width = 0;
  int Height = 0;
  // The name it was loaded by, and the digest of the file's bytes then.
  Bytes FileName;
  Digest FileDigest{};

  // The raster for reading pixels; raises the not-a-raster error otherwise.
  const Raster& RequirePixels() const;
};

// Loads a picture by name (a CP932 file name, relative to the working folder):
// - the text after the first "." (the whole name when there is none), ASCII
//   capitals folded, is exactly "jpg" or "jpeg": a JPEG file, decoded into a
//   raster;
// - otherwise by the text after the last "." of the last path component
//   ("/", "\" and ":" separate folders), any case: "bmp" is a raster read from
//   the BMP file (every variant: 1 to 32 bits, RLE, top-down); "png", "gif",
//   "tif", "tiff" and "webp" are rasters as picture_formats.h reads them;
//   "jpg", "jpeg" and "ico" are shown but are not rasters; anything else
//   raises "拡張子 .%s の画像形式は処理できません".
// A JPEG, PNG or TIFF file whose Exif orientation is 2 to 8 is turned upright.
// Raises the error of the first failure ("ファイル %s は開けません",
// "JPEG エラー #%d", "ビットマップイメージが不正です", the size limits); the
// caller's current picture is untouched because the new one is only returned.
SourcePicture LoadSourcePicture(const Bytes& name);

// The picture a file of that name holding data loads as, for a picture that
// is no file (read from standard input): the name only decides the loader.
SourcePicture DecodeSourcePicture(const Bytes& name, const std::string& data);

// Loads the picture again as LoadSourcePicture does, unless the name is the
// one the held picture was loaded by and the file still holds the same bytes:
// then the result is the held picture itself, sharing its pixels (the same
// bytes decode to the same picture), and nothing is decoded or held twice.
SourcePicture ReloadSourcePicture(const Bytes& name, const SourcePicture& held);

}  // namespace mozaikan
