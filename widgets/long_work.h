// Work that can take a while, run so that the window stays alive: the busy
// cursor at once, and past half a second a modal progress dialog with Cancel
// over the window, which keeps repainting all the while. The user's clicks and
// keys wait until the work is over, or go to the dialog once it shows.
//
// The work gets a Progress to count its steps on; Cancel makes its next
// count raise WorkCancelled. An error the work raises is raised again here,
// on the window's thread, for the event's one error box.
#pragma once

#include <QString>
#include <chrono>
#include <functional>

class QWidget;

namespace mozaikan {

class Progress;

class LongWork {
 public:
  using Job = std::function<void(Progress& progress)>;

  // How long the work runs before the dialog shows: half a second, which a
  // test may shorten to reach the dialog without a long job.
  static void SetDialogDelay(std::chrono::milliseconds delay);
  static std::chrono::milliseconds DialogDelay();

  // Runs the job on a thread of its own; the job must not touch the window
  // or state the window shows. Returns false when the user cancelled it.
  static bool Run(QWidget* parent, const QString& label, const Job& job);

  // Runs the job on this thread, for work Qt allows only here (a printer's
  // painting): the window is kept alive from the job's counts.
  static bool RunHere(QWidget* parent, const QString& label, const Job& job);
};

}  // namespace mozaikan
