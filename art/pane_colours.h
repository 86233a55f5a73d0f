// The cells' colours of the art a Work made from a picture in this run, kept
// with the revision of the text pane that holds that art: they belong to the
// pane while it holds the art unchanged, and to nothing once it changes.
#pragma once

#include <cstdint>

#include "art/cell_colours.h"

namespace mozaikan {

class TextPane;

class PaneColours {
 public:
  // The colours of the art the pane now holds (empty when the Work gathered
  // none).
  void Take(CellColours colours, const TextPane& pane);
  // The colours of the pane's art; null when the pane holds other text, or
  // its art came without colours.
  const CellColours* For(const TextPane& pane) const;

 private:
  CellColours colours_;
  uint64_t revision_ = 0;
};

}  // namespace mozaikan
