// penalty_simplex: the penalty method, with the problem's objective and the
// sum of the artificial variables carried as two cost rows.
#include "lpfront/lpfront.h"
#include "penalty/penalty.h"
#include "tableau/tableau.h"

namespace {

// The run's storage: one problem, its parameters and limits, the basis
// bookkeeping, the results file and the data file read back by the report.
lp::LpProblem p(lp::kPenaltyLdt);
lp::SolverParams sp;
lp::ProblemLimits lim;
lp::RunState rs;
lp::Channel IU;
lp::Args args;
lp::Entry entry;
lp::Options opts;

// The run after startConsole.
int runProgram(int argc, char** argv) {
  if (const int status = lp::optionsEndStatus(lp::Tool::Penalty, argc, argv, opts, lp::scr());
      status >= 0)
    return status;
  lim.LINW = 79;
  lp::readLimits("PNPARAM.DAT", lim, 4);
  args.set(lp::positionalCount(opts, argc), lp::positionalArgv(opts, argv));
  if (args(1).blank()) lp::PNTITL(lim);
  lp::LINBLA(25);

  const lp::EntryEnd end = lp::ENTDAT(lp::Program::Penalty, args, p, sp, lim, entry, IU);
  // n = 0 typed at the keyboard ends the run normally; a count above its
  // limit (data file or modification menu) is an input problem.
  if (const int status = lp::entryExitStatus(end); status >= 0) return lp::finishRun(status);

  lp::applyParamOptions(opts, sp, true);
  lp::writeNameTable(IU, entry.data);
  lp::PNCABE(IU, sp);
  lp::LISDAT(IU, p, sp, lim);
  lp::prepareSolve(p, rs);

  lp::PenaltyTrace trace(IU, sp, lim);
  if (const int status = lp::statusAfterSolve(lp::SOLPEN(p, sp, lim, rs, trace), IU, entry.results);
      status >= 0)
    return lp::finishRun(status);
  const lp::ReportEnd r = lp::RESPEN(p, entry.entered, rs, sp, lim, entry.data, entry.results, IU);
  return lp::finishRun(lp::statusAfterReport(r, IU, entry.results));
}

}  // namespace

int main(int argc, char** argv) {
  lp::startConsole();
  try {
    return runProgram(argc, argv);
  } catch (const lp::InputEnded&) {
    return lp::finishRun(1);  // the console input ended while a question waited
  }
}
