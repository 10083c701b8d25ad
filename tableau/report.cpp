// INFORM: the final report of tableau_simplex.
#include "tableau/report.h"

#include "tableau/report_parts.h"

namespace lp {
namespace {

// Solution lines "X1  =", constraint lines " Rst 1:" with " +" / " -".
constexpr ReportLayout kTableauReport{"", " Rst", ":", " +", " -", 2, true};

}  // namespace

int INFORM(LpProblem& p, const LpProblem& entered, RunState& rs, const SolverParams& sp,
           const ProblemLimits& lim, const FileName& data, const FileName& results, Channel& IU) {
  Matrix& T = p.A;
  const int m = p.m;
  const int n = p.n;
  const int NS = rs.NS;
  const int R = NS + 1;  // right-hand side
  const int O = m + 1;   // objective row
  const double EPS0 = sp.EPS0;
  // Static, so both vectors keep their values between calls: d is cleared below, while x2 is read
  // only after otherOptimum has been called on it.
  static RVec d;   // extreme direction
  static RVec x2;  // another optimal solution
  for (int j = 1; j <= NS; ++j) d(j) = 0.0;
  int IDIR = 0;
  int IR2 = 0;
  bool warned = false;  // the answer does not hold: the run ends with status 1

  // Outcome.
  const int ISTAT = rs.ISTAT;
  if (ISTAT <= 0) {
    IU.blank();
    noSolutionLines(IU);
    IU.blank();
  } else {
    if (ISTAT == 2) {
      IU.blank();
      infiniteSolutionsLines(IU, T, m, R, EPS0);
      // The ratio test is repeated on the column that could still enter. A row found means a pivot
      // leads to another optimal vertex; 0 means no row limits the column, so the optima extend
      // along a direction.
      IR2 = rs.JE > 0 ? ratioTest(T, m, NS, rs.JE, EPS0) : 0;
      if (IR2 == 0) IDIR = 1;
    } else if (ISTAT == 3) {
      IU.blank();
      IU.ff(" OPTIMO NO ACOTADO");
      IDIR = 1;
    } else {
      IU.empty();
      IU.plain("  SOLUCION OPTIMA UNICA");
    }
    // Reduced cost of column JE, read before the optional pivot below changes row O.
    const double CD = rs.JE > 0 ? T(O, rs.JE) : 0.0;
    if (IDIR == 1 && rs.JE > 0) {
      d(rs.JE) = 1.0;
      // Raising column JE by 1 changes the basic variable of row i by -T(i, JE): an entry of -2
      // makes it grow by 2, an entry of 3 makes it fall by 3. The other nonbasic entries stay 0.
      for (int i = 1; i <= m; ++i) d(rs.IB(i)) = -T(i, rs.JE);
    }
    // Must come before the pivot below, as it works from the tableau of the first optimum.
    if (ISTAT == 2 && IDIR == 0) otherOptimum(T, rs.IB, m, NS, rs.JE, IR2, x2);
    warned = warnAnswer(IU, checkAnswer(entered, rs, IDIR == 1 ? &d : nullptr,
                                        ISTAT == 2 && IDIR == 0 ? &x2 : nullptr));

    // The original variables and their reduced costs.
    IU.blank();
    if (ISTAT == 3) IU.ff(" Solución factible  :");
    IU.ff("                          costo red.");
    solutionLines(IU, n, rs, T, O, kTableauReport);
    IU.blank();

    // z of the problem as entered.
    const double z = enteredObjective(entered, rs.XSOL);
    // Replaces the value phase two left, which belongs to the minimised form: a maximisation that
    // ended at -12 there has z = 12 here.
    rs.ZOPT = z;
    objectiveLines(IU, z, ISTAT == 3, p.IMIN, kTableauStyle);
    IU.blank();

    if (ISTAT == 3) {
      IU.blank();
      IU.plain(" DIRECCION EXTREMA");
      IU.empty();
      directionLines(IU, d, NS, CD, kTableauStyle, lim);
      IU.ff("     ");
    }

    // One line per constraint as entered.
    IU.free().t("             Ai x             holgura").t("        bi       v.h.     costo red.");
    constraintLines(IU, entered, rs, T, O, kTableauReport);

    if (ISTAT == 2 && IDIR == 1) {
      IU.blank();
      IU.ff(" Dirección extrema");
      IU.blank();
      directionLines(IU, d, NS, CD, kTableauStyle, lim);
    }
    // Only for IRP = 1, since solveTwoPhase already prints the last tableau when IRP is 2.
    if (sp.IRP == 1) {
      IU.blank();
      IU.ff(" Tabla final");
      IU.blank();
      printTableau(IU, T, rs.IB, m, NS, 2, kTableauStyle, lim);
    }
    if (ISTAT == 2 && IDIR == 0) {
      // Another optimal solution: column JE enters, row IR2 leaves.
      const int JE = rs.JE;
      IU.blank();
      IU.ff(" BUSQUEDA DE OTRA SOLUCION OPTIMA  :");
      if (sp.IRP >= 3) {
        IU.blank();
        printEntering(IU, JE);
        // Printed before basisChange, which overwrites IB(IR2) with the entering column.
        printLeaving(IU, IR2, rs.IB(IR2));
        basisChange(rs, IR2, JE);
        // Includes the objective row and the right-hand side. This changes the caller's tableau
        // and basis, but only when IRP >= 3; x2 is already computed and does not depend on it.
        pivot(T, IR2, JE, m + 1, NS + 1, rs.KB);
        IU.empty();
        IU.plain(" OTRA TABLA");
        IU.empty();
        printTableau(IU, T, rs.IB, m, NS, 2, kTableauStyle, lim);
      }
      IU.blank();
      printListing(IU, 'x', x2, 1, NS, kTableauStyle, lim);
      IU.blank();
    }
    phaseIterationLines(IU, rs);
  }

  // A results file that fails to close gives status 1 whatever the answer check said, and the file
  // names are not shown.
  if (!closeResults(IU, results)) return 1;
  scr().blank();
  fileNameLines(scr(), data, results);
  scr().ff("     ");
  return warned ? 1 : 0;
}

}  // namespace lp
