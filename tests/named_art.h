// The art of a picture by its name, made the two ways the programs make it:
// loaded whole, as the window's Work command does, or as the command line
// does, a JPEG converted row by row as it is decoded.
#pragma once

#include <cstdint>

#include "art/cell_colours.h"
#include "art/text_pane.h"
#include "convert/conversion.h"
#include "picture/jpeg_file_rows.h"
#include "picture/picture_file.h"
#include "picture/source_picture.h"
#include "picture/source_picture_rows.h"
#include "table/glyph_random.h"

namespace mozaikan::test {

// The request for art of that table and block size, by shape when given
// shapes.
inline ArtRequest RequestOf(const GlyphTable& table, int32_t blockSize,
                            const UnitShapes* shapes = nullptr) {
  ArtRequest request;
  request.table = &table;
  request.blockSize = blockSize;
  request.shapes = shapes;
  return request;
}

// Clears the pane, loads the picture whole (into loaded when given, as soon
// as it has loaded) and converts it.
inline CellColours ArtOfLoaded(const Bytes& name, const ArtRequest& request, GlyphRandom& random,
                               TextPane& pane, SourcePicture* loaded = nullptr) {
  pane.Clear();
  SourcePicture own;
  SourcePicture& picture = loaded ? *loaded : own;
  picture = LoadSourcePicture(name);
  SourcePictureRows rows(picture);
  return ConvertPixels(rows, request, random, pane);
}

// Clears the pane and converts the picture as the command line does: a name
// that takes the JPEG branch as it is decoded (decodeAhead: on a thread of
// its own), any other loaded whole.
inline CellColours ArtOfStreamed(const Bytes& name, const ArtRequest& request, GlyphRandom& random,
                                 TextPane& pane, bool decodeAhead = false) {
  if (!TakesJpegBranch(name)) return ArtOfLoaded(name, request, random, pane);
  pane.Clear();
  JpegFileRows rows(name, decodeAhead);
  return ConvertPixels(rows, request, random, pane);
}

}  // namespace mozaikan::test
