#include "base/cp932.h"

#include <gtest/gtest.h>

#include <random>

namespace mozaikan {
namespace {

TEST(Cp932, DecodesAndEncodesText) {
  const Bytes kanji = "\x8a\xbf\x8e\x9a";  // 漢字
  EXPECT_EQ(Cp932ToQString(kanji), QString::fromUtf8("漢字"));
  EXPECT_EQ(QStringToCp932(QString::fromUtf8("漢字")), kanji);
  EXPECT_EQ(Cp932FromUtf8("＊霞草画舎"), Bytes("\x81\x96\x89\xe0\x91\x90\x89\xe6\x8e\xc9"));
  EXPECT_EQ(Utf8FromCp932("\xb1\xdd"), "ｱﾝ");
  EXPECT_EQ(Utf8FromCp932("a\\~"), "a\\~");
}

TEST(Cp932, InvalidBytesRoundTripThroughReservedCodePoints) {
  const std::vector<Bytes> cases = {
      "\x81",      // lone lead byte at the end
      "\xbf\x8e",  // second byte of 漢, first byte of 字
      "a\x80\xa0\xfd\xfe\xff",
      "\x85\x40",  // unassigned pair
      std::string("\0x\0", 3),
  };
  for (const Bytes& bytes : cases) {
    const QString text = Cp932ToQString(bytes);
    EXPECT_EQ(QStringToCp932(text), bytes);
    EXPECT_EQ(Cp932FromUtf8(Utf8FromCp932(bytes)), bytes);
  }
  EXPECT_EQ(Cp932ToQString("\x81").at(0).unicode(), 0xDC81);
}

TEST(Cp932, EveryRandomByteStringRoundTrips) {
  std::mt19937 rng(42);
  for (int round = 0; round < 2000; ++round) {
    Bytes bytes(rng() % 40, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    const QString text = Cp932ToQString(bytes);
    // Unedited text keeps its bytes exactly.
    ASSERT_EQ(ReencodeEdited(bytes, text, text), bytes);
  }
}

TEST(Cp932, DuplicateMappingsKeepTheirBytesWhereUnedited) {
  const Bytes nec = "\x87\x90";  // ≒ in the NEC row; the canonical pair is 0x81E0
  const QString text = Cp932ToQString(nec);
  EXPECT_EQ(QStringToCp932(text), Bytes("\x81\xe0"));
  EXPECT_EQ(ReencodeEdited(nec, text, text), nec);
  // An edit elsewhere keeps the untouched character's own bytes.
  const Bytes old = "a" + nec + "b";
  const QString oldText = Cp932ToQString(old);
  EXPECT_EQ(ReencodeEdited(old, oldText, oldText + QString::fromUtf8("漢")), old + "\x8a\xbf");
  EXPECT_EQ(ReencodeEdited(old, oldText, QString::fromUtf8("x") + oldText.mid(1)), "x" + nec + "b");
}

TEST(Cp932, CharactersOutsideCp932BecomeQuestionMarks) {
  EXPECT_EQ(Cp932FromUtf8("a😀b"), "a?b");
  EXPECT_EQ(QStringToCp932(QString::fromUtf8("ü")), "?");
}

}  // namespace
}  // namespace mozaikan
