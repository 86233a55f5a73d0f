/*
 * Builds a whole HTML page from CP932 character art. Head writes the doctype, the escaped title
 * and a style sheet in which the font size and line height of the pre are both the cell size and
 * its padding comes from the picture's layout. HtmlArt then walks the colour lines and wraps each
 * coloured run in a span with inline colour and background. Each run is converted to UTF-8 and
 * escaped on its own, and line breaks stay CR LF inside the pre.
 */
#include "output/html_art.h"

#include "base/cp932.h"
#include "output/markup.h"

namespace mozaikan {
namespace {

std::string Px(int32_t v) { return std::to_string(v) + "px"; }

std::string Head(const CellPicture& picture, Background background, int32_t cell,
                 std::string_view title, bool grounds) {
  std::string head = "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n";
  head += "<title>";
  AppendMarkupText(head, title);
  head += "</title>\n<style>\n";
  head += "html{background:" + HexColour(GroundColour(background)) + "}\n";
  head += "body{margin:0}\n";
  // The padding shorthand is vertical then horizontal, so the text starts at layout.x0, layout.y0,
  // where the renderer's first cell starts; with cell 16 the font becomes "16px/16px" followed by
  // the stack.
  head += "pre{margin:0;padding:" + Px(picture.layout.y0) + " " + Px(picture.layout.x0) +
          ";color:" + HexColour(InkColour(background)) + ";font:" + Px(cell) + "/" + Px(cell) +
          " " + kArtFontStack + ";font-kerning:none;font-variant-ligatures:none}\n";
  // Runs with a ground of their own fill their cells' whole height.
  if (grounds)
    head += "pre span{display:inline-block;height:" + Px(cell) + ";vertical-align:top}\n";
  head += "</style>\n</head>\n<body>\n";
  return head;
}

}  // namespace

std::string HtmlArt(std::string_view text, const CellColours* colours, ColourDepth depth,
                    Background background, int32_t cell, std::string_view title,
                    const CellColours* grounds) {
  const CellPicture picture = TextPictureFor(text, cell);
  // The rule for grounded spans is written only when a grounds table is passed.
  std::string out = Head(picture, background, cell, title, grounds != nullptr);
  out.reserve(out.size() + text.size() * 8);
  out += "<pre>";
  // A line break just after <pre> is not part of its text: one more keeps it.
  if (text.substr(0, 2) == "\r\n") out += "\n";
  for (const ColourLine& line : ColourLines(text, colours, depth, grounds)) {
    for (const ColourRun& run : line.runs) {
      std::string style;
      // kNoColour leaves the run in the pre's ink; a run with neither colour nor ground gets no
      // span at all.
      if (run.colour != kNoColour) style = "color:" + HexColour(run.colour);
      if (run.ground != kNoColour)
        style += (style.empty() ? "background:" : ";background:") + HexColour(run.ground);
      const bool coloured = !style.empty();
      if (coloured) out += "<span style=\"" + style + "\">";
      AppendMarkupText(out, Utf8FromCp932(run.bytes));
      if (coloured) out += "</span>";
    }
    // Only lines that ended in a break in the text get one back, so a text without a final CR LF
    // ends without one.
    if (line.endsWithBreak) out += "\r\n";
  }
  out += "</pre>\n</body>\n</html>\n";
  return out;
}

}  // namespace mozaikan
