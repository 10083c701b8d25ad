/*
 * Sets up the one console of the process, serves answer lines to the questions and ends the run.
 * answerLine flushes the screen first, so a prompt shows before the wait; at end of input it
 * leaves through endOfInput, whose throw carries control to main.
 */
#include "session.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace lp {

Session& session() {
  static Session s;
  return s;
}

void openClosedStandardFds() {
  for (int fd = 0; fd <= 2; ++fd) {
    // errno has a meaning here only once fcntl has failed, hence the order of the two tests.
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor is fd itself.
    const int got = ::open("/dev/null", O_RDWR);
    if (got >= 0 && got != fd) ::close(got);
  }
}

void startConsole() {
  openClosedStandardFds();
  Session& s = session();
  s.screen.toFd(STDOUT_FILENO);
  s.screen.setCharset(charsetFromEnv());
  s.keyboard.fromFd(STDIN_FILENO);
  s.keyboard.endAtLongLine(true);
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
  throw InputEnded{};
}

int finishRun(int status) {
  Session& s = session();
  if (s.results) {
    s.results->close();
    // With the pointer cleared, a second call does not close the channel again.
    s.results = nullptr;
  }
  s.screen.plain("Stop - Program terminated.");
  s.screen.flush();
  return status;
}

}  // namespace lp
