/*
 * Maps CP932 bytes to Unicode and back through three lookup tables. The tables are built once, on
 * first use, by asking the system's iconv about every single byte and every lead/trail pair.
 * Decode walks the bytes and prefers a mapped pair at each lead byte. Otherwise it falls back to
 * the single-byte table or to the escape code point U+DC00 plus the byte, which AppendEncoded
 * turns back into that byte. The public converters are short loops over Decode, DecodeUtf8 and
 * AppendEncoded. File names get a second escape: byte 0xFD followed by six hex digits.
 */
#include "base/cp932.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <memory>
#include <vector>

#include "base/utf8.h"

namespace mozaikan {
namespace {

// Zero means no character in the tables. NUL really maps to U+0000, so the b == 0 checks further
// down treat it apart.
constexpr char16_t kUnmapped = 0;

// Decoding and encoding tables, built once from the system's converter.
class Tables {
 public:
  static const Tables& Get() {
    // A function-local static, so the tables are built on the first call only, and C++ initialises
    // it once even across threads.
    static const Tables tables;
    return tables;
  }

  // Character of a single byte, or kUnmapped.
  char16_t Single(unsigned char b) const { return single_[b]; }
  // Character of a pair, or kUnmapped.
  char16_t Pair(unsigned char lead, unsigned char trail) const {
    return pair_[static_cast<size_t>(lead) * 256 + trail];
  }
  // CP932 bytes of a character: 0 when it has none; values above 0xFF are pairs.
  uint16_t Encode(char16_t c) const { return encode_[c]; }

 private:
  // pair_ is indexed by lead * 256 + trail, and encode_ by the UTF-16 code unit.
  Tables() : single_{}, pair_(256 * 256, kUnmapped), encode_(65536, 0) {
    iconv_t cd = iconv_open("UTF-16LE", "CP932");
    // When neither name opens, cd stays -1, every conversion returns kUnmapped, and only bytes
    // below 0x80 decode to characters.
    if (cd == reinterpret_cast<iconv_t>(-1)) cd = iconv_open("UTF-16LE", "WINDOWS-31J");
    for (int b = 0; b < 0x80; ++b) single_[b] = static_cast<char16_t>(b);
    for (int b = 0x80; b < 0x100; ++b) {
      // A lead byte keeps kUnmapped as a single byte, so a lead byte standing alone decodes as an
      // escape.
      if (IsLeadByte(static_cast<unsigned char>(b))) continue;
      const char in[1] = {static_cast<char>(b)};
      single_[b] = Convert(cd, in, 1);
    }
    for (int lead = 0x81; lead < 0x100; ++lead) {
      if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
      // Only trail bytes 0x40 to 0xFC other than 0x7F are asked about; every other pair stays
      // unmapped.
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        if (trail == 0x7F) continue;
        const char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        pair_[lead * 256 + trail] = Convert(cd, in, 2);
      }
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    BuildEncoder();
  }

  static char16_t Convert(iconv_t cd, const char* in, size_t n) {
    if (cd == reinterpret_cast<iconv_t>(-1)) return kUnmapped;
    // Resets the converter's shift state, so each byte sequence is converted on its own.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char out[8];
    char* inp = const_cast<char*>(in);
    char* outp = out;
    size_t inLeft = n, outLeft = sizeof out;
    // A result is accepted only when all input was consumed into exactly one UTF-16 unit; failures
    // and surrogate pairs give kUnmapped.
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<size_t>(-1) || inLeft != 0 ||
        sizeof out - outLeft != 2)
      return kUnmapped;
    const char16_t c = static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                             (static_cast<unsigned char>(out[1]) << 8));
    // A result inside the escape range would be taken for a raw byte on encoding, so it is treated
    // as unmapped.
    return IsEscape(c) ? kUnmapped : c;
  }

