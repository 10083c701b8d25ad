// The picture as the solver programs write it: each program run with
// --grafico on two-variable problems, at its most detailed report (IRP 3;
// dual_simplex with partial results and every iteration), the SVG file read
// back with libxml2's parser and checked against what the test finds on its
// own: the vertex circles against the vertices found by brute force, the
// path circles against the basic solutions of the tables the report shows
// (x1 and x2 of each table, 0 when not basic), the outcome of the root
// against the report's, and the file rendered by rsvg-convert.  Then the
// refusal of a problem without two variables and a picture file that cannot
// be written, in each program.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/crosscheck/problem.h"
#include "tests/crosscheck/programs.h"
#include "tests/crosscheck/report.h"
#include "tests/crosscheck/runner.h"
#include "tests/grafico/svg_check.h"

namespace {

using lptest::Element;

// A program under test, and how it is run.
struct Solver {
  const char* name;
  const char* exe;  // built in by CMake
  bool dual;        // labelled data file, six arguments
  int IP_R_CA;      // penalty_simplex: the priority line of the data file, -1 none
};

const Solver kTableau{"tableau_simplex", GRAFICO_TABLEAU_SIMPLEX_BIN, false, -1};
const Solver kRevised{"revised_simplex", GRAFICO_REVISED_SIMPLEX_BIN, false, -1};
const Solver kPenaltyRelative{"penalty_simplex/relative", GRAFICO_PENALTY_SIMPLEX_BIN, false, 1};
const Solver kPenaltyAbsolute{"penalty_simplex/absolute", GRAFICO_PENALTY_SIMPLEX_BIN, false, 0};
const Solver kDual{"dual_simplex", GRAFICO_DUAL_SIMPLEX_BIN, true, -1};

// One row a1 x1 + a2 x2 (type) b in tenths: type -1 "<=", 0 "=", +1 ">=".
struct Row10 {
  long a1, a2;
  int type;
  long b;
};

struct Problem2 {
  bool minimize;
  long c1, c2;  // tenths
  std::vector<Row10> rows;
};

cc::Problem ccProblem(const Problem2& q) {
  cc::Problem p;
  p.minimize = q.minimize;
  p.n = 2;
  p.m = static_cast<int>(q.rows.size());
  p.c = {q.c1, q.c2};
  for (const Row10& r : q.rows) {
    p.a.push_back({r.a1, r.a2});
    p.b.push_back(r.b);
    p.type.push_back(r.type);
  }
  return p;
}

lp::LpProblem lpProblem(const Problem2& q) {
  std::vector<lptest::Row> rows;
  for (const Row10& r : q.rows)
    rows.push_back({r.a1 / 10.0, r.a2 / 10.0, r.type < 0 ? '<' : r.type > 0 ? '>' : '=', r.b / 10.0});
  return lptest::problem2(q.minimize ? 1 : 0, q.c1 / 10.0, q.c2 / 10.0, rows);
}

// A basic solution (x1, x2).
struct Point {
  double x1, x2;
};

// The basic solutions of the tables headed " Tabla    k" (" tabla    k" in
// revised_simplex) of a results file, in order: x1 and x2 from the column b
// (the last number) of the rows " X1 :" and " X2 :", 0 when the variable is
// not basic.  A table numbered 1 opens a phase; after the first phase it
// shows where the phase before ended, and is no new point.
std::vector<Point> tablePoints(const std::string& results) {
  std::vector<Point> points;
  std::istringstream in(results);
  bool inTable = false, opening = false;
  Point at{0, 0};
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string w0, w1, more;
    words >> w0 >> w1;
    const bool number = !w1.empty() && w1.find_first_not_of("0123456789") == std::string::npos;
    if ((w0 == "Tabla" || w0 == "tabla") && number && !(words >> more)) {
      inTable = true;
      opening = w1 == "1";
      at = {0, 0};
      continue;
    }
    if (!inTable || line.find(':') == std::string::npos) continue;
    const bool basicRow = w0.size() >= 2 && w0[0] == 'X' &&
                          w0.find_first_not_of("0123456789", 1) == std::string::npos && w1 == ":";
    if (basicRow) {
      std::string last;
      for (std::string w; words >> w;) last = w;
      if (w0 == "X1") at.x1 = std::strtod(last.c_str(), nullptr);
      if (w0 == "X2") at.x2 = std::strtod(last.c_str(), nullptr);
      continue;
    }
    // The first cost row (-z, -Za, rj) ends the table.
    if (!(opening && !points.empty())) points.push_back(at);
    inTable = false;
  }
  return points;
}

