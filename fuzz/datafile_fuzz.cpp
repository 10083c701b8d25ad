// The plain-layout data file reader LEEDAT, with and without the IP_R_CA
// line, and the quiet read-back of both layouts used by the final reports.
//
// Whatever the input, the reader returns (it never ends the run itself),
// ICONT = 0 after a count above its limit and 1 after an accepted problem;
// an accepted problem holds counts within the limits, valid type codes and
// finite numbers, and is read back to the same problem from what GRADAT
// writes of it.
#include <cmath>
#include <cstdlib>

#include "fuzz/harness.h"
#include "lpfront/lpfront.h"

namespace {

using namespace lp;

void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "check failed: %s\n", what);
  std::abort();
}

// The problem as accepted: counts, sense, types and finite numbers.
void checkAccepted(const LpProblem& p, const SolverParams& sp, bool penalty) {
  require(p.n >= 1 && p.n <= kMaxVars, "n within 1..60");
  require(p.m >= 1 && p.m <= kMaxRows, "m within 1..20");
  require(p.IMIN == 0 || p.IMIN == 1, "IMIN 0 or 1");
  for (int j = 1; j <= p.n; ++j) require(std::isfinite(p.c(j)), "c finite");
  for (int i = 1; i <= p.m; ++i) {
    require(p.TIPO(i) >= -1 && p.TIPO(i) <= 1, "TIPO valid");
    require(std::isfinite(p.b(i)), "b finite");
    for (int j = 1; j <= p.n; ++j) require(std::isfinite(p.A(i, j)), "A finite");
  }
  require(std::isfinite(sp.EPS0) && sp.EPS0 > 0.0, "EPS0 positive");
  require(sp.NMIT >= 1, "NMIT positive");
  require(sp.IRP >= 0 && sp.IRP <= 3, "IRP 0..3");
  if (penalty) require(sp.IP_R_CA == 0 || sp.IP_R_CA == 1, "IP_R_CA 0 or 1");
}

// GRADAT then LEEDAT gives the same problem back, to the last bit (the
// right-hand sides as asSaved says).
void roundTrip(const LpProblem& p, const SolverParams& sp, bool penalty, std::string& screen) {
  static std::string file;
  file.clear();
  {
    Channel out;
    out.toCapture(&file);
    out.setCharset(Charset::Utf8);
    GRADAT(out, p, sp, penalty);
    out.close();
  }
  static LpProblem q(22);
  static SolverParams sq;
  static ProblemLimits lq;
  q = LpProblem(penalty ? 22 : 21);
  sq = SolverParams{};
  lq = ProblemLimits{};
  static LineInput in;
  in.fromText(file);
  fz::resetSession(&screen);
  ReadEnd end = ReadEnd::InputError;
  bool returned = fz::guarded([&] { end = LEEDAT(in, q, sq, lq, penalty); });
  if (!returned || end != ReadEnd::Accepted) {
    std::fprintf(stderr, "GRADAT file not read back:\n%s\nscreen:\n%s\n", file.c_str(),
                 screen.c_str());
    std::abort();
  }
  require(q.n == p.n && q.m == p.m && q.IMIN == p.IMIN, "counts and sense read back");
  for (int i = 1; i <= p.m; ++i) require(q.TIPO(i) == p.TIPO(i), "types read back");
  static LpProblem saved(22);
  asSaved(p, saved, false);
  for (int j = 1; j <= p.n; ++j) require(q.c(j) == p.c(j), "c read back");
  for (int i = 1; i <= p.m; ++i) {
    require(q.b(i) == saved.b(i), "b read back");
    for (int j = 1; j <= p.n; ++j) require(q.A(i, j) == p.A(i, j), "A read back");
  }
  require(sq.EPS0 == sp.EPS0, "EPS0 read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::string screen;
  static LpProblem p(22);
  static SolverParams sp;
  static ProblemLimits lim;
  static LineInput in;
  const std::string_view text = fz::asText(data, size);
  for (bool penalty : {false, true}) {
    p = LpProblem(penalty ? 22 : 21);
    sp = SolverParams{};
    lim = ProblemLimits{};
    fz::resetSession(&screen);
    in.fromText(text);
    ReadEnd end = ReadEnd::InputError;
    bool returned = fz::guarded([&] { end = LEEDAT(in, p, sp, lim, penalty); });
    fz::checkFinite("screen", screen);
    require(returned, "the reader returns");
    require(end != ReadEnd::LimitExceeded || lim.ICONT == 0, "ICONT = 0 above a limit");
    require(end != ReadEnd::Accepted || lim.ICONT == 1, "ICONT = 1 when accepted");
    if (end == ReadEnd::Accepted) {
      checkAccepted(p, sp, penalty);
      roundTrip(p, sp, penalty, screen);
    }
  }
  lp::session().keyboard.close();
  return 0;
}
