// The solver programs under test and one run of a program on a problem.
#pragma once

#include <string>
#include <vector>

#include "tests/crosscheck/problem.h"
#include "tests/crosscheck/report.h"

namespace cc {

struct Program {
  std::string name;  // "tableau_simplex", ..., "penalty_simplex/relative"
  std::string exe;   // "" when the program is not available
  bool dual = false;  // labelled data file, six arguments
  int IP_R_CA = -1;   // penalty_simplex: the priority written to the data file
  std::string limitsFile;  // PLPARAM.DAT, ...
};

// The program binary: $CROSSCHECK_<NAME> (upper case, e.g.
// CROSSCHECK_TABLEAU_SIMPLEX) when set, else the path built in, else "".
std::string programPath(const std::string& name, const char* builtIn);

struct Solved {
  Parsed parsed;  // also after an exit status other than 0, when there is a results file
  std::vector<std::string> faults;  // the run itself went wrong
  bool rerun = false;               // dual_simplex: solved again with NMIT 500
  int status = -1;                  // exit status of the (last) run
  bool screenWarning = false;       // the rounding warning was on the screen
};

// How a program is run on a problem.
struct RunOptions {
  // The report level: IRP 0..3 in the data file; for dual_simplex 0 no
  // partial results ("data.dat N N S S S"), 1 partial results, 2 also every
  // iteration (that question answered on standard input).
  int detail = 0;
  // A limits file (PLPARAM.DAT, SRPARAM.DAT, PNPARAM.DAT or SDPARAM.DAT) is
  // written when either differs from 0: LINW (0: no change) and IUNIT (1:
  // unit columns of A become initial basic variables; no such line for
  // dual_simplex).
  int LINW = 0;
  int IUNIT = 0;
  // Command-line options in front of the positional arguments (e.g.
  // "--fracciones").
  std::vector<std::string> options;
};

std::string describe(const RunOptions& o);

// Writes the data file of `p` (and the limits file) into `dir`, runs the
// program there with standard input from /dev/null and reads its results
// file back. When dual_simplex stops at its own limit of 3 x m iterations
// the run is repeated with NMIT 500 typed in.
Solved solveWith(const Program& prog, const Problem& p, const std::string& dir, const RunOptions& opt = {});

// The same problem through an LP file made by lp_convert (binary `convert`):
// the data file that solveWith writes is put into the program's own layout
// by lp_convert (norm.dat), converted to an LP file (p.lp) and back
// (back.dat), which must give the bytes of norm.dat again; then the program
// solves p.lp, with the parameters of the data file given as options
// (NMIT 500 for every program).  The LP file stays in `dir` for glpsol.
Solved solveThroughLp(const Program& prog, const std::string& convert, const Problem& p,
                      const std::string& dir, const RunOptions& opt = {});

// The last `lines` lines of a text, for failure messages.
std::string tail(const std::string& text, int lines);

}  // namespace cc
