// What art to make of a picture: a plain value that every caller (the Work
// command and the preview of the window, the command line and its batch)
// fills in and hands to ConvertPixels (conversion.h). The defaults make the
// Work command's art as it always was: one cell a pixel, by tone, on a light
// ground.
#pragma once

#include <cstdint>
#include <optional>

#include "art/background.h"
#include "tone/tone_curve.h"

namespace mozaikan {

class CellFillChooser;
class ShapeChooser;
struct GlyphTable;
struct UnitShapes;

// How the art's cells are coloured: Ink draws each unit in its cell's mean
// colour on the ground as it is; Cell also gives every cell a ground colour
// of its own, the unit and its two colours chosen together
// (cell_fill_conversion.h).
enum class Fill { Ink, Cell };

struct ArtRequest {
  // The glyph table the units come from; only read, and must be given.
  const GlyphTable* table = nullptr;
  // The mode: 1 one cell a pixel, 2 cells of two by two pixels, 3 and more
  // blocks of that size; 0 or less makes no lines.
  int32_t blockSize = 1;
  // Above 0: the block size is the one that gives at most this many
  // full-width columns (BlockSizeForColumns), in place of blockSize.
  int32_t columns = 0;
  // Above 0: the block size also gives at most this many lines (cells are
  // square: the larger of the two block sizes bounds both sides).
  int32_t lines = 0;
  // The method: by shape with these unit shapes (blocks of 2 and more; one
  // cell a pixel stays by tone), by tone without.
  const UnitShapes* shapes = nullptr;
  // A chooser made beforehand of the same shapes and table, so that many
  // pictures (the frames of an animation) share its making; none: each
  // conversion makes its own.
  const ShapeChooser* chooser = nullptr;
  // How the picture's tones map to the table's inks; none: the method's own,
  // auto by shape and linear by tone.
  std::optional<ToneMapping> tone;
  // By shape: 1 chooses each cell in turn; 2 then goes over the whole art;
  // 3 weighs its structure up close in that pass too.
  int effort = 1;
  // The ground the art is made for: light ink on a dark one follows the
  // bright parts of the picture.
  Background background = Background::Light;
  // Whether the mean colour of every cell is gathered.
  bool colours = false;
  // With colours and unit shapes, Cell chooses every cell's unit, ink and
  // ground together at any block size, in place of the method.
  Fill fill = Fill::Ink;
  // With Cell and columns or lines: the whole picture goes into the grid
  // those allow (cells as near square as whole cells let them be), each
  // cell its share of the picture, in place of whole blocks of pixels.
  bool wholePicture = false;
  // With Cell: a chooser made beforehand of the same shapes, shared as the
  // shape chooser is; none: each conversion makes its own.
  const CellFillChooser* cellFillChooser = nullptr;
  // The tone method's chance: with a seed the generator starts from it,
  // without it goes on from where it was.
  std::optional<uint64_t> seed;

  // The block size for a picture of width x height pixels.
  int32_t BlockSizeFor(int64_t width, int64_t height) const;
  // Whether every cell gets a unit and two colours of its own.
  bool TwoColoursACell() const { return fill == Fill::Cell && colours && shapes; }
  // Whether cells of n x n pixels go by shape, and the tone mapping they use.
  bool ByShape(int32_t n) const { return shapes && n >= 2; }
  ToneMapping ToneFor(int32_t n) const {
    return tone.value_or(ByShape(n) ? ToneMapping::Auto : ToneMapping::Linear);
  }
};

// The smallest block size n >= 1 with width div n <= columns (columns >= 1).
int32_t BlockSizeForColumns(int64_t width, int32_t columns);

}  // namespace mozaikan
