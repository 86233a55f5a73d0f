/*
 * Writes character art as SVG text by string concatenation. Head gives the XML prolog, an svg
 * element of the text picture's size, a full-size ground rectangle and an opening group. That
 * group carries the font, the ink colour and a central baseline. SvgArt then writes, for each
 * colour line, rectangles for runs with a ground of their own, followed by one text element of
 * tspans. Finally it closes the group and the svg.
 */
#include "output/svg_art.h"

#include "base/cp932.h"
#include "output/markup.h"

namespace mozaikan {
namespace {

std::string Attribute(const char* name, const std::string& value) {
  // The leading space lets attributes follow a tag name or each other directly.
  return std::string(" ") + name + "=\"" + value + "\"";
}

// Half pixels are written as such: the middle of a cell of odd size.
std::string HalfPixels(int64_t twice) {
  // The argument is twice the coordinate: 53 gives "26.5", and 52 gives "26".
  return std::to_string(twice / 2) + (twice % 2 ? ".5" : "");
}

std::string Head(const CellPicture& picture, Background background, int32_t cell) {
  const std::string w = std::to_string(picture.width), h = std::to_string(picture.height);
  std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  head += "<svg xmlns=\"http://www.w3.org/2000/svg\"" + Attribute("width", w) +
          Attribute("height", h) + Attribute("viewBox", "0 0 " + w + " " + h) + ">";
  head += "<rect" + Attribute("width", w) + Attribute("height", h) +
          Attribute("fill", HexColour(GroundColour(background))) + "/>";
  // Each line's baseline is the middle of its cells, the middle of the em.
  head += "<g" + Attribute("font-family", kArtFontStack) +
          Attribute("font-size", std::to_string(cell)) +
          Attribute("fill", HexColour(InkColour(background))) +
          Attribute("dominant-baseline", "central") + Attribute("xml:space", "preserve") +
          Attribute("style", "white-space:pre;font-kerning:none") + ">";
  return head;
}

}  // namespace

std::string SvgArt(std::string_view text, const CellColours* colours, ColourDepth depth,
                   Background background, int32_t cell, const CellColours* grounds) {
  const CellPicture picture = TextPictureFor(text, cell);
  std::string out = Head(picture, background, cell);
  // Reserves about eight output bytes per input byte, which cuts down on regrowth while tags are
  // appended.
  out.reserve(out.size() + text.size() * 8);
  const std::string x = std::to_string(picture.layout.x0);
  int64_t row = 0;
  for (const ColourLine& line : ColourLines(text, colours, depth, grounds)) {
    // 2 * top + cell is twice the vertical centre of the row; for example, top 20 and cell 13 give
    // 53, which is written as 26.5.
    const int64_t top = picture.layout.y0 + row++ * int64_t{cell}, middle = 2 * top + cell;
    const char* start = line.runs.empty() ? nullptr : line.runs.front().bytes.data();
    for (const ColourRun& run : line.runs) {
      // Runs without a ground of their own get no rectangle, so the group's ground rectangle shows
      // through.
      if (run.ground == kNoColour) continue;
      // Columns count two bytes each from the line's first run, and an odd byte count rounds up.
      // For example, a run starting 4 bytes in with 3 bytes covers columns 2 and 3.
      const int64_t col = (run.bytes.data() - start) / 2, cols = (run.bytes.size() + 1) / 2;
      out += "<rect" + Attribute("x", std::to_string(picture.layout.x0 + col * cell)) +
             Attribute("y", std::to_string(top)) + Attribute("width", std::to_string(cols * cell)) +
             Attribute("height", std::to_string(cell)) + Attribute("fill", HexColour(run.ground)) +
             "/>";
    }
    out += "<text" + Attribute("x", x) + Attribute("y", HalfPixels(middle)) + ">";
    for (const ColourRun& run : line.runs) {
      const bool coloured = run.colour != kNoColour;
      // Uncoloured runs take the group's ink; only coloured runs are wrapped in a tspan with their
      // own fill.
      if (coloured) out += "<tspan" + Attribute("fill", HexColour(run.colour)) + ">";
      AppendMarkupText(out, Utf8FromCp932(run.bytes));
      if (coloured) out += "</tspan>";
    }
    out += "</text>";
    // The CR LF sits between text elements, so removing the tags leaves the lines with their
    // original breaks.
    if (line.endsWithBreak) out += "\r\n";
  }
  out += "</g></svg>";
  return out;
}

}  // namespace mozaikan
