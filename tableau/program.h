// The run of a solver program, the same for the four methods: the options,
// the limits file, the title screen, the data entry, the data listing, the
// solve and the final report, then the picture of a two-variable problem
// when it was asked for.  Each program derives its own SolverProgram and
// fills in the steps that are its own; its main is
//
//   int main(int argc, char** argv) { return lp::runMain(program, argc, argv); }
//
// with one program object of static storage.  Tests, benchmarks and fuzz
// targets drive the same object: they fill the problem and the parameters
// and call solveAndReport(), exactly what the program runs after its data
// listing.
//
// With --fracciones (sp.exact) the solve and the report run in exact
// fractions on a copy of the problem made for the run (ExactRun): the
// program's own steps solveExact and reportExact.  The outcome goes back
// into state() in doubles for the picture.
#pragma once

#include <memory>

#include "lpfront/lpfront.h"
#include "tableau/grafico.h"
#include "tableau/phase.h"
#include "tableau/report_parts.h"

namespace lp {

class Fraction;

// The storage of a run in exact fractions: the problem the method works on,
// the problem as entered and the run's basis bookkeeping.  Made only when a
// run asks for exact fractions.
struct ExactRun;

class SolverProgram {
 public:
  virtual ~SolverProgram();
  SolverProgram(const SolverProgram&) = delete;
  SolverProgram& operator=(const SolverProgram&) = delete;

  // The whole run after startConsole, up to finishRun; returns the exit
  // status.  The console input ending while a question waits propagates
  // as InputEnded (runMain catches it).
  int run(int argc, char** argv);

  // The solve and the report of the problem in problem() as the data entry
  // left it (c as entered), with the listing already written into IU: the
  // problem made ready (prepareSolve), solve(), report(), and the picture
  // when opts.graphic names a file.  Returns the exit status of the run
  // (finishRun not called).
  int solveAndReport();

  // The run's storage, fixed-size, for the whole run.
  Options opts;
  Args args;
  ProblemLimits lim;
  SolverParams sp;
  Channel IU;

  // The problem the method works on, the problem as entered (for the
  // report), the run's basis bookkeeping, and the names of the files.
  LpProblem& problem() { return p_; }
  LpProblem& entered() { return e_.entered; }
  RunState& state() { return rs_; }
  FileName& dataName() { return e_.data; }
  FileName& resultsName() { return e_.results; }

  // The steps that are each program's own (public for the tests, which
  // drive them one by one).
  // Its limits (defaults, the limits file) and screen settings.
  virtual void setUp() = 0;
  // The title screen, waiting for Enter (no data file on the command line).
  virtual void title() = 0;
  // The data entry: the problem, its parameters, the open results file.
  virtual EntryEnd enter() = 0;
  // The lines that open the results file: the name table, the data
  // listing, the parameter lines.
  virtual void listing() = 0;
  // The method on problem() (c negated for a maximisation), its trace
  // writing into IU; the points it visits go into path when not null.
  virtual SolveEnd solve(BasicPath* path) = 0;
  // The final report into IU, which it closes; the screen lines after it.
  virtual ReportEnd report() = 0;
  // The same two steps in exact fractions, on x: the problem, the problem
  // as entered and the basis of the run as prepareSolve left them.  A
  // program whose options refuse --fracciones never comes here (the base
  // steps solve nothing: TooLarge, and Written).
  virtual SolveEnd solveExact(ExactRun& x, BasicPath* path);
  virtual ReportEnd reportExact(ExactRun& x);

 protected:
  // p, rs and e are the derived program's own storage.
  SolverProgram(Tool tool, LpProblem& p, RunState& rs, Entry& e);

 private:
  // --grafico: the refusal of a problem that has not two variables; the
  // outcome of the run into the record and the SVG file written.  Both
  // return the exit status, -1 to go on.
  int refusePlot();
  int writePlot(SolveEnd solved, int status);

  // The exact run made from problem(), entered() and state(); its outcome
  // back into state() (ISTAT, ITER, the values and the direction).
  ExactRun& makeExact();
  void outcomeFromExact();

  Tool tool_;
  LpProblem& p_;
  RunState& rs_;
  Entry& e_;
  PlotRecord plot_;
  std::unique_ptr<ExactRun> exact_;
};

// The title screen of the tableau, revised and penalty programs, waiting
// for Enter: the date, the method, the problem's form, the two limits
// (MMAX, NMAX) after their labels, as plain numbers or free-form.
struct TitleTexts {
  std::string_view date;       // " mayo/97"
  std::string_view method;     // " Solución por el método SIMPLEX  ,  2  FASES"
  int methodGap;               // blank lines after it
  std::string_view rows;       // " ai1 x1 + ai2 x2 +...+ ain xn  <=  ,  =  ,  >=  bi"
  std::string_view rowsLimit;  // " Núm. de restricciones       <= "
  std::string_view total;      // " Núm.  total  de variables  "
  std::string_view colsLimit;  // " originales + holg. + art.   <= "
  bool freeFormLimits;         // the limits free-form (else right after the label)
};
void titleScreen(const TitleTexts& t, const ProblemLimits& lim);

// main of a solver program: startConsole, program.run, and the end of the
// console input turned into the end of the run with status 1.
int runMain(SolverProgram& program, int argc, char** argv);

}  // namespace lp
