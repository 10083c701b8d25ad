// The labelled-layout data file reader LEEDAT_DUAL of the dual program.
//
// Whatever the input, the reader returns (it never ends the run itself),
// ICONT = 0 after a count above its limit and 1 after an accepted problem;
// an accepted problem holds counts within the limits, valid type codes and
// finite numbers, and GRADAT_DUAL's file of it reads back to it.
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

void checkAccepted(const LpProblem& p) {
  require(p.n >= 1 && p.n <= kMaxVars, "n within 1..60");
  require(p.m >= 1 && p.m <= kMaxRows, "m within 1..20");
  for (int j = 1; j <= p.n; ++j) require(std::isfinite(p.c(j)), "c finite");
  for (int i = 1; i <= p.m; ++i) {
    require(p.TIPO(i) >= -1 && p.TIPO(i) <= 1, "TIPO valid");
    require(std::isfinite(p.b(i)), "b finite");
    for (int j = 1; j <= p.n; ++j) require(std::isfinite(p.A(i, j)), "A finite");
  }
}

bool near6(double written, double back) {
  return std::fabs(written - back) <= 1e-6 + 1e-14 * std::fabs(written);
}

// Values whose 6-decimal form fits the fields the layout reads them from.
bool moderate(const LpProblem& p) {
  auto ok = [](double x) { return std::fabs(x) < 1e9; };
  if (p.IMIN < -9 || p.IMIN > 99) return false;  // written in 2 columns
  for (int j = 1; j <= p.n; ++j)
    if (!ok(p.c(j))) return false;
  for (int i = 1; i <= p.m; ++i) {
    if (!ok(p.b(i))) return false;
    for (int j = 1; j <= p.n; ++j)
      if (!ok(p.A(i, j))) return false;
  }
  return true;
}

void roundTrip(const LpProblem& p, std::string& screen) {
  if (!moderate(p)) return;
  static std::string file;
  file.clear();
  {
    Channel out;
    out.toCapture(&file);
    out.setCharset(Charset::Utf8);
    GRADAT_DUAL(out, p);
    out.close();
  }
  static LpProblem q(21);
  static ProblemLimits lq;
  q = LpProblem(21);
  lq = ProblemLimits{};
  static LineInput in;
  in.fromText(file);
  fz::resetSession(&screen);
  ReadEnd end = ReadEnd::InputError;
  bool returned = fz::guarded([&] { end = LEEDAT_DUAL(in, q, lq); });
  if (!returned || end != ReadEnd::Accepted) {
    std::fprintf(stderr, "GRADAT_DUAL file not read back:\n%s\nscreen:\n%s\n", file.c_str(),
                 screen.c_str());
    std::abort();
  }
  require(q.n == p.n && q.m == p.m && q.IMIN == p.IMIN, "counts and sense read back");
  for (int j = 1; j <= p.n; ++j) require(near6(p.c(j), q.c(j)), "c read back");
  for (int i = 1; i <= p.m; ++i) {
    require(q.TIPO(i) == p.TIPO(i), "types read back");
    require(near6(p.b(i), q.b(i)), "b read back");
    for (int j = 1; j <= p.n; ++j) require(near6(p.A(i, j), q.A(i, j)), "A read back");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::string screen;
  static LpProblem p(21);
  static ProblemLimits lim;
  static LineInput in;
  p = LpProblem(21);
  lim = ProblemLimits{};
  fz::resetSession(&screen);
  lp::scr().setFreeFormBlanks(true);
  in.fromText(fz::asText(data, size));
  ReadEnd end = ReadEnd::InputError;
  bool returned = fz::guarded([&] { end = LEEDAT_DUAL(in, p, lim); });
  fz::checkFinite("screen", screen);
  require(returned, "the reader returns");
  require(end != ReadEnd::LimitExceeded || lim.ICONT == 0, "ICONT = 0 above a limit");
  require(end != ReadEnd::Accepted || lim.ICONT == 1, "ICONT = 1 when accepted");
  if (end == ReadEnd::Accepted) {
    checkAccepted(p);
    roundTrip(p, screen);
  }
  lp::session().keyboard.close();
  return 0;
}
