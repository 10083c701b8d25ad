// revised_simplex: the two-phase revised simplex method on an explicit
// basis inverse.
//
// One run solves one problem: limits (SRPARAM.DAT), title screen, data
// entry, the initial data listing, the standard form and the two phases,
// the final report.
#include "revised/program.h"

namespace {

lp::RevisedProgram program;  // the run's storage, fixed-size

}  // namespace

int main(int argc, char** argv) { return lp::runMain(program, argc, argv); }
