// The table builder without its page: it clears the program's glyph table,
// files measured units into it by density row and bias class, and writes rows
// 0 to 50 numbered by their index through the text pane. The builder page's
// buttons call these: Clear (Button16Click), Classify (Button17Click), Save
// (Button18Click) and the two half-width builds (Button3Click, Button4Click).
#pragma once

#include <cstdint>
#include <string_view>

#include "base/bytes.h"
#include "base/progress.h"

namespace mozaikan {

class GlyphMeter;
class TextPane;
struct GlyphTable;

// The rows a built table file holds: 0 to 50.
constexpr int kBuiltTableLastRow = 50;

// The byte sets of the half-width builds, in the order they are paired.
std::string_view HalfWidthSet(int kind);
// The file name the build of that set saves to, without ".dll".
Bytes HalfWidthTableName(int kind);

class TableBuilder {
 public:
  TableBuilder(TextPane& pane, GlyphTable& table, GlyphMeter& meter)
      : pane_(pane), table_(table), meter_(meter) {}

  // Empties the text pane and every cell; the densities and MaxRow stay.
  void Clear();

  // Measures each two-byte unit of the text, in order (a last odd byte is
  // not a unit), and appends it to the cell of its density and bias class.
  // A unit holding the half-width comma is skipped: it would split its row
  // into extra fields when the table file is read back. Returns the number of
  // units skipped for that reason. A progress counts the units.
  int Classify(std::string_view text, Progress* progress = nullptr);

  // Measures one unit and appends it to its cell.
  void File(std::string_view unit);

  // Adds rows 0 to 50, each headed by its index, to the text pane after the
  // lines it already holds, and saves the whole pane under name + ".dll". The
  // pane keeps its lines.
  void Save(const Bytes& name);
  // The same, saving under exactly the given name.
  void SaveAs(const Bytes& fileName);
  // Only adds the rows, for a caller that writes the pane elsewhere.
  void AddRows();

  // Clears, files every ordered pair of the chosen set (1: katakana, any
  // other: letters, digits and signs) and saves the table under the set's
  // name + ".dll". Returns the name (without ".dll"). The page shows
  // HalfWidthTableName(kind) in its name field before the build starts, so
  // the field holds it even when measuring fails.
  Bytes BuildHalfWidthTable(int kind);
  // Clear and file the pairs, without saving. A progress counts the pairs.
  void FileHalfWidthPairs(int kind, Progress* progress = nullptr);

 private:
  TextPane& pane_;
  GlyphTable& table_;
  GlyphMeter& meter_;
};

}  // namespace mozaikan
