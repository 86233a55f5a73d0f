// Encoding a picture as PNG, losslessly, so the thin strokes of small
// characters stay sharp.
#pragma once

#include <QImage>
#include <string>

namespace mozaikan {

// The PNG file's bytes for the picture. Raises "ストリームへの書き込みエラー"
// when the encoder fails.
std::string EncodePng(const QImage& picture);

// True when the output name asks for PNG: its last extension, any case, is "png".
bool WantsPng(const std::string& name);

}  // namespace mozaikan
