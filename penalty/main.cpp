// penalty_simplex: the penalty method, with the problem's objective and the
// sum of the artificial variables carried as two cost rows.
#include "penalty/program.h"

namespace {

lp::PenaltyProgram program;  // the run's storage, fixed-size

}  // namespace

int main(int argc, char** argv) { return lp::runMain(program, argc, argv); }
