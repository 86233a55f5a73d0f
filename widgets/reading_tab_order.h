// The Tab key moves through a page's controls in the order the eye reads
// them: the page's parts from top to bottom and, side by side, from left to
// right; inside a part that holds controls (a panel), its own controls in the
// same order before the next part.
#pragma once

#include <vector>

class QWidget;

namespace mozaikan {

// The controls under root that take the focus by Tab, in reading order.
std::vector<QWidget*> ControlsInReadingOrder(QWidget* root);

// Chains the focus of root's controls in reading order.
void SetReadingTabOrder(QWidget* root);

}  // namespace mozaikan
