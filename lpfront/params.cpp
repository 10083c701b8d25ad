// The keyboard dialogue of the solver parameters: EPS0, NMIT, the report
// level IRP and, in the penalty program, the priority indicator IP_R_CA.
#include "params.h"

#include "constants.h"
#include "input.h"
#include "numfmt.h"
#include "primitives.h"
#include "session.h"

namespace lp {
namespace {

// The EPS0 question: a real of at least 0; above 1 the user may correct it.
double askEps0() {
  Channel& s = scr();
  for (;;) {
    s.blank();
    s.ff(" Valor despreciable máximo ( casi cero )  ");
    s.prompt("               por ejemplo  :  0.000001  :  ?  ");
    s.flush();
    double eps = 0.0;
    FreeRead r(kbd());
    ReadStatus st = r.real(eps);
    if (st == kReadEnd) endOfInput();
    if (st != kReadOk || eps < 0.0) {
      BANERR();
      continue;
    }
    if (eps > 1.0) {
      PITIDO();
      s.blank();
      s.ff(" VALOR DE   EPS0   APARENTEMENTE MUY GRANDE");
      s.blank();
      if (PREGS("Desea corregirlo") == 1) continue;
    }
    return eps;
  }
}

// The NMIT question: an integer of at least 3.  The example shown is the
// proposal the first time, then the last value typed.
int askNmit(int proposal) {
  Channel& s = scr();
  int nmit = proposal;
  for (;;) {
    s.blank();
    s.ff(" número máximo de iteraciones  :  NMIT  =  ?  ");
    s.prompt("                   ");
    s.more(" por ejemplo  :  ");
    s.more(fmtInt(nmit, 3).view());  // a wider value widens the field
    s.more("  :  ?  ");
    s.flush();
    FreeRead r(kbd());
    ReadStatus st = r.integer(nmit);
    if (st == kReadEnd) endOfInput();
    if (st != kReadOk || nmit < 3) {
      BANERR();
      continue;
    }
    s.blank();
    return nmit;
  }
}

// The report level question.
int askIrp() {
  Channel& s = scr();
  s.linbla(25);
  s.ff("  Resultados :");
  s.blank();
  s.blank();
  static constexpr const char* kLevels[] = {
      "  0  :  x , z óptimos ",
      "  1  :  además última tabla ",
      "  2  :  además algunos resultados parciales ",
      "  3  :  además resultados de cada iteración ",
  };
  for (const char* level : kLevels) {
    s.ff(level);
    s.blank();
  }
  return LEENTP("                           0  ...  3  ?     0  ?    ", 0, 3, 0);
}

// The penalty program's priority question: 0 absolute, 1 relative.
int askPriority() {
  Channel& s = scr();
  s.linbla(25);
  s.blank();
  s.plain(" Cómo va a escoger la variable que entra ?");
  s.blank();
  s.plain(" 0  :  prioridad ABSOLUTA para costos reducidos artificiales");
  s.blank();
  s.prompt("  1  :  prioridad RELATIVA para costos reducidos artificiales");
  return PREG1("                                                               ");
}

}  // namespace

void askEpsNmit(SolverParams& sp, int m) {
  Channel& s = scr();
  sp.EPS0 = kEps0Default;
  sp.NMIT = 3 * m;
  for (int k = 0; k < 6; ++k) s.blank();
  s.put(" Valor despreciable máximo (casi cero) : EPS0 = ")
      .put(fmtExp(sp.EPS0, 10, 4))
      .put("=")
      .put(fmtFixed(sp.EPS0, 18, 14))
      .end();
  s.ff("");
  s.ff("");
  s.put(" número máximo de iteraciones          : NMIT = ").put(fmtInt(sp.NMIT, 10)).end();
  s.ff("");
  s.ff("");
  if (PREGS("Aprueba estos parámetros") == 1) return;
  sp.EPS0 = askEps0();
  sp.NMIT = askNmit(sp.NMIT);
}

// LEEPAR: reads ("lee") the parameters of a typed problem.
void LEEPAR(SolverParams& sp, int m, bool penalty) {
  askEpsNmit(sp, m);
  sp.IRP = askIrp();
  if (penalty) sp.IP_R_CA = askPriority();
}

}  // namespace lp
