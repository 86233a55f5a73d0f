// What assistive technology reads for the controls that show no caption of
// their own: edit fields, spin edits and lists are named after the label that
// explains them (the label becomes their buddy) or, where the window has no
// such label, by a short name of what they hold; the pictures get a short
// description; display panels are described by the label beside them.
#pragma once

class QWidget;

namespace mozaikan {

// Names the controls of the main window, found by their object names.
void NameControlsForAssistiveTechnology(QWidget* window);

}  // namespace mozaikan