// The picture case: a problem, the iteration limit, the programs that solve
// it and the outcome each one reaches, and for some the path worked out by
// hand (for the first program of the list).
struct SolverRun {
  const Solver* solver;
  const char* resultado;  // data-resultado of the root
};

struct Case {
  const char* name;
  Problem2 problem;
  int NMIT;
  std::vector<SolverRun> runs;
  std::vector<Point> handPath;  // empty: not worked out by hand
};

constexpr int kLess = -1, kEq = 0, kMore = 1;

const Problem2 kTextbook{false, 30, 50, {{10, 0, kLess, 40}, {0, 20, kLess, 120}, {30, 20, kLess, 180}}};
const Problem2 kPhaseOne{true, 20, 30, {{10, 10, kMore, 40}, {10, 30, kMore, 60}}};

const std::vector<Case> kCases = {
    // x2 enters first (reduced cost -5), then x1: (0, 0), (0, 6), (2, 6).
    {"optimum", kTextbook, 500,
     {{&kTableau, "optimo"}, {&kRevised, "optimo"}, {&kPenaltyRelative, "optimo"},
      {&kPenaltyAbsolute, "optimo"}, {&kDual, "dual-rechazado"}},
     {{0, 0}, {0, 6}, {2, 6}}},
    // max x1 + x2 on x1 + x2 <= 4, x1 <= 3: every point of the edge from
    // (3, 1) to (0, 4) is optimal; x1 enters first (the first of the tied
    // reduced costs) and leaves row 2 at x1 = 3.
    {"alternative_optima", {false, 10, 10, {{10, 10, kLess, 40}, {10, 0, kLess, 30}}}, 500,
     {{&kTableau, "optimo"}, {&kRevised, "optimo"}, {&kPenaltyRelative, "optimo"},
      {&kPenaltyAbsolute, "optimo"}},
     {{0, 0}, {3, 0}, {3, 1}}},
    // The dual method's alternative optima: min x1 + x2 on x1 + x2 >= 2, x1 <= 3.
    {"alternative_optima_dual", {true, 10, 10, {{10, 10, kMore, 20}, {10, 0, kLess, 30}}}, 500,
     {{&kDual, "optimo"}, {&kTableau, "optimo"}},
     {}},
    // max x1 + x2 on x1 - x2 <= 1, -x1 + x2 <= 1: x1 enters, then x2 has no
    // row to leave.
    {"unbounded", {false, 10, 10, {{10, -10, kLess, 10}, {-10, 10, kLess, 10}}}, 500,
     {{&kTableau, "no-acotado"}, {&kRevised, "no-acotado"}, {&kPenaltyRelative, "no-acotado"},
      {&kPenaltyAbsolute, "no-acotado"}},
     {{0, 0}, {1, 0}}},
    {"infeasible", {true, 10, 10, {{10, 10, kLess, 20}, {10, 10, kMore, 50}}}, 500,
     {{&kTableau, "no-factible"}, {&kRevised, "no-factible"}, {&kPenaltyRelative, "no-factible"},
      {&kPenaltyAbsolute, "no-factible"}, {&kDual, "no-factible"}},
     {}},
    // One pivot of the textbook problem: (0, 0), (0, 6).
    {"iteration_limit", kTextbook, 1,
     {{&kTableau, "limite"}, {&kRevised, "limite"}, {&kPenaltyRelative, "limite"},
      {&kPenaltyAbsolute, "limite"}},
     {{0, 0}, {0, 6}}},
    // The row of the most negative right-hand side (-6) leaves; of the
    // ratios 2/1 and 3/3, x2's is the smaller: (0, 0), (0, 2).
    {"iteration_limit_dual", kPhaseOne, 1, {{&kDual, "limite"}}, {{0, 0}, {0, 2}}},
    // Phase one from (0, 0), outside the region: x2 enters (reduced cost -4
    // of the artificial objective) to (0, 2), still outside, then x1 to the
    // optimum (3, 1); phase two starts there and makes no pivot.
    {"phase_one_outside", kPhaseOne, 500,
     {{&kTableau, "optimo"}, {&kRevised, "optimo"}, {&kPenaltyRelative, "optimo"},
      {&kPenaltyAbsolute, "optimo"}, {&kDual, "optimo"}},
     {{0, 0}, {0, 2}, {3, 1}}},
    // A redundant "=" row, deleted at the end of phase one, and a phase two
    // that starts at (9/5, 8/5), a point the revised method computes again
    // from its new basis inverse.
    {"redundant_row", {true, 10, 10, {{30, 10, kEq, 70}, {60, 20, kEq, 140}, {10, 20, kMore, 50}}}, 500,
     {{&kTableau, "optimo"}, {&kRevised, "optimo"}, {&kPenaltyRelative, "optimo"},
      {&kPenaltyAbsolute, "optimo"}},
     {}},
    // The artificial variable of -x1 = 0 stays basic at zero after phase
    // one and is pivoted out (x1 enters at 0): no new point.
    {"cleanup_pivot", {true, 0, -10, {{-10, 0, kEq, 0}, {10, 10, kLess, 50}}}, 500,
     {{&kTableau, "optimo"}, {&kRevised, "optimo"}, {&kPenaltyRelative, "optimo"},
      {&kPenaltyAbsolute, "optimo"}},
     {{0, 0}, {0, 5}}},
    // Feasible after one pivot, then more pivots on the problem's own costs.
    {"second_phase_pivots", {false, 10, 20, {{10, 10, kMore, 10}, {10, 0, kLess, 30}, {0, 10, kLess, 20}}}, 500,
     {{&kTableau, "optimo"}, {&kRevised, "optimo"}, {&kPenaltyRelative, "optimo"},
      {&kPenaltyAbsolute, "optimo"}},
     {}},
    // Three lines through (2, 2): the last pivot is degenerate and stays there.
    {"degenerate_vertex", {false, 10, 10, {{10, 10, kLess, 40}, {10, 0, kLess, 20}, {0, 10, kLess, 20}}}, 500,
     {{&kTableau, "optimo"}, {&kRevised, "optimo"}, {&kPenaltyRelative, "optimo"},
      {&kPenaltyAbsolute, "optimo"}},
     {}},
};