  // Each character takes the bytes the system's encoder gives it, so of two
  // pairs with one character the canonical one is chosen.
  void BuildEncoder() {
    iconv_t cd = iconv_open("CP932", "UTF-16LE");
    if (cd == reinterpret_cast<iconv_t>(-1)) cd = iconv_open("WINDOWS-31J", "UTF-16LE");
    for (int b = 0; b < 0x100; ++b)
      if (single_[b] != kUnmapped || b == 0) encode_[single_[b]] = static_cast<uint16_t>(b);
    for (int code = 0; code < 65536; ++code) {
      const char16_t c = pair_[code];
      // Only the first pair met for a character asks the encoder. Its answer is the canonical
      // pair, and later duplicates are skipped.
      if (c == kUnmapped || encode_[c] != 0) continue;
      // The pair's own code is the fallback when no encoder opened or the encoder does not give
      // two bytes.
      encode_[c] = EncodeWith(cd, c, static_cast<uint16_t>(code));
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  }

  static uint16_t EncodeWith(iconv_t cd, char16_t c, uint16_t fallback) {
    if (cd == reinterpret_cast<iconv_t>(-1)) return fallback;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    char out[4];
    char* inp = in;
    char* outp = out;
    size_t inLeft = 2, outLeft = sizeof out;
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<size_t>(-1) ||
        sizeof out - outLeft != 2)
      return fallback;
    // The lead byte goes in the high half. Lead bytes are at least 0x81, so AppendEncoded's code >
    // 0xFF test tells pairs from single bytes.
    return static_cast<uint16_t>((static_cast<unsigned char>(out[0]) << 8) |
                                 static_cast<unsigned char>(out[1]));
  }

  std::array<char16_t, 256> single_;
  std::vector<char16_t> pair_;
  std::vector<uint16_t> encode_;
};

// Calls onChar(char16_t, byteOffset, byteLength) for each character of a byte string.
template <typename Emit>
void Decode(std::string_view bytes, Emit onChar) {
  const Tables& t = Tables::Get();
  const size_t n = bytes.size();
  for (size_t i = 0; i < n;) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    // A lead byte that is the last byte has no trail, so it goes through the single-byte table and
    // becomes an escape.
    if (IsLeadByte(b) && i + 1 < n) {
      const char16_t c = t.Pair(b, static_cast<unsigned char>(bytes[i + 1]));
      // For an unmapped pair only the lead is consumed: with 0x81 followed by a space, the lead
      // gives U+DC81 and the space is then decoded as a space.
      if (c != kUnmapped) {
        onChar(c, i, 2);
        i += 2;
        continue;
      }
    }
    const char16_t c = t.Single(b);
    // NUL is passed on as U+0000 rather than as an escape.
    onChar(c != kUnmapped || b == 0 ? c : EscapeFor(b), i, 1);
    ++i;
  }
}

// CP932 bytes of a character: 0 when it has none (U+0000 is the byte 0).
uint16_t CodeOf(char32_t c) {
  // Code points above U+FFFF and escapes have no CP932 bytes.
  return c < 0x10000 && !IsEscape(c) ? Tables::Get().Encode(static_cast<char16_t>(c)) : 0;
}

void AppendEncoded(Bytes& out, char32_t c) {
  if (IsEscape(c)) {
    // Subtracting recovers the byte: U+DC81 gives 0x81.
    out.push_back(static_cast<char>(c - 0xDC00));
    return;
  }
  const uint16_t code = CodeOf(c);
  // Code 0 with a nonzero character means CP932 has no bytes for it.
  if (code == 0 && c != 0) {
    out.push_back('?');
  } else if (code > 0xFF) {
    out.push_back(static_cast<char>(code >> 8));
    out.push_back(static_cast<char>(code & 0xFF));
  } else {
    out.push_back(static_cast<char>(code));
  }
}

// The byte an escape stands for, or the character in UTF-8.
void AppendUtf8OrByte(std::string& out, char32_t c) {
  if (IsEscape(c))
    out.push_back(static_cast<char>(c - 0xDC00));
  else
    AppendUtf8(out, c);
}

// Decodes UTF-8; a byte that does not start a well-formed sequence becomes
// its reserved code point.
std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    char32_t c = 0;
    // A length of 0 marks a byte that starts no well-formed sequence; it is kept as its escape and
    // decoding goes on at the next byte.
    const size_t length = DecodeUtf8At(s, i, c);
    if (length > 0) {
      out.push_back(c);
      i += length;
    } else {
      out.push_back(EscapeFor(static_cast<unsigned char>(s[i])));
      ++i;
    }
  }
  return out;
}

}  // namespace

std::u16string Utf16FromCp932(std::string_view bytes) {
  std::u16string out;
  // Each byte gives at most one UTF-16 unit, so the byte count is enough.
  out.reserve(bytes.size());
  Decode(bytes, [&](char16_t c, size_t, size_t) { out.push_back(c); });
  return out;
}

Bytes Cp932FromUtf16(std::u16string_view text) {
  Bytes out;
  out.reserve(text.size() * 2);
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    const char16_t c = text[i];
    // A surrogate pair becomes a single '?'. A lone surrogate goes to AppendEncoded: in the escape
    // range it gives its raw byte, otherwise '?'.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      out.push_back('?');  // outside the Basic Multilingual Plane: no CP932 character
      ++i;
    } else {
      AppendEncoded(out, c);
    }
  }
  return out;
}

