// The art as the window shows it, driven as a user does: legible at any block
// size (fitted, by its tones where units are too small, or larger with the
// zoom chooser and its keys), dimmed under a busy sign while newer art is
// made, its lines drawn as they are made, shown beside the options on page 設定, and the rendered
// picture of page 画像 fitted to the view on request.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "art/text_pane.h"
#include "convert/gui/art_preview.h"
#include "convert/gui/conversion_page.h"
#include "gui_support.h"
#include "output/art_tones.h"
#include "output/gui/art_pane.h"
#include "output/gui/art_view.h"
#include "widgets/image_view.h"
#include "widgets/latest_work.h"
#include "widgets/zoom_chooser.h"

using namespace mozaikan;
using namespace mozaikan::test;

namespace {

// A photo-like picture: a slope across, rings, and a dark square.
QImage Photo(int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double r = std::hypot(x - width / 2.0, y - height / 2.0) / (width / 12.0);
      int g = static_cast<int>(x * 200 / width + 40 * std::sin(r));
      if (x > width / 8 && x < width / 3 && y > height / 8 && y < height / 3) g = 20;
      g = std::clamp(g, 0, 255);
      image.setPixel(x, y, qRgb(g, g, g));
    }
  return image;
}

// How alike two pictures look from afar: the correlation of their tones,
// both seen on a 32 x 32 grid.
double Likeness(const QImage& a, const QImage& b) {
  const auto grey = [](const QImage& image) {
    const QImage small = image.convertToFormat(QImage::Format_RGB32)
                             .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::vector<double> tones;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) tones.push_back(qGray(small.pixel(x, y)));
    return tones;
  };
  const std::vector<double> p = grey(a), q = grey(b);
  double mp = 0, mq = 0;
  for (size_t i = 0; i < p.size(); ++i) mp += p[i] / p.size(), mq += q[i] / q.size();
  double pq = 0, pp = 0, qq = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    pq += (p[i] - mp) * (q[i] - mq);
    pp += (p[i] - mp) * (p[i] - mp);
    qq += (q[i] - mq) * (q[i] - mq);
  }
  return pp > 0 && qq > 0 ? pq / std::sqrt(pp * qq) : 0;
}

// A working folder with the program's own table, whose units span the tones.
struct FolderWithDefaultTable : WorkingDir {
  FolderWithDefaultTable() {
    std::ifstream in(std::string(MOZAIKAN_SOURCE_DIR) + "/data/MSG.dll", std::ios::binary);
    std::ostringstream table;
    table << in.rdbuf();
    WriteFile(*this / "MSG.dll", table.str());
  }
};

struct Window : ShownWindow {
  ConversionPage* page = Control<ConversionPage>(&form, "Main");
  ArtPane* pane = Control<ImageView>(&form, "Image4")->findChild<ArtPane*>();
  ArtView& view = pane->View();
  ZoomChooser& zoom = pane->Zoom();

  explicit Window(QSize size = {570, 402}) {
    form.resize(size);
    operator[]<QCheckBox>("CheckBox3")->click();
  }
  bool Settled() {
    return QTest::qWaitFor([this] { return page->Preview().Work().Idle(); }, 20000);
  }
  // The art as the screen shows it.
  QImage Screen() {
    view.viewport()->repaint();
    return view.viewport()->grab().toImage().copy(view.ArtRect());
  }
};

// A first run showing, by shape, the art of a 120 x 120 photo at block 3.
struct ShapeArtOfAPhoto {
  FreshSettings settings;
  WorkingDirWithTable dir;
  bool written = Photo(120, 120).save(QString::fromStdString(dir / "photo.bmp"), "BMP");
  Window w{QSize(800, 600)};
  ShapeArtOfAPhoto() {
    w.operator[]<QCheckBox>("CheckBox1")->click();
    w.TypeBlock("3");
    w.Choose("photo.bmp");
  }
};

// The art's lines shown while the rest is made: every time the view shows
// more of newer art, the rows it has made and what the screen shows.
struct PartsSeen {
  struct Part {
    int32_t rows = 0;  // the newer art's lines
    int32_t made = 0;
    QImage screen;
  };
  std::vector<Part> parts;
  // Called as each part is shown.
  std::function<void()> onPart;

  explicit PartsSeen(Window& w) {
    // Each line as soon as it is made, so that a small picture shows parts.
    w.form.findChild<ArtPreview*>()->SetPartsEvery(std::chrono::milliseconds(0));
    QObject::connect(&w.view, &ArtView::ShownChanged, [this, &w] {
      const ShownArt* growing = w.view.Growing();
      if (!growing || (!parts.empty() && parts.back().made == w.view.GrowingMade())) return;
      w.view.viewport()->repaint();
      parts.push_back({growing->Rows(), w.view.GrowingMade(), w.view.viewport()->grab().toImage()});
      if (onPart) onPart();
    });
  }
};

