/*
 * Checks TextPane, a text held as lines ending in CR LF, through its public calls: counting lines,
 * editing by Add, Delete, Replace and Clear, reading single lines, loading files with their line
 * breaks made CR LF, and saving them byte for byte. It also checks the errors Load and Save raise,
 * compared as CP932 messages through Sj. On any failure Load must keep the old content, and when
 * the text is the same it must leave Revision alone. The pane also keeps track of its file name
 * and that file's stamp. The parameterised suites name their cases through PrintTo and the name
 * fields, so test listings stay readable.
 */
#include "art/text_pane.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/error.h"
#include "test_support.h"

namespace mozaikan {
namespace {

using test::ScratchDir;
using test::Sj;

struct CountCase {
  std::string content;
  int count;
};

// Short names in test listings instead of the bytes of each case.
void PrintTo(const CountCase& c, std::ostream* os) {
  *os << '"';
  for (const char ch : c.content)
    *os << (ch == '\r' ? "CR" : ch == '\n' ? "LF" : std::string(1, ch));
  *os << '"';
}

class CountTest : public ::testing::TestWithParam<CountCase> {};

// A final empty piece after the last CR LF is not a line, so "A\r\n" counts 1 and "\r\n\r\n"
// counts 2; a lone CR or LF is no break, so "A\rB\nC" is one line.
TEST_P(CountTest, CountsLinesWithoutFinalEmptyPiece) {
  TextPane pane;
  pane.SetText(GetParam().content);
  EXPECT_EQ(pane.Count(), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Contents, CountTest,
                         ::testing::Values(CountCase{"", 0}, CountCase{"A", 1},
                                           CountCase{"A\r\n", 1}, CountCase{"A\r\n\r\n", 2},
                                           CountCase{"\r\n", 1}, CountCase{"A\r\nB", 2},
                                           CountCase{"A\r\nB\r\n", 2}, CountCase{"\r\n\r\n", 2},
                                           CountCase{"A\rB\nC", 1}));

// One operation applied to a starting content, and the content it leaves.
struct EditCase {
  // Serves as the test's name through PrintTo and the name generator, so it must be a unique
  // identifier of letters, digits and underscores.
  const char* name;
  std::string before;
  std::function<void(TextPane&)> edit;
  std::string after;
  int count;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class EditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditTest, LeavesExpectedContent) {
  TextPane pane;
  pane.SetText(GetParam().before);
  GetParam().edit(pane);
  EXPECT_EQ(pane.Text(), GetParam().after);
  EXPECT_EQ(pane.Count(), GetParam().count);
  // Size is the byte length of the whole text, CR LF included.
  EXPECT_EQ(pane.Size(), GetParam().after.size());
}

// After a text ending in CR LF, or an empty one, Add appends the line and a CR LF. After an
// unbroken last line it adds the break first and leaves the new line unbroken, so "x\r\ny" plus z
// gives "x\r\ny\r\nz" with 3 lines.
INSTANTIATE_TEST_SUITE_P(
    Operations, EditTest,
    ::testing::Values(
        EditCase{"ClearAddAdd", "junk",
                 [](TextPane& p) {
                   p.Clear();
                   p.Add("x");
                   p.Add("y");
                 },
                 "x\r\ny\r\n", 2},
        EditCase{"AddAfterUnbrokenLine", "x\r\ny", [](TextPane& p) { p.Add("z"); }, "x\r\ny\r\nz",
                 3},
        EditCase{"AddEmptyToEmpty", "", [](TextPane& p) { p.Add(""); }, "\r\n", 1},
        EditCase{"AddEmptyAfterBreak", "A\r\n", [](TextPane& p) { p.Add(""); }, "A\r\n\r\n", 2},
        EditCase{"AddEmptyAfterUnbroken", "A", [](TextPane& p) { p.Add(""); }, "A\r\n", 1},
        EditCase{"DeleteEmptyMiddle", "A\r\n\r\nB", [](TextPane& p) { p.Delete(1); }, "A\r\nB", 2},
        EditCase{"DeleteLastPieceKeepsBreak", "A\r\nB", [](TextPane& p) { p.Delete(1); }, "A\r\n",
                 1},
        EditCase{"ReplaceFirst", "A\r\nB\r\n", [](TextPane& p) { p.Replace(0, "Q"); }, "Q\r\nB\r\n",
                 2},
        EditCase{"OutOfRangeChangesNothing", "A\r\nB",
                 [](TextPane& p) {
                   // Indexes past the last line, and -1 on a non-empty pane, change nothing and
                   // raise nothing.
                   p.Replace(5, "Q");
                   p.Delete(5);
                   p.Replace(-1, "Q");
                 },
                 "A\r\nB", 2},
        EditCase{"ReplaceMinusOneOnEmpty", "", [](TextPane& p) { p.Replace(-1, "SIG"); }, "SIG", 1},
        EditCase{"DeleteFinalEmptyPiece", "A\r\n", [](TextPane& p) { p.Delete(1); }, "A\r\n", 1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TextPane, LineReturnsPiecesAndEmptyOutOfRange) {
  TextPane pane;
  pane.SetText("ab\r\ncd");
  EXPECT_EQ(pane.Line(0), "ab");
  EXPECT_EQ(pane.Line(1), "cd");
  // Indexes outside 0 to Count() - 1 give an empty line rather than raising.
  EXPECT_EQ(pane.Line(5), "");
  EXPECT_EQ(pane.Line(-1), "");
  const std::string longLine(10000, 'x');
  pane.Add(longLine);
  EXPECT_EQ(pane.Line(2), longLine);  // whole lines, no cut
}

struct LoadCase {
  const char* name;
  std::string file;
  std::string content;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoadTest : public ::testing::TestWithParam<LoadCase> {};

// Save writes the normalised text back unchanged, so a load then a save gives exactly the expected
// content.
TEST_P(LoadTest, NormalisesLineBreaks) {
  ScratchDir dir;
  test::WriteFile(dir / "f.txt", GetParam().file);
  TextPane pane;
  pane.Load(dir / "f.txt");
  EXPECT_EQ(pane.Text(), GetParam().content);
  pane.Save(dir / "g.txt");
  EXPECT_EQ(test::ReadFile(dir / "g.txt"), GetParam().content);
}

// A lone LF or CR becomes CR LF and CR LF stays, so CR CR LF gives two breaks; a NUL ends the text
// there. A CP932 lead byte takes the next byte as its trail even when that is CR or LF: in
// "\x81\r\n" the CR is a trail, and the LF after it becomes CR LF.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadTest,
    ::testing::Values(LoadCase{"LfBecomesCrLf", "x\ny", "x\r\ny"},
                      LoadCase{"LoneCrBecomesCrLf", "x\ry\r", "x\r\ny\r\n"},
                      LoadCase{"CrLfStays", "x\r\ny\r\n", "x\r\ny\r\n"},
                      LoadCase{"CrCrLf", "x\r\r\ny", "x\r\n\r\ny"},
                      LoadCase{"CutAtNul", std::string("ab\ncd\0ef\ngh", 11), "ab\r\ncd"},
                      // The byte after a lead byte is never taken for a line break.
                      LoadCase{"TrailByteAfterLead", "\x83\x0a\x0a", "\x83\x0a\r\n"},
                      LoadCase{"LeadThenCrLf", "\x81\r\n", "\x81\r\r\n"},
                      LoadCase{"LeadAtEnd", "a\x81", "a\x81"},
                      LoadCase{"NulAfterCr", std::string("a\r\0b", 4), "a\r\n"}),
    [](const auto& test) { return std::string(test.param.name); });

// The error names the file as given, and the pane's text is untouched both when the file is
// missing and when the path is a folder.
TEST(TextPane, LoadMissingFileNamesItAndKeepsContent) {
  TextPane pane;
  pane.SetText("keep");
  try {
    pane.Load("no-such-file.txt");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Message(), Sj("ファイル no-such-file.txt は開けません"));
  }
  EXPECT_EQ(pane.Text(), "keep");
  ScratchDir dir;
  EXPECT_THROW(pane.Load(dir.Path()), Error);  // a folder is not a file
  EXPECT_EQ(pane.Text(), "keep");
}

// The file's "a\nb" normalises to the pane's current "a\r\nb", so the revision stays.
TEST(TextPane, LoadOfSameTextChangesNothing) {
  ScratchDir dir;
  test::WriteFile(dir / "f.txt", "a\nb");
  TextPane pane;
  pane.SetText("a\r\nb");
  const auto revision = pane.Revision();
  pane.Load(dir / "f.txt");
  EXPECT_EQ(pane.Revision(), revision);
}

TEST(TextPane, LoadBeyondCapacityRaisesAndKeepsContent) {
  ScratchDir dir;
  {
    std::ofstream out(dir / "big.txt", std::ios::binary);
    const std::string chunk(1 << 20, '\n');  // each LF grows to two bytes
    // kCapacity / 2^20 / 2 + 1 chunks of 2^20 LFs grow, with each LF doubled, to chunks × 2^21
    // bytes, more than kCapacity, while the file holds only half that.
    for (uint64_t i = 0; i < TextPane::kCapacity / chunk.size() / 2 + 1; ++i) out << chunk;
  }
  TextPane pane;
  pane.SetText("keep");
  try {
    pane.Load(dir / "big.txt");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Message(), Sj("文字列の大きさが メモ の制限を越えました"));
  }
  // The failed load leaves the old text in place.
  EXPECT_EQ(pane.Text(), "keep");
}

TEST(TextPane, SaveWritesExactBytesAndReplacesFile) {
  ScratchDir dir;
  test::WriteFile(dir / "out.txt", "old content that is longer");
  TextPane pane;
  pane.Add("x");
  pane.Add("y");
  pane.Save(dir / "out.txt");
  // The old, longer file is cut to the new text, with no tail of its bytes left.
  EXPECT_EQ(test::ReadFile(dir / "out.txt"), "x\r\ny\r\n");
}

// A folder that does not exist makes Save raise the create error, naming the path.
TEST(TextPane, SaveToMissingFolderRaisesCreateError) {
  TextPane pane;
  pane.Add("x");
  const Bytes name = "/nonexistent-folder/out.txt";
  try {
    pane.Save(name);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Message(), Sj("ファイル /nonexistent-folder/out.txt を作成できません"));
  }
}

TEST(TextPane, SaveToADeviceWritesThrough) {
  TextPane pane;
  pane.Add("x");
  // A device such as /dev/null is written through without raising.
  EXPECT_NO_THROW(pane.Save("/dev/null"));
}

TEST(TextPane, FontNameIsTheGothicFace) { EXPECT_EQ(TextPane().FontName(), Sj("ＭＳ ゴシック")); }

// The pane knows the file its content belongs to, and that file as it was
// when the pane last read or wrote it: a file written since has another
// stamp. Clearing forgets both; handing the content over takes them along.
TEST(TextPane, KnowsTheFileItBelongsTo) {
  ScratchDir dir;
  // Names in CP932 bytes, as FileName and StampOf take them.
  const Bytes a = Sj(dir / "a.txt"), b = Sj(dir / "b.txt");
  test::WriteFile(dir / "a.txt", "x");
  TextPane pane;
  pane.Load(a);
  EXPECT_EQ(pane.FileName(), a);
  EXPECT_EQ(pane.KnownStamp(), StampOf(a));
  pane.Add("y");
  EXPECT_EQ(pane.FileName(), a);
  test::WriteFile(dir / "a.txt", "changed");
  // Rewriting the file gives it a new stamp, while the pane still holds the one from its load.
  EXPECT_NE(pane.KnownStamp(), StampOf(a));
  // Saving records the file's new stamp.
  pane.Save(a);
  EXPECT_EQ(pane.KnownStamp(), StampOf(a));

  TextPane work;
  // MadeFor gives a file name but no stamp, as nothing has been read or written yet.
  work.MadeFor(b);
  EXPECT_EQ(work.FileName(), b);
  EXPECT_FALSE(work.KnownStamp());
  // The name goes with the content, leaving work without one.
  pane.TakeContent(work);
  EXPECT_EQ(pane.FileName(), b);
  EXPECT_TRUE(work.FileName().empty());
  // Clear forgets both the name and the stamp.
  pane.Clear();
  EXPECT_TRUE(pane.FileName().empty());
  EXPECT_FALSE(pane.KnownStamp());
}

}  // namespace
}  // namespace mozaikan
