// The numbers the programs share, each named once.
#pragma once

#include <limits>

namespace lp {

// Start of every search for the smallest reduced cost (the entering choice)
// and of the other minimum searches over values of the tableau: a value of
// 10^6 or more is never chosen by them.
inline constexpr double kSearchStart = 1000000.0;

// Start of every ratio test: any eligible row (or column, in the dual
// method) can be chosen, whatever the size of its ratio.
inline constexpr double kRatioStart = std::numeric_limits<double>::infinity();

// The zero tolerance EPS0 proposed at the keyboard, and taken when a data
// file has none or a wrong one, or a layout without parameter lines (the
// labelled layout, LP and MPS files).
inline constexpr double kEps0Default = 0.000001;

// The code page 437 byte of "≤", a constraint type besides "<".
inline constexpr int kCp437LessEqual = 243;
// The code page 437 byte of "≥", a constraint type besides ">".
inline constexpr int kCp437GreaterEqual = 242;

}  // namespace lp
