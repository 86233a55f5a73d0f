// One picture of mozaikan-cli convert: what to do with it and where its art
// goes. Shared by the single run and the batch of many pictures.
#pragma once

#include <cstdint>
#include <string>

#include "art/background.h"
#include "base/bytes.h"
#include "convert/art_request.h"
#include "output/colour_runs.h"

namespace mozaikan::cli {

class PictureBackend;

struct ConvertSettings {
  // The art: the block or the width (and the lines), the method, the tone mapping, the
  // effort, the ground, the seed (none: each picture is seeded from the
  // clock), the colours gathered when colour is not None, and the table once
  // it is loaded (only read, so several pictures may share it across threads).
  ArtRequest art;
  ColourDepth colour = ColourDepth::None;
  std::string format = "text";  // text, html, svg, png or jpeg
  int32_t cell = 16;            // pixels a cell of HTML, SVG and pictures
  bool utf8 = false;            // text in UTF-8 instead of CP932
  // Only units a terminal draws exactly two columns wide (table/exact_width.h),
  // so that every row of UTF-8 text is as wide as the others.
  bool exactWidth = false;
  // Decode a JPEG on a thread of its own while converting it: when cores are
  // free, not when every core already converts a picture of its own.
  bool decodeAhead = true;
};

// Converts and signs the picture named by the command-line argument through
// the backend and writes the art to output ("-" for standard output) through
// the crash-safe writer.
void ConvertPicture(const std::string& picture, const std::string& output,
                    const ConvertSettings& settings, const PictureBackend& backend);

}  // namespace mozaikan::cli
