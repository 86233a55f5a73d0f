// The coloured forms of the art as text: runs of one colour, ANSI escapes for
// terminals, the HTML page and the SVG picture. Taking the escapes or tags out
// gives the text itself, whatever the colours.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "art/cell_colours.h"
#include "base/cp932.h"
#include "output/ansi_art.h"
#include "output/character_art.h"
#include "output/colour_runs.h"
#include "output/html_art.h"
#include "output/svg_art.h"
#include "test_support.h"

namespace mozaikan {
namespace {

using test::Sj;

constexpr int32_t kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00;

// Two lines of three units over a grid of 3 x 1 cells: red, red, blue; the
// second line lies beyond the grid.
CellColours RedRedBlue() { return {3, 1, {kRed, kRed, kBlue}}; }
const Bytes kArt = Sj("赤赤青") + "\r\n" + Sj("外外外");

std::string Utf8Art() { return Utf8FromCp932(kArt); }

std::string WithoutEscapes(const std::string& s) {
  return std::regex_replace(s, std::regex("\033\\[[0-9;]*m"), "");
}

// Tags out, the references markup needs back.
std::string WithoutTags(std::string s) {
  s = std::regex_replace(s, std::regex("<[^>]*>"), "");
  for (const auto& [ref, c] : {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"},
                               std::pair{"&quot;", "\""}, std::pair{"&amp;", "&"}})
    s = std::regex_replace(s, std::regex(ref), c);
  return s;
}

std::string PreText(const std::string& html) {
  const size_t start = html.find("<pre>") + 5, end = html.find("</pre>");
  return WithoutTags(html.substr(start, end - start));
}

TEST(ColourLines, RunsJoinCellsOfOneColourAndCoverTheTextExactly) {
  // Half-width pairs put a full-width character across two cells: it takes
  // the colour of the cell its first byte lies in.
  const Bytes text = "a" + Sj("あい") + "b" + "\r\n\r\n" + Sj("う") + "\r\n";
  const CellColours colours{3, 3, {kRed, kBlue, kBlue, 0, 0, 0, kGreen, kGreen, kGreen}};
  const std::vector<ColourLine> lines = ColourLines(text, &colours, ColourDepth::Full);
  ASSERT_EQ(lines.size(), 3u);
  ASSERT_EQ(lines[0].runs.size(), 2u);
  EXPECT_EQ(lines[0].runs[0].bytes, "a" + Sj("あ"));
  EXPECT_EQ(lines[0].runs[0].colour, kRed);
  EXPECT_EQ(lines[0].runs[1].bytes, Sj("い") + "b");
  EXPECT_EQ(lines[0].runs[1].colour, kBlue);
  EXPECT_TRUE(lines[1].runs.empty());
  EXPECT_EQ(lines[2].runs[0].colour, kGreen);
  for (const ColourLine& line : lines) EXPECT_TRUE(line.endsWithBreak);

  // Without colours, or at no depth, a line is one run without a colour.
  for (const CellColours* c : {static_cast<const CellColours*>(nullptr), &colours}) {
    const std::vector<ColourLine> plain = ColourLines(kArt, c, ColourDepth::None);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0].runs.size(), 1u);
    EXPECT_EQ(plain[0].runs[0].colour, kNoColour);
    EXPECT_FALSE(plain[1].endsWithBreak);
  }
}

TEST(Xterm256, NearestOfTheCubeAndTheGreys) {
  for (const auto& [colour, index] :
       {std::pair{0x000000, 16}, std::pair{0xFFFFFF, 231}, std::pair{0x0000FF, 196},
        std::pair{0xFF0000, 21}, std::pair{0x808080, 244}, std::pair{0xAF875F, 67},
        std::pair{0x0A0A0A, 232}, std::pair{0x00FE01, 46}})
    EXPECT_EQ(Xterm256Index(colour), index) << std::hex << colour;
  for (int i = 16; i < 256; ++i) EXPECT_EQ(Xterm256Index(Xterm256Colour(i)), i);
}

