// INFORM: the final report of tableau_simplex.
#include "tableau/tableau_simplex/report.h"

#include "lpfront/fraction.h"
#include "tableau/pivot.h"
#include "tableau/rules.h"

namespace lp {
namespace {

// Solution lines "X1  =", constraint lines " Rst 1:" with " +" / " -".
constexpr ReportLayout kTableauReport{"", " Rst", ":", " +", " -", 2, true};

// Work vectors of the report, kept out of the stack frame: the extreme
// direction (k = 0) and another optimal solution (k = 1), made on first use.
template <class Num>
ColumnsOf<Num>& work(int k) {
  static ColumnsOf<Num> v[2];
  return v[k];
}

}  // namespace

template <class Num>
ReportEnd INFORM(ProblemOf<Num>& p, const ProblemOf<Num>& entered, RunStateOf<Num>& rs,
                 const SolverParams& sp, const ProblemLimits& lim, const FileName& data,
                 const FileName& results, Channel& IU) {
  MatrixOf<Num>& T = p.A;
  ColumnsOf<Num>& d = work<Num>(0);
  ColumnsOf<Num>& x2 = work<Num>(1);
  const int m = p.m;
  const int n = p.n;
  const int NS = rs.NS;
  const int R = NS + 1;  // right-hand side
  const int O = m + 1;   // objective row
  const Istat ISTAT = rs.ISTAT;
  // The second optimum's pivot row: the ratio test of the method.
  const PrimalRule rule{sp.rule, tolFor<Num>(sp.EPS0)};
  for (int j = 1; j <= NS; ++j) d(j) = Num(0);
  int IDIR = 0;
  int IR2 = 0;
  bool warned = false;  // the answer does not hold: the run ends with status 1

  if (ISTAT == Istat::NoSolution) {
    IU.blank();
    noSolutionLines(IU);
    IU.blank();
  } else {
    if (ISTAT == Istat::Alternative) {
      IU.blank();
      infiniteSolutionsLines(IU, T, m, R, sp.EPS0);
      IR2 = rs.JE > 0 ? rule.leaving(T, m, R, rs.JE, rs.IB) : 0;
      if (IR2 == 0) IDIR = 1;
    } else if (ISTAT == Istat::Unbounded) {
      IU.blank();
      IU.ff(" OPTIMO NO ACOTADO");
      IDIR = 1;
    } else {
      IU.empty();
      IU.plain("  SOLUCION OPTIMA UNICA");
    }
    const Num CD = rs.JE > 0 ? T(O, rs.JE) : Num(0);
    if (IDIR == 1 && rs.JE > 0) {
      d(rs.JE) = Num(1);
      for (int i = 1; i <= m; ++i) d(rs.IB(i)) = -T(i, rs.JE);
    }
    rs.DIR = d;
    const bool another = ISTAT == Istat::Alternative && IDIR == 0;
    if (another &&
        !otherOptimum(T, rs.IB, m, NS, rs.JE, rs.JE, R, IR2, RatioOrder::TimesQOverP, x2))
      return ReportEnd::Overflow;
    warned = warnAnswer(IU, checkAnswer(entered, rs, IDIR == 1 ? &d : nullptr, another ? &x2 : nullptr));

    // The original variables and their reduced costs.
    IU.blank();
    if (ISTAT == Istat::Unbounded) IU.ff(" Solución factible  :");
    IU.ff("                          costo red.");
    solutionLines(IU, n, rs, T, O, kTableauReport);
    IU.blank();

    // z of the problem as entered.
    Num z = Num(0);
    if (!enteredObjective(entered, rs.XSOL, z)) return ReportEnd::Overflow;
    rs.ZOPT = z;
    objectiveLines(IU, z, ISTAT == Istat::Unbounded, p.IMIN, kTableauStyle);
    IU.blank();

    if (ISTAT == Istat::Unbounded) {
      IU.blank();
      IU.plain(" DIRECCION EXTREMA");
      IU.empty();
      directionLines(IU, d, NS, CD, kTableauStyle, lim);
      IU.ff("     ");
    }

    // One line per constraint as entered.
    IU.free().t("             Ai x             holgura").t("        bi       v.h.     costo red.");
    if (!constraintLines(IU, entered, rs, T, O, kTableauReport)) return ReportEnd::Overflow;
    sensitivityIfAsked(IU, sp, entered, rs, m);

    if (ISTAT == Istat::Alternative && IDIR == 1) {
      IU.blank();
      IU.ff(" Dirección extrema");
      IU.blank();
      directionLines(IU, d, NS, CD, kTableauStyle, lim);
    }
    if (sp.IRP == 1) {
      IU.blank();
      IU.ff(" Tabla final");
      IU.blank();
      printTableau(IU, T, rs.IB, m, NS, 2, kTableauStyle, lim);
    }
    if (another) {
      // Another optimal solution: column JE enters, row IR2 leaves.
      const int JE = rs.JE;
      IU.blank();
      IU.ff(" BUSQUEDA DE OTRA SOLUCION OPTIMA  :");
      if (sp.IRP >= 3) {
        IU.blank();
        printEntering(IU, JE);
        printLeaving(IU, IR2, rs.IB(IR2));
        basisChange(rs, IR2, JE);
        if (!pivot(T, IR2, JE, m + 1, NS + 1, rs.KB)) return ReportEnd::Overflow;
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

  if (!closeResults(IU, results)) return ReportEnd::WriteFailed;
  scr().blank();
  fileNameLines(scr(), data, results);
  scr().ff("     ");
  return warned ? ReportEnd::AnswerFails : ReportEnd::Written;
}

template ReportEnd INFORM(LpProblem&, const LpProblem&, RunState&, const SolverParams&,
                          const ProblemLimits&, const FileName&, const FileName&, Channel&);
template ReportEnd INFORM(ProblemOf<Fraction>&, const ProblemOf<Fraction>&, RunStateOf<Fraction>&,
                          const SolverParams&, const ProblemLimits&, const FileName&,
                          const FileName&, Channel&);

}  // namespace lp