std::string nameOf(const Solver& s) {
  std::string n = s.name;
  for (char& ch : n)
    if (ch == '/') ch = '-';
  return n;
}

// The program's run in a fresh folder of its own.
struct Drawn {
  cc::RunResult run;
  std::string dir;
  std::string results;
  bool haveResults = false;
};

Drawn drawWith(const Solver& s, const cc::Problem& p, int NMIT, const std::string& svgName,
               const std::string& tag) {
  Drawn d;
  d.dir = cc::makeTempDir("grafico-" + tag + "-" + nameOf(s));
  if (d.dir.empty()) return d;
  std::string resultsName;
  std::vector<std::string> args = {"--grafico", svgName};
  std::string input;
  if (s.dual) {
    cc::writeFile(d.dir + "/data.dat", cc::labelledFile(p));
    // Partial results, every iteration (answered on standard input), the
    // proposed results name, EPS0 and NMIT accepted (NMIT from the option).
    args.insert(args.end(), {"--nmit", std::to_string(NMIT), "data.dat", "N", "S", "S", "S", "S"});
    cc::writeFile(d.dir + "/answers.txt", "S\n");
    input = d.dir + "/answers.txt";
    resultsName = "data.res";
  } else {
    cc::FileParams fp;
    fp.NMIT = NMIT;
    fp.IRP = 3;
    fp.IP_R_CA = s.IP_R_CA;
    cc::writeFile(d.dir + "/data.dat", cc::plainFile(p, fp));
    args.insert(args.end(), {"data.dat", "res.res"});
    resultsName = "res.res";
  }
  d.run = cc::runIn(d.dir, s.exe, args, input);
  d.results = cc::readFile(d.dir + "/" + resultsName, &d.haveResults);
  return d;
}

bool near(double got, double want) {
  // The tables print 6 decimals at most.
  return std::fabs(got - want) <= 1e-6 * (1.0 + std::fabs(want));
}

