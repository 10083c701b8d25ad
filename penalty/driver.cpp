// The title screen of penalty_simplex and the heading of its results file.
#include "penalty/penalty.h"

namespace lp {

void PNTITL(const ProblemLimits& lim) {
  Channel& s = scr();
  LINBLA(4);
  s.empty();  // credits
  LINBLA(1);
  s.ff(" oct/97");
  LINBLA(2);
  s.plain(" Solución por el método de  PENALIZACION ");
  LINBLA(2);
  s.plain(" min  (  o  max  )        z  =  c . x");
  LINBLA(2);
  s.plain(" ai1 x1 + ai2 x2 +...+ ain xn   <= ,  = ,  >=   bi");
  LINBLA(2);
  s.plain("                          x  >=  0");
  LINBLA(2);
  s.free().t(" No. de restricciones        <= ").i(lim.MMAX);
  LINBLA(1);
  s.plain(" No.  total  de variables  ");
  s.free().t(" originales + holg. + art.   <= ").i(lim.NMAX);
  LINBLA(1);
  s.plain(" Si es un problema de MAXIMIZACION, será convertido");
  s.prompt("     en un problema de MINIMIZACION                                      Enter ");
  answerLine();
}

void PNCABE(Channel& IU, const SolverParams& sp) {
  IU.blank();
  IU.ff(" METODO DE PENALIZACION ");
  IU.blank();
  if (sp.IP_R_CA == 0)
    IU.plain(" prioridad ABSOLUTA para costos reducidos artificiales");
  else
    IU.plain(" prioridad RELATIVA para costos reducidos artificiales");
  IU.blank();
}

}  // namespace lp
