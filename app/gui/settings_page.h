// Page "ini" (tab 設定): the options of the art that the command line has,
// under the command line's names, each remembered in the settings file and
// used at once by the Work command and the preview on page Ascii変換. The
// page lives with the window, the one library that sees every subsystem's
// options.
//
// An option is one entry of the table kArtOptions (settings_page.cpp): its
// name (the object name of its control), its key in the settings file, what
// its label says, and either its choices (a combo box) or none (a file name,
// with a button that opens a file chooser). The page lays out one row for
// each entry: the label, which screen readers read as the control's name,
// and the control, reached by Tab.
#pragma once

#include "widgets/window_page.h"

class QComboBox;

namespace mozaikan {

class ArtPane;
class ByteEdit;

class SettingsPage : public WindowPage {
  Q_OBJECT

 public:
  SettingsPage(QStackedWidget* notebook, const PageContext& shared);

  ArtPane& Art() { return *art_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BindChoice(QComboBox* combo, const char* key);
  void BindFileName(ByteEdit* edit, const char* key);
  void ChooseFile(ByteEdit* edit, const char* key);

  ArtPane* art_;
};

}  // namespace mozaikan
