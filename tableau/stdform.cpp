// The standard form: slack, surplus and artificial columns, the initial
// basis, and the report of the variable counts.
#include "tableau/tableau.h"

namespace lp {
namespace {

// Column j := the unit vector of row r (value v) in rows 1..m.
void unitColumn(Matrix& T, int m, int j, int r, double v) {
  for (int i = 1; i <= m; ++i) T(i, j) = 0.0;
  T(r, j) = v;
}

// Refuses a problem that needs more columns than the arrays hold.
bool tooLarge(ProblemLimits& lim) {
  scr().ff("PROBLEMA DEMASIADO GRANDE PARA DIMENSIONAMIENTO");
  lim.ICONT = 0;
  return false;
}

// One count line: k, the text, the first and the last column.
void countLine(Channel& IU, int k, std::string_view text, int first, int last) {
  IU.put(fmtInt(k, 4)).put(text);
  nameOpen(IU, first);
  IU.put(" ... ");
  nameEnd(IU, last);
}

}  // namespace

bool standardForm(LpProblem& p, RunState& rs, ProblemLimits& lim) {
  Matrix& T = p.A;
  const int m = p.m;
  const int n = p.n;
  rs.IB.fill(0);
  rs.KB.fill(0);
  rs.ISLK.fill(0);
  int NS = n;
  int NBAS = 0;  // rows that already have a basic variable
  for (int i = 1; i <= m; ++i) {
    if (p.b(i) < 0.0) {
      p.TIPO(i) = -p.TIPO(i);
      for (int j = 1; j <= n; ++j) T(i, j) = -T(i, j);
      p.b(i) = -p.b(i);
    }
    if (p.TIPO(i) == kLess) {
      if (++NS > lim.NMAX) return tooLarge(lim);
      unitColumn(T, m, NS, i, 1.0);
      rs.KB(NS) = i;
      rs.IB(i) = NS;
      rs.ISLK(i) = NS;
      ++NBAS;
    } else if (p.TIPO(i) == kEqual) {
      rs.ISLK(i) = 0;
    } else if (p.TIPO(i) == kGreater) {
      if (++NS > lim.NMAX) return tooLarge(lim);
      rs.KB(NS) = 0;
      unitColumn(T, m, NS, i, -1.0);
      rs.ISLK(i) = NS;
    }
  }
  if (NBAS < m && lim.IUNIT == 1) {
    // Unit columns of the matrix become the basic variables of their rows.
    for (int j = 1; j <= NS; ++j) {
      int r = 0;
      for (int i = 1; i <= m; ++i) {
        if (T(i, j) != 0.0) {
          r = i;
          break;
        }
      }
      if (r == 0 || T(r, j) != 1.0 || rs.IB(r) != 0) continue;
      bool unit = true;
      for (int i = r + 1; i <= m; ++i) {
        if (T(i, j) != 0.0) {
          unit = false;
          break;
        }
      }
      if (!unit) continue;
      rs.KB(j) = r;
      rs.IB(r) = j;
      ++NBAS;
    }
  }
  int NT = NS;
  if (NBAS < m) {
    for (int i = 1; i <= m; ++i) {
      if (rs.IB(i) != 0) continue;
      if (++NT > lim.NMAX) {
        rs.NS = NS;
        return tooLarge(lim);
      }
      rs.KB(NT) = i;
      rs.IB(i) = NT;
    }
    for (int j = n + 1; j <= NT; ++j)
      if (rs.KB(j) > 0) unitColumn(T, m, j, rs.KB(j), 1.0);
  }
  for (int i = 1; i <= m; ++i) T(i, NT + 1) = p.b(i);
  rs.NS = NS;
  rs.NT = NT;
  return true;
}

void printOriginalAndSlackCounts(Channel& IU, int n, const RunState& rs) {
  const int NH = rs.NS - n;
  countLine(IU, n, "  variables originales    :  ", 1, n);
  if (NH == 0) {
    IU.ff("  0  variables de holgura");
  } else if (NH == 1) {
    IU.put("   1  variable  de holgura    :  ");
    nameEnd(IU, n + 1);
  } else {
    countLine(IU, NH, "  variables de holgura    :  ", n + 1, rs.NS);
  }
}

void printCounts(Channel& IU, int n, const RunState& rs) {
  const int NA = rs.NT - rs.NS;
  IU.blank();
  printOriginalAndSlackCounts(IU, n, rs);
  if (NA == 0) {
    IU.ff("  0  variables artificiales ");
  } else if (NA == 1) {
    IU.put("   1  variable  artificial    :  ");
    nameEnd(IU, rs.NS + 1);
  } else {
    countLine(IU, NA, "  variables artificiales  :  ", rs.NS + 1, rs.NT);
  }
}

}  // namespace lp
