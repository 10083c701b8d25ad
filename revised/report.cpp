// The final report of the revised method: outcome, solution with the reduced
// costs of the last pricing pass, z from the costs as entered, one line per
// constraint of the data file, the extreme direction or another optimal
// solution, the final table, the iteration counts, and the file names on
// the screen.
#include "revised/revised.h"
#include "tableau/report_parts.h"

namespace lp {
namespace {

// Solution lines "X1  = " (the equals sign on 4 characters), constraint
// lines " Rst 1:" with " + " / " - ", 4 blanks for a missing reduced cost,
// and no slack name for a row without a slack column.
constexpr ReportLayout kRevisedReport{" ", " Rst", ":", " + ", " - ", 4, false};

// Work vectors of the report, kept out of the stack frame.
RVec d;   // extreme direction
RVec x2;  // the other optimal solution

}  // namespace

ReportEnd reportRevised(LpProblem& p, RevisedRun& run, const LpProblem& entered,
                        const SolverParams& sp, const ProblemLimits& lim, const FileName& data,
                        const FileName& results, Channel& IU) {
  RunState& rs = run.rs;
  RevisedTable& T = run.T;
  Matrix& A = p.A;
  const int m = p.m;
  const int n = p.n;
  const int NS = rs.NS;
  const int O = m + 1;
  const int JE = rs.JE;

  // The second optimum's pivot row: the ratio test of the method.
  const PrimalRule rule{sp.rule, Tol{sp.EPS0, false}};
  for (int j = 1; j <= NS; ++j) d(j) = 0.0;
  int UNB = 0;
  int r2 = 0;
  bool warned = false;  // the answer does not hold: the run ends with status 1

  if (rs.ISTAT == Istat::NoSolution) {
    IU.blank();
    IU.blank();
    noSolutionLines(IU);
  } else {
    // The reduced costs of the last pricing pass, nonbasic columns in order.
    int k = 0;
    for (int j = 1; j <= NS; ++j) {
      if (rs.KB(j) != 0)
        A(O, j) = 0.0;
      else
        A(O, j) = run.pr.DLIST(++k);
    }

    IU.blank();
    if (rs.ISTAT == Istat::Unique) {
      IU.plain(" SOLUCION OPTIMA UNICA");
    } else if (rs.ISTAT == Istat::Alternative) {
      infiniteSolutionsLines(IU, T, m, m + 1, sp.EPS0);
      if (!formColumn(A, T, m, JE)) return ReportEnd::Overflow;
      r2 = rule.leaving(T, m, m + 1, m + 2, rs.IB);
      if (r2 == 0) UNB = 1;
    } else {
      IU.ff(" OPTIMO NO ACOTADO");
      UNB = 1;
    }

    const double cd = T(O, m + 2);
    if (UNB == 1) {
      d(JE) = 1.0;
      for (int i = 1; i <= m; ++i) d(rs.IB(i)) = -T(i, m + 2);
    }
    rs.DIR = d;
    if (rs.ISTAT == Istat::Alternative && UNB == 0 &&
        !otherOptimum(T, rs.IB, m, NS, JE, m + 2, m + 1, r2, RatioOrder::TimesT, x2))
      return ReportEnd::Overflow;
    warned = warnAnswer(IU, checkAnswer(entered, rs, UNB == 1 ? &d : nullptr,
                                        rs.ISTAT == Istat::Alternative && UNB == 0 ? &x2 : nullptr));
    if (rs.ISTAT == Istat::Unbounded) {
      IU.blank();
      IU.ff(" Solución factible  :");
    }
    IU.blank();
    IU.ff("                          costo red.");
    solutionLines(IU, n, rs, A, O, kRevisedReport);
    IU.blank();

    // z of the problem as entered.
    double z = 0.0;
    if (!enteredObjective(entered, rs.XSOL, z)) return ReportEnd::Overflow;
    rs.ZOPT = z;
    objectiveLines(IU, z, rs.ISTAT == Istat::Unbounded, p.IMIN, kRevisedStyle);

    if (rs.ISTAT == Istat::Unbounded) {
      IU.blank();
      IU.ff(" DIRECCION EXTREMA");
      directionLines(IU, d, NS, cd, kRevisedStyle, lim);
      IU.blank();
    }

    // One line per constraint as entered, deleted rows included.
    IU.blank();
    IU.free().t("             Ai x              holgura").t("        bi       v.h.     costo red.");
    if (!constraintLines(IU, entered, rs, A, O, kRevisedReport)) return ReportEnd::Overflow;
    sensitivityIfAsked(IU, sp, entered, rs, m);

    if (rs.ISTAT == Istat::Alternative && UNB == 1) {
      IU.blank();
      IU.ff(" Dirección extrema");
      directionLines(IU, d, NS, cd, kRevisedStyle, lim);
    }
  }

  if (sp.IRP == 1) {
    IU.blank();
    IU.ff("Tabla final ");
    IU.blank();
    printTable(IU, T, rs.IB, m, rs.IFASE, lim);
  }

  if (rs.ISTAT == Istat::Alternative && UNB == 0) {
    // Another optimal solution (x2, found with the outcome): JE enters on
    // row r2.
    IU.blank();
    IU.ff(" BUSQUEDA DE OTRA SOLUCION OPTIMA  :");
    const int JL = basisChange(rs, r2, JE);
    if (sp.IRP == 3) {
      IU.blank();
      printEntering(IU, JE);
      IU.blank();
      formColumn(A, T, m, JE);
      IU.ff("columna de la variable que entra :");
      printValueList(IU, T, m + 2, 1, m + 1, lim);
      IU.blank();
      printLeaving(IU, r2, JL);
    }
    T(O, m + 2) = 0.0;
    if (!tablePivot(T, r2, m)) return ReportEnd::Overflow;
    if (sp.IRP == 3) {
      IU.blank();
      IU.ff(" OTRA TABLA");
      printTable(IU, T, rs.IB, m, 2, lim);
    }
    IU.blank();
    printListing(IU, 'x', x2, 1, NS, kRevisedStyle, lim);
  }

  IU.blank();
  phaseIterationLines(IU, rs);

  if (!closeResults(IU, results)) return ReportEnd::WriteFailed;

  scr().blank();
  fileNameLines(scr(), data, results);
  scr().blank();
  return warned ? ReportEnd::AnswerFails : ReportEnd::Written;
}

}  // namespace lp
