// One picture of mozaikan-cli convert: what to do with it and where its art
// goes. Shared by the single run and the batch of many pictures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "art/background.h"
#include "base/bytes.h"
#include "convert/art_method.h"
#include "output/colour_runs.h"

namespace mozaikan {
class GlyphRandom;
class TextPane;
struct ArtLook;
struct ArtOptions;
struct GlyphTable;
struct UnitShapes;
}  // namespace mozaikan

namespace mozaikan::cli {

struct ConvertSettings {
  int32_t blockSize = 1;
  int32_t columns = 0;  // above 0: the block for at most this many full-width units a row
  int32_t lines = 0;    // above 0: the block for at most this many lines as well
  Background background = Background::Light;
  ColourDepth colour = ColourDepth::None;
  std::string format = "text";  // text, html, svg, png or jpeg
  int32_t cell = 16;            // pixels a cell of HTML, SVG and pictures
  bool utf8 = false;            // text in UTF-8 instead of CP932
  // Only units a terminal draws exactly two columns wide (table/exact_width.h),
  // so that every row of UTF-8 text is as wide as the others.
  bool exactWidth = false;
  std::optional<uint64_t> seed;  // none: each picture is seeded from the clock
  // Decode a JPEG on a thread of its own while converting it: when cores are
  // free, not when every core already converts a picture of its own.
  bool decodeAhead = true;
  // By shape or by tone, and how the tones map to the inks.
  ArtMethod method;
};

// Converts and signs the picture named by the command-line argument and writes
// the art to output ("-" for standard output) through the crash-safe writer.
// The table is only read, so several pictures may share it across threads.
void ConvertPicture(const std::string& picture, const std::string& output,
                    const ConvertSettings& settings, const GlyphTable& table);

// Clears the pane, converts the named picture in the mode of blockSize (as
// the options choose it and for their ground, gathering their colours) and
// signs the art, as ConvertAndSign does for a caller that does not show the
// picture. Each program of the command line defines it: the full one for
// pictures of every kind (full/convert_any_picture.cpp), the one the user
// starts for the JPEG pictures it converts itself (convert_jpeg_picture.cpp).
void ConvertNamedPicture(const Bytes& name, int32_t blockSize, const GlyphTable& table,
                         GlyphRandom& random, TextPane& pane, bool decodeAhead,
                         const ArtMethod& method, const ArtOptions& options);

// The art drawn as a PNG picture, or a JPEG one of quality 90, at cell pixels
// a cell in the look's ground and colours, and the toolkit made ready for it
// on the main thread before any picture is drawn. Only the full program
// draws; the one the user starts hands pictures to it.
std::string ArtPicture(const TextPane& pane, const ArtLook& look, int32_t cell, bool png);
void ReadyToDrawPictures();

// The unit shapes of the table for conversion by shape, once for the run. The
// full program draws them in the glyph meter's font and stores them; the one
// the user starts reads them as stored, and without them raises
// HandOverToCompanion before anything is written.
const UnitShapes& ShapesOf(const GlyphTable& table);

}  // namespace mozaikan::cli
