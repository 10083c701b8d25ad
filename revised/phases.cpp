// The two phases of the revised method: the initial table, phase one on the
// sum of the artificial variables, REVISE at its end, and phase two on the
// problem's own costs.
#include <cmath>

#include "revised/invers.h"
#include "revised/revised.h"

namespace lp {

ReviseEnd REVISE(Matrix& A, RevisedTable& T, int& m, RunState& rs, PivotList& ipvt, const Tol& tol,
                 RevisedTrace& trace) {
  const int mOld = m;
  const int NS = rs.NS;
  int MR = mOld;
  int pivoted = 0;
  int redundant = 0;
  const auto overflow = [&] { return ReviseEnd{pivoted + redundant, true}; };

  for (int i = 1; i <= mOld; ++i) {
    if (rs.IB(i) <= NS) continue;
    // The nonbasic column with the largest |entry| in row i of B^-1 A.
    double best = 0.0;
    int jp = 0;
    for (int j = 1; j <= NS; ++j) {
      if (rs.KB(j) != 0) continue;
      double v = 0.0;
      for (int k = 1; k <= mOld; ++k) v += T(i, k) * A(k, j);
      if (!std::isfinite(v)) return overflow();
      if (std::abs(v) > best) {
        best = std::abs(v);
        jp = j;
      }
    }
    // No column at all to pivot on (all entries exactly zero, possible when
    // EPS0 is 0) is a redundant row too.
    if (jp == 0 || underTol(best, tol)) {
      // Redundant row: its artificial variable leaves, the row goes later.
      const int JA = rs.IB(i);
      rs.IB(i) = 0;
      rs.KB(JA) = 0;
      redundant = 1;
      --MR;
      trace.redundantRow(Scene<double>{T, rs, mOld, mOld}, i, mOld);
      continue;
    }
    // Pivot column jp into the basis in place of the artificial variable.
    for (int k = 1; k <= mOld + 1; ++k) {
      double y = 0.0;
      for (int l = 1; l <= mOld; ++l) y += T(k, l) * A(l, jp);
      T(k, mOld + 2) = y;
    }
    T(mOld + 1, mOld + 2) += A(mOld + 1, jp);
    for (int k = 1; k <= mOld + 1; ++k)
      if (!std::isfinite(T(k, mOld + 2))) return overflow();
    const int JA = basisChange(rs, i, jp);
    pivoted = 1;
    if (!tablePivot(T, i, mOld)) return overflow();
    trace.cleanupPivot(Scene<double>{T, rs, mOld, mOld}, i, JA, jp);
  }
  const int KR = pivoted + redundant;
  m = MR;

  // The artificial columns go: the right-hand side moves into column NS+1.
  for (int k = 1; k <= mOld; ++k) A(k, NS + 1) = A(k, rs.NT + 1);
  if (!redundant) return {KR, false};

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
    rs.ROW(I1) = rs.ROW(I2);
    trace.rowMoved(A, I2, I1, NS);
    ++I1;
    --I2;
  }

  // The basis matrix of the kept rows, inverted from scratch.
  for (int l = 1; l <= MR; ++l)
    for (int k = 1; k <= MR; ++k) T(k, l) = A(k, rs.IB(l));
  trace.basisMatrix(T, MR);
  int iok = 0;
  INVERS(T.at(1, 1), T.ldt(), MR, iok, ipvt.data(), T.at(1, mOld + 2));
  if (!finiteBlock(T, MR, MR)) return {KR, true};
  trace.basisInverse(T, MR);
  if (iok == 0) {
    trace.singularBasis();
    return {KR, false};
  }
  for (int k = 1; k <= MR; ++k) {
    double s = 0.0;
    for (int l = 1; l <= MR; ++l) s += T(k, l) * A(l, NS + 1);
    if (!std::isfinite(s)) return {KR, true};
    T(k, MR + 1) = s;
  }
  return {KR, false};
}

SolveEnd solveRevised(LpProblem& p, RevisedRun& run, const SolverParams& sp,
                      const ProblemLimits& lim, RevisedTrace& trace) {
  RunState& rs = run.rs;
  RevisedTable& T = run.T;
  Matrix& A = p.A;
  if (!standardForm(p, rs, lim.NMAX, lim.IUNIT)) return SolveEnd::TooLarge;
  int& m = p.m;
  const int n = p.n;
  const PrimalRule rule{sp.rule, Tol{sp.EPS0, false}};

  // The initial basis is made of unit columns: its inverse is the identity.
  for (int k = 1; k <= m; ++k)
    for (int i = 1; i <= m; ++i) T(i, k) = i == k ? 1.0 : 0.0;
  for (int i = 1; i <= m; ++i) T(i, m + 1) = p.b(i);

  trace.counts(n, rs);
  rs.ITER1 = 0;
  rs.ITER2 = 0;

  if (rs.NS != rs.NT) {
    // Phase one: minimise the sum of the artificial variables.
    rs.IFASE = 1;
    for (int j = 1; j <= rs.NS; ++j) A(m + 1, j) = 0.0;
    for (int j = rs.NS + 1; j <= rs.NT; ++j) A(m + 1, j) = 1.0;
    A(m + 1, rs.NT + 1) = 0.0;
    trace.phaseOneStart();
    if (revisedPhase(m, rs.NT, rs.NS, A, T, rs, run.pr, rule, sp.NMIT, trace, rs.ZART) ==
        PhaseEnd::Overflow)
      return SolveEnd::Overflow;
    rs.ITER1 = rs.ITER;
    if (!underTol(rs.ZART, feasibilityTolerance(p, rule.tol))) rs.ISTAT = Istat::NoSolution;
    trace.phaseOneEnd(Scene<double>{T, rs, m, m});
    if (rs.ISTAT == Istat::NoSolution) {
      trace.noFeasibleSolution(rs);
      return SolveEnd::Solved;
    }
    const int mOld = m;
    const ReviseEnd r = REVISE(A, T, m, rs, run.ipvt, rule.tol, trace);
    if (r.overflow) return SolveEnd::Overflow;
    trace.reviseEnd(mOld - m, r.KR);
  }

  // Phase two: the problem's own costs.
  for (int j = 1; j <= n; ++j) A(m + 1, j) = p.c(j);
  for (int j = n + 1; j <= rs.NS; ++j) A(m + 1, j) = 0.0;
  A(m + 1, rs.NS + 1) = 0.0;
  trace.phaseTwoStart();
  rs.IFASE = 2;
  if (revisedPhase(m, rs.NS, rs.NS, A, T, rs, run.pr, rule, sp.NMIT, trace, rs.ZOPT) ==
      PhaseEnd::Overflow)
    return SolveEnd::Overflow;
  rs.ITER2 = rs.ITER;
  trace.phaseTwoEnd(Scene<double>{T, rs, m, m});
  return SolveEnd::Solved;
}

}  // namespace lp
