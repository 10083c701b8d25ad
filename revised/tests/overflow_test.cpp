// Coefficients near the top of the double range: a table pivot, the
// multipliers or a report sum that overflows stops the solve or the report
// before any non-finite number is printed, and the run ends with the
// overflow message (screen and results file) and status 1.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "lpfront/tests/console_fixture.h"
#include "lpfront/tests/nonfinite_text.h"
#include "revised/revised.h"

namespace {

using namespace lp;
using lptest::printsNonFinite;

const std::string kOverflow =
    " ERROR: DESBORDAMIENTO NUMERICO ( VALOR NO FINITO ) EN LOS CALCULOS\n";

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A run as the program makes it, from the data file to the report.
struct SolveRun {
  LpProblem p{21};
  SolverParams sp;
  ProblemLimits lim;
  RevisedRun run;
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
  void capture() {
    IU.toCapture(&out);
    IU.setCharset(Charset::Utf8);
    session().results = &IU;
  }
  SolveEnd solveOnly() {
    if (p.IMIN == 0)
      for (int j = 1; j <= p.n; ++j) p.c(j) = -p.c(j);
    RevisedTrace trace(IU, sp, lim, run.pr);
    return solveRevised(p, run, sp, lim, trace);
  }
  ReportEnd report() { return reportRevised(p, run, entered, sp, lim, data, results, IU); }
  // Lists, solves and reports as the program does; returns the exit status.
  int all() {
    capture();
    LISDAT(IU, p, sp, lim, ListingVariant::Revised);
    if (const int status = statusAfterSolve(solveOnly(), IU, results); status >= 0) return status;
    return statusAfterReport(report(), IU, results);
  }
};

// The table pivot overflows (see the tableau program's test): the basic
// value of the slack of row 2 would be 1e309; and the pivot on 1e-10 (EPS0
// 1e-12) of a row whose neighbour holds 1e300.  Then the multipliers of
// phase two: x1 is basic on the pivot 1e-10 (inverse 1e10) and costs 1e300.
const char* const kOverflows[] = {
    "1\n2\nmin\n-1\n0.00001\n< 1\n-1e304\n< 1e300\n0.000001\n10\n0\n",
    "1\n2\nmin\n-1\n1e-10\n< 1e-10\n1e300\n< 1e301\n1e-12\n10\n0\n",
    "1\n1\nmin\n1e300\n1e-10\n= 1e-10\n1e-12\n10\n0\n",
};

TEST(Overflow, InTheIterationAtEveryReportLevel) {
  for (const char* data : kOverflows) {
    for (int irp = 0; irp <= 3; ++irp) {
      lptest::TempDir dir;
      std::ofstream("ov.dat") << data;
      lptest::ScriptedConsole con;
      SolveRun r;
      ASSERT_TRUE(r.read("ov.dat"));
      r.sp.IRP = irp;
      int status = 0;
      EXPECT_TRUE(con.run([&] { status = r.all(); })) << data << irp;
      EXPECT_EQ(status, 1);
      EXPECT_TRUE(endsWith(con.screen(), kOverflow)) << data << irp;
      EXPECT_TRUE(endsWith(r.out, kOverflow)) << data << irp;
      EXPECT_FALSE(printsNonFinite(r.out)) << r.out;
      EXPECT_EQ(r.out.find("SOLUCION OPTIMA"), std::string::npos) << data << irp;
    }
  }
}

TEST(Overflow, TheTablePivotIsFinishedFirst) {
  // Row 1 divided by 1e-300: 1e10 / 1e-300 overflows; row 2 is still updated.
  RevisedTable T(21);
  T(1, 1) = 1e10;
  T(1, 2) = 1.0;
  T(1, 3) = 1e-300;
  T(2, 1) = 1.0;
  T(2, 2) = 1.0;
  T(2, 3) = 0.0;
  EXPECT_FALSE(tablePivot(T, 1, 1));
  EXPECT_EQ(T(2, 2), 1.0);  // row 2 updated all the same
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
    r.capture();
    ASSERT_EQ(r.solveOnly(), SolveEnd::Solved);
    r.run.rs.XSOL(1) = 1e300;
    r.run.rs.XSOL(2) = 1e300;
    const ReportEnd end = r.report();
    EXPECT_EQ(end, ReportEnd::Overflow) << k.what;
    EXPECT_EQ(statusAfterReport(end, r.IU, r.results), 1);
    EXPECT_TRUE(endsWith(r.out, kOverflow)) << k.what;
    EXPECT_EQ(r.out.find(k.notPrinted), std::string::npos) << k.what;
    EXPECT_FALSE(printsNonFinite(r.out)) << r.out;
  }
}

}  // namespace
