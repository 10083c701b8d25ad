#include "tests/grafico/example_record.h"

#include "lpfront/lpfront.h"

namespace lptest {

bool exampleRecord(const std::string& dataFile, lp::PlotRecord& rec) {
  lp::LineInput in;
  if (!in.openFile(dataFile.c_str())) return false;
  static lp::LpProblem p(21);
  lp::SolverParams sp;
  lp::ProblemLimits lim;
  const lp::ReadEnd end = lp::LEEDAT(in, p, sp, lim, false);
  in.close();
  if (end != lp::ReadEnd::Accepted || p.n != 2) return false;
  lp::startPlot(rec, p);
  // tableau_simplex at IRP 3: x2 enters first (reduced cost -5) and X4
  // leaves, then x1 enters and X5 leaves.
  rec.path.add(0.0, 0.0);
  rec.path.add(0.0, 6.0);
  rec.path.add(2.0, 6.0);
  rec.outcome = lp::PlotOutcome::Optimum;
  rec.x1 = 2.0;
  rec.x2 = 6.0;
  return true;
}

}  // namespace lptest
