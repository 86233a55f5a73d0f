/*
 * Measures captions against the room their controls leave for text and narrows the font's
 * horizontal stretch just enough to fit; FitCaptionsToTheirControls walks the labels and buttons
 * and applies FontFitting through Fit.
 */
#include "widgets/fit_text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace mozaikan {
namespace {

// Below this the letters lose their shapes; a text this far too wide is
// better cut than squeezed.
constexpr int kNarrowestStretch = 50;

// The width inside a control that its caption may take.
int CaptionRoom(QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
  // Push buttons and check boxes ask the style for their text area; any other button uses its
  // contents rectangle.
  if (!check && !qobject_cast<QPushButton*>(button)) return button->contentsRect().width();
  const QRect room = button->style()->subElementRect(
      check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
  return room.width();
}

int CaptionRoom(QLabel* label) { return label->contentsRect().width() - 2 * label->margin(); }

void Fit(QWidget* control, const QString& shown, int room) {
  const QFont fitting = FontFitting(control->font(), shown, room);
  if (fitting != control->font()) control->setFont(fitting);
}

}  // namespace

QString ShownCaption(const QString& caption) {
  QString shown;
  for (int i = 0; i < caption.size(); ++i) {
    // Each "&" is dropped and the next character kept, so "&&" shows one "&" and "&Work" shows
    // "Work"; a trailing "&" stays.
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

QFont FontFitting(const QFont& font, const QString& text, int room) {
  const int wide = QFontMetrics(font).horizontalAdvance(text);
  if (wide <= room || wide <= 0 || room <= 0) return font;
  QFont narrow = font;
  const int base = font.stretch() > 0 ? font.stretch() : 100;
  // Starts from the stretch that the width ratio gives, e.g. 100 * 80 / 100 = 80 for a 100 pixel
  // text in 80 pixels, then steps down by one until the text fits; below 50 the font comes back
  // unchanged.
  for (int stretch = base * room / wide; stretch >= kNarrowestStretch; --stretch) {
    narrow.setStretch(stretch);
    if (QFontMetrics(narrow).horizontalAdvance(text) <= room) return narrow;
  }
  return font;
}

void FitCaptionsToTheirControls(QWidget* root) {
  for (QLabel* label : root->findChildren<QLabel*>())
    if (!label->text().isEmpty())
      Fit(label, label->buddy() ? ShownCaption(label->text()) : label->text(), CaptionRoom(label));
  for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
    if (!button->text().isEmpty()) Fit(button, ShownCaption(button->text()), CaptionRoom(button));
}

}  // namespace mozaikan
