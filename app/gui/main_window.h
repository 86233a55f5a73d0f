// The main window Form1 of the class TForm1: its controls, named as the
// program names them, and the event handlers of all its pages. The handlers
// of pages "Main", "Picture", "Kanji_set" and "else" (and the print command)
// forward to the page objects of their subsystems, which work on the
// window's controls and state. Building the window runs the start-up
// (FormCreate).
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

#include "base/bytes.h"
#include "base/gui/event_sink.h"
#include "base/text_pane.h"
#include "table/glyph_random.h"
#include "table/glyph_table.h"

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTabBar;

namespace mozaikan {

class ByteEdit;
class ConversionPage;
class FileListBox;
class GlyphMeter;
class UnitShapeCache;
class ImageView;
class KanjiSetPage;
class MemoView;
class Panel;
class PicturePage;
class SpinEdit;
class TableBuilderPage;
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
  int32_t LegendX = 0;

  // Start-up and the window.
  void FormCreate();
  void TabSet1Click();
  void Button5Click();

  // Page "Main": the source picture, the grid size and the Work command.
  void Edit2Change();
  void SpinEdit2Change();
  void Action1Execute();
  void Button2Click();

  // Page "MojiData": the text file viewer and printing.
  void Edit5Change();
  void Button13Click();
  void Button11Click();

  // Page "Picture": render, zoom and save.
  void Button9Click();
  void Button12Click();
  void Button10Click();

  // Page "Kanji_set": the unit of the input line chosen by its number, its
  // measured lookup, the legend, Add, and Save (or the builder page for the
  // access code).
  void Edit4Change();
  void SpinEdit1Change();
  void Edit1Change();
  void Button1Click();
  void Image2MouseMove(int X, int Y);
  void Image2Click();
  void Button6Click();
  void Button8Click();

  // Page "else": the table builder.
  void Button16Click();
  void Button17Click();
  void Button18Click();
  void Button3Click();
  void Button4Click();
  void BuildHalfWidthTable(int kind);

  // A file dropped on the window: a picture anywhere, a text file on page
  // "MojiData"; anything else is not taken.
  enum class DropKind { None, Picture, Text };
  DropKind KindOfDrop(const std::string& osPath) const;
  void FileDropped(const std::string& osPath);

 private:
  void BuildLayout();
  void BuildMainPage(QWidget* page);
  void BuildMojiDataPage(QWidget* page);
  void BuildPicturePage(QWidget* page);
  void BuildKanjiSetPage(QWidget* page);
  void BuildElsePage(QWidget* page);
  void MakePages();
  void ConnectHandlers();
  void SetFocusOrder();
  // What the keyboard and assistive technology need beyond the layout: the
  // controls' names, captions that fit, the legend's keys, the tab strip's
  // keys, and dropped files.
  void MakeAccessible();

  TextPane pane_;
  GlyphTable table_;
  GlyphRandom random_;
  std::unique_ptr<GlyphMeter> meter_;
  // The units' shapes for Work by shape, drawn at its first use.
  std::unique_ptr<UnitShapeCache> shapes_;
  int eventDepth_ = 0;

  std::unique_ptr<ConversionPage> conversionPage_;
  std::unique_ptr<PicturePage> picturePage_;
  std::unique_ptr<KanjiSetPage> kanjiSetPage_;
  std::unique_ptr<TableBuilderPage> tableBuilderPage_;

  // Window level.
  QStackedWidget* Notebook1 = nullptr;
  QTabBar* TabSet1 = nullptr;
  QObject* ActionList1 = nullptr;
  QAction* Action1 = nullptr;
  QAction* Action2 = nullptr;
  QAction* Action3 = nullptr;
  QAction* Action4 = nullptr;

  // Page 0 "Main".
  Panel* Panel1 = nullptr;
  ByteEdit* Edit2 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button5 = nullptr;
  FileListBox* FileListBox1 = nullptr;
  Panel* Panel6 = nullptr;
  SpinEdit* SpinEdit2 = nullptr;
  QCheckBox* CheckBox1 = nullptr;  // choose units by shape
  QScrollArea* ScrollBox1 = nullptr;
  ImageView* Image1 = nullptr;

  // Page 1 "MojiData".
  MemoView* Memo1 = nullptr;
  Panel* Panel8 = nullptr;
  QPushButton* Button13 = nullptr;
  QPushButton* Button14 = nullptr;
  FileListBox* FileListBox2 = nullptr;
  ByteEdit* Edit5 = nullptr;
  QPushButton* Button11 = nullptr;

  // Page 2 "Picture".
  QScrollArea* ScrollBox2 = nullptr;
  ImageView* Image3 = nullptr;
  Panel* Panel7 = nullptr;
  QPushButton* Button10 = nullptr;
  QPushButton* Button12 = nullptr;
  QPushButton* Button9 = nullptr;

  // Page 3 "Kanji_set".
  Panel* Panel3 = nullptr;
  ByteEdit* Edit3 = nullptr;
  Panel* Panel2 = nullptr;
  Panel* Panel4 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  ByteEdit* Edit1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button6 = nullptr;
  QPushButton* Button8 = nullptr;
  Panel* Panel5 = nullptr;
  SpinEdit* SpinEdit1 = nullptr;
  ByteEdit* Edit4 = nullptr;
  ImageView* Image2 = nullptr;
  QLabel* Label3 = nullptr;

  // Page 5 "else".
  QPushButton* Button3 = nullptr;
  ByteEdit* Edit6 = nullptr;
  Panel* Panel9 = nullptr;
  QPushButton* Button16 = nullptr;
  ByteEdit* Edit7 = nullptr;
  QPushButton* Button17 = nullptr;
  QPushButton* Button18 = nullptr;
  Panel* Panel10 = nullptr;
  QPushButton* Button4 = nullptr;
  QLabel* Label4 = nullptr;
};

}  // namespace mozaikan
