// Any bytes as the text of character art, in colours and cell grounds taken
// from the same bytes: the ANSI form without its escapes is the text exactly, and the HTML
// and SVG forms hold no markup character and no byte that is not UTF-8 apart
// from their own tags.
#include <cstdlib>
#include <string>
#include <string_view>

#include "art/cell_colours.h"
#include "base/error.h"
#include "output/ansi_art.h"
#include "output/html_art.h"
#include "output/svg_art.h"

namespace {

std::string WithoutEscapes(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\033') {
      out.push_back(s[i]);
      continue;
    }
    i = s.find('m', i);
    if (i == std::string::npos) std::abort();
  }
  return out;
}

// The text between the tags: no "<" or ">" may be left, and it is UTF-8.
void CheckMarkup(const std::string& markup) {
  size_t depth = 0;
  std::string text;
  for (const char c : markup) {
    if (c == '<') ++depth;
    if (depth == 0) text.push_back(c);
    if (c == '>') {
      if (depth == 0) std::abort();
      --depth;
    }
  }
  if (depth != 0) std::abort();
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const size_t n = b < 0x80    ? 1
                     : b > 0xF4  ? 0
                     : b >= 0xF0 ? 4
                     : b >= 0xE0 ? 3
                     : b >= 0xC2 ? 2
                                 : 0;
    if (n == 0 || i + n > text.size()) std::abort();
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) std::abort();
    i += n;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  mozaikan::CellColours colours;
  colours.cols = 7;
  colours.rows = 5;
  for (int i = 0; i < colours.cols * colours.rows; ++i)
    colours.colours.push_back(size ? static_cast<int32_t>(data[i % size]) * 0x010305 : 0);
  // Grounds over a grid of another size, so that some cells have none.
  mozaikan::CellColours grounds;
  grounds.cols = 4;
  grounds.rows = 6;
  for (int i = 0; i < grounds.cols * grounds.rows; ++i)
    grounds.colours.push_back(size ? static_cast<int32_t>(data[(7 * i) % size]) * 0x050301 : 0);
  // Text with escapes of its own cannot be told from the form's.
  const bool plain = text.find('\033') == std::string_view::npos;
  const mozaikan::CellColours* const groundsOrNone[] = {nullptr, &grounds};
  try {
    for (const auto depth : {mozaikan::ColourDepth::None, mozaikan::ColourDepth::Palette256,
                             mozaikan::ColourDepth::Full}) {
      for (const mozaikan::CellColours* cellGrounds : groundsOrNone) {
        const std::string ansi = mozaikan::AnsiArt(text, &colours, depth, false, cellGrounds);
        if (plain && WithoutEscapes(ansi) != text) std::abort();
        CheckMarkup(
            mozaikan::SvgArt(text, &colours, depth, mozaikan::Background::Dark, 3, cellGrounds));
      }
    }
    for (const mozaikan::CellColours* cellGrounds : groundsOrNone) {
      const std::string html = mozaikan::HtmlArt(text, &colours, mozaikan::ColourDepth::Full,
                                                 mozaikan::Background::Light, 3, text, cellGrounds);
      const size_t pre = html.find("<pre>");
      CheckMarkup(html.substr(pre, html.find("</pre>") - pre));
    }
  } catch (const mozaikan::Error&) {
    // Art too large to lay out as a picture.
  }
  return 0;
}
