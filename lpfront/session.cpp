#include "session.h"

#include <unistd.h>

#include <cstdlib>

namespace lp {

Session& session() {
  static Session s;
  return s;
}

void startConsole() {
  Session& s = session();
  s.screen.toFd(STDOUT_FILENO);
  s.screen.setCharset(charsetFromEnv());
  s.keyboard.fromFd(STDIN_FILENO);
}

std::string_view answerLine() {
  Session& s = session();
  s.screen.flush();
  std::string_view line;
  if (!s.keyboard.getLine(line)) endOfInput();
  return line;
}

void endOfInput() {
  scr().plain(" FIN INESPERADO DE LA ENTRADA DE DATOS");
  stopRun(1);
}

int finishRun(int status) {
  Session& s = session();
  if (s.results) {
    s.results->close();
    s.results = nullptr;
  }
  s.screen.plain("Stop - Program terminated.");
  s.screen.flush();
  return status;
}

void stopRun(int status) {
  finishRun(status);
  if (session().exitHook) session().exitHook(status);
  std::exit(status);
}

}  // namespace lp
