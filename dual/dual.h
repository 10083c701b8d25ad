// The dual simplex program: its older data-entry dialogue, the dual simplex
// method (starting identity basis without artificial variables, dual
// feasibility check, dual iteration) and its final report.
//
// The tableau T is the constraint matrix of the problem itself (p.A): rows
// 1..m constraints, row m+1 the objective row (costs, then reduced costs;
// its right-hand-side entry -z), columns 1..n problem variables, n+1..NS
// slack columns, NS+1 the right-hand side.  There are no surplus and no
// artificial columns: every ">=" row is negated into a "<=" row, and an "="
// row needs a column of A that is a unit vector (+1 or -1).
//
// The method, its trace and its report are written once for both number
// types: doubles, and exact fractions (--fracciones).
#pragma once

#include <string_view>

#include "lpfront/lpfront.h"
#include "tableau/report_parts.h"
#include "tableau/report_trace.h"
#include "tableau/tableau.h"

namespace lp {

// How the dual method's solve ended.
enum class DualEnd {
  Solved,         // iterated: ISTAT 1 optimum, 0 no solution or limit
  TooLarge,       // more than NMAX columns: nothing else done
  NoIdentity,     // no identity basis: refusal written
  NegativeCosts,  // a negative reduced cost: refusal written, IU closed
  Overflow,       // a computed value is no longer a finite number
};

// The same as the end of a solve the driver knows (the refusals are the
// method's decision).
SolveEnd solveEnd(DualEnd e);

// ------------------------------------------------------------ the method

// What dual_simplex writes as it solves, by its report indicators: with
// each iteration the opening table, every table with its leaving and
// entering variables; with partial results the counts of the columns and,
// unless each iteration is on, the last table; always the iteration-limit
// warning and the two blank lines after the solve.  Tables end their lines
// with two blanks and keep the empty line after their last block.
template <class Num = double>
class DualTrace : public ReportTrace<Num> {
 public:
  DualTrace(Channel& IU, const SolverParams& sp, const ProblemLimits& lim)
      : ReportTrace<Num>(IU, sp.dual.each == 1, lim, kDualStyle),
        partial_(sp.dual.partial == 1),
        each_(sp.dual.each == 1) {}
  void phaseStart(const Scene<Num>& s) override;
  void iteration(const Scene<Num>& s, int K) override;
  void entering(const Scene<Num>& s, int je) override;
  void counts(int n, const RunStateOf<Num>& rs);
  void solveEnd(const Scene<Num>& s);

 private:
  using ReportTrace<Num>::IU_;
  using ReportTrace<Num>::lim_;
  bool partial_, each_;
};

// The outcome of the starting basis.
enum class DualBasis { Built, TooLarge, NoIdentity };

// BASDUA (base dual): builds the starting basis in place: every ">=" row
// negated into a "<=" row (TIPO, A and b), a basic slack column for every
// "<=" row, then for the "=" rows a column of A whose first nonzero entry is
// exactly 1 or -1 with zeros below it (a -1 negates that row and its b).
// Sets NS, IB, KB, ISLK and T(i, NS+1) = b(i).  Writes nothing.
template <class Num>
DualBasis BASDUA(ProblemOf<Num>& p, RunStateOf<Num>& rs, const ProblemLimits& lim);

// ITEDUA (iteraciones duales): the dual simplex iterations on T with the
// basis of BASDUA: reduced costs, dual feasibility check, then up to NMIT
// times: the leaving row by its right-hand side, the entering column by the
// dual ratio test on that row (DualRule), pivot.  Sets ISTAT (1 optimum
// with XSOL(1..NS) and ZOPT; 0 no feasible solution, the row in
// rowNoEntering, or the iteration limit), ITER and JE.  Returns Solved, or
// NegativeCosts after writing that refusal and closing IU, or Overflow.
template <class Num>
DualEnd ITEDUA(MatrixOf<Num>& T, int m, RunStateOf<Num>& rs, const SolverParams& sp,
               const ProblemLimits& lim, Channel& IU, DualTrace<Num>& trace);

// SIMDUA (simplex dual): the solve called once by the driver: BASDUA (its
// refusal written here), the counts, the objective row T(m+1, j) = c(j),
// ITEDUA, the end of the solve.  c is already negated for a maximisation.
template <class Num>
DualEnd SIMDUA(ProblemOf<Num>& p, RunStateOf<Num>& rs, const SolverParams& sp,
               const ProblemLimits& lim, Channel& IU, DualTrace<Num>& trace);

// The refusal for a problem without an identity basis: on the screen and in
// the results file.
void refuseIdentity(Channel& IU);

// ------------------------------------------------------------ the driver

// What the data entry of the dual program produced: the data file named in
// the report (data), the results file, the problem as entered, and
// besides them
struct DualEntry : Entry {
  FileName read;      // the data file read, when the problem came from one
  FileName proposal;  // the results file name proposed
};

// The parameter lines after the data listing in the results file: EPS0
// and the iteration limit between two lines of one blank.
void paramLines(Channel& IU, const SolverParams& sp);

// TITDUA: the title screen, waiting for Enter.
void TITDUA(const ProblemLimits& lim);

// ENTDUA: the dialogue of the dual program: the problem from the keyboard
// (then its review, menu and saving) or from a labelled data file (then the
// modification question), the report indicators, the results file and the
// parameters.  On Ready (lim.ICONT = 1) IU is the open results file.
EntryEnd ENTDUA(const Args& args, LpProblem& p, SolverParams& sp, ProblemLimits& lim,
                DualEntry& e, Channel& IU);

// RESDUA (resultados duales): the final report: outcome, solution and
// reduced costs, z and the constraint lines of the problem as entered, the
// iteration count, the final table on request (the sixth argument finalArg,
// or the question); closes IU and shows the two file names.  entered is the
// problem as entered (e.entered, or its exact fractions).
template <class Num>
ReportEnd RESDUA(const ProblemOf<Num>& p, const ProblemOf<Num>& entered, RunStateOf<Num>& rs,
                 SolverParams& sp, const ProblemLimits& lim, const DualEntry& e,
                 const FileName& finalArg, Channel& IU);
// The same in doubles, the problem as entered e.entered.
inline ReportEnd RESDUA(const LpProblem& p, RunState& rs, SolverParams& sp,
                        const ProblemLimits& lim, const DualEntry& e, const FileName& finalArg,
                        Channel& IU) {
  return RESDUA(p, e.entered, rs, sp, lim, e, finalArg, IU);
}

}  // namespace lp
