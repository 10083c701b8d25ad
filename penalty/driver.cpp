// The title screen of penalty_simplex and the heading of its results file.
#include "penalty/penalty.h"
#include "tableau/program.h"

namespace lp {

void PNTITL(const ProblemLimits& lim) {
  // The values are matched by position, so their order must follow TitleTexts. The captions ending
  // in "<=" hold no number, since the limits travel separately in lim.
  static constexpr TitleTexts kTitle{" oct/97",
                                     " Solución por el método de  PENALIZACION ",
                                     2,
                                     " ai1 x1 + ai2 x2 +...+ ain xn   <= ,  = ,  >=   bi",
                                     " No. de restricciones        <= ",
                                     " No.  total  de variables  ",
                                     " originales + holg. + art.   <= ",
                                     true};
  titleScreen(kTitle, lim);
}

void PNCABE(Channel& IU, const SolverParams& sp) {
  IU.blank();
  IU.ff(" METODO DE PENALIZACION ");
  IU.blank();
  // Zero selects the absolute wording and any other value the relative one. SOLPEN hands the same
  // field to PenaltyRule, so this line must keep matching how that rule reads it.
  if (sp.IP_R_CA == 0)
    IU.plain(" prioridad ABSOLUTA para costos reducidos artificiales");
  else
    IU.plain(" prioridad RELATIVA para costos reducidos artificiales");
  IU.blank();
}

}  // namespace lp
