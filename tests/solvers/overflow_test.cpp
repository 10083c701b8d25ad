// Coefficients near the top of the double range, in the four solver
// programs: a pivot, the multipliers or a report sum that overflows stops
// the solve or the report before any non-finite number is printed, and the
// run ends with the overflow message on the screen and in the results file,
// and status 1.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lpfront/tests/console_fixture.h"
#include "lpfront/tests/nonfinite_text.h"
#include "tests/solver_programs.h"

namespace {

using namespace lp;
using lptest::Solver;

const std::string kOverflow =
    " ERROR: DESBORDAMIENTO NUMERICO ( VALOR NO FINITO ) EN LOS CALCULOS\n";
const std::string kStop = "Stop - Program terminated.\n";

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The problems whose solve overflows:
// min -x1, 0.00001 x1 <= 1, -1e304 x1 <= 1e300: the first pivot makes the
// slack of row 2 1e309;
// min -x1, 1e-10 x1 <= 1e-10, 1e300 x1 <= 1e301 (EPS0 1e-12): the pivot on
// 1e-10 makes the slack entry of row 2 -1e310;
// min 1e300 x1, 1e-10 x1 = 1e-10 (EPS0 1e-12): the multipliers of phase
// two (x1 basic on the pivot 1e-10, inverse 1e10, cost 1e300);
// the labelled layout of the dual program: min x1, 0.00001 x1 >= 1, 1e304
// x1 >= -1e300: the dual pivot on -0.00001 makes the slack of row 2 1e309.
const char kPivot1[] = "1\n2\nmin\n-1\n0.00001\n< 1\n-1e304\n< 1e300\n0.000001\n10\n0\n";
const char kPivot2[] = "1\n2\nmin\n-1\n1e-10\n< 1e-10\n1e300\n< 1e301\n1e-12\n10\n0\n";
const char kMultipliers[] = "1\n1\nmin\n1e300\n1e-10\n= 1e-10\n1e-12\n10\n0\n";
const char kDualPivot[] =
    " no. de var.   : n =   1\ncoef. de la función objetivo : Ci\n        1.000000\n"
    " 1 = min ; 0 = max : 1\n no. de restr. : m =   2\n restr.  1\n        0.00001\n"
    "≥       1.\n restr.  2\n     1.e304\n≥    -1.e300\n";

// One whole run of a program: its data file, and the command line after
// the program's name (the data file is ov.dat, the results r.res; the dual
// program takes the name it proposes, ov.res).
struct WholeRun {
  Solver solver;
  const char* data;
  std::vector<std::string> args;
};

// The plain layout at every report level (--irp), the penalty program with
// its priority line; the dual program with every choice of partial results
// and each iteration.
std::vector<WholeRun> wholeRuns() {
  std::vector<WholeRun> runs;
  for (const char* data : {kPivot1, kPivot2, kMultipliers})
    for (Solver s : {Solver::Tableau, Solver::Revised, Solver::Penalty})
      for (const char* irp : {"0", "1", "2", "3"}) {
        if (s != Solver::Revised && data == kMultipliers) continue;  // the revised method's own
        runs.push_back({s, data, {"--irp", irp, "ov.dat", "r.res"}});
      }
  for (const char* partial : {"N", "S"})
    runs.push_back({Solver::Dual, kDualPivot, {"ov.dat", "N", partial, "S", "S", "N"}});
  return runs;
}

TEST(Overflow, TheRunEndsWithTheMessageBeforeAnyNonFiniteNumber) {
  for (const WholeRun& w : wholeRuns()) {
    std::string what = lptest::programName(w.solver);
    for (const std::string& a : w.args) what += " " + a;
    lptest::TempDir dir;
    std::string text = w.data;
    if (w.solver == Solver::Penalty) text += "1\n";  // the priority line
    std::ofstream("ov.dat") << text;
    // The dual program asks whether to print each iteration when partial
    // results are on: "S".
    lptest::ScriptedConsole con("S\n");
    auto prog = lptest::makeProgram(w.solver);
    std::vector<std::string> words = w.args;
    words.insert(words.begin(), lptest::programName(w.solver));
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    int status = -1;
    EXPECT_TRUE(con.run([&] { status = prog->run(static_cast<int>(argv.size()), argv.data()); }))
        << what;
    EXPECT_EQ(status, 1) << what;
    EXPECT_TRUE(endsWith(con.screen(), kOverflow + kStop)) << what << "\n" << con.screen();
    const std::string out = readFile(w.solver == Solver::Dual ? "ov.res" : "r.res");
    EXPECT_TRUE(endsWith(out, kOverflow)) << what << "\n" << out;
    EXPECT_FALSE(lptest::printsNonFinite(out)) << what << "\n" << out;
    EXPECT_EQ(out.find("SOLUCION OPTIMA"), std::string::npos) << what;
  }
}

// A problem solved, its values then made huge so that the sums of the
// report overflow: z from the costs as entered, and Ai x.  The report stops
// before the line it cannot write.
struct SumCase {
  Solver solver;
  const char* what;
  const char* data;
  const char* notPrinted;
};

const char kPlainZ[] = "2\n1\nmin\n1e300 1e300\n1 1\n> 1\n0.000001\n10\n0\n";
const char kPlainAx[] = "2\n1\nmin\n0 0\n1e300 1e300\n> 1\n0.000001\n10\n0\n";
const char kDualZ[] =
    " no. de var.   : n =   2\ncoef. de la función objetivo : Ci\n 1e300 1e300\n"
    " 1 = min ; 0 = max : 1\n no. de restr. : m =   1\n restr.  1\n 1 1\n≤ 1.\n";
const char kDualAx[] =
    " no. de var.   : n =   2\ncoef. de la función objetivo : Ci\n 0 0\n"
    " 1 = min ; 0 = max : 1\n no. de restr. : m =   1\n restr.  1\n 1e300 1e300\n≤ 1.\n";

const SumCase kSumCases[] = {
    {Solver::Tableau, "z", kPlainZ, " z min ="},
    {Solver::Tableau, "Ai x", kPlainAx, " Rst 1:"},
    {Solver::Revised, "z", kPlainZ, " z min ="},
    {Solver::Revised, "Ai x", kPlainAx, " Rst 1:"},
    {Solver::Penalty, "z", kPlainZ, " z min ="},
    {Solver::Penalty, "Ai x", kPlainAx, " Restr. 1 :"},
    {Solver::Dual, "z", kDualZ, " z min ="},
    {Solver::Dual, "Ai x", kDualAx, " Restr. 1 :"},
};

TEST(Overflow, SumsOfTheReport) {
  for (const SumCase& k : kSumCases) {
    const std::string what = std::string(lptest::programName(k.solver)) + " " + k.what;
    lptest::TempDir dir;
    std::string text = k.data;
    if (k.solver == Solver::Penalty) text += "1\n";
    std::ofstream("s.dat") << text;
    lptest::ScriptedConsole con;
    auto prog = lptest::makeProgram(k.solver);
    std::string w0 = "prog", w1 = "s.dat", w2 = "s.res", n = "N", s = "S";
    char* argv[] = {w0.data(), w1.data(), k.solver == Solver::Dual ? n.data() : w2.data(),
                    n.data(), s.data(), s.data(), n.data()};
    bool ready = false;
    ASSERT_TRUE(con.run([&] {
      prog->setUp();
      prog->args.set(k.solver == Solver::Dual ? 7 : 3, argv);
      ready = prog->enter() == EntryEnd::Ready;
    })) << what;
    ASSERT_TRUE(ready) << what << con.screen();
    prog->listing();
    prepareSolve(prog->problem(), prog->state());
    ASSERT_EQ(prog->solve(nullptr), SolveEnd::Solved) << what;
    ASSERT_NE(prog->state().ISTAT, Istat::NoSolution) << what;
    prog->state().XSOL(1) = 1e300;
    prog->state().XSOL(2) = 1e300;
    ReportEnd end = ReportEnd::Written;
    ASSERT_TRUE(con.run([&] { end = prog->report(); })) << what;
    EXPECT_EQ(end, ReportEnd::Overflow) << what;
    EXPECT_EQ(statusAfterReport(end, prog->IU, prog->resultsName()), 1) << what;
    EXPECT_TRUE(endsWith(con.screen(), kOverflow)) << what;
    const std::string out = readFile("s.res");
    EXPECT_TRUE(endsWith(out, kOverflow)) << what << "\n" << out;
    EXPECT_EQ(out.find(k.notPrinted), std::string::npos) << what;
    EXPECT_FALSE(lptest::printsNonFinite(out)) << what << "\n" << out;
  }
}

}  // namespace
