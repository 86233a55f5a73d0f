// The HTML page and the SVG picture of coloured art, opened by a real browser
// (headless Chromium): the screenshot shows the characters the renderer's
// PNG picture of the same art shows, at the same places and in the same
// colours; the page logs nothing to the console and the browser's parse of it
// holds the art's text; the page passes libxml2's HTML parser and the SVG its
// XML parser.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "art/cell_colours.h"
#include "art/text_pane.h"
#include "base/cp932.h"
#include "base/file_system.h"
#include "convert_fixtures.h"
#include "named_art.h"
#include "output/art_image.h"
#include "output/character_art.h"
#include "output/html_art.h"
#include "output/png_writer.h"
#include "output/svg_art.h"
#include "table/glyph_random.h"
#include "table/glyph_table.h"
#include "table/table_file.h"
#include "test_support.h"

namespace mozaikan {
namespace {

constexpr int kCell = 24;

bool Have(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs a command and returns what it wrote to standard error.
std::string RunShell(const std::string& command, const test::ScratchDir& dir, int* status) {
  const std::string err = dir / "stderr.txt";
  *status = std::system((command + " 2>'" + err + "'").c_str());
  return test::ReadFile(err);
}

// A picture of many colours and tones: hues across, light to dark down, a
// bright disc in the middle.
test::Picture Colourful(int width, int height) {
  test::Picture pic = test::Picture::Filled(width, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double hue = 6.0 * x / width, v = 1.0 - 0.8 * y / height;
      const double r = std::clamp(std::fabs(hue - 3) - 1, 0.0, 1.0);
      const double g = std::clamp(2 - std::fabs(hue - 2), 0.0, 1.0);
      const double b = std::clamp(2 - std::fabs(hue - 4), 0.0, 1.0);
      const bool disc = std::hypot(x - width / 2.0, y - height / 2.0) < height / 4.0;
      const auto channel = [&](double c) {
        return static_cast<uint32_t>(255 * (disc ? 0.9 : c * v));
      };
      pic.Set(x, y, channel(r) << 16 | channel(g) << 8 | channel(b));
    }
  return pic;
}

// Distance of each pixel from the ground, summed over the channels: in one
// cell, proportional to how much of the pixel the ink covers.
std::vector<float> InkOf(const QImage& image, int x0, int y0, QRgb ground) {
  std::vector<float> ink;
  for (int y = y0; y < y0 + kCell; ++y)
    for (int x = x0; x < x0 + kCell; ++x) {
      const QRgb p = image.pixel(x, y);
      ink.push_back(std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground)) +
                    std::abs(qBlue(p) - qBlue(ground)));
    }
  return ink;
}

// The ink softened by a 3 x 3 box twice, so that a stroke one pixel off (each
// font engine hints and places strokes its own way) still lies on its twin.
std::vector<float> Softened(std::vector<float> ink) {
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<float> out(ink.size());
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) {
        float sum = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            sum += ink[std::clamp(y + dy, 0, kCell - 1) * kCell + std::clamp(x + dx, 0, kCell - 1)];
        out[y * kCell + x] = sum / 9;
      }
    ink = std::move(out);
  }
  return ink;
}

double Correlation(const std::vector<float>& a, const std::vector<float>& b) {
  double ma = 0, mb = 0;
  for (size_t i = 0; i < a.size(); ++i) ma += a[i], mb += b[i];
  ma /= a.size(), mb /= b.size();
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < a.size(); ++i)
    ab += (a[i] - ma) * (b[i] - mb), aa += (a[i] - ma) * (a[i] - ma),
        bb += (b[i] - mb) * (b[i] - mb);
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// The colour of a cell's most inked pixel away from its edges (where a
// neighbour's strokes may reach in): the ink itself where a stroke covers a
// whole pixel.
QRgb InkColourOf(const QImage& image, int x0, int y0, const std::vector<float>& ink) {
  constexpr int kEdge = 3;
  int most = -1;
  for (int y = kEdge; y < kCell - kEdge; ++y)
    for (int x = kEdge; x < kCell - kEdge; ++x)
      if (most < 0 || ink[y * kCell + x] > ink[most]) most = y * kCell + x;
  return image.pixel(x0 + most % kCell, y0 + most / kCell);
}

// How a screenshot's cells compare with the renderer's picture of the art.
struct CellComparison {
  int inked = 0;        // cells with ink to compare
  int otherUnit = 0;    // cells that look like another unit of the art
  int otherColour = 0;  // cells whose ink has another colour
  QPoint shift;         // the shift of the whole grid that fits best
};

