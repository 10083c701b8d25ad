// The printing of tables: the layouts of double columns and values, the
// column heads, and the plain matrix print.
#include "tableau/table.h"

#include "lpfront/fraction.h"

namespace lp {

std::string_view objLabel(int code) {
  switch (code) {
    case 0: return " c ";
    case 1: return "-Za";
    default: return "-z ";
  }
}

// Passing j as both ends of the column range measures that column alone over rows i1..i2. With
// NSEP = 2, ne = 3 and nd = 2 the width is 2 + 3 + 2 + 1 = 8, with 2 decimals.
CellLayout columnLayout(const Matrix& A, int i1, int i2, int j, const ProblemLimits& lim) {
  int ne = 0, nd = 0;
  ANCCOL(A, i1, i2, j, j, lim.NDMAX, ne, nd);
  return {lim.NSEP + ne + nd + 1, nd};
}

CellLayout valueLayout(double x, const ProblemLimits& lim) {
  int ne = 0, nd = 0;
  ANCVAL(x, lim.NDMAX, ne, nd);
  return {ne + nd + 1, nd};
}

template <class F>
  requires(!std::is_same_v<F, double>)
CellLayout columnLayout(const MatrixOf<F>& A, int i1, int i2, int j, const ProblemLimits& lim) {
  // An empty row range leaves this at 0, so the width is then NSEP alone.
  int longest = 0;
  for (int i = i1; i <= i2; ++i) {
    const int len = static_cast<int>(fractionText(A(i, j)).size());
    if (len > longest) longest = len;
  }
  return {lim.NSEP + longest, 0};
}

// The template body lives in this source file, so another element type needs its own instantiation
// here to link elsewhere.
template CellLayout columnLayout(const MatrixOf<Fraction>&, int, int, int, const ProblemLimits&);

CellLayout valueLayout(const Fraction& x, const ProblemLimits&) {
  return {static_cast<int>(fractionText(x).size()), 0};
}

std::string cellText(const Fraction& x, const CellLayout& c) {
  return fractionField(x, c.width, true);
}

Label3 columnHead(int j, int nc, bool plainHeads) {
  // The right-hand-side column nc + 1 is excluded first, so it gets its b head whatever plainHeads
  // says.
  if (j != nc + 1 && !plainHeads) return ETIQX(j);
  Label3 l;
  if (j == nc + 1) {
    l.s[0] = 'b';
    l.s[1] = ' ';
    l.s[2] = ' ';
  } else {
    const Field f = fmtInt(j, 1);
    // One digit is centred and two are right-aligned in the three places: 7 gives " 7 ", 42 gives
    // " 42".
    if (j < 10) {
      l.s[0] = ' ';
      l.s[1] = f.s[0];
      l.s[2] = ' ';
    } else if (j < 100) {
      l.s[0] = ' ';
      l.s[1] = f.s[0];
      l.s[2] = f.s[1];
    } else {
      l.s[0] = f.s[0];
      l.s[1] = f.s[1];
      l.s[2] = f.s[2];
    }
  }
  l.s[3] = '\0';
  return l;
}

void printPlainMatrix(Channel& IU, const Matrix& M, int rows, int cols, const ProblemLimits& lim) {
  if (rows < 1 || cols < 1) return;
  // Indexed from 1 within the block, hence the extra element.
  CellLayout cell[kMaxBlockCols + 1];
  bool several = false;
  int j0 = 0;
  while (j0 < cols) {
    int used = 0;
    // The callback also stores each layout it measures, and the rows below print with those same
    // layouts, so j0 must not move until the block is written.
    const int jLast = BLOQUE(
        j0 + 1, cols, 1, lim.LINW,
        [&](int j) {
          cell[j - j0] = columnLayout(M, 1, rows, j, lim);
          return cell[j - j0].width;
        },
        used);
    const int count = jLast - j0;
    // Once set it stays set, so the last block is headed too: 10 columns split after 6 print "1 a
    // 6" and "7 a 10", while a matrix that fits in one block gets no heading.
    if (jLast < cols) several = true;
    if (several) IU.put("columnas ").put(fmtInt(j0 + 1, 3)).put(" a ").put(fmtInt(jLast, 3)).end();
    for (int i = 1; i <= rows; ++i) {
      IU.put(" ");
      for (int k = 1; k <= count; ++k) IU.put(cellText(M(i, j0 + k), cell[k]));
      IU.blanks(4);
      IU.end();
    }
    IU.empty();
    j0 = jLast;
  }
}

}  // namespace lp
