#include "base/cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "base/cp932_qstring.h"
#include "base/error.h"
#include "base/utf8.h"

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

// The one UTF-8 decoder that the command line's text and a terminal's art
// are read with: each sequence whole, or nothing.
TEST(Utf8, DecodesOnlyWellFormedSequences) {
  struct Case {
    const char* what;
    std::string bytes;
    size_t length;  // 0: not one sequence
    char32_t code;
  };
  const Case cases[] = {
      {"ASCII", "a", 1, U'a'},
      {"two bytes", "\xC3\xA9", 2, U'\u00E9'},
      {"three bytes", "\xE6\xBC\xA2", 3, U'\u6F22'},
      {"four bytes", "\xF0\x9F\x98\x80", 4, U'\U0001F600'},
      {"the last point", "\xF4\x8F\xBF\xBF", 4, U'\U0010FFFF'},
      {"a stray continuation byte", "\x80", 0, 0},
      {"overlong two bytes", "\xC1\xBF", 0, 0},
      {"overlong three bytes", "\xE0\x9F\xBF", 0, 0},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", 0, 0},
      {"a surrogate", "\xED\xA0\x80", 0, 0},
      {"past U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
      {"no lead byte F5 and above", "\xF5\x80\x80\x80", 0, 0},
      {"a continuation missing", "\xE6\xBCx", 0, 0},
      {"cut short by the end", "\xE6\xBC", 0, 0},
  };
  for (const Case& c : cases) {
    char32_t code = 0;
    EXPECT_EQ(DecodeUtf8At(c.bytes, 0, code), c.length) << c.what;
    if (c.length > 0) {
      EXPECT_EQ(code, c.code) << c.what;
      std::string back;
      AppendUtf8(back, code);
      EXPECT_EQ(back, c.bytes) << c.what;
    }
  }
}

// Names from the system: each turns back into exactly the system's name;
// one CP932 holds is the plain CP932 text of it, the others keep an escape
// that no rule on names mistakes for a separator or an extension.
TEST(Cp932, NamesAsTheSystemHasThem) {
  struct Case {
    std::string os;
    Bytes name;  // the program's name, when CP932 holds it
  };
  const Case cases[] = {
      {"sunset.jpg", "sunset.jpg"},
      {"漢字/ｱﾝ.bmp", Cp932FromUtf8("漢字/ｱﾝ.bmp")},
      {"café.jpg", ""},
      {"ü/x.bmp", ""},
      {"〜😀.txt", ""},  // a wave dash CP932 has not, a character beyond 16 bits
      {"a\xff\xfd\x81"
       "A.jpg",
       ""},  // bytes that are not UTF-8, 0xFD among them
      {"x\xfd"
       "000041.jpg",
       ""},  // the escape's own byte followed by hex digits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.os);
    const Bytes name = Cp932NameFromUtf8(c.os);
    EXPECT_EQ(Utf8FromCp932Name(name), c.os);
    EXPECT_TRUE(c.name.empty() || name == c.name);
    EXPECT_EQ(std::count(name.begin(), name.end(), '.'), std::count(c.os.begin(), c.os.end(), '.'));
    EXPECT_EQ(std::count(name.begin(), name.end(), '/'), std::count(c.os.begin(), c.os.end(), '/'));
    EXPECT_EQ(FormatMessage("ファイル %s は開けません", name).find('\\'), std::string::npos);
  }
  // A message naming such a file shows the name as the system has it.
  EXPECT_EQ(Error(FormatMessage("ファイル %s は開けません", Cp932NameFromUtf8("café.jpg"))).Utf8(),
            "ファイル café.jpg は開けません");
}

TEST(Cp932, WhatTextHoldsAndReadsAs) {
  EXPECT_TRUE(HoldsInCp932("漢字ｱ a"));
  EXPECT_FALSE(HoldsInCp932("é"));
  EXPECT_FALSE(HoldsInCp932("a\xff"));
  EXPECT_TRUE(IsUtf8("██ é"));
  EXPECT_FALSE(IsUtf8(Cp932FromUtf8("■")));
  EXPECT_TRUE(IsCp932(Cp932FromUtf8("■□ a\r\n")));
  EXPECT_FALSE(IsCp932("\x81"));
  EXPECT_FALSE(IsCp932("a\x80"));
}

}  // namespace
}  // namespace mozaikan
