// The rules by which the methods choose their pivots: the primal rule
// (entering column, then leaving row by the ratio test), the penalty
// method's two-row rule, and the dual method's row-then-column rule.  Each
// comes in two forms: the methods' own (the most negative reduced cost,
// Dantzig's rule) and Bland's smallest-index rule, which cannot cycle.
//
// Every search runs over increasing indices.  The searches for a smallest
// value start at 10^6 (kSearchStart), so a value of 10^6 or more is never
// chosen by them; the ratio tests take a ratio of any size.
#pragma once

#include "lpfront/constants.h"
#include "lpfront/model.h"
#include "tableau/scalar.h"

namespace lp {

// The primal rule: the entering column by its reduced cost, the leaving row
// by the ratio test.
struct PrimalRule {
  PivotRule rule = PivotRule::Dantzig;
  Tol tol;  // EPS0

  // The search behind entering(), one candidate at a time, for a method
  // that forms its reduced costs as it goes (the revised method).
  template <class T>
  struct EnteringSearch {
    T DMIN = T(kSearchStart);
    int je = 0;     // the column of DMIN
    int first = 0;  // Bland: the lowest column below -EPS0
    T dFirst{};     // its reduced cost
    void offer(int j, const T& d, const Tol& tol) {
      if (d < DMIN) {
        DMIN = d;
        je = j;
      }
      if (first == 0 && belowTol(d, tol)) {
        first = j;
        dFirst = d;
      }
    }
    bool bland(PivotRule rule) const { return rule == PivotRule::Bland && first != 0; }
    // The column chosen and its reduced cost (DMIN under Dantzig's rule).
    int chosen(PivotRule rule) const { return bland(rule) ? first : je; }
    const T& chosenCost(PivotRule rule) const { return bland(rule) ? dFirst : DMIN; }
  };

  // The entering column among the nonbasic columns 1..NE (KB(j) = 0), by
  // their reduced costs in row costRow.  DMIN receives the smallest reduced
  // cost (searched from 10^6, strictly smaller replaces, lowest j on ties;
  // 10^6 when no column qualifies); the optimality test and the report use
  // it.  Dantzig: the column of DMIN.  Bland: the lowest-numbered column
  // whose reduced cost is below -EPS0, and the column of DMIN when there is
  // none.  0 when no column qualifies.
  template <class T>
  int entering(const MatrixOf<T>& A, int costRow, int NE, const IVec& KB, T& DMIN) const {
    EnteringSearch<T> s;
    for (int j = 1; j <= NE; ++j)
      if (KB(j) == 0) s.offer(j, A(costRow, j), tol);
    DMIN = s.DMIN;
    return s.chosen(rule);
  }

  // The leaving row for column k over rows 1..m: among the rows with A(i, k)
  // > EPS0 the smallest ratio A(i, rhs) / A(i, k), of any size.  Ties keep
  // the lowest row (Dantzig), or the row whose basic variable IB(i) has the
  // lowest number (Bland).  0 when no row is eligible (unbounded).
  template <class T>
  int leaving(const MatrixOf<T>& A, int m, int rhs, int k, const RowIVec& IB) const {
    int r = 0;
    T best{};
    for (int i = 1; i <= m; ++i) {
      if (!aboveTol(A(i, k), tol)) continue;
      const T q = A(i, rhs) / A(i, k);
      if (r == 0 || q < best || (rule == PivotRule::Bland && q == best && IB(i) < IB(r))) {
        best = q;
        r = i;
      }
    }
    return r;
  }
};

// The penalty method's entering rule among the nonbasic columns 1..NS, from
// the objective row O (reduced costs dR) and the artificial row A (dA).
// JA: the smallest dA (Bland: the lowest column with dA < -EPS0).  JR: among
// the columns with dA <= -EPS0 the smallest dR (Bland: the lowest one whose
// dR is below -EPS0, else the lowest of them).  When min dA < -EPS0: JR
// under relative priority (IP_R_CA = 1; JA when JR is undefined: every such
// column has a dR of 10^6 or more), JA under absolute priority.  Otherwise
// JR when its dR is below -EPS0 (possible only when some dA equals -EPS0).
// 0 when no column enters.
struct PenaltyRule {
  PivotRule rule = PivotRule::Dantzig;
  Tol tol;
  int IP_R_CA = 1;

