// The limits file of a program: an integer in columns 21-40 of each line
// (LINW, NSEP, NDMAX, IUNIT; the dual program reads the first three).
#pragma once

#include <string_view>

#include "input.h"
#include "model.h"

namespace lp {

// Reads the limits file at path into lim; lines is 4 or 3.  A missing file
// changes nothing; the first read that fails ends the reading.  LINW, NSEP
// and NDMAX are kept within -kLayoutMax..kLayoutMax (a value beyond becomes
// the nearest bound); nothing else is checked.
void readLimits(const char* path, ProblemLimits& lim, int lines);
inline constexpr int kLayoutMax = 999;
// The same from an open source (not closed here).
void readLimits(LineInput& in, ProblemLimits& lim, int lines);

// The bytes of the characters in columns first..last (from 1) of a line;
// shorter, or empty, when the line ends before.  A column is one character:
// a UTF-8 sequence or a single code page 437 byte.
std::string_view columns(std::string_view line, int first, int last);

// An integer field in columns first..last: blanks inside are ignored, the
// rest must be an optional sign and digits within 32 bits.  False when the
// field is all blanks, the line is too short to reach it, or it holds
// anything else.
bool intField(std::string_view line, int first, int last, int& v);

}  // namespace lp
