// The standard form: slack, surplus and artificial columns, the initial
// basis.
//
// The tableau T is the constraint matrix of the problem itself (p.A): rows
// 1..m constraints, row m+1 the objective row (its right-hand-side entry
// -z), columns 1..n original variables, n+1..NS slack/surplus, NS+1..NT
// artificial, then the right-hand side.  In phase two the artificial
// columns are gone and the right-hand side is column NS+1.
#pragma once

#include "lpfront/model.h"

namespace lp {

// Column j of T := the unit vector of row r (value v) in rows 1..m.
template <class T>
void unitColumn(MatrixOf<T>& A, int m, int j, int r, const T& v) {
  for (int i = 1; i <= m; ++i) A(i, j) = T(0);
  A(r, j) = v;
}

// Standard form of p in place (p.A becomes the tableau): a row with b < 0
// is negated (TIPO changes too); "<=" rows get a slack column (basic), ">="
// rows a surplus column (nonbasic); with IUNIT = 1 unit columns of A take
// the rows still without a basic variable; the remaining rows get
// artificial columns in row order.  Sets NS, NT, IB, KB (cleared first),
// ISLK and T(i, NT+1) = b(i).  False when more than NMAX columns are needed
// (the columns built so far are left in T).
template <class T>
bool standardForm(ProblemOf<T>& p, RunStateOf<T>& rs, int NMAX, int IUNIT) {
  MatrixOf<T>& A = p.A;
  const int m = p.m;
  const int n = p.n;
  rs.IB.fill(0);
  rs.KB.fill(0);
  rs.ISLK.fill(0);
  int NS = n;
  int NBAS = 0;  // rows that already have a basic variable
  for (int i = 1; i <= m; ++i) {
    if (p.b(i) < 0) {
      p.TIPO(i) = -p.TIPO(i);
      for (int j = 1; j <= n; ++j) A(i, j) = -A(i, j);
      p.b(i) = -p.b(i);
    }
    if (p.TIPO(i) == kLess) {
      if (++NS > NMAX) return false;
      unitColumn(A, m, NS, i, T(1));
      rs.KB(NS) = i;
      rs.IB(i) = NS;
      rs.ISLK(i) = NS;
      ++NBAS;
    } else if (p.TIPO(i) == kEqual) {
      rs.ISLK(i) = 0;
    } else if (p.TIPO(i) == kGreater) {
      if (++NS > NMAX) return false;
      rs.KB(NS) = 0;
      unitColumn(A, m, NS, i, T(-1));
      rs.ISLK(i) = NS;
    }
  }
  if (NBAS < m && IUNIT == 1) {
    // Unit columns of the matrix become the basic variables of their rows.
    for (int j = 1; j <= NS; ++j) {
      int r = 0;
      for (int i = 1; i <= m; ++i) {
        if (A(i, j) != 0) {
          r = i;
          break;
        }
      }
      if (r == 0 || A(r, j) != 1 || rs.IB(r) != 0) continue;
      bool unit = true;
      for (int i = r + 1; i <= m; ++i) {
        if (A(i, j) != 0) {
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
      if (++NT > NMAX) {
        rs.NS = NS;
        return false;
      }
      rs.KB(NT) = i;
      rs.IB(i) = NT;
    }
    for (int j = n + 1; j <= NT; ++j)
      if (rs.KB(j) > 0) unitColumn(A, m, j, rs.KB(j), T(1));
  }
  for (int i = 1; i <= m; ++i) A(i, NT + 1) = p.b(i);
  rs.NS = NS;
  rs.NT = NT;
  return true;
}

}  // namespace lp
