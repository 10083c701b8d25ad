// grafico_ejemplo DATA-FILE SVG-FILE: writes the picture of the bundled
// example (the problem of DATA-FILE with tableau_simplex's path on it) into
// SVG-FILE.  Usage: grafico_ejemplo examples/ejemplo.dat examples/ejemplo.svg
#include <cstdio>
#include <string>

#include "tests/grafico/example_record.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, " uso: grafico_ejemplo ARCHIVO-DE-DATOS ARCHIVO.svg\n");
    return 1;
  }
  static lp::PlotRecord rec;
  if (!lptest::exampleRecord(argv[1], rec)) {
    std::fprintf(stderr, " ERROR DE LECTURA EN ARCHIVO DE DATOS : %s\n", argv[1]);
    return 1;
  }
  std::string message;
  if (!lp::writePlotSvg(rec, argv[2], message)) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
  }
  return 0;
}
