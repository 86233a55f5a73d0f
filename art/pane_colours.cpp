/*
 * Keeps the colours together with the pane's revision at the moment they were handed over, so For
 * returns them only while that revision is unchanged.
 */
#include "art/pane_colours.h"

#include <utility>

#include "art/text_pane.h"

namespace mozaikan {

void PaneColours::Take(CellColours colours, const TextPane& pane) {
  colours_ = std::move(colours);
  revision_ = pane.Revision();
}

const CellColours* PaneColours::For(const TextPane& pane) const {
  if (colours_.Empty() || pane.Revision() != revision_) return nullptr;
  return &colours_;
}

}  // namespace mozaikan
