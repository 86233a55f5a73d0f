// What a conversion makes besides the default art: art for light ink on a dark
// ground, a block size chosen for a number of columns, and the mean colour of
// every cell. The defaults change nothing.
#pragma once

#include <cstdint>
#include <functional>

#include "art/background.h"

namespace mozaikan {

class PixelRows;
class Progress;
struct CellColours;

struct ArtOptions {
  // Above 0: the block size is the one that gives at most this many
  // full-width columns (BlockSizeForColumns), in place of the one asked for.
  int32_t columns = 0;
  // Above 0: the block size also gives at most this many lines.
  int32_t lines = 0;
  Background background = Background::Light;
  // When given, receives the mean colour of every cell of the grid.
  CellColours* colours = nullptr;
  // When given, counts the stages that follow the reading of the rows (the
  // rows count themselves) and stops a cancelled conversion.
  Progress* progress = nullptr;
};

// The smallest block size n >= 1 with width div n <= columns (columns >= 1).
int32_t BlockSizeForColumns(int64_t width, int32_t columns);

// The block size a conversion of a picture width x height pixels uses.
int32_t ChosenBlockSize(int32_t blockSize, int64_t width, int64_t height,
                        const ArtOptions& options);

// Runs convert on the rows with the block size the options choose; the cells'
// colours are gathered as convert reads the rows. The ground is convert's to
// heed (ReadForGround for the tone method).
void ConvertWithOptions(PixelRows& rows, int32_t blockSize, const ArtOptions& options,
                        const std::function<void(PixelRows& rows, int32_t blockSize)>& convert);

// The tone method's art for a dark ground is the art of the picture's
// negative (rows turned over, as the picture's tones are): runs convert on
// the negative for a dark ground, on the rows themselves for a light one.
void ReadForGround(PixelRows& rows, Background ground,
                   const std::function<void(PixelRows& rows)>& convert);

}  // namespace mozaikan
