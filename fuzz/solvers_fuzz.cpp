// Every solver on whatever the data file readers accept.
//
// The input is a data file, optionally preceded by a limits file and a line
// "%%" that ends it.  The plain layout goes through LEEDAT to tableau_simplex,
// revised_simplex and, read again with the IP_R_CA line, penalty_simplex;
// the problem it holds is also written in the labelled layout and solved by
// dual_simplex.  The input read as a labelled file goes to dual_simplex
// directly.  Each run drives the program's own object (tests/
// solver_programs.h) from the listing of the data on, as its main does,
// with the screen and the results file in memory.
//
// Any crash, sanitizer report, hang, or a non-finite number on the screen
// or in a results file fails.
#include <cstdlib>
#include <limits>
#include <memory>

#include "fuzz/harness.h"
#include "lpfront/lpfront.h"
#include "tests/solver_programs.h"

namespace {

using namespace lp;

// An iteration limit above this is lowered to it: a cycling problem with an
// iteration limit of two thousand million and IRP = 3 is no hang of ours.
constexpr int kMaxIterations = 200;

std::string screen;   // the screen of the current run
std::string results;  // the results file of the current run
char dataPath[21];    // the data file the reports read back
char labelPath[21];   // the same problem in the labelled layout

using lptest::Solver;

LineInput in;

// A new run: neutral session, nothing written yet.
void startRun(std::string_view keys = "") {
  fz::resetSession(&screen, keys);
  results.clear();
}

// LPS_FUZZ_DUMP=1 in the environment shows every run on standard error
// (for looking at one input: fuzz_solvers FILE).
void checkRun(const char* what) {
  static const bool dump = std::getenv("LPS_FUZZ_DUMP") != nullptr;
  if (dump)
    std::fprintf(stderr, "=== %s: screen\n%s\n=== %s: results\n%s\n", what, screen.c_str(), what,
                 results.c_str());
  fz::checkFinite(what, screen);
  fz::checkFinite(what, results);
}

// The limits of a program: its defaults, then the limits file if any.
void startLimits(ProblemLimits& lim, std::string_view limitsText, bool hasLimits, int linw,
                 int lines) {
  lim = ProblemLimits{};
  lim.LINW = linw;
  if (hasLimits) {
    in.fromText(limitsText);
    readLimits(in, lim, lines);
    in.close();
  }
}

// The results file in memory; it is the session's results file.
void openResultsCapture(Channel& IU, bool freeBlanks) {
  IU.close();
  results.clear();
  IU.toCapture(&results);
  IU.setCharset(Charset::Utf8);
  IU.setFreeFormBlanks(freeBlanks);
  session().results = &IU;
}

// LPS_FUZZ_POISON=1 fills the problem's storage with NaN before it is read,
// so that a solver using an entry nobody wrote shows it in its report (the
// programs themselves start from zeroed storage).
void freshProblem(LpProblem& p, int ldt) {
  p = LpProblem(ldt);
  static const bool poison = std::getenv("LPS_FUZZ_POISON") != nullptr;
  if (!poison) return;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int j = 1; j <= kCols; ++j) {
    p.c(j) = nan;
    for (int i = 1; i <= ldt; ++i) p.A(i, j) = nan;
  }
  for (int i = 1; i <= kMaxLdt; ++i) p.b(i) = nan;
}

void capIterations(SolverParams& sp) {
  if (sp.NMIT > kMaxIterations) sp.NMIT = kMaxIterations;
}

// Reads the plain layout into p; true when the problem was accepted.
bool readPlain(std::string_view text, LpProblem& p, SolverParams& sp, ProblemLimits& lim,
               bool penalty) {
  freshProblem(p, penalty ? kPenaltyLdt : kLdt);
  sp = SolverParams{};
  in.fromText(text);
  ReadEnd end = ReadEnd::InputError;
  bool returned = fz::guarded([&] { end = LEEDAT(in, p, sp, lim, penalty); });
  in.close();
  return returned && end == ReadEnd::Accepted;
}

// The rest of a run as the program's main makes it: the listing, the solve
// and the report, the results file in memory.
void listSolveAndReport(SolverProgram& prog, const char* what, bool freeBlanks) {
  fz::guarded([&] {
    openResultsCapture(prog.IU, freeBlanks);
    prog.listing();
    prog.solveAndReport();
  });
  prog.IU.close();
  checkRun(what);
}

