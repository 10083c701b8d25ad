// Coefficients near the top of the double range: a pivot, a reduced cost or
// a report sum that overflows stops the solve or the report before any
// non-finite number is printed, and the run ends with the overflow message
// (screen and results file) and status 1.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>

#include "lpfront/tests/console_fixture.h"
#include "lpfront/tests/nonfinite_text.h"
#include "tableau/tableau_simplex/phases.h"
#include "tableau/tableau_simplex/report.h"
#include "tableau/tableau.h"

namespace {

using namespace lp;
using lptest::printsNonFinite;

const std::string kOverflow =
    " ERROR: DESBORDAMIENTO NUMERICO ( VALOR NO FINITO ) EN LOS CALCULOS\n";

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Problems whose first pivot overflows:
// min -x1, 0.00001 x1 <= 1, -1e304 x1 <= 1e300: the slack of row 2 would be
// 1e309 (and Ai x of row 2 in the report -1e309);
// min -x1, 1e-10 x1 <= 1e-10, 1e300 x1 <= 1e301 (EPS0 1e-12): the slack
// entry of row 2 would be -1e310, seen only in the printed tables.
const char* const kPivotOverflows[] = {
    "1\n2\nmin\n-1\n0.00001\n< 1\n-1e304\n< 1e300\n0.000001\n10\n0\n",
    "1\n2\nmin\n-1\n1e-10\n< 1e-10\n1e300\n< 1e301\n1e-12\n10\n0\n",
};

// A run as the program makes it, from the data file to the report.
struct SolveRun {
  LpProblem p{21};
  SolverParams sp;
  ProblemLimits lim;
  RunState rs;
  Channel IU;
  std::string out;
  FileName data, results;
  LpProblem entered{21};

  // Reads the data file; false on a read error.
  bool read(const char* name) {
    data.set(name);
    results.set("r.res");
    LineInput in;
    if (!in.openFile(name)) return false;
    const ReadEnd end = LEEDAT(in, p, sp, lim, false);
    entered = p;
    return end == ReadEnd::Accepted;
  }
  // Lists, solves and reports as the program does; results are captured.
  // Returns the exit status.
  int solve() {
    IU.toCapture(&out);
    IU.setCharset(Charset::Utf8);
    session().results = &IU;
    LISDAT(IU, p, sp, lim);
    if (p.IMIN == 0)
      for (int j = 1; j <= p.n; ++j) p.c(j) = -p.c(j);
    TableauTrace trace(IU, sp, lim);
    if (const int status = statusAfterSolve(solveTwoPhase(p, sp, lim, rs, trace), IU, results);
        status >= 0)
      return status;
    return statusAfterReport(INFORM(p, entered, rs, sp, lim, data, results, IU), IU, results);
  }
};

TEST(Overflow, InAPivotAtEveryReportLevel) {
  for (const char* data : kPivotOverflows) {
    for (int irp = 0; irp <= 3; ++irp) {
      lptest::TempDir dir;
      std::ofstream("ov.dat") << data;
      lptest::ScriptedConsole con;
      SolveRun r;
      ASSERT_TRUE(r.read("ov.dat"));
      r.sp.IRP = irp;
      int status = 0;
      EXPECT_TRUE(con.run([&] { status = r.solve(); })) << irp;
      EXPECT_EQ(status, 1);
      EXPECT_TRUE(endsWith(con.screen(), kOverflow)) << irp;
      EXPECT_TRUE(endsWith(r.out, kOverflow)) << irp;
      EXPECT_FALSE(printsNonFinite(r.out)) << r.out;
      EXPECT_EQ(r.out.find("SOLUCION OPTIMA"), std::string::npos) << irp;
    }
  }
}

TEST(Overflow, InTheReducedCosts) {
  // cB(1) = 1e300 times T(1, 2) = 1e10.
  Matrix T(21);
  RowIVec IB;
  IB(1) = 1;
  T(1, 1) = 1.0;
  T(1, 2) = 1e10;
  T(2, 1) = 1e300;
  T(2, 2) = 1.0;
  EXPECT_FALSE(reducedCosts(T, 1, 2, 2, IB));
}

TEST(Overflow, FinishesThePivotBeforeEnding) {
  // The pivot row divided by 1e-300: 1e10 / 1e-300 overflows.
  Matrix T(21);
  IVec KB;
  T(1, 1) = 1e-300;
  T(1, 2) = 1e10;
  T(2, 1) = 1.0;
  T(2, 2) = 1.0;
  KB(1) = 1;
  EXPECT_FALSE(pivot(T, 1, 1, 2, 2, KB));
  // The pivot column was still made the unit vector.
  EXPECT_EQ(T(1, 1), 1.0);
  EXPECT_EQ(T(2, 1), 0.0);
}

TEST(Overflow, SumsOfTheReport) {
  // min x1 + x2, x1 + x2 >= 1 solved; the values are then made huge so that
  // the sums of the report overflow: z from the costs of the file, and Ai x.
  struct Case {
    const char* what;
    const char* file;
    const char* notPrinted;
  } cases[] = {
      {"z", "2\n1\nmin\n1e300 1e300\n1 1\n> 1\n0.000001\n10\n0\n", " z min ="},
      {"Ai x", "2\n1\nmin\n0 0\n1e300 1e300\n> 1\n0.000001\n10\n0\n", " Rst 1:"},
  };
  for (const Case& k : cases) {
    lptest::TempDir dir;
    std::ofstream("s.dat") << k.file;
    lptest::ScriptedConsole con;
    SolveRun r;
    ASSERT_TRUE(r.read("s.dat"));
    r.IU.toCapture(&r.out);
    r.IU.setCharset(Charset::Utf8);
    session().results = &r.IU;
    TableauTrace trace(r.IU, r.sp, r.lim);
    ASSERT_EQ(solveTwoPhase(r.p, r.sp, r.lim, r.rs, trace), SolveEnd::Solved);
    r.rs.XSOL(1) = 1e300;
    r.rs.XSOL(2) = 1e300;
    const ReportEnd end = INFORM(r.p, r.entered, r.rs, r.sp, r.lim, r.data, r.results, r.IU);
    EXPECT_EQ(end, ReportEnd::Overflow) << k.what;
    EXPECT_EQ(statusAfterReport(end, r.IU, r.results), 1);
    EXPECT_TRUE(endsWith(r.out, kOverflow)) << k.what;
    EXPECT_EQ(r.out.find(k.notPrinted), std::string::npos) << k.what;
    EXPECT_FALSE(printsNonFinite(r.out)) << r.out;
  }
}

}  // namespace
