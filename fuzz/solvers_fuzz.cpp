// Every solver on whatever the data file readers accept.
//
// The input is a data file, optionally preceded by a limits file and a line
// "%%" that ends it.  The plain layout goes through LEEDAT to the tableau
// two-phase method and its report, to the revised method and its report
// and, read again with the IP_R_CA line, to the penalty method and its
// report; the problem it holds is also written in the labelled layout and
// solved by the dual method.  The input read as a labelled file goes to the
// dual method directly.  Each run follows its program's main from the
// listing of the data on, with the screen and the results file in memory
// and the data file, which the reports read back, in a temporary file.
//
// Any crash, sanitizer report, hang, or a non-finite number on the screen
// or in a results file fails.
#include <cstdlib>
#include <limits>

#include "dual/dual.h"
#include "fuzz/harness.h"
#include "lpfront/lpfront.h"
#include "revised/revised.h"
#include "tableau/tableau_simplex/phases.h"
#include "tableau/tableau_simplex/report.h"
#include "tableau/tableau.h"
#ifdef LPS_FUZZ_PENALTY
#include "penalty/penalty.h"
#endif

namespace {

using namespace lp;

// An iteration limit above this is lowered to it: a cycling problem with an
// iteration limit of two thousand million and IRP = 3 is no hang of ours.
constexpr int kMaxIterations = 200;

std::string screen;   // the screen of the current run
std::string results;  // the results file of the current run
char dataPath[21];    // the data file the reports read back
char labelPath[21];   // the same problem in the labelled layout

// What a run needs, as static storage (as the programs keep it).
LpProblem p(22);
SolverParams sp;
ProblemLimits lim;
RunState rs;
RevisedRun run;
Channel IU;
LpProblem entered(22);  // the problem as entered, for the report
LineInput in;

// A new run: neutral session, nothing written yet.
void startRun(std::string_view keys = "") {
  fz::resetSession(&screen, keys);
  IU.close();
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
void startLimits(std::string_view limitsText, bool hasLimits, int linw, int lines) {
  lim = ProblemLimits{};
  lim.LINW = linw;
  if (hasLimits) {
    in.fromText(limitsText);
    readLimits(in, lim, lines);
    in.close();
  }
}

// The results file in memory; it is the session's results file.
void openResultsCapture(bool freeBlanks) {
  IU.close();
  results.clear();
  IU.toCapture(&results);
  IU.setCharset(Charset::Utf8);
  IU.setFreeFormBlanks(freeBlanks);
  session().results = &IU;
}

FileName name(const char* s) {
  FileName f;
  f.set(s);
  return f;
}

// LPS_FUZZ_POISON=1 fills the problem's storage with NaN before it is read,
// so that a solver using an entry nobody wrote shows it in its report (the
// programs themselves start from zeroed storage).
void freshProblem(int ldt) {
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

void capIterations() {
  if (sp.NMIT > kMaxIterations) sp.NMIT = kMaxIterations;
}

// Reads the plain layout into p; true when the problem was accepted.
bool readPlain(std::string_view text, bool penalty) {
  freshProblem(penalty ? 22 : 21);
  sp = SolverParams{};
  in.fromText(text);
  ReadEnd end = ReadEnd::InputError;
  bool returned = fz::guarded([&] { end = LEEDAT(in, p, sp, lim, penalty); });
  in.close();
  return returned && end == ReadEnd::Accepted;
}

void negateForMax() {
  if (p.IMIN == 0)
    for (int j = 1; j <= p.n; ++j) p.c(j) = -p.c(j);
  for (int i = 1; i <= p.m; ++i) rs.IB(i) = 0;
  for (int j = 1; j <= p.n; ++j) rs.KB(j) = 0;
}

void runTableau(std::string_view text, std::string_view limitsText, bool hasLimits) {
  startRun();
  startLimits(limitsText, hasLimits, 75, 4);
  if (!readPlain(text, false)) return;
  capIterations();
  rs = RunState{};
  fz::guarded([&] {
    openResultsCapture(false);
    entered = p;
    LISDAT(IU, p, sp, lim);
    negateForMax();
    TableauTrace trace(IU, sp, lim);
    if (statusAfterSolve(solveTwoPhase(p, sp, lim, rs, trace), IU, name("fz.res")) >= 0) return;
    statusAfterReport(INFORM(p, entered, rs, sp, lim, name(dataPath), name("fz.res"), IU), IU,
                      name("fz.res"));
  });
  IU.close();
  checkRun("tableau_simplex");
}

void runRevised(std::string_view text, std::string_view limitsText, bool hasLimits) {
  startRun();
  startLimits(limitsText, hasLimits, 75, 4);
  if (!readPlain(text, false)) return;
  capIterations();
  run = RevisedRun{};
  fz::guarded([&] {
    openResultsCapture(false);
    entered = p;
    LISDAT(IU, p, sp, lim, ListingVariant::Revised);
    if (p.IMIN == 0)
      for (int j = 1; j <= p.n; ++j) p.c(j) = -p.c(j);
    for (int i = 1; i <= p.m; ++i) run.rs.IB(i) = 0;
    for (int j = 1; j <= p.n; ++j) run.rs.KB(j) = 0;
    RevisedTrace trace(IU, sp, lim, run.pr);
    if (statusAfterSolve(solveRevised(p, run, sp, lim, trace), IU, name("fz.res")) >= 0) return;
    statusAfterReport(reportRevised(p, run, entered, sp, lim, name(dataPath), name("fz.res"), IU),
                      IU, name("fz.res"));
  });
  IU.close();
  checkRun("revised_simplex");
}

#ifdef LPS_FUZZ_PENALTY
void runPenalty(std::string_view text, std::string_view limitsText, bool hasLimits) {
  startRun();
  startLimits(limitsText, hasLimits, 79, 4);
  if (!readPlain(text, true)) return;
  capIterations();
  rs = RunState{};
  fz::guarded([&] {
    openResultsCapture(false);
    entered = p;
    PNCABE(IU, sp);
    LISDAT(IU, p, sp, lim);
    negateForMax();
    PenaltyTrace trace(IU, sp, lim);
    if (statusAfterSolve(SOLPEN(p, sp, lim, rs, trace), IU, name("fz.res")) >= 0) return;
    statusAfterReport(RESPEN(p, entered, rs, sp, lim, name(dataPath), name("fz.res"), IU), IU,
                      name("fz.res"));
  });
  IU.close();
  checkRun("penalty_simplex");
}
#endif

// The dual program from its data file on: reader, its parameters (EPS0 and
// NMIT given, the report indicators from flags), listing, method, report.
void runDual(const char* path, std::string_view text, std::string_view limitsText,
             bool hasLimits, double eps, int nmit, unsigned flags) {
  char keys[8] = {(flags & 8u) ? 'S' : 'N', '\n', 'N', '\n', 'N', '\n', 'N', '\n'};
  startRun(std::string_view(keys, sizeof keys));
  scr().setFreeFormBlanks(true);
  startLimits(limitsText, hasLimits, 79, 3);
  freshProblem(21);
  sp = SolverParams{};
  in.fromText(text);
  ReadEnd end = ReadEnd::InputError;
  bool returned = fz::guarded([&] { end = LEEDAT_DUAL(in, p, lim); });
  in.close();
  if (!returned || end != ReadEnd::Accepted) {
    checkRun("dual_simplex reader");
    return;
  }
  sp.dual.partial = (flags & 1u) ? 1 : 0;
  sp.dual.each = sp.dual.partial == 1 && (flags & 2u) ? 1 : 0;
  sp.EPS0 = eps;
  sp.NMIT = nmit > 0 ? nmit : 3 * p.m;
  capIterations();
  rs = RunState{};
  static DualEntry entry;
  entry = DualEntry{};
  entry.data.set(path);
  entry.read.set(path);
  entry.results.set("fz.res");
  entry.entered = p;
  const FileName finalArg = name((flags & 4u) ? "S" : "");
  fz::guarded([&] {
    openResultsCapture(true);
    LISDAT(IU, p, sp, lim, ListingVariant::Dual);
    IU.ff(" ");
    IU.put("  EPS0                         =").put(fmtFixed(sp.EPS0, 16, 12)).end();
    IU.free().t(" número máximo de iteraciones :").i(sp.NMIT);
    IU.ff(" ");
    negateForMax();
    DualTrace trace(IU, sp, lim);
    if (statusAfterSolve(solveEnd(SIMDUA(p, rs, sp, lim, IU, trace)), IU, entry.results) >= 0)
      return;
    statusAfterReport(RESDUA(p, rs, sp, lim, entry, finalArg, IU), IU, entry.results);
  });
  IU.close();
  checkRun("dual_simplex");
}

// The problem LEEDAT accepts from text, written in the labelled layout.
bool labelledCopy(std::string_view text, std::string& out, double& eps, int& nmit) {
  startRun();
  lim = ProblemLimits{};
  if (!readPlain(text, false)) return false;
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
  runTableau(text, limitsText, hasLimits);
  runRevised(text, limitsText, hasLimits);
#ifdef LPS_FUZZ_PENALTY
  // LPS_FUZZ_NO_PENALTY=1 leaves the penalty program out (while a fault of
  // its own is open).
  static const bool noPenalty = std::getenv("LPS_FUZZ_NO_PENALTY") != nullptr;
  if (!noPenalty) runPenalty(text, limitsText, hasLimits);
#endif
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
