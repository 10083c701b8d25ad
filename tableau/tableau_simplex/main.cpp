// tableau_simplex: the two-phase simplex method on a full tableau.
//
// One run solves one problem: limits, title screen, data entry, the initial
// data listing, the standard form and the two phases, the final report.
#include "tableau/tableau_simplex/program.h"

namespace {

lp::TableauProgram program;  // the run's storage, fixed-size

}  // namespace

int main(int argc, char** argv) { return lp::runMain(program, argc, argv); }
