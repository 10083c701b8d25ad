// The prints of the revised method: its table with the inverse columns
// headed by plain numbers, the value list of the entering column, the
// listing of the reduced costs by column number, and the plain matrix print.
#include "revised/revised.h"

namespace lp {
namespace {

constexpr int kBlockMax = 20;  // values of a line, columns of a block

int digits(int j) { return j < 10 ? 1 : (j < 100 ? 2 : 3); }

}  // namespace

void printTable(Channel& IU, const RevisedTable& T, const RowIVec& IB, int m, int code,
                const ProblemLimits& lim) {
  printTableau(IU, T, IB, m, m, code, kRevisedStyle, lim);
}

void printTableRows(Channel& IU, const RevisedTable& T, const RowIVec& IB, int m,
                    const ProblemLimits& lim) {
  printRows(IU, T, IB, m, m, kRevisedStyle, lim);
}

void printValueList(Channel& IU, const Matrix& T, int col, int first, int last,
                    const ProblemLimits& lim) {
  int used = 1;
  int count = 0;
  for (int i = first; i <= last; ++i) {
    int ne = 0, nd = 0;
    ANCVAL(T(i, col), lim.NDMAX, ne, nd);
    const int w = ne + nd + 1;
    // A value too wide for any line goes alone on its line.
    if (count > 0 && (used + lim.NSEP + w > lim.LINW || count >= kBlockMax)) {
      IU.end();
      used = 1;
      count = 0;
    }
    if (count == 0) IU.put(" ");
    IU.put(fmtFixed(T(i, col), w, nd)).blanks(lim.NSEP);
    used += lim.NSEP + w;
    ++count;
  }
  if (count > 0) IU.end();
}

void printPricing(Channel& IU, const PricingLists& pr, const ProblemLimits& lim) {
  const int bound = lim.LINW - 10;
  int k0 = 0;
  while (k0 < pr.NL) {
    int pos = 1;
    IU.put(" ");
    int items = 0;
    for (int k = 1; k <= kBlockMax && k0 + k <= pr.NL; ++k) {
      const int j = pr.LLIST(k0 + k);
      const double v = pr.DLIST(k0 + k);
      const int nd = digits(j);
      int ne = 0, ndc = 0;
      ANCVAL(v, lim.NDMAX, ne, ndc);
      const int w = ne + ndc + 1;
      const int cnt = lim.NSEP + nd + w + 3;
      if (pos + cnt > bound && items > 0) break;  // an item too wide for any line goes alone
      pos += cnt;
      IU.put("cr").put(fmtInt(j, nd)).put(" =  ").put(fmtFixed(v, w, ndc)).blanks(lim.NSEP);
      ++items;
    }
    IU.end();
    k0 += items;
  }
}

void printPlainMatrix(Channel& IU, const Matrix& M, int rows, int cols, const ProblemLimits& lim) {
  if (rows < 1 || cols < 1) return;
  int wid[kBlockMax + 1];
  int ndec[kBlockMax + 1];
  bool several = false;
  int j0 = 0;
  while (j0 < cols) {
    int used = 1;
    int count = 0;
    for (int k = 1; k <= kBlockMax && j0 + k <= cols; ++k) {
      int ne = 0, nd = 0;
      ANCCOL(M, 1, rows, j0 + k, j0 + k, lim.NDMAX, ne, nd);
      const int w = lim.NSEP + ne + nd + 1;
      if (used + w > lim.LINW && count > 0) break;  // a column too wide for any line goes alone
      used += w;
      wid[k] = w;
      ndec[k] = nd;
      ++count;
    }
    if (j0 + count < cols) several = true;
    if (several) IU.put("columnas ").put(fmtInt(j0 + 1, 3)).put(" a ").put(fmtInt(j0 + count, 3)).end();
    for (int i = 1; i <= rows; ++i) {
      IU.put(" ");
      for (int k = 1; k <= count; ++k) IU.put(fmtFixed(M(i, j0 + k), wid[k], ndec[k]));
      IU.blanks(4);
      IU.end();
    }
    IU.empty();
    j0 += count;
  }
}

}  // namespace lp
