// dual_simplex: solves a small linear programming problem with the dual
// simplex method, when the problem allows it (a starting identity basis and
// no negative reduced cost), and writes its report into a results file.
#include "dual/program.h"

namespace {

lp::DualProgram program;  // the run's storage, fixed-size

}  // namespace

int main(int argc, char** argv) { return lp::runMain(program, argc, argv); }
