/*
 * Turns a failed close into a screen message and a false return, and scans matrix blocks for the
 * non-finite values that writeOverflow reports.
 */
#include "failures.h"

#include "session.h"

namespace lp {
namespace {

constexpr std::string_view kResultsText = " ERROR AL ESCRIBIR EL ARCHIVO DE RESULTADOS  ";
constexpr std::string_view kSaveText = " ERROR AL ESCRIBIR EL ARCHIVO DE DATOS  ";
constexpr std::string_view kOverflowText =
    " ERROR: DESBORDAMIENTO NUMERICO ( VALOR NO FINITO ) EN LOS CALCULOS";

// One line on the screen: the text and the file name.
void named(std::string_view text, const FileName& name) {
  scr().put(text).put(name.trimmed()).end();
}

}  // namespace

bool closeResults(Channel& IU, const FileName& name) {
  const bool written = IU.close();
  // Cleared even after a failed close, but only when it points to this channel; another channel
  // registered there stays.
  if (session().results == &IU) session().results = nullptr;
  if (!written) named(kResultsText, name);
  return written;
}

bool closeSavedData(Channel& file, const FileName& name) {
  if (file.close()) return true;
  named(kSaveText, name);
  return false;
}

void writeOverflow(Channel& IU) {
  scr().plain(kOverflowText);
  // A console channel would show the text a second time.
  if (IU.isOpen() && !IU.isConsole()) IU.plain(kOverflowText);
}

// Stops at the first NaN or infinity; zero rows or cols give true.
bool finiteBlock(const Matrix& T, int rows, int cols) {
  for (int j = 1; j <= cols; ++j)
    for (int i = 1; i <= rows; ++i)
      if (!std::isfinite(T(i, j))) return false;
  return true;
}

}  // namespace lp
