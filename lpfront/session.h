// The run's console: the screen channel, the keyboard, and the ways a run
// ends.  One of each per process.
//
// Only a program's main ends a run (finishRun): the data file readers, the
// data entry and the solvers return their outcomes.  The dialogue alone
// throws, InputEnded, when the console input ends while a question waits: a
// question sits deep in the dialogue, and the throw goes straight to main.
// Readers and solvers never throw.
#pragma once

#include <string_view>

#include "input.h"
#include "output.h"

namespace lp {

struct Session {
  Channel screen;
  LineInput keyboard;
  Channel* results = nullptr;  // the results file once it is open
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

// Thrown by endOfInput.  Every program's main catches it and ends the run
// with status 1 (finishRun(1)).
struct InputEnded {};

// Reads one answer line from the keyboard (the screen is flushed first).
// At end of input: endOfInput.
std::string_view answerLine();

// The console input ended while a question waited: writes
// " FIN INESPERADO DE LA ENTRADA DE DATOS" and throws InputEnded.  Called by
// the dialogue only (the questions, readInt, readReal, LEEFIL, the menu,
// the parameter questions, the dual program's dialogue and report).
[[noreturn]] void endOfInput();

// Ends a run from main: closes the results file if still open, writes
// "Stop - Program terminated." on the screen and returns status.
int finishRun(int status);

}  // namespace lp
