// A page's controls as data: one row for each control, in the order the
// controls are made, with its kind, its object name, the control it lies on,
// its place and size (pixels at 96 dpi) and its caption, and where needed its
// bevels, font, bounds, docking and the names assistive technology reads.
// The page builds its controls from its table; the window's tests read the
// same table to check what the window shows.
//
//   constexpr ControlRow kControls[] = {
//       PanelRow("Panel1", kOnPage, {0, 0, 169, 381}, "Panel1").Docked(Dock::Left),
//       ButtonRow("Button2", "Panel1", {8, 272, 75, 25}, "&Work"),
//   };
#pragma once

#include <cstddef>

#include "widgets/panel.h"

namespace mozaikan {

enum class ControlKind {
  Panel,      // mozaikan::Panel, its caption drawn in its centre
  Button,     // QPushButton
  Edit,       // mozaikan::ByteEdit, the caption its text
  Label,      // QLabel
  SpinEdit,   // mozaikan::SpinEdit, the caption its text
  CheckBox,   // QCheckBox
  ComboBox,   // QComboBox, its items the row's choices
  FileList,   // mozaikan::FileListBox
  Image,      // mozaikan::ImageView
  ScrollBox,  // QScrollArea, holding the one control that names it its parent;
              // docked, its place is the one its docking gives it
  Memo,       // mozaikan::MemoView, the view of the text pane
};

// How a control on the page follows the page's size: docked to the left or
// the bottom edge it keeps its width or height, and the one docked as the
// client takes the rest; any other control keeps its place and size.
enum class Dock { None, Left, Bottom, Client };

struct Place {
  int x, y, width, height;
};

// One item of a combo box: the value it stands for, and what it shows (UTF-8).
struct Choice {
  const char* value;
  const char* caption;
};

// The items of a combo box: a view of an array.
struct Choices {
  const Choice* items = nullptr;
  size_t count = 0;

  constexpr Choices() = default;
  template <size_t N>
  constexpr Choices(const Choice (&array)[N]) : items(array), count(N) {}
  constexpr const Choice* begin() const { return items; }
  constexpr const Choice* end() const { return items + count; }
};

// The parent of a control that lies on the page itself.
inline constexpr const char* kOnPage = nullptr;

struct ControlRow {
  ControlKind kind;
  const char* name;
  const char* parent;  // the object name of the control it lies on, or kOnPage
  Place place;
  const char* caption = nullptr;  // UTF-8; none leaves the control's own
  Dock dock = Dock::None;
  Panel::Bevel outer = Panel::Bevel::Raised;
  Panel::Bevel inner = Panel::Bevel::None;
  const char* fontFace = nullptr;  // none: the font of the control it lies on
  int fontPixels = 0;
  bool hidden = false;
  int minValue = 0, maxValue = 0;
  const char* accessibleName = nullptr;  // for a control without a caption of its own
  const char* description = nullptr;
  const char* explains = nullptr;  // a label: the control it names (its buddy)
  Choices choices = {};            // a combo box's items

  constexpr ControlRow Docked(Dock to) const {
    ControlRow row = *this;
    row.dock = to;
    return row;
  }
  constexpr ControlRow Bevels(Panel::Bevel outerBevel, Panel::Bevel innerBevel) const {
    ControlRow row = *this;
    row.outer = outerBevel;
    row.inner = innerBevel;
    return row;
  }
  constexpr ControlRow InFont(const char* face, int pixels) const {
    ControlRow row = *this;
    row.fontFace = face;
    row.fontPixels = pixels;
    return row;
  }
  constexpr ControlRow Hidden() const {
    ControlRow row = *this;
    row.hidden = true;
    return row;
  }
  constexpr ControlRow Named(const char* utf8) const {
    ControlRow row = *this;
    row.accessibleName = utf8;
    return row;
  }
  constexpr ControlRow Described(const char* utf8) const {
    ControlRow row = *this;
    row.description = utf8;
    return row;
  }
  constexpr ControlRow Explains(const char* control) const {
    ControlRow row = *this;
    row.explains = control;
    return row;
  }
};

constexpr ControlRow PanelRow(const char* name, const char* parent, Place place,
                              const char* caption) {
  return {ControlKind::Panel, name, parent, place, caption};
}
constexpr ControlRow ButtonRow(const char* name, const char* parent, Place place,
                               const char* caption) {
  return {ControlKind::Button, name, parent, place, caption};
}
constexpr ControlRow EditRow(const char* name, const char* parent, Place place, const char* text) {
  return {ControlKind::Edit, name, parent, place, text};
}
constexpr ControlRow LabelRow(const char* name, const char* parent, Place place,
                              const char* caption) {
  return {ControlKind::Label, name, parent, place, caption};
}
// A spin edit showing "1", with its bounds.
constexpr ControlRow SpinEditRow(const char* name, const char* parent, Place place, int min,
                                 int max) {
  ControlRow row{ControlKind::SpinEdit, name, parent, place, "1"};
  row.minValue = min;
  row.maxValue = max;
  return row;
}
constexpr ControlRow CheckBoxRow(const char* name, const char* parent, Place place,
                                 const char* caption) {
  return {ControlKind::CheckBox, name, parent, place, caption};
}
constexpr ControlRow ComboBoxRow(const char* name, const char* parent, Place place,
                                 Choices choices) {
  ControlRow row{ControlKind::ComboBox, name, parent, place};
  row.choices = choices;
  return row;
}
constexpr ControlRow FileListRow(const char* name, const char* parent, Place place) {
  return {ControlKind::FileList, name, parent, place};
}
constexpr ControlRow ImageRow(const char* name, const char* parent, Place place) {
  return {ControlKind::Image, name, parent, place};
}
constexpr ControlRow ScrollBoxRow(const char* name, const char* parent, Place place) {
  return {ControlKind::ScrollBox, name, parent, place};
}
constexpr ControlRow MemoRow(const char* name, const char* parent, Place place) {
  return {ControlKind::Memo, name, parent, place};
}

// The rows of one page: a view of an array (or of no rows at all), which
// lives as long as the page.
class ControlTable {
 public:
  constexpr ControlTable() = default;
  template <size_t N>
  constexpr ControlTable(const ControlRow (&rows)[N]) : rows_(rows), size_(N) {}
  constexpr ControlTable(const ControlRow* rows, size_t size) : rows_(rows), size_(size) {}

  constexpr const ControlRow* begin() const { return rows_; }
  constexpr const ControlRow* end() const { return rows_ + size_; }
  constexpr size_t size() const { return size_; }

 private:
  const ControlRow* rows_ = nullptr;
  size_t size_ = 0;
};

}  // namespace mozaikan
