// Long work in the window: choosing a large picture and the Work command on
// it show the busy cursor and the progress dialog, and Cancel leaves the
// pane, the shown picture and the text file as they were.
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include "convert/gui/conversion_page.h"
#include "gui_support.h"
#include "picture/source_picture.h"
#include "widgets/byte_edit.h"
#include "widgets/long_work.h"
#include "widgets/spin_edit.h"

using namespace mozaikan;
using namespace mozaikan::test;
using namespace std::chrono_literals;

namespace {

// Clicks Cancel on the progress dialog as soon as it shows, noting whether
// the busy cursor was set then.
class Canceller {
 public:
  Canceller() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start(5);
  }
  bool clicked = false;
  bool busyCursor = false;

 private:
  void Look() {
    if (clicked) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QProgressDialog*>(w);
      if (!dialog || !dialog->isVisible()) continue;
      busyCursor = QApplication::overrideCursor() &&
                   QApplication::overrideCursor()->shape() == Qt::WaitCursor;
      if (auto* cancel = dialog->findChild<QPushButton*>()) {
        QTest::mouseClick(cancel, Qt::LeftButton);
        clicked = true;
      }
    }
  }
  QTimer timer_;
};

}  // namespace

class WindowLongWorkTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { LongWork::SetDialogDelay(500ms); }

  void cancelLeavesEverythingAsItWas_data() {
    QTest::addColumn<bool>("work");
    QTest::newRow("choosing the picture") << false;
    QTest::newRow("the Work command") << true;
  }
  void cancelLeavesEverythingAsItWas() {
    QFETCH(bool, work);
    WorkingDirWithTable folder;
    BoxRecorder boxes;
    // Large enough that converting it one character a pixel outlasts the
    // first look of the canceller.
    WriteGradientBmp(folder / "big.bmp", 3000, 2000);
    WriteFile(folder / "big.txt", "earlier art");
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* name = Control<ByteEdit>(&form, "Edit2");
    auto* block = Control<SpinEdit>(&form, "SpinEdit2");
    form.RunUserEvent([&] { block->SetValue(1); });
    form.Pane().SetText("earlier pane\r\n");
    if (work) form.RunUserEvent([&] { name->SetText(Sj("big.bmp")); });

    const qint64 shown = form.Picture().Display.cacheKey();
    const int width = form.Picture().Width;
    LongWork::SetDialogDelay(0ms);
    Canceller canceller;
    form.RunUserEvent([&] {
      if (work)
        Control<ConversionPage>(&form, "Main")->Button2Click();
      else
        name->SetText(Sj("big.bmp"));
    });

    QVERIFY(canceller.clicked);
    QVERIFY(canceller.busyCursor);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(form.Picture().Display.cacheKey(), shown);
    QCOMPARE(form.Picture().Width, width);
    QCOMPARE(form.Pane().Text(), Bytes("earlier pane\r\n"));
    QCOMPARE(ReadFile(folder / "big.txt"), std::string("earlier art"));
    QVERIFY(boxes.boxes.empty());
  }

  // Without a Cancel the command completes as always.
  void workCompletes() {
    WorkingDirWithTable folder;
    BoxRecorder boxes;
    WriteGradientBmp(folder / "big.bmp", 300, 200);
    TForm1 form;
    auto* name = Control<ByteEdit>(&form, "Edit2");
    form.RunUserEvent([&] { Control<SpinEdit>(&form, "SpinEdit2")->SetValue(1); });
    form.RunUserEvent([&] { name->SetText(Sj("big.bmp")); });
    LongWork::SetDialogDelay(0ms);
    form.RunUserEvent([&] { Control<ConversionPage>(&form, "Main")->Button2Click(); });
    QCOMPARE(form.Pane().Count(), 200);
    QCOMPARE(ReadFile(folder / "big.txt"), form.Pane().Text());
    QVERIFY(boxes.boxes.empty());
  }
};

QTEST_MAIN(WindowLongWorkTest)
#include "window_long_work_test.moc"