  template <class T>
  int entering(const MatrixOf<T>& T_, int O, int A, int NS, const IVec& KB) const {
    T DMINA = T(kSearchStart), DMINR = T(kSearchStart);
    int JA = 0, JR = 0;
    int firstA = 0;   // Bland: the lowest column with dA < -EPS0
    int firstR = 0;   // Bland: the lowest column with dA <= -EPS0 and dR < -EPS0
    int firstAR = 0;  // Bland: the lowest column with dA <= -EPS0
    for (int j = 1; j <= NS; ++j) {
      if (KB(j) != 0) continue;
      const T& dA = T_(A, j);
      const T& dR = T_(O, j);
      if (dA < DMINA) {
        DMINA = dA;
        JA = j;
      }
      if (atOrBelowNegTol(dA, tol)) {
        if (dR < DMINR) {
          DMINR = dR;
          JR = j;
        }
        if (firstAR == 0) firstAR = j;
        if (firstR == 0 && belowTol(dR, tol)) firstR = j;
      }
      if (firstA == 0 && belowTol(dA, tol)) firstA = j;
    }
    if (rule == PivotRule::Bland) {
      if (firstA != 0) {
        if (IP_R_CA != 1) return firstA;
        return firstR != 0 ? firstR : firstAR;
      }
      return firstR;
    }
    if (belowTol(DMINA, tol)) {
      // Relative priority without a usable objective reduced cost: JA.
      if (IP_R_CA == 1 && JR != 0) return JR;
      return JA;
    }
    if (belowTol(DMINR, tol)) return JR;
    return 0;
  }
};

// The dual method's rule: the leaving row by its right-hand side, then the
// entering column by the dual ratio test on that row.
struct DualRule {
  PivotRule rule = PivotRule::Dantzig;
  Tol tol;

  // The leaving row among rows 1..m of the right-hand side column rhs.
  // BMIN receives the smallest right-hand side (searched from 10^6, strictly
  // smaller replaces, lowest row on ties), which decides optimality.
  // Dantzig: its row.  Bland: among the rows whose right-hand side is below
  // -EPS0, the one whose basic variable IB(i) has the lowest number (the
  // row of BMIN when there is none).
  template <class T>
  int leaving(const MatrixOf<T>& A, int m, int rhs, const RowIVec& IB, T& BMIN) const {
    BMIN = T(kSearchStart);
    int r = 0;
    int bland = 0;
    for (int i = 1; i <= m; ++i) {
      if (A(i, rhs) < BMIN) {
        BMIN = A(i, rhs);
        r = i;
      }
      if (belowTol(A(i, rhs), tol) && (bland == 0 || IB(i) < IB(bland))) bland = i;
    }
    return rule == PivotRule::Bland && bland != 0 ? bland : r;
  }

  // The entering column for row r: among the nonbasic columns 1..NS with
  // A(r, j) <= -EPS0 the largest quotient A(O, j) / A(r, j) (all are 0 or
  // negative: the smallest reduced cost per unit of |A(r, j)|), of any
  // size; ties keep the lowest column (under both forms of the rule).  0
  // when none qualifies (no feasible solution).
  template <class T>
  int entering(const MatrixOf<T>& A, int O, int r, int NS, const IVec& KB) const {
    int je = 0;
    T best{};
    for (int j = 1; j <= NS; ++j) {
      if (KB(j) != 0 || !atOrBelowNegTol(A(r, j), tol)) continue;
      const T q = A(O, j) / A(r, j);
      if (je == 0 || q > best) {
        best = q;
        je = j;
      }
    }
    return je;
  }
};

}  // namespace lp