// A first run showing the art of a 512 x 512 photo at block 1.
struct ArtOfAPhoto {
  FreshSettings settings;
  WorkingDirWithTable dir;
  bool written = Photo(512, 512).save(QString::fromStdString(dir / "photo.bmp"), "BMP");
  Window w;
  ArtOfAPhoto() { w.Choose("photo.bmp"); }
};

}  // namespace

class WindowArtViewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // At blocks 1 and 2 a 512 x 512 photo's units are smaller than can be read
  // in the window's first size: its tones show it, about as like the photo
  // as the art of block 8, whose units are read; the line above says why.
  void smallUnitsShowTheirTones() {
    FreshSettings settings;
    FolderWithDefaultTable dir;
    const QImage photo = Photo(512, 512);
    photo.save(QString::fromStdString(dir / "photo.bmp"), "BMP");
    Window w(QSize(1000, 700));
    w.TypeBlock("8");
    w.Choose("photo.bmp");
    QVERIFY(w.Settled());
    QVERIFY(!w.view.ShowsTones());
    QVERIFY(w.pane->Status().isEmpty());
    const double atEight = Likeness(w.Screen(), photo);
    QVERIFY2(atEight > 0.5, qPrintable(QString::number(atEight)));
    for (const char* block : {"1", "2"}) {
      w.TypeBlock(block);
      QVERIFY(w.Settled());
      QVERIFY(w.view.ShowsTones());
      QVERIFY(w.pane->Status().contains(QStringLiteral("Ctrl++")));
      const double likeness = Likeness(w.Screen(), photo);
      QVERIFY2(likeness >= atEight - 0.1, qPrintable(QStringLiteral("block %1: %2 against %3")
                                                         .arg(QLatin1String(block))
                                                         .arg(likeness)
                                                         .arg(atEight)));
    }
  }

  // The zoom chooser, read by its name, and its keys: larger shows the units
  // as glyphs with scroll bars; smaller and Ctrl+0 fit the whole art again;
  // a new block size keeps the size chosen.
  void zoomByChooserAndKeys() {
    ArtOfAPhoto run;
    Window& w = run.w;
    QVERIFY(w.Settled());
    QCOMPARE(w.zoom.accessibleName(), QStringLiteral("文字絵の拡大"));
    QCOMPARE(w.zoom.Value(), ZoomChooser::kFitted);
    QVERIFY(w.view.ShowsTones());
    w.Keys(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    QCOMPARE(w.view.Pitch(), ArtView::kLegiblePitch);
    QVERIFY(!w.view.ShowsTones());
    QVERIFY(w.view.horizontalScrollBar()->maximum() > 0);
    w.Keys(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    QCOMPARE(w.view.Pitch(), 8);
    w.TypeBlock("2");
    QVERIFY(w.Settled());
    QCOMPARE(w.view.Pitch(), 8);
    QCOMPARE(w.view.ArtRect().width(), 256 * 8);
    w.Keys(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QCOMPARE(w.view.Pitch(), 6);
    w.Keys(QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(w.view.Pitch(), 0);
    QCOMPARE(w.view.horizontalScrollBar()->maximum(), 0);
    w.zoom.setCurrentIndex(w.zoom.findData(16));
    QCOMPARE(w.view.Pitch(), 16);
  }

  // From the change to its art, the art shown is dimmed under a busy sign.
  void staleArtDimmed() {
    ArtOfAPhoto run;
    Window& w = run.w;
    QVERIFY(w.Settled());
    auto* busy = w.view.findChild<QProgressBar*>();
    QVERIFY(!w.view.Stale() && !busy->isVisible());
    const QImage before = w.Screen();
    w.TypeBlock("3");
    QVERIFY(w.view.Stale());
    QVERIFY(busy->isVisible());
    QVERIFY(w.Screen() != before);
    QVERIFY(w.Settled());
    QVERIFY(!w.view.Stale() && !busy->isVisible());
  }

  // By shape, the lines chosen are drawn at once, undimmed over the dimmed
  // art before them, as they are in the whole art (its last line aside,
  // which the signature changes); the whole art then replaces them, its
  // tones as if made at once, and Work saves it.
  void linesShownAsTheyAreMade() {
    ShapeArtOfAPhoto run;
    Window& w = run.w;
    QVERIFY(w.Settled());
    PartsSeen seen(w);
    w.TypeBlock("2");
    QVERIFY(w.Settled());
    QVERIFY(!w.view.Growing());
    QVERIFY(seen.parts.size() >= 2);
    w.view.viewport()->repaint();
    const QImage whole = w.view.viewport()->grab().toImage();
    const QRect art = w.view.ArtRect();
    QCOMPARE(art.height(), 60 * (art.height() / 60));
    const int pitch = art.height() / 60;
    QVERIFY(pitch >= ArtView::kLegiblePitch);
    for (const PartsSeen::Part& part : seen.parts) {
      QCOMPARE(part.rows, 60);
      if (part.made == part.rows) continue;
      const QRect made(art.left(), art.top(), art.width(), part.made * pitch);
      const QRect rest(art.left(), made.bottom() + 1, art.width(), art.bottom() - made.bottom());
      QCOMPARE(part.screen.copy(made), whole.copy(made));
      QVERIFY(part.screen.copy(rest) != whole.copy(rest));
    }
    // The tones made of the parts, made anew where the whole art differs.
    const ShownArt& shown = *w.view.Art();
    QCOMPARE(shown.tones, ArtTones(shown.pane, shown.Look(), ArtView::kTonesSide));
    w.Click("Button2");
    QCOMPARE(ReadFile(run.dir / "photo.txt"), shown.pane.Text());
  }

  // A newer change drops the lines of the art it makes stale at once, and
  // none of that art's lines are shown after it.
  void staleLinesNeverShown() {
    ShapeArtOfAPhoto run;
    Window& w = run.w;
    QVERIFY(w.Settled());
    PartsSeen seen(w);
    size_t changedAt = 0;
    bool droppedAtOnce = false;
    seen.onPart = [&] {
      if (changedAt > 0) return;
      changedAt = seen.parts.size();
      w.TypeBlock("4");
      droppedAtOnce = !w.view.Growing();
    };
    w.TypeBlock("2");
    QVERIFY(w.Settled());
    QVERIFY(changedAt > 0 && droppedAtOnce);
    QCOMPARE(seen.parts[changedAt - 1].rows, 60);
    QVERIFY(seen.parts.size() > changedAt);
    for (size_t i = changedAt; i < seen.parts.size(); ++i) QCOMPARE(seen.parts[i].rows, 30);
    QCOMPARE(w.view.Art()->Rows(), 30);
  }

  // Page 設定 shows the chosen picture's art beside its options, and follows
  // each change of an option.
  void settingsPageShowsTheArt() {
    FreshSettings settings;
    WorkingDirWithTable dir;
    Photo(256, 256).save(QString::fromStdString(dir / "photo.bmp"), "BMP");
    Window w(QSize(1000, 600));
    w.operator[]<QCheckBox>("CheckBox3")->click();  // off again: the page's own art
    w.TypeBlock("4");
    w.Choose("photo.bmp");
    w.Tab(4);
    auto* art = w.operator[]<ArtPane>("settingsArt");
    QVERIFY(art->isVisible());
    QVERIFY(art->geometry().left() > w.operator[]<QComboBox>("method")->geometry().right());
    QVERIFY(w.Settled());
    QVERIFY(art->View().Art());
    QCOMPARE(art->View().Art()->ground, Background::Light);
    auto* ground = w.operator[]<QComboBox>("background");
    ground->setCurrentIndex(ground->findData(QStringLiteral("dark")));
    QVERIFY(art->View().Stale());
    QVERIFY(w.Settled());
    QCOMPARE(art->View().Art()->ground, Background::Dark);
  }

  // 画像化's picture fitted to the view on request, larger and smaller by the
  // keys, and the zoom cycle of 伸縮 as before.
  void renderedPictureFitsOnRequest() {
    FreshSettings settings;
    WorkingDirWithTable dir;
    Photo(64, 48).save(QString::fromStdString(dir / "photo.bmp"), "BMP");
    Window w;
    w.Choose("photo.bmp");
    w.Click("Button2");
    w.Tab(2);
    w.Click("Button9");
    auto* image = w.operator[]<ImageView>("Image3");
    auto* box = w.operator[]<QScrollArea>("ScrollBox2");
    QCOMPARE(image->size(), QSize(1280, 960));
    w.Click("FitButton");
    QCOMPARE(image->size(), box->viewport()->size());
    w.Keys(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    const QSize fitted = QSize(1280, 960).scaled(box->viewport()->size(), Qt::KeepAspectRatio);
    QCOMPARE(image->size(), fitted * 2);
    w.Keys(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QCOMPARE(image->size(), fitted);
    w.Keys(QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(image->size(), box->viewport()->size());
    w.Click("Button12");
    QCOMPARE(image->size(), QSize(640, 480));
  }
};

QTEST_MAIN(WindowArtViewTest)
#include "window_art_view_test.moc"
