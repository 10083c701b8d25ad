// Coefficients near the top of the double range: a pivot, a reduced cost or
// a report sum that overflows ends the run with the overflow message (screen
// and results file, status 1) before any non-finite number is printed.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>

#include "lpfront/tests/console_fixture.h"
#include "lpfront/tests/nonfinite_text.h"
#include "tableau/report.h"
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
  // Lists, solves and reports; results are captured.
  void solve() {
    IU.toCapture(&out);
    IU.setCharset(Charset::Utf8);
    session().results = &IU;
    LISDAT(IU, p, sp, lim);
    if (p.IMIN == 0)
      for (int j = 1; j <= p.n; ++j) p.c(j) = -p.c(j);
    if (solveTwoPhase(p, sp, lim, rs, IU)) INFORM(p, entered, rs, sp, lim, data, results, IU);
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
      EXPECT_FALSE(con.run([&] { r.solve(); })) << irp;
      EXPECT_EQ(con.status(), 1);
      EXPECT_TRUE(endsWith(con.screen(), kOverflow + "Stop - Program terminated.\n")) << irp;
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
  lptest::ScriptedConsole con;
  EXPECT_FALSE(con.run([&] { reducedCosts(T, 1, 2, 2, IB); }));
  EXPECT_EQ(con.status(), 1);
  EXPECT_EQ(con.screen(), kOverflow + "Stop - Program terminated.\n");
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
  lptest::ScriptedConsole con;
  EXPECT_FALSE(con.run([&] { pivot(T, 1, 1, 2, 2, KB); }));
  EXPECT_EQ(con.status(), 1);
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
    ASSERT_TRUE(con.run([&] { ASSERT_TRUE(solveTwoPhase(r.p, r.sp, r.lim, r.rs, r.IU)); }));
    r.rs.XSOL(1) = 1e300;
    r.rs.XSOL(2) = 1e300;
    EXPECT_FALSE(con.run([&] {
      INFORM(r.p, r.entered, r.rs, r.sp, r.lim, r.data, r.results, r.IU);
    })) << k.what;
    EXPECT_EQ(con.status(), 1);
    EXPECT_TRUE(endsWith(r.out, kOverflow)) << k.what;
    EXPECT_EQ(r.out.find(k.notPrinted), std::string::npos) << k.what;
    EXPECT_FALSE(printsNonFinite(r.out)) << r.out;
  }
}

}  // namespace
