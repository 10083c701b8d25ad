// The final report of the dual program: the outcome, the problem variables
// with their reduced costs, z and the constraint lines read back from the
// labelled data file, the iteration count, the final table on request, and
// the two file names on the screen.
#include <cmath>

#include "dual/dual.h"
#include "lpfront/fraction.h"
#include "tableau/report_parts.h"

namespace lp {
namespace {

// A blank line of this program: a free-form line of one blank.
void blankLine(Channel& ch) { ch.ff(" "); }

// Solution lines "X1  =", constraint lines " Restr. 1 :" with " + " / " - ".
constexpr ReportLayout kDualReport{"", " Restr.", " :", " + ", " - ", 2, true};

// The final table of the dual method checked: at an optimum no nonbasic
// reduced cost lies below -EPS0 (the iteration ends on the right-hand sides
// alone); a row that showed there is no feasible solution has no entry below
// 0 (entries between -EPS0 and 0 were passed over, so the conclusion rests
// on EPS0), roundoff of 1e-12 of its largest entry allowed.
AnswerCheck checkDualTable(const Matrix& T, int m, const RunState& rs, double EPS0) {
  const int O = m + 1;
  if (rs.ISTAT == Istat::Unique) {
    for (int j = 1; j <= rs.NS; ++j)
      if (rs.KB(j) == 0 && T(O, j) < -EPS0) return AnswerCheck::NotOptimal;
    return AnswerCheck::Holds;
  }
  const int r = rs.rowNoEntering;
  if (r == 0) return AnswerCheck::Holds;
  double largest = 0.0;
  for (int j = 1; j <= rs.NS; ++j)
    if (rs.KB(j) == 0 && std::fabs(T(r, j)) > largest) largest = std::fabs(T(r, j));
  for (int j = 1; j <= rs.NS; ++j)
    if (rs.KB(j) == 0 && T(r, j) < -1e-12 * largest) return AnswerCheck::NoProof;
  return AnswerCheck::Holds;
}

// Exact fractions: the method's tests were exact, nothing rests on EPS0.
AnswerCheck checkDualTable(const MatrixOf<Fraction>&, int, const RunStateOf<Fraction>&, double) {
  return AnswerCheck::Holds;
}

}  // namespace

template <class Num>
ReportEnd RESDUA(const ProblemOf<Num>& p, const ProblemOf<Num>& entered, RunStateOf<Num>& rs,
                 SolverParams& sp, const ProblemLimits& lim, const DualEntry& e,
                 const FileName& finalArg, Channel& IU) {
  const MatrixOf<Num>& T = p.A;
  const int n = p.n;
  const int m = p.m;
  const int O = m + 1;  // objective row
  bool warned = false;  // the answer does not hold: the run ends with status 1
  if (rs.ISTAT == Istat::NoSolution) {
    blankLine(IU);
    blankLine(IU);
    noSolutionLines(IU);
    warned = warnAnswer(IU, checkDualTable(T, m, rs, sp.EPS0));
  } else {
    blankLine(IU);
    IU.plain(" SOLUCION OPTIMA ");
    AnswerCheck check = checkAnswer<Num>(entered, rs, nullptr, nullptr);
    if (check == AnswerCheck::Holds) check = checkDualTable(T, m, rs, sp.EPS0);
    warned = warnAnswer(IU, check);
    // The problem variables.
    blankLine(IU);
    blankLine(IU);
    IU.ff("                          costo red.");
    blankLine(IU);
    solutionLines(IU, n, rs, T, O, kDualReport);
    blankLine(IU);
    // z of the problem as entered, whatever its sense (the method reports
    // an optimum or nothing).
    Num z = Num(0);
    if (!enteredObjective(entered, rs.XSOL, z)) return ReportEnd::Overflow;
    rs.ZOPT = z;
    objectiveLines(IU, z, false, p.IMIN, kDualStyle);
    blankLine(IU);
    // One line for each constraint as entered: row i has the slack column
    // ISLK(i).
    IU.free().t("                 Ai x              holgura").t("        bi       v.h.     costo red.");
    blankLine(IU);
    if (!constraintLines(IU, entered, rs, T, O, kDualReport)) return ReportEnd::Overflow;
    sensitivityIfAsked(IU, sp, entered, rs, m);
    blankLine(IU);
    blankLine(IU);
    IU.free().t(" número de iteraciones  :").i(rs.ITER);
  }
  // The final table, from the sixth argument or on request.
  const int first = finalArg.first();
  const bool partial = sp.dual.partial == 1;
  if (first == 'S' || first == 's')
    sp.dual.finalTab = 1;
  else if (!partial)
    sp.dual.finalTab = PREGS("Quiere resultados de la última tabla");
  else
    sp.dual.finalTab = 0;
  if (!partial && sp.dual.finalTab == 1) {
    IU.ff("Tabla final");
    IU.ff("     ");
    printTableau(IU, T, rs.IB, m, rs.NS, 2, kDualStyle, lim);
  }
  blankLine(IU);
  if (!closeResults(IU, e.results)) return ReportEnd::WriteFailed;
  Channel& s = scr();
  blankLine(s);
  fileNameLines(s, e.data, e.results);
  blankLine(s);
  return warned ? ReportEnd::AnswerFails : ReportEnd::Written;
}

template ReportEnd RESDUA(const LpProblem&, const LpProblem&, RunState&, SolverParams&,
                          const ProblemLimits&, const DualEntry&, const FileName&, Channel&);
template ReportEnd RESDUA(const ProblemOf<Fraction>&, const ProblemOf<Fraction>&,
                          RunStateOf<Fraction>&, SolverParams&, const ProblemLimits&,
                          const DualEntry&, const FileName&, Channel&);

}  // namespace lp
