// The numbers the programs share, each named once.
#pragma once

namespace lp {

// Start of every search for the smallest reduced cost (the entering choice)
// and of the other minimum searches over values of the tableau: a value of
// 10^6 or more is never chosen by them.
inline constexpr double kSearchStart = 1000000.0;

// Constraint rows the arrays hold.
inline constexpr int kMaxRows = 20;

// Row dimension of the tableau of the tableau, revised and dual programs:
// up to 20 constraint rows and the objective row.
inline constexpr int kLdt = 21;
// Row dimension of the penalty program's tableau: one more, for the
// artificial cost row.
inline constexpr int kPenaltyLdt = 22;

// Largest row dimension any program uses, and the number of columns of
// every table (60 columns of the standard form and the right-hand side).
inline constexpr int kMaxLdt = kPenaltyLdt;
inline constexpr int kCols = 61;

// Widest line of the penalty and dual programs' tables (LINW): the other
// programs take 75 (ProblemLimits).
inline constexpr int kWideLinw = 79;

// The zero tolerance EPS0 proposed at the keyboard, and taken when a data
// file has none or a wrong one, or a layout without parameter lines (the
// labelled layout, LP and MPS files).
inline constexpr double kEps0Default = 0.000001;

// The code page 437 byte of "≤", a constraint type besides "<".
inline constexpr int kCp437LessEqual = 243;
// The code page 437 byte of "≥", a constraint type besides ">".
inline constexpr int kCp437GreaterEqual = 242;

}  // namespace lp
