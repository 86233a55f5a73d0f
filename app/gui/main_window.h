// The main window Form1 of the class TForm1: the notebook of pages, the tab
// strip under it, and the state the pages share. Each page is a class of its
// subsystem that builds, connects and handles its own controls; the window
// builds the pages, hands them the shared state, and runs the start-up
// (FormCreate) when it is built.
//
// Every event of the user enters through RunUserEvent: the text pane first
// takes the user's edits from Memo1, the handler runs to its end or to its
// first error, which is shown in one error box, and Memo1 then shows the
// pane again if it changed. Handlers that call each other, or that run
// because the program set a control's text, run nested inside that one event.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "art/pane_colours.h"
#include "art/text_pane.h"
#include "table/glyph_random.h"
#include "table/glyph_table.h"
#include "widgets/event_sink.h"
#include "widgets/page_context.h"
#include "widgets/remembered_options.h"

class QAction;
class QStackedWidget;
class QTabBar;

namespace mozaikan {

class ConversionPage;
class GlyphMeter;
class KanjiSetPage;
class MojiDataPage;
class PicturePage;
class SharedUnitShapeCache;
class WrittenNotice;
struct SourcePicture;

class TForm1 : public QWidget, public EventSink {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  void RunUserEvent(const std::function<void()>& handler) noexcept override;

  // Shows page index of Notebook1 (0 to 5). The page already shown and an
  // index out of range are ignored. When the focus was inside the notebook,
  // it moves to the first control of the new page that takes it.
  void ShowPage(int index);
  int PageIndex() const;

  // The state the window keeps for the whole run.
  GlyphTable& Table() { return table_; }
  TextPane& Pane() { return pane_; }
  GlyphRandom& Random() { return random_; }
  GlyphMeter& Meter() { return *meter_; }
  const SourcePicture& Picture() const;
  int32_t CellSize() const;
  int32_t ZoomStep() const;

  // Start-up and the tab strip.
  void FormCreate();
  void TabSet1Click();

  // A file dropped on the window: a picture anywhere, a text file on page
  // "MojiData"; anything else is not taken.
  enum class DropKind { None, Picture, Text };
  DropKind KindOfDrop(const std::string& osPath) const;
  void FileDropped(const std::string& osPath);

 private:
  // The window's frame: its font and size, the notebook, the tab strip and
  // the action list.
  void BuildFrame();
  void MakePages();
  void ConnectHandlers();
  // What the keyboard and assistive technology need beyond the pages: captions
  // that fit, the tab strip's keys, and dropped files.
  void MakeAccessible();

  TextPane pane_;
  GlyphTable table_;
  GlyphRandom random_;
  std::unique_ptr<GlyphMeter> meter_;
  // The units' shapes for conversions by shape, drawn at their first use.
  std::unique_ptr<SharedUnitShapeCache> shapes_;
  // The colours of the art a Work put in the pane, for page 画像.
  PaneColours paneColours_;
  RememberedOptions options_;
  const PageContext shared_;
  int eventDepth_ = 0;

  QStackedWidget* Notebook1 = nullptr;
  QTabBar* TabSet1 = nullptr;
  QObject* ActionList1 = nullptr;
  QAction* Action1 = nullptr;
  QAction* Action2 = nullptr;
  QAction* Action3 = nullptr;
  QAction* Action4 = nullptr;
  // The sign that a file was written, over the tab strip's free end.
  WrittenNotice* writtenNotice_ = nullptr;

  // The pages that the window asks for what it shares with them.
  ConversionPage* conversionPage_ = nullptr;
  MojiDataPage* mojiDataPage_ = nullptr;
  PicturePage* picturePage_ = nullptr;
  KanjiSetPage* kanjiSetPage_ = nullptr;
};

}  // namespace mozaikan