TEST(AnsiArt, EachRunOneEscapeAndAResetAtTheEndOfEveryColouredLine) {
  const CellColours colours = RedRedBlue();
  const std::string red = Utf8FromCp932(Sj("赤赤")), blue = Utf8FromCp932(Sj("青"));
  const std::string outside = Utf8FromCp932(Sj("外外外"));
  struct Case {
    ColourDepth depth;
    std::string expected;
  };
  for (const Case& c : {
           Case{ColourDepth::Full,
                "\033[38;2;255;0;0m" + red + "\033[38;2;0;0;255m" + blue + "\033[0m\r\n" + outside},
           Case{ColourDepth::Palette256,
                "\033[38;5;196m" + red + "\033[38;5;21m" + blue + "\033[0m\r\n" + outside},
           Case{ColourDepth::None, Utf8Art()},
       }) {
    const std::string ansi = AnsiArt(kArt, &colours, c.depth, true);
    EXPECT_EQ(ansi, c.expected) << int(c.depth);
    EXPECT_EQ(WithoutEscapes(ansi), Utf8Art());
    EXPECT_EQ(WithoutEscapes(AnsiArt(kArt, &colours, c.depth, false)), kArt);
  }
  // No colours: the text as it is, in either encoding.
  EXPECT_EQ(AnsiArt(kArt, nullptr, ColourDepth::Full, true), Utf8Art());
  EXPECT_EQ(AnsiArt(kArt, nullptr, ColourDepth::Full, false), kArt);
  // A coloured line that runs past the grid hands back the terminal's colour.
  const CellColours one{1, 1, {kGreen}};
  EXPECT_EQ(AnsiArt(Sj("緑外"), &one, ColourDepth::Full, true),
            "\033[38;2;0;255;0m" + Utf8FromCp932(Sj("緑")) + "\033[39m" + Utf8FromCp932(Sj("外")) +
                "\033[0m");
}

// Grounds of their own: a run ends where the ink or the ground changes, each
// change is one escape of what changed, and every line that set a colour ends
// reset, so that the escapes taken out leave the text.
TEST(AnsiArt, CellGroundsAreSetWithTheInkAndResetAtEveryLineEnd) {
  const CellColours inks{3, 2, {kRed, kRed, kRed, kBlue, kBlue, kBlue}};
  const CellColours grounds{3, 2, {kBlue, kBlue, kGreen, kGreen, kGreen, kGreen}};
  const std::string red = Utf8FromCp932(Sj("赤赤")), blue = Utf8FromCp932(Sj("青"));
  const std::string outside = Utf8FromCp932(Sj("外外外"));
  const std::vector<ColourLine> lines = ColourLines(kArt, &inks, ColourDepth::Full, &grounds);
  ASSERT_EQ(lines[0].runs.size(), 2u);
  EXPECT_EQ(lines[0].runs[1].ground, kGreen);
  EXPECT_EQ(lines[1].runs.size(), 1u);
  EXPECT_EQ(AnsiArt(kArt, &inks, ColourDepth::Full, true, &grounds),
            "\033[38;2;255;0;0;48;2;0;0;255m" + red + "\033[48;2;0;255;0m" + blue +
                "\033[0m\r\n\033[38;2;0;0;255;48;2;0;255;0m" + outside + "\033[0m");
  EXPECT_EQ(AnsiArt(kArt, &inks, ColourDepth::Palette256, true, &grounds)
                .rfind("\033[38;5;196;48;5;21m", 0),
            0u);
  for (const ColourDepth depth : {ColourDepth::Full, ColourDepth::Palette256, ColourDepth::None}) {
    EXPECT_EQ(WithoutEscapes(AnsiArt(kArt, &inks, depth, true, &grounds)), Utf8Art());
    EXPECT_EQ(WithoutEscapes(AnsiArt(kArt, &inks, depth, false, &grounds)), kArt);
  }
  // A ground past its grid hands back the terminal's.
  const CellColours one{1, 1, {kGreen}};
  EXPECT_EQ(AnsiArt(Sj("緑外"), &one, ColourDepth::Full, true, &one),
            "\033[38;2;0;255;0;48;2;0;255;0m" + Utf8FromCp932(Sj("緑")) + "\033[39;49m" +
                Utf8FromCp932(Sj("外")) + "\033[0m");
}

// In HTML a run's ground is its span's background over whole cells; in SVG a
// rectangle under its cells. The text stays the text.
TEST(MarkupArt, CellGroundsUnderTheirCells) {
  const CellColours inks = RedRedBlue();
  const CellColours grounds{3, 1, {kBlue, kGreen, kGreen}};
  const std::string html =
      HtmlArt(kArt, &inks, ColourDepth::Full, Background::Light, 12, "", &grounds);
  EXPECT_NE(html.find("pre span{display:inline-block;height:12px;vertical-align:top}"),
            std::string::npos);
  EXPECT_NE(html.find("<span style=\"color:#ff0000;background:#00ff00\">" +
                      Utf8FromCp932(Sj("赤")) + "</span>"),
            std::string::npos);
  EXPECT_EQ(PreText(html), Utf8Art());
  const std::string svg = SvgArt(kArt, &inks, ColourDepth::Full, Background::Light, 10, &grounds);
  const CellPicture p = CellPictureFor(3, 2, 10);
  // Cells 1 and 2 share their ground but not their ink: a rectangle each.
  for (const int col : {1, 2})
    EXPECT_NE(
        svg.find("<rect x=\"" + std::to_string(p.layout.x0 + 10 * col) + "\" y=\"" +
                 std::to_string(p.layout.y0) + "\" width=\"10\" height=\"10\" fill=\"#00ff00\"/>"),
        std::string::npos);
  EXPECT_EQ(WithoutTags(svg), Utf8Art());
}

