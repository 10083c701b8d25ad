// dual_simplex: solves a small linear programming problem with the dual
// simplex method, when the problem allows it (a starting identity basis and
// no negative reduced cost), and writes its report into a results file.
#include "dual/dual.h"

namespace {

// The run's fixed storage.
lp::LpProblem p(21);
lp::SolverParams sp;
lp::ProblemLimits lim;
lp::RunState rs;
lp::Args args;
lp::DualEntry entry;
lp::Channel IU;
lp::Options opts;

// The run after startConsole.
int runProgram(int argc, char** argv) {
  using namespace lp;
  if (const int status = optionsEndStatus(Tool::Dual, argc, argv, opts, scr()); status >= 0)
    return status;
  scr().setFreeFormBlanks(true);
  lim.LINW = 79;
  readLimits("SDPARAM.DAT", lim, 3);
  args.set(positionalCount(opts, argc), positionalArgv(opts, argv));
  if (args(1).blank()) TITDUA(lim);
  LINBLA(25);
  const EntryEnd end = ENTDUA(args, p, sp, lim, entry, IU);
  if (const int status = entryExitStatus(end); status >= 0) return finishRun(status);
  applyParamOptions(opts, sp, false);
  session().results = &IU;
  writeNameTable(IU, entry.read);

  LISDAT(IU, p, sp, lim, ListingVariant::Dual);
  paramLines(IU, sp);
  prepareSolve(p, rs);

  DualTrace trace(IU, sp, lim);
  // The method's refusals end normally once their lines are in the file.
  if (const int status = statusAfterSolve(solveEnd(SIMDUA(p, rs, sp, lim, IU, trace)), IU,
                                          entry.results);
      status >= 0)
    return finishRun(status);
  const ReportEnd r = RESDUA(p, rs, sp, lim, entry, args(6), IU);
  return finishRun(statusAfterReport(r, IU, entry.results));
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
