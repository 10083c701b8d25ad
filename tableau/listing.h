// The printing of values in lines: the variable listing ("X1 =  2.   X2 =
// ..."), the value list without labels, the named-value line, the lines of
// an iteration and the counts of the standard form's columns.  Lines are cut
// by the block rule BLOQUE.
#pragma once

#include <string_view>

#include "lpfront/lpfront.h"
#include "tableau/phase.h"
#include "tableau/table.h"

namespace lp {

// Variable listing: count items "<label><index> =  value", several to a
// line; item(k, index, value) gives item k (1..count).  An item takes NSEP +
// digits(index) + W + 3 columns (W the width of its value), and a line holds
// items while they fit LINW - 10 columns (LINW with st.listingToLinw).
template <class T, class Item>
void printItems(Channel& IU, std::string_view label, int count, Item&& item, const PrintStyle& st,
                const ProblemLimits& lim) {
  const int bound = st.listingToLinw ? lim.LINW : lim.LINW - 10;
  int k0 = 0;
  while (k0 < count) {
    int used = 0;
    const int kLast = BLOQUE(
        k0 + 1, count, 1, bound,
        [&](int k) {
          int index = 0;
          T v{};
          item(k, index, v);
          return lim.NSEP + NDIGIT(index) + valueLayout(v, lim).width + 3;
        },
        used);
    IU.put(" ");
    for (int k = k0 + 1; k <= kLast; ++k) {
      int index = 0;
      T v{};
      item(k, index, v);
      IU.put(label).put(fmtInt(index, NDIGIT(index))).put(" =  ");
      IU.put(cellText(v, valueLayout(v, lim))).blanks(lim.NSEP);
    }
    IU.end();
    k0 = kLast;
  }
}

// Variable listing of V(first..last), each item labelled L and its column
// number ('X' phase-one values, 'd' extreme direction, 'x' other optimum).
template <class T>
void printListing(Channel& IU, char L, const ColumnsOf<T>& V, int first, int last,
                  const PrintStyle& st, const ProblemLimits& lim) {
  const char label[2] = {L, '\0'};
  printItems<T>(
      IU, label, last - first + 1,
      [&](int k, int& index, T& v) {
        index = first + k - 1;
        v = V(index);
      },
      st, lim);
}

// Value list of T(first..last, col): unlabelled values, several to a line
// (a value takes NSEP + W columns, a line holds values while they fit LINW).
template <class T>
void printValueList(Channel& IU, const MatrixOf<T>& A, int col, int first, int last,
                    const ProblemLimits& lim) {
  int i0 = first - 1;
  while (i0 < last) {
    int used = 0;
    const int iLast = BLOQUE(
        i0 + 1, last, 1, lim.LINW,
        [&](int i) { return lim.NSEP + valueLayout(A(i, col), lim).width; }, used);
    IU.put(" ");
    for (int i = i0 + 1; i <= iLast; ++i)
      IU.put(cellText(A(i, col), valueLayout(A(i, col), lim))).blanks(lim.NSEP);
    IU.end();
    i0 = iLast;
  }
}

// Named-value line: one blank, the 10-character text, st.namedSep, then v in
// 16 columns with 8 decimals when 0.000001 <= |v| <= 1000000 (tested in
// single precision), otherwise D12.6 ("0.000000D+00" for 0).
void printNamed(Channel& IU, std::string_view text10, double v,
                const PrintStyle& st = kTableauStyle);

// The same for an exact fraction: the fraction right-aligned in the 16
// columns, or in full after one blank when it does not fit.
void printNamed(Channel& IU, std::string_view text10, const Fraction& v,
                const PrintStyle& st = kTableauStyle);

// A value in a fixed field of a report line: a double in fixed notation, w
// columns with d decimals (fmtFixed; fixedApart: fmtFixedApart, one blank
// in front of a value that fills its field unless what precedes ends with
// a blank, afterBlank); a fraction right-aligned in the same w columns, or
// in full when it does not fit, after one blank unless afterBlank.
inline Field fixedField(double x, int w, int d, bool /*afterBlank*/) { return fmtFixed(x, w, d); }
inline Field fixedApart(double x, int w, int d, bool afterBlank) {
  return fmtFixedApart(x, w, d, afterBlank);
}
std::string fixedField(const Fraction& x, int w, int d, bool afterBlank);
std::string fixedApart(const Fraction& x, int w, int d, bool afterBlank);

// A value as a free-form number: a double in the free-form real layout, a
// fraction right-aligned in the same 24 columns.
inline void freeValue(FreeForm& f, double v) { f.r(v); }
void freeValue(FreeForm& f, const Fraction& v);

// Iteration lines (plain, no blank line in front; callers add it):
// " Tabla " and k in 4 columns;
void printTablaNo(Channel& IU, int k);
// " variable que entra       :  " and the name of column je;
void printEntering(Channel& IU, int je);
// " V.  que sale :  ", the label "X(B(r))  :  " and the name of column jl.
void printLeaving(Channel& IU, int r, int jl);

// The lines of the clean-up at the end of phase one (the tableau's rows
// printed in the style st): an artificial variable of row i (column jart)
// pivoted out for column jp; row i deleted as redundant, the last row mOld
// moved into its place when i < mOld.
template <class Num>
void printCleanupPivot(Channel& IU, const Scene<Num>& s, int i, int jart, int jp,
                       const PrintStyle& st, const ProblemLimits& lim);
template <class Num>
void printRedundantRow(Channel& IU, const Scene<Num>& s, int i, int mOld, const PrintStyle& st,
                       const ProblemLimits& lim);

// The two iteration-limit lines, free-form (plainLines: as plain lines),
// on the screen and then into IU.
void warnIterationLimit(Channel& IU, bool plainLines = false);

// The variable counts lines of the standard form: original, slack/surplus
// and artificial columns (a blank line first).
void printCounts(Channel& IU, int n, int NS, int NT);
// Only the lines of the original and the slack/surplus columns.
void printOriginalAndSlackCounts(Channel& IU, int n, int NS);

}  // namespace lp
