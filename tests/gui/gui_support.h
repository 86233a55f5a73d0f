// Helpers of the window tests: a working folder with a table, CP932 literals,
// files, the message boxes answered and recorded, and the window's controls
// by name.
#pragma once

#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QPushButton>
#include <QSettings>
#include <QString>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/gui/main_window.h"
#include "base/bytes.h"
#include "base/cp932.h"
#include "base/cp932_qstring.h"
#include "scratch_dir.h"
#include "tests/support/test_files.h"
#include "widgets/file_list_box.h"
#include "widgets/message_boxes.h"
#include "widgets/spin_edit.h"

namespace mozaikan::test {

inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

inline Bytes SmallTable();

// The settings of a first run while it lives: the options the window
// remembers go to a folder of their own.
class FreshSettings {
 public:
  FreshSettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
  }

 private:
  QTemporaryDir dir_;
};

// A scratch working folder holding a small glyph table as "MSG.dll". The
// window never changes the working directory, so each window is built inside
// a WorkingDir or one of these.
class WorkingDirWithTable : public WorkingDir {
 public:
  WorkingDirWithTable() { WriteFile(*this / "MSG.dll", SmallTable()); }
};

// Records every message box; a question is answered as set.
class BoxRecorder {
 public:
  struct Box {
    MessageBoxes::Kind kind;
    QString title;
    QString text;
  };

  BoxRecorder() {
    MessageBoxes::SetHandler(
        [this](MessageBoxes::Kind kind, const QString& title, const QString& text) {
          boxes.push_back({kind, title, text});
          return answer;
        });
  }
  ~BoxRecorder() { MessageBoxes::SetHandler(nullptr); }

  QStringList Texts() const {
    QStringList texts;
    for (const Box& box : boxes) texts << box.text;
    return texts;
  }

  std::vector<Box> boxes;
  bool answer = true;
};

// A glyph table of 101 rows, row r headed by the density r, one unit per
// cell, so that conversions give known bytes and every density a character
// can measure has its row: row 0 holds "　" and row 100 "■" in every class;
// rows 1 to 99 hold in class k the k-th of "一二三四五六七八九".
inline Bytes SmallTable() {
  const Bytes classes = Sj("一二三四五六七八九");
  Bytes table;
  for (int row = 0; row <= 100; ++row) {
    table += std::to_string(row);
    for (int k = 0; k < 9; ++k) {
      table += ",";
      table += row == 0 ? Sj("　") : row == 100 ? Sj("■") : classes.substr(2 * k, 2);
    }
    table += "\r\n";
  }
  return table;
}

// The same rows with three candidates in every cell of rows 1 to 99 (class
// k: three of "一二三四五六七八九" from the k-th on, round), so that the
// tone method's chance shows in the art.
inline Bytes ChanceTable() {
  const Bytes units = Sj("一二三四五六七八九");
  Bytes table;
  for (int row = 0; row <= 100; ++row) {
    table += std::to_string(row);
    for (int k = 0; k < 9; ++k) {
      table += ",";
      if (row == 0 || row == 100) {
        table += row == 0 ? Sj("　") : Sj("■");
        continue;
      }
      for (int i = 0; i < 3; ++i) table += units.substr(2 * ((k + i) % 9), 2);
    }
    table += "\r\n";
  }
  return table;
}

// A 24-bit BMP of the given size, grey from white at the left to black at
// the right.
inline void WriteGradientBmp(const std::string& path, int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int g = width > 1 ? 255 - 255 * x / (width - 1) : 128;
      image.setPixel(x, y, qRgb(g, g, g));
    }
  image.save(QString::fromStdString(path), "BMP");
}

template <class W>
W* Control(QWidget* window, const char* name) {
  W* widget = window->findChild<W*>(QLatin1String(name));
  if (!widget) qFatal("no control %s", name);
  return widget;
}

// The window shown and driven as a user does: controls by name, clicks,
// tabs, a file chosen in a list, a block size typed.
struct ShownWindow {
  TForm1 form;
  ShownWindow() {
    form.show();
    if (!QTest::qWaitForWindowActive(&form)) qFatal("window not shown");
  }
  template <class W = QPushButton>
  W* operator[](const char* name) {
    return Control<W>(&form, name);
  }
  void Click(const char* name) { QTest::mouseClick((*this)[name], Qt::LeftButton); }
  void Tab(int index) {
    auto* tabs = operator[]<QTabBar>("TabSet1");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
  }
  void Choose(const char* list, const char* file) {
    auto* box = operator[]<FileListBox>(list);
    const auto& names = box->Names();
    const int row = int(std::find(names.begin(), names.end(), Bytes(file)) - names.begin());
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                      box->visualItemRect(box->item(row)).center());
  }
  void Choose(const char* picture) { Choose("FileListBox1", picture); }
  // Keys to the window's shortcuts, once the window is active again: a long
  // work's progress dialog that just closed hands the activation back
  // later on a slow machine.
  void Keys(const QKeySequence& keys) {
    if (!QTest::qWaitForWindowActive(&form)) qFatal("window not active");
    QTest::keySequence(&form, keys);
  }
  void TypeBlock(const char* text) {
    auto* spin = operator[]<SpinEdit>("SpinEdit2");
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, text);
  }
};

}  // namespace mozaikan::test
