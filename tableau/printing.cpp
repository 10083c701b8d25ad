// Printing of tableaux, constraint rows, variable listings and named values.
// Column widths are worked out from the values of each call; tables wider
// than LINW are cut into blocks of at most 20 columns.
#include <cmath>

#include "tableau/tableau.h"

namespace lp {
namespace {

constexpr int kBlockMax = 20;  // columns of a block, items of a listing line

// The 3-character head of column j of a table with nc structural columns.
Label3 columnHead(int j, int nc, const PrintStyle& st) {
  Label3 l;
  if (j == nc + 1) {
    l.s[0] = 'b';
    l.s[1] = ' ';
    l.s[2] = ' ';
  } else if (st.plainHeads) {
    Field f = fmtInt(j, 1);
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
  } else {
    return ETIQX(j);
  }
  l.s[3] = '\0';
  return l;
}

// IMPTAB: prints rows 1..m (labelled by their basic variables) and nCost
// cost rows with the labels given, columns 1..nc+1, block by block.
// lastTakenBack: the empty line after the last block is taken back (the
// channel keeps it on the console).
void IMPTAB(Channel& IU, const Matrix& T, const RowIVec& IB, int m, int nc, int nCost,
            const std::string_view* costLabels, bool lastTakenBack, const PrintStyle& st,
            const ProblemLimits& lim) {
  const int rows = m + nCost;
  int ndec[kBlockMax + 1];
  int wid[kBlockMax + 1];
  int j0 = 0;
  while (j0 < nc + 1) {
    // Choose the columns of the block.
    int used = 5;
    int count = 0;
    for (int k = 1; k <= kBlockMax && j0 + k <= nc + 1; ++k) {
      int j = j0 + k;
      int ne = 0, nd = 0;
      ANCCOL(T, 1, rows, j, j, lim.NDMAX, ne, nd);
      int w = lim.NSEP + ne + nd + 1;
      if (used + w > lim.LINW && count > 0) break;  // a column too wide for any line goes alone
      used += w;
      ndec[k] = nd;
      wid[k] = w;
      ++count;
      if (used > lim.LINW) break;
    }
    // Header line.
    IU.blanks(6);
    for (int k = 1; k <= count; ++k) {
      int lead = wid[k] - ndec[k] - 3;
      if (lead > 0) IU.blanks(lead);
      IU.put(columnHead(j0 + k, nc, st).view());
      IU.blanks(ndec[k]);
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
      for (int k = 1; k <= count; ++k) IU.put(fmtFixed(T(i, j0 + k), wid[k], ndec[k]));
      IU.blanks(st.lineEndBlanks);
      IU.end();
    }
    j0 += count;
    if (j0 >= nc + 1 && lastTakenBack)
      IU.emptyTakenBack();
    else
      IU.empty();
  }
}

int digits(int j) { return j < 10 ? 1 : (j < 100 ? 2 : 3); }

}  // namespace

std::string_view objLabel(int code) {
  switch (code) {
    case 0: return " c ";
    case 1: return "-Za";
    default: return "-z ";
  }
}

void printTableau(Channel& IU, const Matrix& T, const RowIVec& IB, int m, int NC,
                  std::string_view cost1, std::string_view cost2, const PrintStyle& st,
                  const ProblemLimits& lim) {
  std::string_view labels[2] = {cost1, cost2};
  IMPTAB(IU, T, IB, m, NC, cost2.empty() ? 1 : 2, labels, st.takeBackLast, st, lim);
}

void printTableau(Channel& IU, const Matrix& T, const RowIVec& IB, int m, int NC, int code,
                  const PrintStyle& st, const ProblemLimits& lim) {
  printTableau(IU, T, IB, m, NC, objLabel(code), std::string_view(), st, lim);
}

void printRows(Channel& IU, const Matrix& T, const RowIVec& IB, int m, int NC,
               const PrintStyle& st, const ProblemLimits& lim) {
  IMPTAB(IU, T, IB, m, NC, 0, nullptr, false, st, lim);
}

void printListing(Channel& IU, char L, const RVec& V, int first, int last, const PrintStyle& st,
                  const ProblemLimits& lim) {
  const int bound = st.listingToLinw ? lim.LINW : lim.LINW - 10;
  const char label[2] = {L, '\0'};
  int k0 = first - 1;
  while (k0 < last) {
    int pos = 1;
    IU.put(" ");
    int items = 0;
    for (int k = 1; k <= kBlockMax && k0 + k <= last; ++k) {
      int j = k0 + k;
      int nd = digits(j);
      int ne = 0, ndc = 0;
      ANCVAL(V(j), lim.NDMAX, ne, ndc);
      int w = ne + ndc + 1;
      int cnt = lim.NSEP + nd + w + 3;
      if (pos + cnt > bound && items > 0) break;  // an item too wide for any line goes alone
      pos += cnt;
      IU.put(label).put(fmtInt(j, nd)).put(" =  ").put(fmtFixed(V(j), w, ndc)).blanks(lim.NSEP);
      ++items;
    }
    IU.end();
    k0 += items;
  }
}

void printNamed(Channel& IU, std::string_view text10, double v, const PrintStyle& st) {
  IU.put(" ").put(text10).put(st.namedSep);
  float a = static_cast<float>(std::fabs(v));
  if (a >= 0.000001f && a <= 1000000.0f)
    IU.put(fmtFixedApart(v, 16, 8, st.namedSep.back() == ' '));
  else
    IU.put(fmtExp(v, 12, 6, 'D'));
  IU.end();
}

void printTablaNo(Channel& IU, int k) {
  IU.put(" Tabla ").put(fmtInt(k, 4));
  IU.end();
}

void printEntering(Channel& IU, int je) {
  IU.put(" variable que entra       :  ");
  nameEnd(IU, je);
}

void printLeaving(Channel& IU, int r, int jl) {
  IU.put(" V.  que sale :  ");
  basicLabel(IU, r);
  nameEnd(IU, jl);
}

}  // namespace lp
