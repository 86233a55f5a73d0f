// How large a view shows its content, chosen in a combo box or with the usual
// keys: Ctrl++ (and Ctrl+=) one level larger, Ctrl+- one level smaller,
// Ctrl+0 the whole content fitted to the view. The first level is "fitted";
// the others are sizes in the view's own measure (pixels a unit, a percent),
// in growing order. From fitted, one level larger is the first one above
// what fitting gives at the time, and one smaller the last one below it.
#pragma once

#include <QComboBox>
#include <functional>
#include <vector>

namespace mozaikan {

// The usual zoom keys (Ctrl++ and Ctrl+=, Ctrl+-, Ctrl+0) run these wherever
// the focus is in the window while the area is shown.
void BindZoomKeys(QWidget* area, const std::function<void()>& in, const std::function<void()>& out,
                  const std::function<void()>& fit);

class ZoomChooser : public QComboBox {
  Q_OBJECT

 public:
  static constexpr int kFitted = 0;

  struct Level {
    int value;  // kFitted, or a size
    QString caption;
  };

  ZoomChooser(std::vector<Level> levels, QWidget* parent = nullptr);

  // The keys work wherever the focus is in the window while the area is shown.
  void TakeKeysFor(QWidget* area);
  // What fitting gives now, in the levels' measure.
  void SetFittedSize(std::function<double()> fitted) { fitted_ = std::move(fitted); }

  int Value() const;
  void SetValue(int value);
  void ZoomIn();
  void ZoomOut();
  void Fit() { SetValue(kFitted); }

 Q_SIGNALS:
  void ValueChanged(int value);

 private:
  double Current() const;

  std::vector<Level> levels_;
  std::function<double()> fitted_;
};

}  // namespace mozaikan
