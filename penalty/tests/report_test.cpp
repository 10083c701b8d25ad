// The final report: the outcome lines that the whole-program cases do not
// reach, and a data file changed or cut short meanwhile.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "lpfront/tests/console_fixture.h"
#include "penalty/penalty.h"

namespace {

class Report : public ::testing::Test {
 protected:
  Report() : p(lp::kPenaltyLdt) {
    lim.LINW = 79;
    sp.EPS0 = 0.000001;
    sp.NMIT = 10;
    data.set("prob.dat");
    resultsName.set("prob.res");
  }
  void writeFile(const char* text) { std::ofstream("prob.dat") << text; }
  // Reads the data file as the program does, solves, and writes the report.
  int run() {
    int status = -1;
    con.run([&] {
      lp::LineInput in;
      ASSERT_TRUE(in.openFile("prob.dat"));
      ASSERT_EQ(lp::LEEDAT(in, p, sp, lim, true), lp::ReadEnd::Accepted);
      in.close();
      con.take();
      entered = p;
      IU.toCapture(&results);
      IU.setCharset(lp::Charset::Utf8);
      lp::PenaltyTrace trace(IU, sp, lim);
      ASSERT_EQ(lp::SOLPEN(p, sp, lim, rs, trace), lp::SolveEnd::Solved);
      results.clear();
      status = lp::RESPEN(p, entered, rs, sp, lim, data, resultsName, IU) == lp::ReportEnd::Written
                   ? 0
                   : 1;
    });
    return status;
  }

  lptest::TempDir dir;
  lptest::ScriptedConsole con;
  lp::LpProblem p;
  lp::SolverParams sp;
  lp::ProblemLimits lim;
  lp::RunState rs;
  lp::Channel IU;
  lp::LpProblem entered{lp::kPenaltyLdt};
  lp::FileName data, resultsName;
  std::string results;
};

// min x1 + x2, x1 + x2 >= 2, x1 <= 2: X1 enters and leaves the slack of row
// 2 at zero, so the optimum is degenerate with X2 at a zero reduced cost.
const char kDegenerate[] =
    "    2\n    2\nmin\n 1 1\n    \n 1 1\n> 2\n 1 0\n< 2\n 0.000001\n 6\n 0\n 0\n";

TEST_F(Report, DegenerateAlternativeOptimumSaysPossibly) {
  writeFile(kDegenerate);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(rs.ISTAT, lp::Istat::Alternative);
  EXPECT_EQ(results.rfind("    \n  POSIBLEMENTE\n  NUMERO INFINITO DE SOLUCIONES\n", 0), 0u);
  EXPECT_NE(results.find("  OTRA SOLUCION OPTIMA  :\n x1 =  0.   x2 =  2.   x3 =  0.   x4 =  2.   \n"),
            std::string::npos);
  EXPECT_EQ(con.screen(),
            "    \n  archivo de datos       : prob.dat            \n"
            "  archivo de resultados  : prob.res            \n    \n");
  EXPECT_FALSE(IU.isOpen());
}

TEST_F(Report, FileWithoutTheSeparatorLineIsReadInStep) {
  // The first constraint row follows the costs directly.
  writeFile("    2\n    2\nmin\n 1 1\n 1 1\n> 2\n 1 0\n< 2\n 0.000001\n 6\n 0\n 0\n");
  EXPECT_EQ(run(), 0);
  EXPECT_NE(results.find(" Restr. 1 :       2.000000 -        0.000000       2.000000  X3 "),
            std::string::npos);
  EXPECT_NE(results.find(" Restr. 2 :       2.000000 +        0.000000       2.000000  X4 "),
            std::string::npos);
}

// The data file gone, holding another problem, or cut short by the time of
// the report: the report is that of the problem solved.
TEST_F(Report, DataFileChangedMeanwhile) {
  const char* const meanwhile[] = {
      nullptr,
      "    3\n    2\nmin\n 1 1 1\n    \n 1 1 1\n> 2\n 1 0 0\n< 2\n",
      "    2\n    2\nmin\n 1 1\n    \n 1 1\n> 2\n",
  };
  for (const char* text : meanwhile) {
    writeFile(kDegenerate);
    p = lp::LpProblem(lp::kPenaltyLdt);
    rs = lp::RunState{};
    results.clear();
    int status = -1;
    con.run([&] {
      lp::LineInput in;
      ASSERT_TRUE(in.openFile("prob.dat"));
      ASSERT_EQ(lp::LEEDAT(in, p, sp, lim, true), lp::ReadEnd::Accepted);
      in.close();
      entered = p;
      IU.toCapture(&results);
      lp::PenaltyTrace trace(IU, sp, lim);
      ASSERT_EQ(lp::SOLPEN(p, sp, lim, rs, trace), lp::SolveEnd::Solved);
      if (text)
        writeFile(text);
      else
        std::remove("prob.dat");
      con.take();
      status = lp::RESPEN(p, entered, rs, sp, lim, data, resultsName, IU) == lp::ReportEnd::Written
                   ? 0
                   : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_NE(results.find(" z min =        2.000000"), std::string::npos) << results;
    EXPECT_NE(results.find(" Restr. 2 :       2.000000 +        0.000000       2.000000"),
              std::string::npos)
        << results;
    EXPECT_FALSE(IU.isOpen());
  }
}

}  // namespace
