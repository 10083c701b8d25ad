// The two phases of the revised method: the initial table, phase one on the
// sum of the artificial variables, REVISE at its end, and phase two on the
// problem's own costs.
#include <cmath>

#include "revised/invers.h"
#include "revised/revised.h"

namespace lp {

int REVISE(Matrix& A, RevisedTable& T, int& m, RunState& rs, PivotList& ipvt,
           const SolverParams& sp, const ProblemLimits& lim, Channel& IU) {
  const int mOld = m;
  const int NS = rs.NS;
  int MR = mOld;
  int pivoted = 0;
  int redundant = 0;

  for (int i = 1; i <= mOld; ++i) {
    if (rs.IB(i) <= NS) continue;
    // The nonbasic column with the largest |entry| in row i of B^-1 A.
    double best = 0.0;
    int jp = 0;
    for (int j = 1; j <= NS; ++j) {
      if (rs.KB(j) != 0) continue;
      double v = 0.0;
      for (int k = 1; k <= mOld; ++k) v += T(i, k) * A(k, j);
      checkFinite(v);
      if (std::abs(v) > best) {
        best = std::abs(v);
        jp = j;
      }
    }
    // No column at all to pivot on (all entries exactly zero, possible when
    // EPS0 is 0) is a redundant row too.
    if (jp == 0 || best < sp.EPS0) {
      // Redundant row: its artificial variable leaves, the row goes later.
      const int JA = rs.IB(i);
      rs.IB(i) = 0;
      rs.KB(JA) = 0;
      redundant = 1;
      --MR;
      if (sp.IRP == 3) {
        IU.blank();
        IU.free().t(" La fila ").i(i).t("  es redundante").t(" y será suprimida");
      }
      continue;
    }
    // Pivot column jp into the basis in place of the artificial variable.
    for (int k = 1; k <= mOld + 1; ++k) {
      double y = 0.0;
      for (int l = 1; l <= mOld; ++l) y += T(k, l) * A(l, jp);
      T(k, mOld + 2) = y;
    }
    T(mOld + 1, mOld + 2) += A(mOld + 1, jp);
    for (int k = 1; k <= mOld + 1; ++k) checkFinite(T(k, mOld + 2));
    const int JA = basisChange(rs, i, jp);
    tablePivot(T, i, mOld);
    pivoted = 1;
    if (sp.IRP == 3) {
      IU.blank();
      IU.ff(" pivoteo para sacar una variable art. de la base");
      printLeaving(IU, i, JA);
      printEntering(IU, jp);
      IU.blank();
      printTableRows(IU, T, rs.IB, mOld, lim);
    }
  }
  const int KR = pivoted + redundant;
  m = MR;

  // The artificial columns go: the right-hand side moves into column NS+1.
  for (int k = 1; k <= mOld; ++k) A(k, NS + 1) = A(k, rs.NT + 1);
  if (!redundant) return KR;

  // Kept rows from the bottom fill the gaps of the deleted ones.
  int I1 = 1;
  int I2 = mOld;
  for (int pass = 1; pass <= mOld - MR; ++pass) {
    while (I1 <= mOld && rs.IB(I1) != 0) ++I1;
    while (I2 >= 1 && rs.IB(I2) == 0) --I2;
    if (I1 >= I2) continue;
    for (int j = 1; j <= NS + 1; ++j) A(I1, j) = A(I2, j);
    rs.IB(I1) = rs.IB(I2);
    rs.KB(rs.IB(I1)) = I1;
    if (sp.IRP == 3) {
      IU.blank();
      IU.free().t("la fila").i(I2).t(" de  A  pasa a la fila").i(I1);
      printPlainMatrix(IU, A, I2 - 1, NS + 1, lim);
    }
    ++I1;
    --I2;
  }

  // The basis matrix of the kept rows, inverted from scratch.
  for (int l = 1; l <= MR; ++l)
    for (int k = 1; k <= MR; ++k) T(k, l) = A(k, rs.IB(l));
  if (sp.IRP == 3) {
    IU.blank();
    IU.ff(" B ");
    printPlainMatrix(IU, T, MR, MR, lim);
  }
  int iok = 0;
  INVERS(T.at(1, 1), T.ldt(), MR, iok, ipvt.data(), T.at(1, mOld + 2));
  checkFinite(T, MR, MR);
  if (sp.IRP == 3) {
    IU.blank();
    IU.ff(" B-1 ");
    printPlainMatrix(IU, T, MR, MR, lim);
  }
  if (iok == 0) {
    IU.ff(" Subpr. : REVISE , INVERS : MATRIZ SINGULAR");
    return KR;
  }
  for (int k = 1; k <= MR; ++k) {
    double s = 0.0;
    for (int l = 1; l <= MR; ++l) s += T(k, l) * A(l, NS + 1);
    checkFinite(s);
    T(k, MR + 1) = s;
  }
  return KR;
}

bool solveRevised(LpProblem& p, RevisedRun& run, const SolverParams& sp, ProblemLimits& lim,
                  Channel& IU) {
  RunState& rs = run.rs;
  RevisedTable& T = run.T;
  Matrix& A = p.A;
  if (!standardForm(p, rs, lim)) return false;
  int& m = p.m;
  const int n = p.n;

  // The initial basis is made of unit columns: its inverse is the identity.
  for (int k = 1; k <= m; ++k)
    for (int i = 1; i <= m; ++i) T(i, k) = i == k ? 1.0 : 0.0;
  for (int i = 1; i <= m; ++i) T(i, m + 1) = p.b(i);

  if (sp.IRP >= 2) printCounts(IU, n, rs);
  rs.ITER1 = 0;
  rs.ITER2 = 0;

  if (rs.NS != rs.NT) {
    // Phase one: minimise the sum of the artificial variables.
    rs.IFASE = 1;
    for (int j = 1; j <= rs.NS; ++j) A(m + 1, j) = 0.0;
    for (int j = rs.NS + 1; j <= rs.NT; ++j) A(m + 1, j) = 1.0;
    A(m + 1, rs.NT + 1) = 0.0;
    if (sp.IRP >= 2) {
      IU.blank();
      IU.ff(" PRIMERA FASE O FASE ARTIFICIAL");
    }
    rs.ZART = phaseIteration(m, rs.NT, rs.NS, A, T, rs, run.pr, sp, lim, IU);
    rs.ITER1 = rs.ITER;
    if (rs.ZART >= feasibilityTolerance(p, sp.EPS0)) rs.ISTAT = 0;
    if (sp.IRP >= 2) {
      IU.blank();
      IU.ff(" RESULTADOS DE LA PRIMERA FASE");
      IU.blank();
      printListing(IU, 'X', rs.XSOL, 1, rs.NT, kRevisedStyle, lim);
      IU.blank();
      IU.put(" Z artificial  =  ").put(fmtFixed(rs.ZART, 20, 8)).end();
    }
    if (sp.IRP == 2) {
      IU.blank();
      IU.ff(" última tabla");
      IU.blank();
      printTable(IU, T, rs.IB, m, 1, lim);
    }
    if (rs.ISTAT == 0) {
      IU.blank();
      IU.ff(" VARIABLES ARTIFICIALES  :");
      printListing(IU, 'X', rs.XSOL, rs.NS + 1, rs.NT, kRevisedStyle, lim);
      if (sp.IRP <= 2) {
        IU.blank();
        IU.free().t(" Z  artificial   = ").r(rs.ZART);
      }
      return true;
    }
    const int mOld = m;
    const int KR = REVISE(A, T, m, rs, run.ipvt, sp, lim, IU);
    const int NSUP = mOld - m;
    if (NSUP > 0 && sp.IRP >= 2) {
      IU.blank();
      IU.ff(" Hay restricciones redundantes");
      IU.blank();
      IU.free().t(" número de restricciones suprimidas  :").i(NSUP);
    }
    if (sp.IRP == 2 && KR == 1 && NSUP == 0) {
      IU.blank();
      IU.plain(" Pivoteo para sacar de la base variables artificiales básicas nulas");
      IU.blank();
    }
  }

  // Phase two: the problem's own costs.
  for (int j = 1; j <= n; ++j) A(m + 1, j) = p.c(j);
  for (int j = n + 1; j <= rs.NS; ++j) A(m + 1, j) = 0.0;
  A(m + 1, rs.NS + 1) = 0.0;
  if (sp.IRP >= 2) {
    IU.blank();
    IU.ff(" SEGUNDA FASE O SOLUCION DEL PROBLEMA INICIAL");
  }
  rs.IFASE = 2;
  rs.ZOPT = phaseIteration(m, rs.NS, rs.NS, A, T, rs, run.pr, sp, lim, IU);
  rs.ITER2 = rs.ITER;
  if (sp.IRP == 2) {
    IU.blank();
    IU.ff(" última tabla  : ");
    IU.blank();
    printTable(IU, T, rs.IB, m, 2, lim);
  }
  return true;
}

}  // namespace lp
