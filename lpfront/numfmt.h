// Number layouts of the reports and of the data files.
//
// Every routine writes into a Field, a small fixed buffer; none allocates.
// A value wider than its field is written in full, never as asterisks.
#pragma once

#include <string_view>

namespace lp {

struct Field {
  char s[400];
  int len = 0;
  std::string_view view() const { return std::string_view(s, static_cast<size_t>(len)); }
};

// Integer right-aligned in w columns.
Field fmtInt(long long v, int w);

// Fixed point: d decimals (the point always written, "3." when d = 0),
// right-aligned in w columns.  Halves round away from zero on the exact
// binary value; a zero prints without a sign; the zero of the integer part is
// left out when the field has no room for it.
Field fmtFixed(double x, int w, int d);

// fmtFixed for a report field that follows other text on its line: a value
// that fills its field or is wider (so that no blank of its own would part it
// from what precedes) gets one blank in front, unless what precedes already
// ends with a blank (afterBlank).  A value with room to spare prints as
// fmtFixed.
Field fmtFixedApart(double x, int w, int d, bool afterBlank);

// Exponent form of mantissa 0.ddd (d digits), exponent letter and sign with
// two exponent digits ("0.100000E-05"), right-aligned in w columns; halves
// round away from zero as in fmtFixed.  An exponent that needs three digits
// is written as sign and three digits without the letter.
Field fmtExp(double x, int w, int d, char letter = 'E');

// Free-form double: 24 columns; fixed with 15 decimals for magnitudes in
// [1, 10^7), otherwise d.dddddddddddddddE+ddd; 16 significant digits.
Field fmtFreeReal(double x);

// Free-form integer: 11 columns.
Field fmtFreeInt(int v);

}  // namespace lp
