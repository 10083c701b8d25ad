// Coefficients near the top of the double range: a dual pivot or a report
// sum that overflows ends the run with the overflow message (screen and
// results file, status 1) before any non-finite number is printed.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "dual/dual.h"
#include "lpfront/tests/console_fixture.h"
#include "lpfront/tests/nonfinite_text.h"

namespace {

using namespace lp;
using lptest::printsNonFinite;

const std::string kOverflow =
    " ERROR: DESBORDAMIENTO NUMERICO ( VALOR NO FINITO ) EN LOS CALCULOS\n";

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A run as the program makes it, from the labelled data file to the report.
struct SolveRun {
  LpProblem p{21};
  SolverParams sp;
  ProblemLimits lim;
  RunState rs;
  DualEntry e;
  Channel IU;
  std::string out;
  FileName sixth;

  bool read(const char* name) {
    e.data.set(name);
    e.results.set("r.res");
    sixth.set("S");
    lim.LINW = 79;
    LineInput in;
    if (!in.openFile(name)) return false;
    const ReadEnd end = LEEDAT_DUAL(in, p, lim);
    e.entered = p;
    sp.EPS0 = 0.000001;
    sp.NMIT = 3 * p.m;
    return end == ReadEnd::Accepted;
  }
  void capture() {
    IU.toCapture(&out);
    IU.setCharset(Charset::Utf8);
    IU.setFreeFormBlanks(true);
    session().results = &IU;
  }
  DualEnd solveOnly() {
    if (p.IMIN == 0)
      for (int j = 1; j <= p.n; ++j) p.c(j) = -p.c(j);
    DualTrace trace(IU, sp, lim);
    return SIMDUA(p, rs, sp, lim, IU, trace);
  }
  ReportEnd report() { return RESDUA(p, rs, sp, lim, e, sixth, IU); }
  // Lists, solves and reports as the program does; returns the exit status.
  int all() {
    capture();
    LISDAT(IU, p, sp, lim, ListingVariant::Dual);
    if (const int status = statusAfterSolve(solveEnd(solveOnly()), IU, e.results); status >= 0)
      return status;
    return statusAfterReport(report(), IU, e.results);
  }
};

void write(const char* name, const char* text) { std::ofstream(name) << text; }

// min x1, 0.00001 x1 >= 1, 1e304 x1 >= -1e300: the pivot on -0.00001 of the
// first row (negated) makes the slack of row 2 1e309.
const char kPivotOverflow[] =
    " no. de var.   : n =   1\ncoef. de la función objetivo : Ci\n        1.000000\n"
    " 1 = min ; 0 = max : 1\n no. de restr. : m =   2\n restr.  1\n        0.00001\n"
    "≥       1.\n restr.  2\n     1.e304\n≥    -1.e300\n";

TEST(Overflow, InADualPivotWhateverIsPrinted) {
  const struct {
    int partial, each;
  } choices[] = {{0, 0}, {1, 0}, {1, 1}};
  for (const auto& ch : choices) {
    lptest::TempDir dir;
    write("ov.dat", kPivotOverflow);
    lptest::ScriptedConsole con;
    scr().setFreeFormBlanks(true);
    SolveRun r;
    ASSERT_TRUE(r.read("ov.dat"));
    r.sp.dual.partial = ch.partial;
    r.sp.dual.each = ch.each;
    int status = 0;
    EXPECT_TRUE(con.run([&] { status = r.all(); })) << ch.partial << ch.each;
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(endsWith(con.screen(), kOverflow));
    EXPECT_TRUE(endsWith(r.out, kOverflow)) << r.out;
    EXPECT_FALSE(printsNonFinite(r.out)) << r.out;
    EXPECT_EQ(r.out.find("SOLUCION OPTIMA"), std::string::npos);
  }
}

TEST(Overflow, SumsOfTheReport) {
  // min x1 + x2, x1 + x2 <= 1 solved at x = 0; the values are then made huge
  // so that the sums of the report overflow: z from the costs of the file,
  // and Ai x.
  struct Case {
    const char* what;
    const char* file;
    const char* notPrinted;
  } cases[] = {
      {"z",
       " no. de var.   : n =   2\ncoef. de la función objetivo : Ci\n 1e300 1e300\n"
       " 1 = min ; 0 = max : 1\n no. de restr. : m =   1\n restr.  1\n 1 1\n≤ 1.\n",
       " z min ="},
      {"Ai x",
       " no. de var.   : n =   2\ncoef. de la función objetivo : Ci\n 0 0\n"
       " 1 = min ; 0 = max : 1\n no. de restr. : m =   1\n restr.  1\n 1e300 1e300\n≤ 1.\n",
       " Restr. 1 :"},
  };
  for (const auto& k : cases) {
    lptest::TempDir dir;
    write("s.dat", k.file);
    lptest::ScriptedConsole con;
    scr().setFreeFormBlanks(true);
    SolveRun r;
    ASSERT_TRUE(r.read("s.dat")) << k.what;
    r.capture();
    ASSERT_EQ(r.solveOnly(), DualEnd::Solved);
    ASSERT_EQ(r.rs.ISTAT, Istat::Unique);
    r.rs.XSOL(1) = 1e300;
    r.rs.XSOL(2) = 1e300;
    const ReportEnd end = r.report();
    EXPECT_EQ(end, ReportEnd::Overflow) << k.what;
    EXPECT_EQ(statusAfterReport(end, r.IU, r.e.results), 1);
    EXPECT_TRUE(endsWith(r.out, kOverflow)) << k.what;
    EXPECT_EQ(r.out.find(k.notPrinted), std::string::npos) << k.what;
    EXPECT_FALSE(printsNonFinite(r.out)) << r.out;
  }
}

}  // namespace
