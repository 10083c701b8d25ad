// The final report: z and the constraint lines come from the problem as
// entered, whatever the data file holds by then; when the results file
// cannot be written, the run says so instead of reporting success.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tableau/tableau_simplex/phases.h"
#include "tableau/tableau_simplex/report.h"

namespace {

using namespace lp;

// min 3 x1 + 2 x2, x1 + x2 >= 4, x1 - x2 <= 2, x2 <= 3: optimum (1, 3).
const char kData[] = "2\n3\nmin\n3 2\n1 1\n> 4\n1 -1\n< 2\n0 1\n< 3\n0.000001\n10\n0\n";

struct Solved {
  LpProblem p;
  SolverParams sp;
  ProblemLimits lim;
  RunState rs;
  std::string out, screen;
  Channel IU;
  FileName data, results;
  LpProblem entered;
  char dir[64] = "/tmp/tableau_report_XXXXXX";
  char home[4096] = "";
  std::string path = "caso.dat";  // names are 20 characters: work in a folder of our own
  Solved() {
    EXPECT_NE(getcwd(home, sizeof home), nullptr);
    EXPECT_NE(mkdtemp(dir), nullptr);
    EXPECT_EQ(chdir(dir), 0);
    data.set(path);
    results.set("caso.res");
    scr().toCapture(&screen);
    scr().setCharset(Charset::Utf8);
    IU.toCapture(&out);
    IU.setCharset(Charset::Utf8);
    p.n = 2;
    p.m = 3;
    const double A[3][2] = {{1, 1}, {1, -1}, {0, 1}};
    const int tipo[3] = {kGreater, kLess, kLess};
    const double b[3] = {4, 2, 3};
    for (int i = 1; i <= 3; ++i) {
      p.A(i, 1) = A[i - 1][0];
      p.A(i, 2) = A[i - 1][1];
      p.TIPO(i) = tipo[i - 1];
      p.b(i) = b[i - 1];
    }
    p.c(1) = 3;
    p.c(2) = 2;
    entered = p;
    sp.NMIT = 10;
    TableauTrace trace(IU, sp, lim);
    EXPECT_EQ(solveTwoPhase(p, sp, lim, rs, trace), SolveEnd::Solved);
    EXPECT_EQ(rs.ISTAT, Istat::Unique);
  }
  ~Solved() {
    scr().close();
    std::remove(path.c_str());
    EXPECT_EQ(chdir(home), 0);
    rmdir(dir);
  }
  void writeData(const char* text) { std::ofstream(path) << text; }
  ReportEnd report() { return INFORM(p, entered, rs, sp, lim, data, results, IU); }
};

TEST(Report, ConstraintLinesFromTheProblemAsEntered) {
  // The data file gone, holding another problem, cut short, or no longer
  // numbers: the report is that of the problem solved.
  const char* const files[] = {
      kData,
      nullptr,
      "3\n3\nmin\n3 2 1\n",
      "2\n3\nmin\n3 2\n1 1\n> 4\n1 -1\n< 2\n",
      "2\n3\nmin\n3 x\n",
  };
  for (const char* text : files) {
    Solved s;
    if (text) s.writeData(text);
    EXPECT_EQ(s.report(), ReportEnd::Written);
    EXPECT_NE(s.out.find(" Rst 2:      -2.000000 +       4.000000       2.000000  X4   \n"),
              std::string::npos)
        << s.out;
    EXPECT_NE(s.out.find(" Rst 3:       3.000000 +       0.000000       3.000000  X5 "),
              std::string::npos)
        << s.out;
    EXPECT_EQ(s.rs.ZOPT, 9.0);
    EXPECT_NE(s.screen.find("  archivo de resultados  : caso.res            \n      \n"),
              std::string::npos);
  }
}

TEST(Report, ResultsFileThatCannotBeWritten) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  Solved s;
  s.writeData(kData);
  ASSERT_TRUE(s.IU.openFile("/dev/full"));
  EXPECT_EQ(s.report(), ReportEnd::WriteFailed);
  EXPECT_NE(s.screen.find(" ERROR AL ESCRIBIR EL ARCHIVO DE RESULTADOS  caso.res\n"),
            std::string::npos)
      << s.screen;
}

}  // namespace
