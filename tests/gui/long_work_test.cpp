// Long work: the busy cursor at once, the window repainting, the progress
// dialog past the delay, Cancel, and errors raised on the window's thread.
#include "widgets/long_work.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <thread>

#include "base/error.h"
#include "base/progress.h"

using namespace mozaikan;
using namespace std::chrono_literals;

namespace {

// A widget that counts how often it was painted.
class Canvas : public QWidget {
 public:
  // Zeroed by the look at 100ms and read by the one at 600ms, so a count above zero shows the
  // window kept painting while the work ran.
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

// Returns null when no progress dialog is visible, which serves both for "not yet shown" before
// the delay and "gone" after the run.
QProgressDialog* ShownDialog() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QProgressDialog*>(w); dialog && dialog->isVisible())
      return dialog;
  return nullptr;
}

// What the window's thread saw while the work ran.
struct Seen {
  bool busyCursor = false;
  bool dialogBeforeDelay = false;
  bool dialogAfterDelay = false;
  int paintsWhileWorking = 0;
};

// Looks at the window at a time into the work.
void At(std::chrono::milliseconds when, std::function<void()> look) {
  // With qApp as context the look runs on the window's thread, and only when that thread's event
  // loop turns, so a look that happens shows that events kept flowing during the work.
  QTimer::singleShot(when, qApp, std::move(look));
}

}  // namespace

class LongWorkTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    // A 300ms delay puts the look at 100ms before the dialog may appear and the looks at 450ms,
    // 500ms and 600ms after it; init runs before every test, so each starts with it.
    LongWork::SetDialogDelay(300ms);
    canvas_ = std::make_unique<Canvas>();
    canvas_->resize(100, 100);
    canvas_->show();
    // Waiting for exposure lets later update() calls reach paintEvent.
    QVERIFY(QTest::qWaitForWindowExposed(canvas_.get()));
  }
  void cleanup() { canvas_.reset(); }

  // Both ways of running show the busy cursor at once, keep painting, show
  // the dialog only past the delay, and put everything back afterwards.
  void busyCursorRepaintAndDialog_data() {
    QTest::addColumn<bool>("here");
    QTest::newRow("on a thread") << false;
    QTest::newRow("on the window's thread") << true;
  }
  void busyCursorRepaintAndDialog() {
    QFETCH(bool, here);
    Seen seen;
    std::atomic<bool> release{false};
    At(100ms, [&] {
      seen.busyCursor = QApplication::overrideCursor() &&
                        QApplication::overrideCursor()->shape() == Qt::WaitCursor;
      seen.dialogBeforeDelay = ShownDialog() != nullptr;
      // Resetting and then asking for a repaint makes the count at 600ms cover only paints made
      // while the work ran.
      canvas_->paints = 0;
      canvas_->update();
    });
    At(600ms, [&] {
      seen.paintsWhileWorking = canvas_->paints;
      seen.dialogAfterDelay = ShownDialog() != nullptr;
      release = true;
    });
    const LongWork::Job job = [&](Progress& progress) {
      progress.Start(100);
      // i wraps from 99 to 0, so Reach stays inside the 100 given to Start however long the job
      // runs; it runs until the look at 600ms sets release.
      for (int i = 0; !release; i = (i + 1) % 100) {
        progress.Reach(i);
        std::this_thread::sleep_for(2ms);
      }
    };
    const bool finished = here ? LongWork::RunHere(canvas_.get(), "work", job)
                               : LongWork::Run(canvas_.get(), "work", job);
    QVERIFY(finished);
    QVERIFY(seen.busyCursor);
    QVERIFY(!seen.dialogBeforeDelay);
    QVERIFY(seen.dialogAfterDelay);
    QVERIFY(seen.paintsWhileWorking > 0);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // The dialog can still count as visible until pending events are handled.
    QCoreApplication::processEvents();
    QCOMPARE(ShownDialog(), nullptr);
  }

  void cancelStopsTheWork_data() { busyCursorRepaintAndDialog_data(); }
  void cancelStopsTheWork() {
    QFETCH(bool, here);
    bool clicked = false;
    // If no dialog shows by 500ms, clicked stays false and the test fails.
    At(500ms, [&] {
      if (QProgressDialog* dialog = ShownDialog()) {
        QPushButton* cancel = dialog->findChild<QPushButton*>();
        QVERIFY(cancel && cancel->isVisible());
        QTest::mouseClick(cancel, Qt::LeftButton);
        clicked = true;
      }
    });
    bool ranOn = false;
    const LongWork::Job job = [&](Progress& progress) {
      QElapsedTimer clock;
      clock.start();
      // Left alone the job would run 5 seconds; Check throws once Cancel is clicked, so ranOn
      // stays false and the run reports not finished.
      while (clock.elapsed() < 5000) {
        progress.Check();
        std::this_thread::sleep_for(2ms);
      }
      ranOn = true;
    };
    const bool finished = here ? LongWork::RunHere(canvas_.get(), "work", job)
                               : LongWork::Run(canvas_.get(), "work", job);
    QVERIFY(clicked);
    QVERIFY(!finished);
    QVERIFY(!ranOn);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  // Past its last step the work is no longer stopped, and the dialog offers
  // no Cancel.
  void lastStepIsNotCancelled() {
    bool cancelOffered = true;
    // Cancel is raised through the signal, because a click is impossible when no button is
    // offered.
    At(450ms, [&] {
      if (QProgressDialog* dialog = ShownDialog()) {
        QPushButton* cancel = dialog->findChild<QPushButton*>();
        cancelOffered = cancel && cancel->isVisible();
        Q_EMIT dialog->canceled();
      }
    });
    const bool finished = LongWork::Run(canvas_.get(), "work", [](Progress& progress) {
      progress.EnterLastStep();
      // 400 steps of 2ms take about 800ms, which outlasts the cancel at 450ms, so finished being
      // true shows that work past EnterLastStep is not stopped by Check.
      for (int i = 0; i < 400; ++i) {
        progress.Check();
        std::this_thread::sleep_for(2ms);
      }
    });
    QVERIFY(finished);
    QVERIFY(!cancelOffered);
  }

  void errorsComeBackToTheCaller() {
    QString message;
    try {
      // The same Error reaches this catch with its text unchanged, and the check below shows the
      // busy cursor is removed on this path too.
      LongWork::Run(canvas_.get(), "work",
                    [](Progress&) { throw Error::FromUtf8("印刷できませんでした。"); });
    } catch (const Error& e) {
      message = QString::fromStdString(e.Utf8());
    }
    QCOMPARE(message, QStringLiteral("印刷できませんでした。"));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

 private:
  std::unique_ptr<Canvas> canvas_;
};

QTEST_MAIN(LongWorkTest)
#include "long_work_test.moc"