TEST(HtmlArt, OnePreOfSquareCellsWithTheColoursAsSpans) {
  const CellColours colours = RedRedBlue();
  const std::string html =
      HtmlArt(kArt, &colours, ColourDepth::Full, Background::Light, 12, "猫 & <犬>");
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(html.find("<title>猫 &amp; &lt;犬&gt;</title>"), std::string::npos);
  // The cells: a line height of one em, the padding of the renderer's margin.
  const CellPicture picture = CellPictureFor(3, 2, 12);
  EXPECT_NE(html.find("font:12px/12px 'IPAGothic'"), std::string::npos);
  EXPECT_NE(html.find("padding:" + std::to_string(picture.layout.y0) + "px " +
                      std::to_string(picture.layout.x0) + "px"),
            std::string::npos);
  EXPECT_NE(html.find("<span style=\"color:#ff0000\">" + Utf8FromCp932(Sj("赤赤")) + "</span>"),
            std::string::npos);
  EXPECT_EQ(PreText(html), Utf8Art());

  // Without colours: black on white, or white on black, and no span.
  for (const auto& [ground, ink, paper] : {std::tuple{Background::Light, "#000000", "#ffffff"},
                                           std::tuple{Background::Dark, "#ffffff", "#000000"}}) {
    const std::string plain = HtmlArt(kArt, &colours, ColourDepth::None, ground, 16, "");
    EXPECT_EQ(plain.find("<span"), std::string::npos);
    EXPECT_NE(plain.find(std::string("html{background:") + paper + "}"), std::string::npos);
    EXPECT_NE(plain.find(std::string(";color:") + ink + ";"), std::string::npos);
    EXPECT_EQ(PreText(plain), Utf8Art());
  }
}

TEST(MarkupArt, MarkupCharactersAndBytesThatAreNotTextStayWellFormed) {
  // Half-width pairs of markup characters, a line that starts the text empty,
  // a control character and a lone lead byte.
  const Bytes text = "\r\n<&\r\n\">\x01\x81";
  const std::string html = HtmlArt(text, nullptr, ColourDepth::Full, Background::Light, 8, "");
  EXPECT_NE(html.find("<pre>\n\r\n&lt;&amp;\r\n&quot;&gt;\xEF\xBF\xBD\xEF\xBF\xBD</pre>"),
            std::string::npos);
  const std::string svg = SvgArt(text, nullptr, ColourDepth::Full, Background::Light, 8);
  EXPECT_EQ(WithoutTags(svg), "\r\n<&\r\n\">\xEF\xBF\xBD\xEF\xBF\xBD");
  // Bytes CP932 does not map pass through its decoder; 0xF5 to 0xFF lead no
  // UTF-8 sequence, even before bytes that could continue one.
  EXPECT_EQ(WithoutTags(SvgArt("\xFF\x85\x85", nullptr, ColourDepth::None, Background::Light, 8)),
            "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(SvgArt, OneTextALineAtTheGridsPlaceAndNothingElseBetweenTheTags) {
  const CellColours colours = RedRedBlue();
  for (const ColourDepth depth : {ColourDepth::Full, ColourDepth::Palette256, ColourDepth::None}) {
    const std::string svg = SvgArt(kArt, &colours, depth, Background::Dark, 15);
    EXPECT_EQ(WithoutTags(svg), Utf8Art());
  }
  const std::string svg = SvgArt(kArt, &colours, ColourDepth::Full, Background::Dark, 15);
  const CellPicture p = CellPictureFor(3, 2, 15);
  const std::string w = std::to_string(p.width), h = std::to_string(p.height);
  EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
                     "\" viewBox=\"0 0 " + w + " " + h + "\">"),
            std::string::npos);
  EXPECT_NE(svg.find("<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"#000000\"/>"),
            std::string::npos);
  EXPECT_NE(svg.find("fill=\"#ffffff\""), std::string::npos);
  // Baselines in the middle of each line's cells: half a pixel for odd cells.
  const std::string x = std::to_string(p.layout.x0);
  EXPECT_NE(svg.find("<text x=\"" + x + "\" y=\"" + std::to_string(p.layout.y0 + 7) + ".5\">" +
                     "<tspan fill=\"#ff0000\">"),
            std::string::npos);
  EXPECT_NE(svg.find("<text x=\"" + x + "\" y=\"" + std::to_string(p.layout.y0 + 22) + ".5\">" +
                     Utf8FromCp932(Sj("外外外")) + "</text>"),
            std::string::npos);
}

}  // namespace
}  // namespace mozaikan