std::string listed(const std::vector<Point>& v) {
  std::ostringstream s;
  for (const Point& q : v) s << " (" << q.x1 << ", " << q.x2 << ")";
  return s.str();
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ProgramPicture : public ::testing::TestWithParam<Case> {};

TEST_P(ProgramPicture, MatchesTheReportAndTheRegion) {
  const Case& c = GetParam();
  const cc::Problem p = ccProblem(c.problem);
  const lp::LpProblem lpp = lpProblem(c.problem);
  const std::vector<lp::PlotPoint> brute = lptest::bruteVertices(lpp);
  for (size_t r = 0; r < c.runs.size(); ++r) {
    const SolverRun& run = c.runs[r];
    SCOPED_TRACE(run.solver->name);
    Drawn d = drawWith(*run.solver, p, c.NMIT, "p.svg", c.name);
    ASSERT_FALSE(d.dir.empty());
    ASSERT_TRUE(d.run.started) << run.solver->exe;
    EXPECT_EQ(d.run.status, 0) << cc::tail(d.run.screen, 8);
    ASSERT_TRUE(d.haveResults);
    const lptest::SvgFile svg = lptest::readSvg(d.dir + "/p.svg");
    ASSERT_TRUE(svg.ok) << svg.errors;
    bool failed = false;

    EXPECT_EQ(svg.elements[0].at("data-resultado"), run.resultado);
    failed |= svg.elements[0].at("data-resultado") != run.resultado;

    std::vector<lp::PlotPoint> vertices;
    for (const Element* e : svg.all("circle", "vertice")) vertices.push_back({e->num("data-x"), e->num("data-y")});
    std::string why;
    const bool sameVertices = lptest::samePoints(vertices, brute, why);
    EXPECT_TRUE(sameVertices) << why;
    failed |= !sameVertices;

    // The path: the points of the report's tables, numbered 1, 2, ...
    std::vector<Point> steps;
    const auto circles = svg.all("circle", "paso");
    for (size_t k = 0; k < circles.size(); ++k) {
      EXPECT_EQ(circles[k]->at("data-k"), std::to_string(k + 1));
      steps.push_back({circles[k]->num("data-x"), circles[k]->num("data-y")});
    }
    // The report shows the table of each basic solution, but not the one
    // the last pivot reaches when the iteration limit stops the method (its
    // entering and leaving variables are shown): that point is worked out
    // by hand.  The dual method that cannot start shows its starting table
    // and visits nothing.
    std::vector<Point> tables = tablePoints(d.results);
    const std::string resultado = run.resultado;
    if (resultado == "limite" && !c.handPath.empty()) tables.push_back(c.handPath.back());
    if (resultado == "dual-rechazado") tables.clear();
    bool samePath = steps.size() == tables.size();
    for (size_t k = 0; samePath && k < steps.size(); ++k)
      samePath = near(steps[k].x1, tables[k].x1) && near(steps[k].x2, tables[k].x2);
    if (resultado != "dual-rechazado") {
      EXPECT_FALSE(steps.empty()) << "no point in the picture";
    }
    EXPECT_TRUE(samePath) << "picture:" << listed(steps) << "\nreport's tables:" << listed(tables);
    failed |= !samePath;
    if (r == 0 && !c.handPath.empty()) {
      bool sameHand = steps.size() == c.handPath.size();
      for (size_t k = 0; sameHand && k < steps.size(); ++k)
        sameHand = near(steps[k].x1, c.handPath[k].x1) && near(steps[k].x2, c.handPath[k].x2);
      EXPECT_TRUE(sameHand) << "picture:" << listed(steps) << "\nby hand:" << listed(c.handPath);
      failed |= !sameHand;
    }

    // An optimum: the path ends at the solution the report lists.
    const cc::Parsed parsed = cc::parseResults(d.results);
    if (resultado == "optimo") {
      ASSERT_EQ(parsed.x.size(), 2u);
      ASSERT_FALSE(steps.empty());
      EXPECT_TRUE(near(steps.back().x1, parsed.x[0]) && near(steps.back().x2, parsed.x[1]))
          << "the path ends at" << listed({steps.back()}) << ", the report lists (" << parsed.x[0] << ", "
          << parsed.x[1] << ")";
    }

    const bool rendered = lptest::renders(d.dir + "/p.svg", why);
    EXPECT_TRUE(rendered) << why;
    failed |= !rendered || ::testing::Test::HasFailure();
    if (failed)
      ADD_FAILURE() << "files kept in " << d.dir;
    else
      cc::removeTree(d.dir);
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramPicture, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// The table reader on a report of tableau_simplex with a second phase.
TEST(TablePoints, TakesTheBasicValuesOfEachTable) {
  const std::string report =
      " Tabla    1\n"
      "         X1    X2    X3    X4   X5   X6     b      \n"
      " X5 :    1.    1.   -1.    0.   1.   0.     4.    \n"
      " X6 :    1.    3.    0.   -1.   0.   1.     6.    \n"
      " -Za:   -2.   -4.    1.    1.   0.   0.   -10.    \n"
      "    \n"
      " Tabla    2\n"
      "        X1         X2    X3   X4         X5   X6          b      \n"
      " X5 :   0.666667   0.   -1.   0.333333   1.  -0.333333    2.    \n"
      " X2 :   0.333333   1.    0.  -0.333333   0.   0.333333    2.    \n"
      " -Za:  -0.666667   0.    1.  -0.333333   0.   1.333333   -2.    \n"
      "  SEGUNDA FASE O SOLUCION DEL PROBLEMA INICIAL\n"
      "  Datos iniciales del método Simplex\n"
      " X1 :   1.   0.   -1.5   0.5   3.    \n"
      " Tabla    1\n"
      " X1 :   1.   0.   -1.5   0.5    3.    \n"
      " X2 :   0.   1.    0.5  -0.5    1.    \n"
      " -z :   0.   0.    1.5   0.5   -9.    \n"
      " Tabla    2\n"
      " X3 :   1.   0.   -1.5   0.5    0.5    \n"
      " X2 :   0.   1.    0.5  -0.5    7.25    \n"
      " -z :   0.   0.    1.5   0.5   -9.    \n";
  const std::vector<Point> v = tablePoints(report);
  ASSERT_EQ(v.size(), 3u) << listed(v);
  EXPECT_TRUE(near(v[0].x1, 0) && near(v[0].x2, 0));
  EXPECT_TRUE(near(v[1].x1, 0) && near(v[1].x2, 2));
  EXPECT_TRUE(near(v[2].x1, 0) && near(v[2].x2, 7.25));
}

// A problem of three variables is refused after its data are read, before
// anything is solved or drawn: one line on the screen, exit status 1, no
// picture file, nothing in the results file.
TEST(ProgramPictureRefusal, RefusesAProblemWithoutTwoVariables) {
  cc::Problem p;
  p.n = 3;
  p.m = 1;
  p.c = {10, 10, 10};
  p.a = {{10, 10, 10}};
  p.b = {40};
  p.type = {kLess};
  for (const Solver* s : {&kTableau, &kRevised, &kPenaltyRelative, &kDual}) {
    SCOPED_TRACE(s->name);
    Drawn d = drawWith(*s, p, 500, "p.svg", "n3");
    ASSERT_TRUE(d.run.started);
    EXPECT_EQ(d.run.status, 1);
    EXPECT_NE(d.run.screen.find("\n ERROR: --grafico dibuja solo problemas de dos variables (n = 3)\n"),
              std::string::npos)
        << cc::tail(d.run.screen, 6);
    EXPECT_EQ(d.results, "");
    bool ok = true;
    cc::readFile(d.dir + "/p.svg", &ok);
    EXPECT_FALSE(ok) << "a picture was written";
    cc::removeTree(d.dir);
  }
}

// A picture file that cannot be created (a folder that does not exist) or
// written (/dev/full): the report is complete, the screen says so, exit
// status 1.
TEST(ProgramPictureRefusal, FileThatCannotBeWritten) {
  const cc::Problem p = ccProblem(kPhaseOne);
  struct {
    const char* name;
    const char* line;
  } files[] = {{"no-such-folder/p.svg", " ERROR: NO SE PUEDE ABRIR EL ARCHIVO DEL GRAFICO  no-such-folder/p.svg"},
               {"/dev/full", " ERROR AL ESCRIBIR EL ARCHIVO DEL GRAFICO  /dev/full"}};
  for (const Solver* s : {&kTableau, &kRevised, &kPenaltyRelative, &kDual}) {
    for (const auto& f : files) {
      SCOPED_TRACE(std::string(s->name) + " " + f.name);
      Drawn d = drawWith(*s, p, 500, f.name, "unwritable");
      ASSERT_TRUE(d.run.started);
      EXPECT_EQ(d.run.status, 1);
      EXPECT_NE(d.run.screen.find(std::string("\n") + f.line + "\nStop - Program terminated.\n"),
                std::string::npos)
          << cc::tail(d.run.screen, 6);
      const cc::Parsed parsed = cc::parseResults(d.results);
      EXPECT_EQ(parsed.outcome, cc::Outcome::Optimal);
      EXPECT_TRUE(parsed.haveZ && near(parsed.z, 9.0));
      cc::removeTree(d.dir);
    }
  }
}

}  // namespace