// A cell of the screenshot shows its own unit when it looks like the
// renderer's drawing of it (correlation of the softened ink above 0.85) and
// like no other unit of the art more, unless that unit's drawing is a
// lookalike of its own (correlation above 0.9: at this size no eye tells
// them apart). Its ink has the same colour when the most inked pixels of the
// two differ by at most 24 in each channel.
CellComparison CompareCells(const QImage& shot, const QImage& png, const TextPane& pane,
                            const CellPicture& picture, QRgb ground) {
  const int cols = ArtColumns(pane), rows = pane.Count();
  const auto corner = [&](int i, QPoint shift) {
    return QPoint(picture.layout.x0 + (i % cols) * kCell, picture.layout.y0 + (i / cols) * kCell) +
           shift;
  };
  struct Cell {
    Bytes unit;
    std::vector<float> drawn;
    QRgb colour;
    bool inked;
  };
  std::vector<Cell> cells;
  for (int i = 0; i < rows * cols; ++i) {
    const QPoint at = corner(i, {});
    const std::vector<float> ink = InkOf(png, at.x(), at.y(), ground);
    cells.push_back({pane.Line(i / cols).substr(2 * (i % cols), 2), Softened(ink),
                     InkColourOf(png, at.x(), at.y(), ink),
                     *std::max_element(ink.begin(), ink.end()) >= 96});
  }
  CellComparison result;
  double best = -1e9;
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) {
      double sum = 0;
      for (int i = 0; i < rows * cols; ++i) {
        const QPoint at = corner(i, {dx, dy});
        sum += Correlation(cells[i].drawn, Softened(InkOf(shot, at.x(), at.y(), ground)));
      }
      if (sum > best) best = sum, result.shift = {dx, dy};
    }
  for (int i = 0; i < rows * cols; ++i) {
    const Cell& cell = cells[i];
    if (!cell.inked) continue;
    ++result.inked;
    const QPoint at = corner(i, result.shift);
    const std::vector<float> ink = InkOf(shot, at.x(), at.y(), ground), seen = Softened(ink);
    const double own = Correlation(seen, cell.drawn);
    bool other = own < 0.85;
    for (const Cell& o : cells)
      if (o.unit != cell.unit && Correlation(seen, o.drawn) > own)
        other = other || Correlation(cell.drawn, o.drawn) < 0.9;
    result.otherUnit += other;
    const QRgb colour = InkColourOf(shot, at.x(), at.y(), ink);
    result.otherColour += std::abs(qRed(colour) - qRed(cell.colour)) > 24 ||
                          std::abs(qGreen(colour) - qGreen(cell.colour)) > 24 ||
                          std::abs(qBlue(colour) - qBlue(cell.colour)) > 24;
  }
  return result;
}

// The pane with every line turned by one unit: each character one place off.
TextPane TurnedByOneUnit(const TextPane& pane) {
  TextPane turned;
  for (int r = 0; r < pane.Count(); ++r) {
    const Bytes& line = pane.Line(r);
    turned.Add(line.substr(2) + line.substr(0, 2));
  }
  return turned;
}

class ArtInBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QCoreApplication::instance()) {
      static int argc = 1;
      static char name[] = "art_in_browser_test";
      static char* argv[] = {name, nullptr};
      qputenv("QT_QPA_PLATFORM", "offscreen");
      new QGuiApplication(argc, argv);
    }
    if (!Have("chromium")) GTEST_SKIP() << "chromium is not installed";
    test::WriteFile(dir_ / "picture.bmp", test::Bmp(Colourful(160, 96), test::BmpKind::Bits24));
    TextPane tablePane;
    LoadGlyphTableFile(tablePane, table_, Cp932FromUtf8(MOZAIKAN_SOURCE_DIR "/data/MSG.dll"));
  }

  // The art of the picture, 20 units by 12 lines, made for the ground.
  std::string MakeArt(Background ground) {
    GlyphRandom random(2);
    TextPane pane;
    ArtRequest request = test::RequestOf(table_, 8);
    request.background = ground;
    request.colours = true;
    colours_ = test::ArtOfLoaded(Cp932FromUtf8(dir_ / "picture.bmp"), request, random, pane);
    EXPECT_EQ(ArtColumns(pane), 20);
    EXPECT_EQ(pane.Count(), 12);
    pane_ = pane;
    return pane.Text();
  }

  // Chromium's screenshot of the file at the picture's size; its stderr.
  QImage Screenshot(const std::string& file, const CellPicture& picture, std::string* log) {
    const std::string shot = dir_ / (file + ".screenshot.png");
    int status = 0;
    *log =
        RunShell("cd '" + dir_.Path() + "' && LANG=C LC_ALL=C HOME='" + dir_.Path() +
                     "' timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic"
                     " --no-first-run --disable-background-networking --disable-component-update"
                     " --disable-sync --hide-scrollbars --force-device-scale-factor=1"
                     " --enable-logging=stderr --v=0 --user-data-dir='" +
                     dir_ / (file + ".profile") + "' --screenshot='" + shot +
                     "' --window-size=" + std::to_string(picture.width) + "," +
                     std::to_string(picture.height) + " 'file://" + dir_ / file + "' >/dev/null",
                 dir_, &status);
    EXPECT_EQ(status, 0) << *log;
    return QImage(QString::fromStdString(shot)).convertToFormat(QImage::Format_RGB32);
  }

  test::ScratchDir dir_;
  GlyphTable table_;
  CellColours colours_;
  TextPane pane_;
};

