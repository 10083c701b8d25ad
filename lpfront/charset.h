// Character sets of the console and of the files the programs write.
//
// The system's texts are code page 437 characters.  Source code holds them as
// UTF-8; the output layer writes them as CP437 bytes by default, or as UTF-8
// when the locale or PL_CHARSET asks for it.  Input accepts both.
#pragma once

#include <cstddef>
#include <string_view>

namespace lp {

enum class Charset { Cp437, Utf8 };

// The output character set chosen by the environment: PL_CHARSET=utf-8 or
// cp437 decides; otherwise the first non-empty of LC_ALL, LC_CTYPE, LANG
// naming UTF-8 (or utf8, any case) selects UTF-8; otherwise CP437.
Charset charsetFromEnv();

// Code page 437 byte of a Unicode code point, or -1 when it has none.
int cp437FromUnicode(char32_t cp);

// Number of characters in a UTF-8 text (continuation bytes do not count).
int charCount(std::string_view utf8);

// Converts UTF-8 text to CP437 bytes into out (at least text.size() bytes);
// characters without a CP437 form become '?'.  Returns the bytes written.
size_t toCp437(std::string_view utf8, char* out);

// Reads the first character of input bytes that may be UTF-8 or CP437.
// Sets len to the bytes it takes (0 for empty input) and returns its CP437
// code (a valid UTF-8 sequence is mapped, any other byte is taken as CP437);
// returns -1 for a UTF-8 character that CP437 lacks, and ' ' for empty input.
int firstCp437(std::string_view bytes, int& len);

}  // namespace lp
