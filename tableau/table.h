// The printing of tables: the full tableau in column blocks with its cost
// rows, its constraint rows alone, and the plain matrix print without
// labels.  Column widths and decimals come from the values each call prints
// (for doubles the rules of lpfront/widths.h); a table wider than LINW is
// cut into blocks of at most 20 columns by the block rule BLOQUE.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "lpfront/lpfront.h"

namespace lp {

class Fraction;

// How a program prints its tables.  The programs differ only in these.
struct PrintStyle {
  int lineEndBlanks = 4;             // blanks ending header and row lines of a table
  bool takeBackLast = true;          // full tableau: the empty line after the last
                                     // block is taken back (not on the "CON" device)
  bool listingToLinw = false;        // variable listing: a line holds up to LINW
                                     // columns instead of LINW - 10
  bool plainHeads = false;           // columns 1..NC headed by their plain numbers
                                     // (" 1 ", " 12", "100"): the revised inverse
  std::string_view namedSep = "=";   // named-value line: text, separator, value
};

// The styles of the four programs.
inline constexpr PrintStyle kTableauStyle{};
inline constexpr PrintStyle kRevisedStyle{4, true, false, true, " = "};
inline constexpr PrintStyle kPenaltyStyle{2, false, true, false, "="};
inline constexpr PrintStyle kDualStyle{2, false, false, false, "="};

// Objective row labels by code: 0 " c " (costs, before the reduced costs are
// formed), 1 "-Za" (phase one), 2 "-z " (phase two, final table).
std::string_view objLabel(int code);

// The field of one table column or of one value: its width and decimals.
struct CellLayout {
  int width = 0;
  int decimals = 0;
};

// A table column of doubles, rows i1..i2 of column j: NENT and NDEC from
// ANCCOL, width NSEP + NENT + NDEC + 1.
CellLayout columnLayout(const Matrix& A, int i1, int i2, int j, const ProblemLimits& lim);
// One double (a listing item, a value list): NENT and NDEC from ANCVAL,
// width NENT + NDEC + 1.
CellLayout valueLayout(double x, const ProblemLimits& lim);
// A double in its field, fixed notation.
inline Field cellText(double x, const CellLayout& c) { return fmtFixed(x, c.width, c.decimals); }

// A table column of exact fractions, rows i1..i2 of column j: NSEP and the
// longest text of the column ("p/q", an integer without "/1"), no decimals.
// (A template, so that a table of doubles never looks at the fraction
// type; made for Fraction only.)
template <class F>
  requires(!std::is_same_v<F, double>)
CellLayout columnLayout(const MatrixOf<F>& A, int i1, int i2, int j, const ProblemLimits& lim);
// One fraction: as wide as its text.
CellLayout valueLayout(const Fraction& x, const ProblemLimits& lim);
// A fraction right-aligned in its field.
std::string cellText(const Fraction& x, const CellLayout& c);

// The 3-character head of column j of a table with nc structural columns:
// ETIQX(j), or with plainHeads the plain number; "b  " for the right-hand
// side nc+1.
Label3 columnHead(int j, int nc, bool plainHeads);

// The tableau in column blocks: rows 1..m labelled by the column of IB(i),
// then nCost cost rows labelled costLabels[0..nCost-1] (rows m+1, m+2),
// columns 1..nc and the right-hand side nc+1.  Widths come from the values
// of all printed rows.  Each block ends with an empty line; the last one is
// taken back (the next line written replaces it; the console keeps it) when
// lastTakenBack.
template <class T>
void printTableBlocks(Channel& IU, const MatrixOf<T>& A, const RowIVec& IB, int m, int nc,
                      int nCost, const std::string_view* costLabels, bool lastTakenBack,
                      const PrintStyle& st, const ProblemLimits& lim) {
  const int rows = m + nCost;
  CellLayout cell[kMaxBlockCols + 1];
  int j0 = 0;
  while (j0 < nc + 1) {
    int used = 0;
    const int jLast = BLOQUE(
        j0 + 1, nc + 1, 5, lim.LINW,
        [&](int j) {
          cell[j - j0] = columnLayout(A, 1, rows, j, lim);
          return cell[j - j0].width;
        },
        used);
    const int count = jLast - j0;
    // Header line.
    IU.blanks(6);
    for (int k = 1; k <= count; ++k) {
      const int lead = cell[k].width - cell[k].decimals - 3;
      if (lead > 0) IU.blanks(lead);
      IU.put(columnHead(j0 + k, nc, st.plainHeads).view());
      IU.blanks(cell[k].decimals);
    }
    IU.blanks(st.lineEndBlanks);
    IU.end();
    // One line per row.
    for (int i = 1; i <= rows; ++i) {
      IU.put(" ");
      if (i <= m)
        IU.put(ETIQX(IB(i)).view());
      else
        IU.put(costLabels[i - m - 1]);
      IU.put(":");
      for (int k = 1; k <= count; ++k) IU.put(cellText(A(i, j0 + k), cell[k]));
      IU.blanks(st.lineEndBlanks);
      IU.end();
    }
    j0 = jLast;
    if (j0 >= nc + 1 && lastTakenBack)
      IU.emptyTakenBack();
    else
      IU.empty();
  }
}

// The full tableau with one cost row labelled cost1 (row m+1) and, when
// cost2 is not empty, a second one labelled cost2 (row m+2).
template <class T>
void printTableau(Channel& IU, const MatrixOf<T>& A, const RowIVec& IB, int m, int NC,
                  std::string_view cost1, std::string_view cost2, const PrintStyle& st,
                  const ProblemLimits& lim) {
  const std::string_view labels[2] = {cost1, cost2};
  printTableBlocks(IU, A, IB, m, NC, cost2.empty() ? 1 : 2, labels, st.takeBackLast, st, lim);
}

// The same with the single objective row labelled by code (0, 1, 2).
template <class T>
void printTableau(Channel& IU, const MatrixOf<T>& A, const RowIVec& IB, int m, int NC, int code,
                  const PrintStyle& st, const ProblemLimits& lim) {
  printTableau(IU, A, IB, m, NC, objLabel(code), std::string_view(), st, lim);
}

// Constraint rows only (rows 1..m, widths over rows 1..m); the empty line
// after the last block always stays.
template <class T>
void printRows(Channel& IU, const MatrixOf<T>& A, const RowIVec& IB, int m, int NC,
               const PrintStyle& st, const ProblemLimits& lim) {
  printTableBlocks<T>(IU, A, IB, m, NC, 0, nullptr, false, st, lim);
}

// Plain matrix print of M(1..rows, 1..cols) in blocks, no labels (a line
// starts with one blank); headed "columnas  j1 a  j2" when it takes more
// than one block; each block ends with an empty line.
void printPlainMatrix(Channel& IU, const Matrix& M, int rows, int cols, const ProblemLimits& lim);

}  // namespace lp