// tableau_simplex, revised_simplex or penalty_simplex on the plain layout.
void runPlain(Solver s, std::string_view text, std::string_view limitsText, bool hasLimits) {
  startRun();
  std::unique_ptr<SolverProgram> prog = lptest::makeProgram(s);
  const bool penalty = s == Solver::Penalty;
  startLimits(prog->lim, limitsText, hasLimits, penalty ? kWideLinw : 75, 4);
  if (!readPlain(text, prog->problem(), prog->sp, prog->lim, penalty)) return;
  capIterations(prog->sp);
  prog->entered() = prog->problem();
  prog->dataName().set(dataPath);
  prog->resultsName().set("fz.res");
  listSolveAndReport(*prog, lptest::programName(s), false);
}

// dual_simplex from its data file on: reader, its parameters (EPS0 and
// NMIT given, the report indicators and the sixth argument from flags),
// listing, method, report.
void runDual(const char* path, std::string_view text, std::string_view limitsText,
             bool hasLimits, double eps, int nmit, unsigned flags) {
  char keys[8] = {(flags & 8u) ? 'S' : 'N', '\n', 'N', '\n', 'N', '\n', 'N', '\n'};
  startRun(std::string_view(keys, sizeof keys));
  scr().setFreeFormBlanks(true);
  auto prog = std::make_unique<DualProgram>();
  LpProblem& p = prog->problem();
  SolverParams& sp = prog->sp;
  startLimits(prog->lim, limitsText, hasLimits, kWideLinw, 3);
  freshProblem(p, kLdt);
  in.fromText(text);
  ReadEnd end = ReadEnd::InputError;
  bool returned = fz::guarded([&] { end = LEEDAT_DUAL(in, p, prog->lim); });
  in.close();
  if (!returned || end != ReadEnd::Accepted) {
    checkRun("dual_simplex reader");
    return;
  }
  sp.dual.partial = (flags & 1u) ? 1 : 0;
  sp.dual.each = sp.dual.partial == 1 && (flags & 2u) ? 1 : 0;
  sp.EPS0 = eps;
  sp.NMIT = nmit > 0 ? nmit : 3 * p.m;
  capIterations(sp);
  char arg0[] = "dual_simplex", no[] = "N", yes[] = "S", blank[] = "";
  char* argv[] = {arg0, arg0, no, no, yes, yes, (flags & 4u) ? yes : blank};
  prog->args.set(7, argv);
  prog->entry().data.set(path);
  prog->entry().read.set(path);
  prog->entry().results.set("fz.res");
  prog->entered() = p;
  listSolveAndReport(*prog, "dual_simplex", true);
}

// The problem LEEDAT accepts from text, written in the labelled layout.
bool labelledCopy(std::string_view text, std::string& out, double& eps, int& nmit) {
  startRun();
  static LpProblem p;
  static SolverParams sp;
  static ProblemLimits lim;
  lim = ProblemLimits{};
  if (!readPlain(text, p, sp, lim, false)) return false;
  eps = sp.EPS0;
  nmit = sp.NMIT;
  out.clear();
  Channel ch;
  ch.toCapture(&out);
  ch.setCharset(Charset::Utf8);
  GRADAT_DUAL(ch, p);
  ch.close();
  return true;
}

}  // namespace

static void removeTempFiles() {
  ::unlink(dataPath);
  ::unlink(labelPath);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::tempPath(dataPath, "dat");
  fz::tempPath(labelPath, "lab");
  std::atexit(removeTempFiles);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view all = fz::asText(data, size);
  std::string_view limitsText, text = all;
  bool hasLimits = false;
  // A limits file first, ended by a line "%%".
  size_t cut = all.find("%%\n");
  if (cut != std::string_view::npos && (cut == 0 || all[cut - 1] == '\n')) {
    limitsText = all.substr(0, cut);
    text = all.substr(cut + 3);
    hasLimits = true;
  }
  unsigned flags = 0;
  for (char ch : text) flags = flags * 31u + static_cast<unsigned char>(ch);
  flags ^= flags >> 16;

  fz::writeFile(dataPath, text);
  runPlain(Solver::Tableau, text, limitsText, hasLimits);
  runPlain(Solver::Revised, text, limitsText, hasLimits);
  runPlain(Solver::Penalty, text, limitsText, hasLimits);
  static std::string labelled;
  double eps = 0.0;
  int nmit = 0;
  if (labelledCopy(text, labelled, eps, nmit)) {
    fz::writeFile(labelPath, labelled);
    runDual(labelPath, labelled, limitsText, hasLimits, eps, nmit, flags);
  }
  runDual(dataPath, text, limitsText, hasLimits, 0.000001, 0, flags);

  session().keyboard.close();
  session().screen.close();
  return 0;
}
