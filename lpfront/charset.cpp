/*
 * Maps text between UTF-8 and code page 437 through one table, and picks the output set from the
 * environment. Both converters decode a sequence first and then look its code point up; bytes that
 * do not decode are kept as they are, which is how raw CP437 input gets through. A character the
 * table lacks becomes '?' in converted text but -1 when a single character is read.
 */
#include "charset.h"

#include <cstdlib>

namespace lp {
namespace {

// The position is the mapping: entry i belongs to byte 0x80 + i, so the order must not change.
// Entry 114 is 0x2265, giving byte 242.
constexpr char16_t kHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
    0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
    0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1,
    0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
    0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534,
    0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393,
    0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
    0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0,
    0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

bool namesUtf8(const char* v) {
  // "UTF-8" or "utf8" in any case.
  for (const char* p = v; *p; ++p) {
    auto low = [](char ch) { return (ch >= 'A' && ch <= 'Z') ? char(ch - 'A' + 'a') : ch; };
    // The name may start anywhere, as in "es_ES.UTF-8". Each && stops at the terminating zero, so
    // a short tail is not read past its end.
    if (low(p[0]) == 'u' && low(p[1]) == 't' && low(p[2]) == 'f') {
      if (p[3] == '8') return true;
      if (p[3] == '-' && p[4] == '8') return true;
    }
  }
  return false;
}

// Decodes one UTF-8 sequence; returns its length (0 when not valid UTF-8).
int decodeUtf8(std::string_view s, char32_t& cp) {
  auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  if (s.empty()) return 0;
  unsigned char c0 = b(0);
  int len = 0;
  if (c0 < 0x80) {
    cp = c0;
    return 1;
  } else if ((c0 & 0xE0) == 0xC0 && c0 >= 0xC2) {
    len = 2;
    cp = c0 & 0x1F;
  } else if ((c0 & 0xF0) == 0xE0) {
    len = 3;
    cp = c0 & 0x0F;
  } else if ((c0 & 0xF8) == 0xF0 && c0 <= 0xF4) {
    len = 4;
    cp = c0 & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is refused before its missing bytes are indexed.
  if (s.size() < static_cast<size_t>(len)) return 0;
  for (int i = 1; i < len; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 89 A4 goes 0x02, 0x89, 0x2264.
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  // Refuses code points written in more bytes than they need, and those above 0x10FFFF.
  if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
  return len;
}

}  // namespace

Charset charsetFromEnv() {
  if (const char* pc = std::getenv("PL_CHARSET"); pc && *pc) {
    if (namesUtf8(pc)) return Charset::Utf8;
    return Charset::Cp437;
  }
  for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* v = std::getenv(var);
    // The first variable that is not empty settles it, even against UTF-8: LC_ALL=C hides a UTF-8
    // LANG.
    if (v && *v) return namesUtf8(v) ? Charset::Utf8 : Charset::Cp437;
  }
  return Charset::Cp437;
}

int cp437FromUnicode(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  for (int i = 0; i < 128; ++i)
    if (kHigh[i] == cp) return 0x80 + i;
  return -1;
}

int charCount(std::string_view utf8) {
  int n = 0;
  for (char ch : utf8)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
  return n;
}

size_t toCp437(std::string_view utf8, char* out) {
  size_t o = 0;
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = 0;
    int len = decodeUtf8(utf8.substr(i), cp);
    if (len == 0) {  // not UTF-8: pass the byte through
      out[o++] = utf8[i++];
      continue;
    }
    int b = cp437FromUnicode(cp);
    // One byte is written for at least one consumed, so out never needs more than the input's
    // size.
    out[o++] = b < 0 ? '?' : static_cast<char>(b);
    i += static_cast<size_t>(len);
  }
  return o;
}

int firstCp437(std::string_view bytes, int& len) {
  if (bytes.empty()) {
    len = 0;
    return ' ';
  }
  char32_t cp = 0;
  int l = decodeUtf8(bytes, cp);
  // ASCII and undecodable bytes both end here: a lone byte 243 returns 243.
  if (l <= 1) {
    len = 1;
    return static_cast<unsigned char>(bytes[0]);
  }
  len = l;
  return cp437FromUnicode(cp);
}

}  // namespace lp
