// The penalty stage with its two cost rows, and the solve routine that hands
// over to the second stage.
#include "penalty/penalty.h"

namespace lp {
int ENTPEN(const Matrix& T, int m, int NS, const IVec& KB, double EPS0, int IP_R_CA) {
  const int O = m + 1;  // objective row
  const int A = m + 2;  // artificial row
  double DMINA = kSearchStart, DMINR = kSearchStart;
  int JA = 0, JR = 0;
  for (int j = 1; j <= NS; ++j) {
    if (KB(j) != 0) continue;
    const double dA = T(A, j);
    if (dA < DMINA) {
      DMINA = dA;
      JA = j;
    }
    if (dA <= -EPS0 && T(O, j) < DMINR) {
      DMINR = T(O, j);
      JR = j;
    }
  }
  if (DMINA < -EPS0) {
    // Relative priority without a usable objective reduced cost: JA.
    if (IP_R_CA == 1 && JR != 0) return JR;
    return JA;
  }
  if (DMINR < -EPS0) return JR;
  return 0;
}

void printPenaltyTableau(Channel& IU, const Matrix& T, const RunState& rs, int m, bool init,
                         const ProblemLimits& lim) {
  printTableau(IU, T, rs.IB, m, rs.NT, init ? kCostLabelInit : kCostLabelIter,
               init ? kArtLabelInit : kArtLabelIter, kPenaltyStyle, lim);
}

void ETAPEN(Matrix& T, int m, RunState& rs, const SolverParams& sp, double feasTol,
            const ProblemLimits& lim, Channel& IU) {
  const int NT = rs.NT;
  const int O = m + 1;   // objective row
  const int A = m + 2;   // artificial row
  const int R = NT + 1;  // right-hand side

  if (sp.IRP >= 2) {
    IU.blank();
    IU.ff(" Datos iniciales del método de penalización");
    IU.blank();
    printPenaltyTableau(IU, T, rs, m, true, lim);
  }
  reducedCosts(T, m, O, R, rs.IB);
  reducedCosts(T, m, A, R, rs.IB);
  rs.KB(R) = 0;
  rs.ISTAT = 0;
  rs.ITER = 0;

  bool feasible = false;
  for (int K = 1; K <= sp.NMIT; ++K) {
    if (sp.IRP == 3) {
      IU.blank();
      printTablaNo(IU, K);
      printPenaltyTableau(IU, T, rs, m, false, lim);
    }
    // The artificial objective is at most EPS0.
    if (T(A, R) >= -feasTol) {
      rs.ISTAT = 1;
      rs.ZART = 0.0;
      feasible = true;
      break;
    }
    const int JE = ENTPEN(T, m, rs.NS, rs.KB, sp.EPS0, sp.IP_R_CA);
    if (JE == 0) {
      rs.ISTAT = 1;
      break;
    }
    rs.JE = JE;
    if (sp.IRP == 3) printEntering(IU, JE);
    const int r = ratioTest(T, m, NT, JE, sp.EPS0);
    if (r == 0) {
      rs.ISTAT = 3;
      break;
    }
    const int JL = basisChange(rs, r, JE);
    if (sp.IRP == 3) printLeaving(IU, r, JL);
    pivot(T, r, JE, A, R, rs.KB);
    ++rs.ITER;
  }
  if (!feasible) {
    if (rs.ITER >= sp.NMIT) warnIterationLimit(IU);
    rs.ZART = -T(A, R);
  }
  extractSolution(T, NT, rs.KB, rs.XSOL);
  rs.ZOPT = -T(O, R);
}

bool SOLPEN(LpProblem& p, const SolverParams& sp, ProblemLimits& lim, RunState& rs, Channel& IU) {
  if (!standardForm(p, rs, lim)) return false;
  Matrix& T = p.A;
  const int n = p.n;
  rs.ITER1 = 0;
  rs.ITER2 = 0;
  if (sp.IRP >= 2) printCounts(IU, n, rs);

  if (rs.NS == rs.NT) {
    // No artificial column: the artificial row is zero throughout (the final
    // table of a run without solution shows it).
    for (int j = 1; j <= rs.NT + 1; ++j) T(p.m + 2, j) = 0.0;
  } else {
    const int NS = rs.NS, NT = rs.NT;
    int m = p.m;
    rs.IFASE = 1;
    // Artificial row: the sum of the artificial variables.
    for (int j = 1; j <= NS; ++j) T(m + 2, j) = 0.0;
    for (int j = NS + 1; j <= NT; ++j) T(m + 2, j) = 1.0;
    T(m + 2, NT + 1) = 0.0;
    // Objective row: the problem's costs.
    for (int j = 1; j <= n; ++j) T(m + 1, j) = p.c(j);
    for (int j = n + 1; j <= NT + 1; ++j) T(m + 1, j) = 0.0;
    if (sp.IRP >= 2) {
      IU.blank();
      IU.blank();
      IU.ff(" PENALIZACION CON VARIABLES ARTIFICIALES");
      IU.blank();
    }

    const double feasTol = feasibilityTolerance(p, sp.EPS0);
    ETAPEN(T, m, rs, sp, feasTol, lim, IU);
    rs.ITER1 = rs.ITER;
    if (rs.ZART >= feasTol) rs.ISTAT = 0;  // feasible only when ZART < EPS0 (scaled)

    if (sp.IRP == 2) {
      IU.blank();
      IU.blank();
      IU.ff(" RESULTADOS DEL PROCESO PARA ELIMINAR  VAR. ARTIFICIALES ");
      IU.blank();
      printListing(IU, 'X', rs.XSOL, 1, NT, kPenaltyStyle, lim);
      IU.blank();
      IU.put(" Z artificial  =  ").put(fmtFixed(rs.ZART, 20, 8)).end();
      IU.blank();
      IU.blank();
      IU.blank();
      IU.ff(" última tabla");
      IU.blank();
      printPenaltyTableau(IU, T, rs, m, false, lim);
      IU.blank();
    }
    if (rs.ISTAT == 0) {
      IU.blank();
      IU.ff(" VARIABLES ARTIFICIALES  :");
      IU.blank();
      printListing(IU, 'X', rs.XSOL, NS + 1, NT, kPenaltyStyle, lim);
      IU.blank();
      if (sp.IRP == 0) {
        IU.free().t(" Z  artificial   =  ").r(rs.ZART);
        IU.blank();
      }
      return true;
    }

    dropArtificials(T, m, NS, NT);
    const int MOLD = m;
    const int PIVREDUN = cleanArtificials(T, m, rs, sp, lim, IU, kPenaltyStyle);
    p.m = m;
    const int NSUP = MOLD - m;
    if (NSUP > 0 && sp.IRP == 2) {
      IU.blank();
      IU.ff(" Hay restricciones redundantes");
      IU.blank();
      IU.free().t(" número de restricciones suprimidas  :  ").i(NSUP);
    }
    if (sp.IRP == 2 && PIVREDUN == 1 && NSUP == 0) {
      IU.blank();
      IU.blank();
      IU.plain(" Pivoteo para sacar de la base variables artificiales básicas nulas");
      IU.blank();
    }
  }

  // Second stage: the problem's own costs over columns 1..NS.
  const int m = p.m;
  const int NS = rs.NS;
  for (int j = 1; j <= n; ++j) T(m + 1, j) = p.c(j);
  for (int j = n + 1; j <= NS + 1; ++j) T(m + 1, j) = 0.0;
  if (sp.IRP >= 2) {
    IU.blank();
    IU.blank();
    IU.ff(" SOLUCION DEL PROBLEMA SIN VARIABLES ARTIFICIALES");
    IU.blank();
  }
  rs.IFASE = 2;
  rs.ZOPT = runPhase(T, m, NS, NS, rs, sp, lim, IU, kPenaltyStyle, true);
  if (sp.IRP == 2) {
    IU.blank();
    IU.ff(" última tabla  : ");
    IU.blank();
    printTableau(IU, T, rs.IB, m, NS, 2, kPenaltyStyle, lim);
  }
  IU.blank();
  IU.blank();
  rs.ITER2 = rs.ITER;
  return true;
}

}  // namespace lp
