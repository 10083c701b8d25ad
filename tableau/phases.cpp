// The two phases of tableau_simplex: phase one on the sum of the artificial
// variables, the end of phase one (feasibility, artificial clean-up,
// redundant rows), and phase two on the problem's own costs.
#include <cmath>

#include "tableau/tableau.h"

namespace lp {

double feasibilityTolerance(const LpProblem& p, double EPS0) {
  double bmax = 0.0;
  for (int i = 1; i <= p.m; ++i)
    if (std::fabs(p.b(i)) > bmax) bmax = std::fabs(p.b(i));
  const double scale = 1e-6 * bmax;
  return EPS0 * (scale > 1.0 ? scale : 1.0);
}

void dropArtificials(Matrix& T, int m, int NS, int NT) {
  for (int i = 1; i <= m; ++i) T(i, NS + 1) = T(i, NT + 1);
}

int cleanArtificials(Matrix& T, int& m, RunState& rs, const SolverParams& sp,
                     const ProblemLimits& lim, Channel& IU, const PrintStyle& st) {
  const int NS = rs.NS;
  const int IRP = sp.IRP;
  bool pivoted = false, deleted = false;
  // The right-hand side now sits in column NS+1, which may be the column of
  // an artificial still basic; it must be updated by every pivot.
  rs.KB(NS + 1) = 0;
  int i = 1;
  while (i <= m) {
    if (rs.IB(i) <= NS) {
      ++i;
      continue;
    }
    double AMAX = 0.0;
    int JP = 0;
    for (int j = 1; j <= NS; ++j) {
      if (std::fabs(T(i, j)) > AMAX) {
        AMAX = std::fabs(T(i, j));
        JP = j;
      }
    }
    if (AMAX > sp.EPS0) {
      // Pivot the artificial variable out of the basis.
      int JART = basisChange(rs, i, JP);
      pivot(T, i, JP, m, NS + 1, rs.KB);
      pivoted = true;
      if (IRP == 3) {
        IU.blank();
        IU.ff(" Pivoteo para sacar una variable art. de la base");
        IU.blank();
        printLeaving(IU, i, JART);
        printEntering(IU, JP);
        IU.blank();
        printRows(IU, T, rs.IB, m, NS, st, lim);
      }
      ++i;
      continue;
    }
    // Row i is redundant: the last row takes its place.
    if (IRP == 3) {
      IU.blank();
      IU.put(" La fila ").put(fmtInt(i, 3)).put("  es redundante y es suprimida");
      IU.end();
    }
    if (i < m) {
      for (int j = 1; j <= NS + 1; ++j) T(i, j) = T(m, j);
      if (IRP == 3) {
        IU.blank();
        IU.free().t(" La fila ").i(m).t("  pasa a la fila ").i(i);
      }
    }
    int JART = rs.IB(i);
    rs.IB(i) = rs.IB(m);
    rs.IB(m) = 0;
    if (rs.IB(i) > 0) rs.KB(rs.IB(i)) = i;
    rs.KB(JART) = 0;
    --m;
    deleted = true;
    if (IRP == 3) {
      IU.blank();
      printRows(IU, T, rs.IB, m, NS, st, lim);
    }
  }
  return (pivoted ? 1 : 0) + (deleted ? 1 : 0);
}

bool solveTwoPhase(LpProblem& p, const SolverParams& sp, ProblemLimits& lim, RunState& rs,
                   Channel& IU) {
  Matrix& T = p.A;
  const int n = p.n;
  const int IRP = sp.IRP;
  if (!standardForm(p, rs, lim)) return false;
  const int NS = rs.NS;
  const int NT = rs.NT;
  if (IRP >= 1) printCounts(IU, n, rs);
  rs.ITER1 = 0;
  rs.ITER2 = 0;
  int& m = p.m;
  if (NS < NT) {
    // Phase one: minimise the sum of the artificial variables.
    rs.IFASE = 1;
    for (int j = 1; j <= NS; ++j) T(m + 1, j) = 0.0;
    for (int j = NS + 1; j <= NT; ++j) T(m + 1, j) = 1.0;
    T(m + 1, NT + 1) = 0.0;
    if (IRP >= 2) {
      IU.blank();
      IU.ff(" PRIMERA FASE O FASE ARTIFICIAL");
    }
    rs.ZART = runPhase(T, m, NT, NS, rs, sp, lim, IU);
    rs.ITER1 = rs.ITER;
    // End of phase one.
    if (rs.ZART >= feasibilityTolerance(p, sp.EPS0)) rs.ISTAT = 0;
    if (IRP >= 2) {
      IU.blank();
      IU.ff(" RESULTADOS DE LA PRIMERA FASE");
      IU.blank();
      printListing(IU, 'X', rs.XSOL, 1, NT, kTableauStyle, lim);
      IU.blank();
      IU.put(" Z artificial  =  ").put(fmtFixed(rs.ZART, 20, 8));
      IU.end();
      if (IRP == 2) {
        IU.blank();
        IU.ff(" última tabla");
        IU.blank();
        printTableau(IU, T, rs.IB, m, NT, 1, kTableauStyle, lim);
      }
    }
    if (rs.ISTAT == 0) {
      IU.blank();
      IU.ff(" VARIABLES ARTIFICIALES  :");
      IU.blank();
      printListing(IU, 'X', rs.XSOL, NS + 1, NT, kTableauStyle, lim);
      IU.blank();
      if (IRP == 0) {
        IU.free().t(" Z  artificial   = ").r(rs.ZART);
        IU.blank();
      }
      return true;
    }
    dropArtificials(T, m, NS, NT);
    const int MOLD = m;
    const int PIVREDUN = cleanArtificials(T, m, rs, sp, lim, IU);
    const int NSUP = MOLD - m;
    if (NSUP > 0 && IRP <= 2) {
      IU.blank();
      IU.ff(" Hay restricciones redundantes");
      IU.blank();
      IU.free().t(" número de restricciones suprimidas  :").i(NSUP);
    }
    if (IRP == 2 && PIVREDUN == 1 && NSUP == 0) {
      IU.blank();
      IU.plain(" Pivoteo para sacar de la base variables artificiales básicas nulas");
      IU.blank();
    }
  }
  // Phase two: the problem's own costs.
  for (int j = 1; j <= n; ++j) T(m + 1, j) = p.c(j);
  for (int j = n + 1; j <= NS; ++j) T(m + 1, j) = 0.0;
  T(m + 1, NS + 1) = 0.0;
  if (IRP >= 2) {
    IU.blank();
    IU.ff(" SEGUNDA FASE O SOLUCION DEL PROBLEMA INICIAL");
  }
  rs.IFASE = 2;
  rs.ZOPT = runPhase(T, m, NS, NS, rs, sp, lim, IU);
  if (IRP == 2) {
    IU.blank();
    IU.ff(" última tabla  : ");
    IU.blank();
    printTableau(IU, T, rs.IB, m, NS, 2, kTableauStyle, lim);
  }
  rs.ITER2 = rs.ITER;
  return true;
}

}  // namespace lp
