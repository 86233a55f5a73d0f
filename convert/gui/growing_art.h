// Art shown while it is made: the lines a conversion has put into its pane
// so far are taken on the converting thread (ArtPartTaker, at most every so
// often) with the tones of those lines, handed to the window's thread as a
// part, and put together there (GrowingArt) into art of the whole art's
// size whose first lines are made. The parts are drawn on the ground alone,
// without the cells' colours, which the conversion gathers for its end; the
// whole art, once made, replaces them.
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "art/background.h"
#include "base/bytes.h"
#include "output/art_tones.h"
#include "output/character_art.h"

namespace mozaikan {

class Progress;
class TextPane;
struct ShownArt;

// Lines of the art made since the part before.
struct ArtPart {
  // The whole art's size: its units across (those of its first line) and
  // its lines; the layout of its tones.
  int32_t cols = 0;
  int32_t rows = 0;
  TonesLayout layout;
  Background ground = Background::Light;
  // The part's lines, from line `first` on, and their tones (rows first /
  // scale on of the whole art's tones).
  int32_t first = 0;
  std::vector<Bytes> lines;
  QImage tones;
};

// On the converting thread, over the pane the conversion fills.
class ArtPartTaker {
 public:
  // The art will have `rows` lines (the grid's) on that ground.
  ArtPartTaker(int32_t rows, Background ground) : rows_(rows), ground_(ground) {}
  // The lines added to the pane since the last part, down to the last whole
  // band of the tones' scale (or to the art's last line), and no more than
  // about a million units; none when there is no such line.
  std::optional<ArtPart> Take(const TextPane& pane);
  // The tones of the whole art once made (as ArtTones makes them), made
  // anew only for the bands whose lines were not taken as they are now
  // (signing changes the last line; a pass over the whole art may change
  // any): the tones of the parts serve for the rest.
  QImage WholeTones(const TextPane& art, const ArtLook& look, Progress* progress);

 private:
  int32_t rows_;
  Background ground_;
  int32_t taken_ = 0;
  // The tones of the lines taken, laid out for the whole art, and a digest
  // of each line taken.
  int32_t cols_ = 0;
  TonesLayout layout_;
  QImage tones_;
  std::vector<size_t> digests_;
};

// On the window's thread: the parts of one art put together.
class GrowingArt {
 public:
  // Adds the part's lines and tones; the first part sets the art's size.
  void Add(const ArtPart& part);
  // The art so far: the whole art's size, its first Made() lines made and
  // the rest empty. Null before the first part.
  const std::shared_ptr<ShownArt>& Art() const { return art_; }
  int32_t Made() const { return made_; }

 private:
  std::shared_ptr<ShownArt> art_;
  int32_t made_ = 0;
};

}  // namespace mozaikan
