// The primal simplex iteration engine: reduced costs, entering choice
// (most negative reduced cost), ratio test, basis change and pivot.
#include <cmath>

#include "tableau/tableau.h"

namespace lp {

// Overwrites the cost row in place: each entry loses the sum over the rows of its column times the
// cost of that row's basic variable. runPhase includes the right-hand side, so a basic value 4
// with cost 3 takes 12 from the corner entry.
void reducedCosts(Matrix& T, int m, int row, int cols, const RowIVec& IB) {
  double cB[kMaxLdt + 1];
  // Copied first because the loop below overwrites this row: a basic column's cost turns to 0
  // there, and later columns would be priced with that 0.
  for (int i = 1; i <= m; ++i) cB[i] = T(row, IB(i));
  bool finite = true;
  for (int j = 1; j <= cols; ++j) {
    double sum = 0.0;
    for (int i = 1; i <= m; ++i) sum += T(i, j) * cB[i];
    T(row, j) = T(row, j) - sum;
    if (!std::isfinite(T(row, j))) finite = false;
  }
  if (!finite) numericOverflow();
}

// The strict comparison gives ties to the lowest column. A result of 0 means no nonbasic column
// lay below kSearchStart, which DMIN then still holds.
int chooseEntering(const Matrix& T, int m, int NE, const IVec& KB, double& DMIN) {
  DMIN = kSearchStart;
  int je = 0;
  for (int j = 1; j <= NE; ++j) {
    if (KB(j) == 0 && T(m + 1, j) < DMIN) {
      DMIN = T(m + 1, j);
      je = j;
    }
  }
  return je;
}

int ratioTest(const Matrix& T, int m, int NC, int k, double EPS0) {
  int r = 0;
  double RMIN = kRatioStart;
  for (int i = 1; i <= m; ++i) {
    // Right-hand sides 6 and 8 over entries 2 and 4 give ratios 3 and 2, so row 2 is returned;
    // equal ratios keep the first row.
    if (T(i, k) > EPS0) {
      double q = T(i, NC + 1) / T(i, k);
      if (q < RMIN) {
        RMIN = q;
        r = i;
      }
    }
  }
  return r;
}

int basisChange(RunState& rs, int r, int k) {
  int JL = rs.IB(r);
  rs.IB(r) = k;
  if (JL > 0) rs.KB(JL) = 0;
  rs.KB(k) = r;
  return JL;
}

void pivot(Matrix& T, int r, int k, int rows, int cols, const IVec& KB) {
  const double p = T(r, k);
  bool finite = true;  // every updated entry is still a number
  for (int j = 1; j <= cols; ++j) {
    T(r, j) = T(r, j) / p;
    if (!std::isfinite(T(r, j))) finite = false;
  }
  for (int i = 1; i <= rows; ++i) {
    if (i == r) continue;
    const double f = T(i, k);
    for (int j = 1; j <= cols; ++j) {
      // Needs basisChange to have run: column k then counts as basic and is left for the exact
      // unit column written below, while the column that left is updated again.
      if (KB(j) <= 0) {
        T(i, j) = T(i, j) - T(r, j) * f;
        if (!std::isfinite(T(i, j))) finite = false;
      }
    }
  }
  for (int i = 1; i <= rows; ++i) T(i, k) = 0.0;
  T(r, k) = 1.0;
  if (!finite) numericOverflow();
}

void extractSolution(const Matrix& T, int NC, const IVec& KB, RVec& XSOL) {
  for (int j = 1; j <= NC; ++j) XSOL(j) = KB(j) > 0 ? T(KB(j), NC + 1) : 0.0;
}

void warnIterationLimit(Channel& IU) {
  scr().ff(" NUMERO DE ITERACIONES MAYOR AL MAXIMO");
  scr().ff(" POSIBLEMENTE SOLUCION DEGENERADA Y CICLO SIN FIN");
  IU.ff(" NUMERO DE ITERACIONES MAYOR AL MAXIMO");
  IU.ff(" POSIBLEMENTE SOLUCION DEGENERADA Y CICLO SIN FIN");
}

double runPhase(Matrix& T, int m, int NC, int NE, RunState& rs, const SolverParams& sp,
                const ProblemLimits& lim, Channel& IU, const PrintStyle& st,
                bool openingOnlyIrp2) {
  const int IRP = sp.IRP;
  if (openingOnlyIrp2 ? IRP == 2 : IRP >= 2) {
    IU.blank();
    IU.ff(" Datos iniciales del método Simplex");
    IU.blank();
    printTableau(IU, T, rs.IB, m, NC, 0, st, lim);
  }
  reducedCosts(T, m, m + 1, NC + 1, rs.IB);
  // The right-hand side must count as nonbasic, or pivot would skip it when updating the other
  // rows.
  rs.KB(NC + 1) = 0;
  rs.ISTAT = 0;
  rs.ITER = 0;
  for (int K = 1; K <= sp.NMIT; ++K) {
    if (IRP == 3) {
      IU.blank();
      printTablaNo(IU, K);
      printTableau(IU, T, rs.IB, m, NC, rs.IFASE == 1 ? 1 : 2, st, lim);
    }
    double DMIN = 0.0;
    int je = chooseEntering(T, m, NE, rs.KB, DMIN);
    if (je > 0) rs.JE = je;
    if (DMIN >= -sp.EPS0) {
      // Alternative optima need a column that could enter: with none left
      // (DMIN still 10^6) the optimum is unique, even when EPS0 >= 10^6.
      rs.ISTAT = je > 0 && DMIN <= sp.EPS0 ? 2 : 1;
      break;
    }
    if (IRP == 3) {
      IU.blank();
      printEntering(IU, rs.JE);
    }
    int r = ratioTest(T, m, NC, rs.JE, sp.EPS0);
    if (r == 0) {
      rs.ISTAT = 3;
      break;
    }
    int JL = basisChange(rs, r, rs.JE);
    if (IRP == 3) printLeaving(IU, r, JL);
    pivot(T, r, rs.JE, m + 1, NC + 1, rs.KB);
    ++rs.ITER;
  }
  // Both breaks come before the increment, so with a positive NMIT this holds only after NMIT
  // pivots, and ISTAT is still 0.
  if (rs.ITER >= sp.NMIT) warnIterationLimit(IU);
  extractSolution(T, NC, rs.KB, rs.XSOL);
  // The corner entry had the basic costs times values subtracted, so its sign is turned to give
  // the objective.
  return -T(m + 1, NC + 1);
}

}  // namespace lp
