/*
 * Builds the combo box from its levels, signals ValueChanged on each change of selection, and
 * steps between levels for the zoom keys. Stepping compares levels with Current, which for the
 * fitted entry asks the SetFittedSize callback; without one, fitted counts as 0.0.
 */
#include "widgets/zoom_chooser.h"

#include <QKeySequence>
#include <QShortcut>

namespace mozaikan {

ZoomChooser::ZoomChooser(std::vector<Level> levels, QWidget* parent)
    : QComboBox(parent), levels_(std::move(levels)) {
  // Each item's data is its level value, which Value reads back through currentData.
  for (const Level& level : levels_) addItem(level.caption, level.value);
  connect(this, &QComboBox::currentIndexChanged, this,
          [this](int) { Q_EMIT ValueChanged(Value()); });
}

void BindZoomKeys(QWidget* area, const std::function<void()>& in, const std::function<void()>& out,
                  const std::function<void()>& fit) {
  const auto bind = [area](const QKeySequence& keys, const std::function<void()>& act) {
    auto* shortcut = new QShortcut(keys, area);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, area, act);
  };
  bind(QKeySequence(Qt::CTRL | Qt::Key_Plus), in);
  bind(QKeySequence(Qt::CTRL | Qt::Key_Equal), in);
  bind(QKeySequence(Qt::CTRL | Qt::Key_Minus), out);
  bind(QKeySequence(Qt::CTRL | Qt::Key_0), fit);
}

void ZoomChooser::TakeKeysFor(QWidget* area) {
  BindZoomKeys(
      area, [this] { ZoomIn(); }, [this] { ZoomOut(); }, [this] { Fit(); });
}

int ZoomChooser::Value() const { return currentData().toInt(); }

void ZoomChooser::SetValue(int value) {
  const int index = findData(value);
  // A value matching no level is ignored and the selection stays.
  if (index >= 0) setCurrentIndex(index);
}

double ZoomChooser::Current() const {
  const int value = Value();
  if (value != kFitted) return value;
  return fitted_ ? fitted_() : 0.0;
}

void ZoomChooser::ZoomIn() {
  const double now = Current();
  // The first level above now wins because levels grow; the 1e-9 margin skips a level equal to
  // now.
  for (const Level& level : levels_)
    if (level.value != kFitted && level.value > now + 1e-9) return SetValue(level.value);
}

void ZoomChooser::ZoomOut() {
  const double now = Current();
  const double fitted = fitted_ ? fitted_() : 0.0;
  int smaller = kFitted;
  // Example: levels fitted, 50, 100, 200, fitted gives 120, now 200: smaller is 100, which is at
  // most 120, so the step goes to fitted.
  for (const Level& level : levels_)
    if (level.value != kFitted && level.value < now - 1e-9) smaller = level.value;
  // From larger than fitted, passing below it goes to fitted; the smallest
  // level goes to fitted too.
  if (smaller != kFitted && smaller <= fitted && now > fitted) smaller = kFitted;
  // Already fitted with no level below it: nothing to do.
  if (smaller == kFitted && now <= fitted && Value() == kFitted) return;
  SetValue(smaller);
}

}  // namespace mozaikan
