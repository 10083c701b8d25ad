// The final report of penalty_simplex: outcome, solution and reduced costs,
// z recomputed from the data file, one line per stored constraint, the
// extreme direction or another optimal solution, the iteration counts, the
// final table, and the two file names on the screen.
#include "lpfront/fraction.h"
#include "penalty/penalty.h"
#include "tableau/report_parts.h"

namespace lp {
namespace {

// Work vectors of the report, kept out of the stack frame: the extreme
// direction (k = 0) and the other optimal solution (k = 1), made on first
// use.
template <class Num>
ColumnsOf<Num>& work(int k) {
  static ColumnsOf<Num> v[2];
  return v[k];
}

// Solution lines "X1  =", constraint lines " Restr. 1 :" with " + " / " - ".
constexpr ReportLayout kPenaltyReport{"", " Restr.", " :", " + ", " - ", 2, true};

}  // namespace

template <class Num>
ReportEnd RESPEN(const ProblemOf<Num>& p, const ProblemOf<Num>& entered, RunStateOf<Num>& rs,
                 const SolverParams& sp, const ProblemLimits& lim, const FileName& data,
                 const FileName& results, Channel& IU) {
  const MatrixOf<Num>& T = p.A;
  ColumnsOf<Num>& d = work<Num>(0);
  ColumnsOf<Num>& x2 = work<Num>(1);
  const int m = p.m;
  const int n = p.n;
  const int NS = rs.NS;
  const int R = NS + 1;  // right-hand side
  const int O = m + 1;   // objective row
  const PrimalRule rule{sp.rule, tolFor<Num>(sp.EPS0)};

  for (int j = 1; j <= NS; ++j) d(j) = Num(0);
  int IDIR = 0;
  int IR2 = 0;
  bool warned = false;  // the answer does not hold: the run ends with status 1

  if (rs.ISTAT == Istat::NoSolution) {
    IU.blank();
    IU.blank();
    noSolutionLines(IU);
  } else {
    IU.blank();
    if (rs.ISTAT == Istat::Alternative) {
      infiniteSolutionsLines(IU, T, m, R, sp.EPS0);
      IR2 = rule.leaving(T, m, R, rs.JE, rs.IB);
      if (IR2 == 0) IDIR = 1;
    } else if (rs.ISTAT == Istat::Unbounded) {
      IU.ff(" OPTIMO NO ACOTADO");
      IDIR = 1;
    } else {
      IU.plain(" SOLUCION OPTIMA ");
    }

    Num CD = Num(0);
    if (IDIR == 1) {
      const int JE = rs.JE;
      CD = T(O, JE);
      d(JE) = Num(1);
      for (int i = 1; i <= m; ++i) d(rs.IB(i)) = -T(i, JE);
    }
    rs.DIR = d;
    const bool another = rs.ISTAT == Istat::Alternative && IDIR == 0;
    if (another &&
        !otherOptimum(T, rs.IB, m, NS, rs.JE, rs.JE, R, IR2, RatioOrder::TimesQOverP, x2))
      return ReportEnd::Overflow;
    warned = warnAnswer(IU, checkAnswer(entered, rs, IDIR == 1 ? &d : nullptr, another ? &x2 : nullptr));

    // Solution lines.
    IU.blank();
    if (rs.ISTAT == Istat::Unbounded) IU.ff(" Solución factible  :");
    IU.blank();
    IU.ff("                          costo red.");
    IU.blank();
    solutionLines(IU, n, rs, T, O, kPenaltyReport);
    IU.blank();

    // z of the problem as entered.
    Num z = Num(0);
    if (!enteredObjective(entered, rs.XSOL, z)) return ReportEnd::Overflow;
    rs.ZOPT = z;
    objectiveLines(IU, z, rs.ISTAT == Istat::Unbounded, p.IMIN, kPenaltyStyle);
    IU.blank();

    if (rs.ISTAT == Istat::Unbounded) {
      IU.blank();
      IU.ff(" DIRECCION EXTREMA");
      directionLines(IU, d, NS, CD, kPenaltyStyle, lim);
      IU.ff("     ");
    }

    // One line per constraint of the data file.
    IU.free()
        .t("                 Ai x              holgura")
        .t("        bi       v.h.     costo red.");
    IU.blank();
    if (!constraintLines(IU, entered, rs, T, O, kPenaltyReport)) return ReportEnd::Overflow;
    sensitivityIfAsked(IU, sp, entered, rs, m);
    IU.blank();

    if (rs.ISTAT == Istat::Alternative && IDIR == 1) {
      IU.blank();
      IU.ff(" Dirección extrema");
      directionLines(IU, d, NS, CD, kPenaltyStyle, lim);
    }

    // Another optimal solution along column JE, without any pivot.
    if (rs.ISTAT == Istat::Alternative && IDIR == 0) {
      IU.blank();
      IU.blank();
      IU.ff(" OTRA SOLUCION OPTIMA  :");
      printListing(IU, 'x', x2, 1, NS, kPenaltyStyle, lim);
    }

    IU.blank();
    IU.free().t(" número de iter.  con  var. artificiales  :").i(rs.ITER1);
    IU.free().t(" número de iter.  sin  var. artificiales  :").i(rs.ITER2);
  }

  if (sp.IRP == 1) {
    IU.blank();
    IU.ff(" Tabla final");
    IU.blank();
    // Without a solution, the penalty tableau with both cost rows. Once the
    // artificial columns have been dropped, though, that tableau is stale (its
    // right-hand side column and artificial row are from before the second
    // stage): a second stage that stopped at the iteration limit shows its
    // own tableau instead.
    const bool dropped = rs.IFASE == 2 && rs.NS != rs.NT;
    if (rs.ISTAT == Istat::NoSolution && !dropped)
      printTableau(IU, T, rs.IB, m, rs.NT, kCostLabelIter, kArtLabelIter, kPenaltyStyle, lim);
    else
      printTableau(IU, T, rs.IB, m, NS, rs.IFASE == 1 ? 1 : 2, kPenaltyStyle, lim);
  }
  IU.blank();
  if (!closeResults(IU, results)) return ReportEnd::WriteFailed;

  Channel& screen = scr();
  screen.blank();
  fileNameLines(screen, data, results);
  screen.blank();
  return warned ? ReportEnd::AnswerFails : ReportEnd::Written;
}

template ReportEnd RESPEN(const LpProblem&, const LpProblem&, RunState&, const SolverParams&,
                          const ProblemLimits&, const FileName&, const FileName&, Channel&);
template ReportEnd RESPEN(const ProblemOf<Fraction>&, const ProblemOf<Fraction>&,
                          RunStateOf<Fraction>&, const SolverParams&, const ProblemLimits&,
                          const FileName&, const FileName&, Channel&);

}  // namespace lp
