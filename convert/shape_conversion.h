// Conversion by shape: blocks of n x n pixels (n >= 2), each given the unit
// of the whole table (every row and class) whose drawn shape best matches
// the block's pixels, with the tone it misses carried on to the next cells
// (error diffusion) so that areas keep their tone; then, at an effort of 2
// and more, a pass over the whole art (art_refinement.h) that changes units
// while the art seen through a blur comes nearer to the picture; at 3 the
// pass weighs the art's structure up close too (structure_term.h). No
// randomness: the same picture, table, shapes and style give the same art.
//
// The picture's tones map to the units' inks by the style's tone mapping:
// linear on the tone method's curve (brightness to row, bent towards linear
// light), auto by the picture's own curve (tone/tone_curve.h) over every ink
// from blank paper to the darkest unit.
//
// It walks the same grid as the tone method (H div n lines of W div n cells)
// and refuses what the tone method refuses, with the same messages: a table
// without rows, and for a table of one row the bias classifier's error at the
// first cell. A table without units gives empty lines.
#pragma once

#include <cstdint>

#include "art/background.h"
#include "tone/tone_curve.h"

namespace mozaikan {

class PixelRows;
class Progress;
class ShapeChooser;
class TextPane;
struct GlyphTable;
struct UnitShapes;

struct ShapeStyle {
  ToneMapping tone = ToneMapping::Auto;
  int effort = 1;
  // For a dark ground the units' ink is light and follows the bright parts.
  Background ground = Background::Light;
  // A chooser made beforehand of the same shapes and table, so that many
  // pictures (the frames of an animation) share its making; none: made here.
  const ShapeChooser* chooser = nullptr;
  // Once the rows are read, counts the lines of cells chosen and then those
  // the pass over the whole art has seen, each a stage of its own, and stops
  // a cancelled conversion at the next line.
  Progress* progress = nullptr;
};

void ShapeBlocks(PixelRows& pixels, const GlyphTable& table, const UnitShapes& shapes,
                 TextPane& pane, int32_t n, const ShapeStyle& style = {});

}  // namespace mozaikan
