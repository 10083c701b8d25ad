// The final report works on the problem as entered: a data file that is
// gone, or that no longer holds the problem solved, changes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "dual/dual.h"
#include "lpfront/tests/console_fixture.h"

namespace {

// min x1 + x2, x1 + x2 >= 1, solved: x1 = 1.
struct Solved {
  lp::LpProblem p{21};
  lp::SolverParams sp;
  lp::ProblemLimits lim;
  lp::RunState rs;
  lp::DualEntry e;
  // Declared before IU, so it is destroyed after the channel that holds its address for the
  // capture.
  std::string results;
  lp::Channel IU;
  Solved() {
    p.n = 2;
    p.m = 1;
    p.c(1) = 1;
    p.c(2) = 1;
    p.A(1, 1) = 1;
    p.A(1, 2) = 1;
    p.b(1) = 1;
    p.TIPO(1) = lp::kGreater;
    // Three iterations per row, with m = 1.
    sp.NMIT = 3;
    lim.LINW = 79;
    e.data.set("ej.dat");
    e.results.set("ej.res");
    // Copied before SIMDUA runs, because the solver negates ">=" rows in p itself; RESDUA gets
    // both.
    e.entered = p;
    IU.toCapture(&results);
    IU.setCharset(lp::Charset::Utf8);
    IU.setFreeFormBlanks(true);
    lp::DualTrace trace(IU, sp, lim);
    lp::SIMDUA(p, rs, sp, lim, IU, trace);
    // Drops what the solver and its trace wrote, so the searches in the test can match report text
    // only.
    results.clear();
  }
  int report() {
    lp::FileName sixth;
    sixth.set("N");
    return lp::RESDUA(p, rs, sp, lim, e, sixth, IU) == lp::ReportEnd::Written ? 0 : 1;
  }
};

// The temporary stream closes at the end of the statement, so the text is on disk before the
// report starts.
void write(const char* name, const char* text) { std::ofstream(name) << text; }

struct Meanwhile {
  const char* what;
  const char* file;  // nullptr: no file at all
};

// GoogleTest finds this overload by argument lookup and shows the case name for the parameter.
void PrintTo(const Meanwhile& b, std::ostream* os) { *os << b.what; }

class DataFileMeanwhile : public ::testing::TestWithParam<Meanwhile> {};

TEST_P(DataFileMeanwhile, TheReportIsThatOfTheProblemSolved) {
  lptest::TempDir dir;
  lptest::ScriptedConsole con("N\n");
  Solved s;
  ASSERT_EQ(s.rs.ISTAT, lp::Istat::Unique);
  // Written only after the solve, so the file can influence nothing but the report; nullptr leaves
  // no file.
  if (GetParam().file) write("ej.dat", GetParam().file);
  EXPECT_EQ(s.report(), 0) << GetParam().what;
  // With x = (1, 0), z = 1*1 + 1*0 = 1 and the row is met exactly, leaving surplus 0; X3 is the
  // first column after the two variables.
  EXPECT_NE(s.results.find(" z min =        1.000000\n"), std::string::npos);
  EXPECT_NE(s.results.find(" Restr. 1 :       1.000000 -        0.000000       1.000000  X3  "),
            std::string::npos);
  EXPECT_FALSE(s.IU.isOpen());
}

// The first case is the control; "another n" has three variables instead of two, and "cut short"
// stops before the row's type and right-hand side.
INSTANTIATE_TEST_SUITE_P(
    Dual, DataFileMeanwhile,
    ::testing::Values(
        Meanwhile{"as solved",
                  " no. de var.   : n =   2\ncoef. de la función objetivo : Ci\n 1 1\n"
                  " 1 = min ; 0 = max : 1\n no. de restr. : m =   1\n restr.  1\n 1 1\n≥ 1.\n"},
        Meanwhile{"missing", nullptr},
        Meanwhile{"another n",
                  " no. de var.   : n =   3\ncoef. de la función objetivo : Ci\n 1 1 1\n"
                  " 1 = min ; 0 = max : 1\n no. de restr. : m =   1\n restr.  1\n 1 1 1\n> 1.\n"},
        Meanwhile{"cut short",
                  " no. de var.   : n =   2\ncoef. de la función objetivo : Ci\n 1 1\n"
                  " 1 = min ; 0 = max : 1\n no. de restr. : m =   1\n restr.  1\n 1 1\n"},
        Meanwhile{"plain layout", "    2\n    1\nmin\n 1 1\n    \n 1 1\n>  1.\n"}));

}  // namespace
