// Takes the README's pictures of the window. Run it in a working folder that
// holds "MSG.dll" and the sample pictures, with the folder to write into:
//
//   cmake --build build --target window_screenshots
//   mkdir -p work && cp data/MSG.dll data/samples/* work/ && cd work
//   ../build/app/gui/window_screenshots ../docs
//
// It drives the window as a user would (choose a picture, set the block size,
// show its art with 文字で表示, Work, then render) and writes window-main.png,
// window-preview.png, window-preview-tones.png (block 1: the art's tones)
// with window-preview-zoom.png (the same art at 12 pixels a unit),
// window-preview-making.png (art by shape at block 2 while it is made),
// window-art.png, window-picture-fitted.png (page 画像, the picture fitted),
// window-settings.png (page 設定 with the art beside the options) and
// example.jpg (the picture beside its rendered character art) with
// example-detail.png (a part of the rendered art at full size). The window's
// options are those of a first run: the user's settings file is not read
// or changed.
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "app/gui/main_window.h"
#include "convert/gui/art_preview.h"
#include "convert/gui/conversion_page.h"
#include "output/gui/art_view.h"
#include "widgets/image_view.h"
#include "widgets/latest_work.h"
#include "widgets/message_boxes.h"
#include "widgets/spin_edit.h"
#include "widgets/zoom_chooser.h"

using namespace mozaikan;

namespace {

template <class W>
W* Find(QWidget* form, const char* name) {
  W* w = *name ? form->findChild<W*>(QLatin1String(name)) : form->findChild<W*>();
  if (!w) qFatal("no control %s", name);
  return w;
}

void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

bool Save(const QImage& image, const QString& folder, const char* name) {
  const QString path = folder + QLatin1Char('/') + QLatin1String(name);
  if (!image.save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

// Waits until the preview has shown the art it was last asked for.
void AwaitPreview(QWidget* form) {
  const LatestWork& work = Find<ConversionPage>(form, "Main")->Preview().Work();
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (work.Idle()) loop.quit();
  });
  poll.start(20);
  loop.exec();
  Settle();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 3 && argc != 2) {
    std::fprintf(stderr, "usage: window_screenshots OUTPUT_FOLDER [PICTURE]\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  const QString picture =
      argc == 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("sunset.jpg");
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

  // A message box would wait for a click that never comes: report it instead.
  MessageBoxes::SetHandler([](MessageBoxes::Kind, const QString&, const QString& text) {
    std::fprintf(stderr, "message: %s\n", qPrintable(text));
    return true;
  });
  TForm1 form;
  form.show();
  Settle();
  auto* list = Find<QListWidget>(&form, "FileListBox1");
  const QList<QListWidgetItem*> items = list->findItems(picture, Qt::MatchExactly);
  if (items.isEmpty()) qFatal("no picture %s in the working folder", qPrintable(picture));
  list->setCurrentItem(items.front());
  form.RunUserEvent([&] { Find<SpinEdit>(&form, "SpinEdit2")->SetText(QStringLiteral("4")); });
  Settle();
  bool ok = Save(form.grab().toImage(), out, "window-main.png");

  // The art shown in place of the picture, in a window made larger.
  auto* preview = Find<QCheckBox>(&form, "CheckBox3");
  const QSize size = form.size();
  form.resize(780, 440);
  preview->click();
  AwaitPreview(&form);
  ok = Save(form.grab().toImage(), out, "window-preview.png") && ok;
  // Block 1: units too small to read show their tones, and larger they read.
  form.RunUserEvent([&] { Find<SpinEdit>(&form, "SpinEdit2")->SetText(QStringLiteral("1")); });
  AwaitPreview(&form);
  ok = Save(form.grab().toImage(), out, "window-preview-tones.png") && ok;
  auto* zoom = Find<QWidget>(&form, "Image4")->findChild<ZoomChooser*>();
  zoom->SetValue(12);
  Settle();
  ok = Save(form.grab().toImage(), out, "window-preview-zoom.png") && ok;
  zoom->Fit();
  form.RunUserEvent([&] { Find<SpinEdit>(&form, "SpinEdit2")->SetText(QStringLiteral("4")); });
  AwaitPreview(&form);
  // By shape at block 2: the new art's lines drawn as they are made (each
  // line as soon as it is, here), over the dimmed art before them.
  Find<ArtPreview>(&form, "")->SetPartsEvery(std::chrono::milliseconds(0));
  auto* view = Find<QWidget>(&form, "Image4")->findChild<ArtView*>();
  auto* byShape = Find<QCheckBox>(&form, "CheckBox1");
  byShape->click();
  form.RunUserEvent([&] { Find<SpinEdit>(&form, "SpinEdit2")->SetText(QStringLiteral("2")); });
  const LatestWork& work = Find<ConversionPage>(&form, "Main")->Preview().Work();
  while (!work.Idle() &&
         !(view->Growing() && view->GrowingMade() >= view->Growing()->Rows() * 2 / 5))
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  if (!work.Idle()) ok = Save(form.grab().toImage(), out, "window-preview-making.png") && ok;
  AwaitPreview(&form);
  byShape->click();
  form.RunUserEvent([&] { Find<SpinEdit>(&form, "SpinEdit2")->SetText(QStringLiteral("4")); });
  AwaitPreview(&form);
  preview->click();
  form.resize(size);
  Settle();

  Find<QPushButton>(&form, "Button2")->click();
  Find<QTabBar>(&form, "TabSet1")->setCurrentIndex(1);
  Settle();
  ok = Save(form.grab().toImage(), out, "window-art.png") && ok;

  Find<QTabBar>(&form, "TabSet1")->setCurrentIndex(2);
  Find<QPushButton>(&form, "Button9")->click();
  Settle();
  const QImage art = Find<ImageView>(&form, "Image3")->Picture();
  const QImage source = Find<ImageView>(&form, "Image1")->Picture();
  const int height = 480;
  const QImage left = source.scaledToHeight(height, Qt::SmoothTransformation);
  const QImage right = art.scaledToHeight(height, Qt::SmoothTransformation);
  QImage example(left.width() + 16 + right.width(), height, QImage::Format_RGB32);
  example.fill(Qt::white);
  QPainter painter(&example);
  painter.drawImage(0, 0, left);
  painter.drawImage(left.width() + 16, 0, right);
  painter.end();
  ok = Save(example, out, "example.jpg") && ok;
  const QRect detail = QRect(0, 0, 480, 240).translated(art.rect().center() - QPoint(240, 120));
  ok = Save(art.copy(detail), out, "example-detail.png") && ok;
  Find<QPushButton>(&form, "FitButton")->click();
  Settle();
  ok = Save(form.grab().toImage(), out, "window-picture-fitted.png") && ok;

  // Page 設定 in a wider window: the art beside the options.
  form.resize(1000, 440);
  Find<QTabBar>(&form, "TabSet1")->setCurrentIndex(4);
  AwaitPreview(&form);
  ok = Save(form.grab().toImage(), out, "window-settings.png") && ok;
  return ok ? 0 : 1;
}
