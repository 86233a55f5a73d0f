// Makes the controls of a table on a page: each row's control on the control
// it names as its parent (the page, a panel, or the scroll box it fills),
// with its place, caption, bevels, font, bounds and visibility; then the
// docking of the page, and the names and descriptions assistive technology
// reads. Edit fields, spin edits and file lists run the user's changes
// through the page context's event sink; a memo is the view of its text pane.
#pragma once

#include "widgets/control_table.h"

class QWidget;

namespace mozaikan {

struct PageContext;

// The rows of a page dock along one direction only: to the left, or to the
// bottom; the client docks between them.
void BuildControls(QWidget* page, const ControlTable& table, const PageContext& shared);

}  // namespace mozaikan
