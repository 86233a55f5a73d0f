// Captions that fit their controls. The program's fonts are often missing;
// the fonts standing in for them may draw a text wider than the control that
// the program sized for it. Such a text is drawn condensed, just enough to
// be shown whole, and every other text keeps the font as it is.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace mozaikan {

// The text a control shows for a caption with "&" accelerator marks.
QString ShownCaption(const QString& caption);

// The font itself when the text fits into room pixels, otherwise the font
// narrowed by the least horizontal stretch that makes it fit.
QFont FontFitting(const QFont& font, const QString& text, int room);

// Gives each label, push button and check box under root whose caption is
// wider than the room inside it the condensed font that fits.
void FitCaptionsToTheirControls(QWidget* root);

}  // namespace mozaikan
