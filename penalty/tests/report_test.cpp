// The final report: the data file read back, the outcome lines that the
// whole-program cases do not reach, and a data file that is gone.
#include <gtest/gtest.h>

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
      ASSERT_EQ(lp::LEEDAT(in, p, sp, lim, true), 0);
      in.close();
      con.take();
      const int mData = p.m;
      IU.toCapture(&results);
      IU.setCharset(lp::Charset::Utf8);
      ASSERT_TRUE(lp::SOLPEN(p, sp, lim, rs, IU));
      results.clear();
      status = lp::RESPEN(p, mData, rs, sp, lim, data, resultsName, IU, dataIn);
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
  lp::LineInput dataIn;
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
  EXPECT_EQ(rs.ISTAT, 2);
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

TEST_F(Report, DataFileGoneAtReportTime) {
  writeFile(kDegenerate);
  data.set("gone.dat");
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(con.screen(), " ERROR: NO SE PUEDE LEER DE NUEVO EL ARCHIVO DE DATOS  gone.dat\n");
  // What was written so far stays, and the results file is closed.
  EXPECT_NE(results.find(" X2  ="), std::string::npos);
  EXPECT_EQ(results.find(" z min"), std::string::npos);
  EXPECT_FALSE(IU.isOpen());
}

TEST_F(Report, DataFileNoLongerHoldingTheProblem) {
  writeFile(kDegenerate);
  int status = -1;
  con.run([&] {
    lp::LineInput in;
    ASSERT_TRUE(in.openFile("prob.dat"));
    ASSERT_EQ(lp::LEEDAT(in, p, sp, lim, true), 0);
    in.close();
    IU.toCapture(&results);
    ASSERT_TRUE(lp::SOLPEN(p, sp, lim, rs, IU));
    // Another problem has been saved under the same name meanwhile.
    writeFile("    3\n    2\nmin\n 1 1 1\n    \n 1 1 1\n> 2\n 1 0 0\n< 2\n");
    con.take();
    status = lp::RESPEN(p, 2, rs, sp, lim, data, resultsName, IU, dataIn);
  });
  EXPECT_EQ(status, 1);
  EXPECT_NE(con.screen().find("NO SE PUEDE LEER DE NUEVO EL ARCHIVO DE DATOS  prob.dat\n"),
            std::string::npos);
}

TEST_F(Report, DataFileCutShortAtTheConstraints) {
  writeFile(kDegenerate);
  int status = -1;
  con.run([&] {
    lp::LineInput in;
    ASSERT_TRUE(in.openFile("prob.dat"));
    ASSERT_EQ(lp::LEEDAT(in, p, sp, lim, true), 0);
    in.close();
    IU.toCapture(&results);
    ASSERT_TRUE(lp::SOLPEN(p, sp, lim, rs, IU));
    writeFile("    2\n    2\nmin\n 1 1\n    \n 1 1\n> 2\n");
    con.take();
    status = lp::RESPEN(p, 2, rs, sp, lim, data, resultsName, IU, dataIn);
  });
  EXPECT_EQ(status, 1);
  EXPECT_NE(con.screen().find("NO SE PUEDE LEER DE NUEVO EL ARCHIVO DE DATOS"), std::string::npos);
}

}  // namespace
