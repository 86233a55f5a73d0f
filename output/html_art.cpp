#include "output/html_art.h"

#include "base/cp932.h"
#include "output/markup.h"

namespace mozaikan {
namespace {

std::string Px(int32_t v) { return std::to_string(v) + "px"; }

std::string Head(const CellPicture& picture, Background background, int32_t cell,
                 std::string_view title) {
  std::string head = "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n";
  head += "<title>";
  AppendMarkupText(head, title);
  head += "</title>\n<style>\n";
  head += "html{background:" + HexColour(GroundColour(background)) + "}\n";
  head += "body{margin:0}\n";
  head += "pre{margin:0;padding:" + Px(picture.layout.y0) + " " + Px(picture.layout.x0) +
          ";color:" + HexColour(InkColour(background)) + ";font:" + Px(cell) + "/" + Px(cell) +
          " " + kArtFontStack + ";font-kerning:none;font-variant-ligatures:none}\n";
  head += "</style>\n</head>\n<body>\n";
  return head;
}

}  // namespace

std::string HtmlArt(std::string_view text, const CellColours* colours, ColourDepth depth,
                    Background background, int32_t cell, std::string_view title) {
  const CellPicture picture = TextPictureFor(text, cell);
  std::string out = Head(picture, background, cell, title);
  out.reserve(out.size() + text.size() * 8);
  out += "<pre>";
  // A line break just after <pre> is not part of its text: one more keeps it.
  if (text.substr(0, 2) == "\r\n") out += "\n";
  for (const ColourLine& line : ColourLines(text, colours, depth)) {
    for (const ColourRun& run : line.runs) {
      const bool coloured = run.colour != kNoColour;
      if (coloured) out += "<span style=\"color:" + HexColour(run.colour) + "\">";
      AppendMarkupText(out, Utf8FromCp932(run.bytes));
      if (coloured) out += "</span>";
    }
    if (line.endsWithBreak) out += "\r\n";
  }
  out += "</pre>\n</body>\n</html>\n";
  return out;
}

}  // namespace mozaikan