std::vector<size_t> Cp932CharacterStarts(std::string_view bytes) {
  std::vector<size_t> starts;
  starts.reserve(bytes.size());
  // Gives one offset per character, so the count equals the UTF-16 length from Utf16FromCp932,
  // which ReencodeEdited relies on.
  Decode(bytes, [&](char16_t, size_t at, size_t) { starts.push_back(at); });
  return starts;
}

Bytes Cp932FromUtf8(std::string_view utf8) {
  Bytes out;
  out.reserve(utf8.size());
  for (char32_t c : DecodeUtf8(utf8)) AppendEncoded(out, c);
  return out;
}

std::string Utf8FromCp932(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 3 / 2);
  Decode(bytes, [&](char16_t c, size_t, size_t) { AppendUtf8OrByte(out, c); });
  return out;
}

namespace {

constexpr char kNameEscape = '\xFD';
constexpr size_t kEscapeDigits = 6;

void AppendNameEscape(Bytes& out, char32_t c) {
  static const char digits[] = "0123456789ABCDEF";
  out.push_back(kNameEscape);
  // Shifts 20, 16, ... 0 give six digits, most significant first: U+00E9 becomes 0xFD then
  // "0000E9".
  for (int shift = 4 * (kEscapeDigits - 1); shift >= 0; shift -= 4)
    out.push_back(digits[(c >> shift) & 0xF]);
}

// The character of an escape at the start of text, or 0 when it is none.
char32_t NameEscapeAt(std::string_view text) {
  if (text.size() < 1 + kEscapeDigits || text[0] != kNameEscape) return 0;
  char32_t c = 0;
  for (size_t i = 1; i <= kEscapeDigits; ++i) {
    const char d = text[i];
    if (d >= '0' && d <= '9')
      c = c * 16 + static_cast<char32_t>(d - '0');
    else if (d >= 'A' && d <= 'F')
      c = c * 16 + static_cast<char32_t>(d - 'A' + 10);
    else
      return 0;
  }
  // Digits outside the code point range, ASCII and non-escape surrogates do not make an escape, so
  // such a 0xFD stays a plain byte.
  const bool character = c >= 0x80 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
  return character || IsEscape(c) ? c : 0;
}

}  // namespace

Bytes Cp932NameFromUtf8(std::string_view utf8) {
  Bytes out;
  out.reserve(utf8.size());
  for (const char32_t c : DecodeUtf8(utf8)) {
    // Escape code points have no CP932 code either, so a byte that is not UTF-8 is written as 0xFD
    // plus the six digits of its escape.
    if (c != 0 && CodeOf(c) == 0)
      AppendNameEscape(out, c);
    else
      AppendEncoded(out, c);
  }
  return out;
}

std::string Utf8FromCp932Name(std::string_view bytes) {
  std::string out;
  for (size_t start = 0;;) {
    const size_t at = bytes.find(kNameEscape, start);
    const char32_t c = at == std::string_view::npos ? 0 : NameEscapeAt(bytes.substr(at));
    // With no valid escape, the plain part includes the 0xFD itself, which Utf8FromCp932 decodes
    // as a raw byte; scanning then resumes after it.
    const size_t plainEnd = at == std::string_view::npos ? bytes.size() : at + (c == 0);
    // 0xFD is never part of a pair, so the text splits there cleanly.
    out += Utf8FromCp932(bytes.substr(start, plainEnd - start));
    if (at == std::string_view::npos) return out;
    if (c == 0) {
      start = plainEnd;
    } else {
      AppendUtf8OrByte(out, c);
      // Skips the 0xFD and its six digits.
      start = at + 1 + kEscapeDigits;
    }
  }
}

bool HoldsInCp932(std::string_view utf8) {
  for (const char32_t c : DecodeUtf8(utf8))
    if (c != 0 && CodeOf(c) == 0) return false;
  return true;
}

bool IsUtf8(std::string_view bytes) {
  for (const char32_t c : DecodeUtf8(bytes))
    if (IsEscape(c)) return false;
  return true;
}

bool IsCp932(std::string_view bytes) {
  bool text = true;
  // The result turns false at the first escape; NUL counts as text.
  Decode(bytes, [&](char16_t c, size_t, size_t) { text = text && !IsEscape(c); });
  return text;
}

}  // namespace mozaikan