std::string ConsoleLines(const std::string& log) {
  std::string lines;
  for (size_t at = 0; at < log.size();) {
    const size_t end = std::min(log.find('\n', at), log.size());
    const std::string line = log.substr(at, end - at);
    if (line.find(":CONSOLE") != std::string::npos) lines += line + "\n";
    at = end + 1;
  }
  return lines;
}

TEST_F(ArtInBrowser, PagesAndPicturesShowTheRenderersCellsInItsColours) {
  struct Case {
    const char* file;
    Background ground;
    ColourDepth depth;
  };
  for (const Case& c : {Case{"light.html", Background::Light, ColourDepth::Full},
                        Case{"dark.html", Background::Dark, ColourDepth::None},
                        Case{"light.svg", Background::Light, ColourDepth::Palette256},
                        Case{"dark.svg", Background::Dark, ColourDepth::Full}}) {
    SCOPED_TRACE(c.file);
    const std::string art = MakeArt(c.ground);
    const bool html = std::string(c.file).find(".html") != std::string::npos;
    const std::string markup = html ? HtmlArt(art, &colours_, c.depth, c.ground, kCell, "絵")
                                    : SvgArt(art, &colours_, c.depth, c.ground, kCell);
    WriteFileAtomically(Cp932FromUtf8(dir_ / c.file), markup);

    // The renderer's picture of the same art in the colours the form shows.
    CellColours shown = colours_;
    for (int32_t& colour : shown.colours)
      if (c.depth == ColourDepth::Palette256) colour = Xterm256Colour(Xterm256Index(colour));
    const ArtLook look{c.ground, c.depth == ColourDepth::None ? nullptr : &shown};
    const QImage png = RenderArtAtCell(pane_, kCell, look).convertToFormat(QImage::Format_RGB32);
    WriteFileAtomically(Cp932FromUtf8(dir_ / (std::string(c.file) + ".png")), EncodePng(png));

    const CellPicture picture = CellPictureFor(ArtColumns(pane_), pane_.Count(), kCell);
    std::string log;
    const QImage shot = Screenshot(c.file, picture, &log);
    ASSERT_FALSE(shot.isNull()) << log;
    EXPECT_EQ(ConsoleLines(log), "");
    const int32_t g = GroundColour(c.ground);
    const QRgb ground = qRgb(g & 0xFF, (g >> 8) & 0xFF, g >> 16);
    ASSERT_EQ(shot.size(), png.size());
    EXPECT_EQ(shot.pixel(0, 0), ground);
    EXPECT_EQ(shot.pixel(shot.width() - 1, shot.height() - 1), ground);
    const CellComparison same = CompareCells(shot, png, pane_, picture, ground);
    EXPECT_LE(std::abs(same.shift.x()), 2);
    EXPECT_LE(std::abs(same.shift.y()), 2);
    EXPECT_GT(same.inked, 240 / 3);
    EXPECT_EQ(same.otherUnit, 0);
    EXPECT_EQ(same.otherColour, 0);
    // The comparison tells art with every character one place off.
    const TextPane turned = TurnedByOneUnit(pane_);
    const QImage turnedPng =
        RenderArtAtCell(turned, kCell, look).convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(CompareCells(shot, turnedPng, turned, picture, ground).otherUnit, same.inked / 2);
  }
}

TEST_F(ArtInBrowser, TheBrowsersParseHoldsTheArtAndParsersTakeBothForms) {
  const std::string art = MakeArt(Background::Light);
  WriteFileAtomically(Cp932FromUtf8(dir_ / "art.html"),
                      HtmlArt(art, &colours_, ColourDepth::Full, Background::Light, kCell, "絵"));
  WriteFileAtomically(Cp932FromUtf8(dir_ / "art.svg"),
                      SvgArt(art, &colours_, ColourDepth::Full, Background::Light, kCell));
  int status = 0;
  const std::string dom = dir_ / "dom.html";
  RunShell("LANG=C HOME='" + dir_.Path() +
               "' timeout 120 chromium --headless --no-sandbox --disable-gpu --no-first-run"
               " --disable-background-networking --disable-component-update --disable-sync"
               " --user-data-dir='" +
               dir_ / "dom-profile" + "' --dump-dom 'file://" + dir_ / "art.html" + "' >'" + dom +
               "'",
           dir_, &status);
  ASSERT_EQ(status, 0);
  // The text of the parsed <pre>: the art, its line breaks as the parser
  // reads them.
  std::string parsed = test::ReadFile(dom);
  const size_t start = parsed.find("<pre>"), end = parsed.find("</pre>");
  ASSERT_NE(start, std::string::npos);
  parsed = std::regex_replace(parsed.substr(start + 5, end - start - 5), std::regex("<[^>]*>"), "");
  EXPECT_EQ(parsed, std::regex_replace(Utf8FromCp932(art), std::regex("\r\n"), "\n"));

  if (!Have("xmllint")) GTEST_SKIP() << "xmllint is not installed";
  EXPECT_EQ(RunShell("xmllint --html --noout '" + dir_ / "art.html" + "'", dir_, &status), "");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(RunShell("xmllint --noout '" + dir_ / "art.svg" + "'", dir_, &status), "");
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace mozaikan
