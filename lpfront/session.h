// The run's console: the screen channel, the keyboard, and the ways a run
// ends.  One of each per process.
#pragma once

#include <string_view>

#include "input.h"
#include "output.h"

namespace lp {

struct Session {
  Channel screen;
  LineInput keyboard;
  Channel* results = nullptr;  // the results file once it is open
  // Called instead of std::exit when set (tests).
  void (*exitHook)(int status) = nullptr;
};

Session& session();
inline Channel& scr() { return session().screen; }
inline LineInput& kbd() { return session().keyboard; }

// Connects the screen to standard output and the keyboard to standard input,
// with the character set the environment asks for.  Any of the descriptors
// 0, 1 and 2 that is closed is first opened on /dev/null, so that no file
// the run opens later can take its place (the dialogue would go into it).
void startConsole();
// That first step alone.
void openClosedStandardFds();

// Reads one answer line from the keyboard (the screen is flushed first).
// At end of input the run ends: see endOfInput.
std::string_view answerLine();

// The console input ended while a question waited: writes
// " FIN INESPERADO DE LA ENTRADA DE DATOS" and ends the run with status 1.
[[noreturn]] void endOfInput();

// Ends the run: closes the results file if still open, writes
// "Stop - Program terminated." on the screen and exits with status.
[[noreturn]] void stopRun(int status);

// The same for a normal return from main: returns status.
int finishRun(int status);

}  // namespace lp
