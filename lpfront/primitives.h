// The console dialogue primitives every question of the programs is built
// on.  They write to the screen and read answer lines from the keyboard of
// the session; every question repeats itself until it gets an acceptable
// answer.  End of console input throws InputEnded (endOfInput, session.h).
#pragma once

#include <string_view>

#include "model.h"

namespace lp {

// PITIDO: the bell line.
void PITIDO();
// BANERR: bell, blank line, " E R R O R   E N   L A   E N T R A D A   D E   D A T O S ", blank line.
void BANERR();
// LINBLA: k plain lines of four blanks (nothing when k < 1).
void LINBLA(int k);

// Questions answered 0/1 (PREG0 default 0, PREG1 default 1) and S/N
// (PREGS default S, PREGN default N); yes is 1.
int PREG0(std::string_view text);
int PREG1(std::string_view text);
int PREGS(std::string_view text);
int PREGN(std::string_view text);
// RESPS / RESPN: decode one answer character of an S/N question (default S
// or N): 1 yes, 0 no, -2 anything else.
int RESPS(int ch);
int RESPN(int ch);

// One free-form integer (or real) read from the keyboard, on as many lines
// as it takes; false on a read error.  End of input: endOfInput.
bool readInt(int& v);
bool readReal(double& v);

// LEEINT: an integer in lo..hi.
int LEEINT(std::string_view text, int lo, int hi);
// LEEREA: a real.
double LEEREA(std::string_view text);
// LEEFIL: n reals into row(1..n); the prompt continues any open line.
void LEEFIL(std::string_view text1, int k, std::string_view text2, int n, RVec& row);
// LEENTP: a non-negative integer in lo..hi with a default for a blank answer
// (-2 without asking when the default lies outside lo..hi).
int LEENTP(std::string_view text, int lo, int hi, int def);
// CADENT: digits to a value; -1 for a blank text, -2 (with the bell) when
// a character is not a digit.
int CADENT(std::string_view text);

// PREGMIN: the objective sense question; 1 minimise, 0 maximise.
int PREGMIN();
// PREGTIP: the constraint type question; -1, 0 or +1.  With lessGreater the
// characters "≤" and "≥" (CP437 bytes kCp437LessEqual and kCp437GreaterEqual,
// or UTF-8) are accepted.
int PREGTIP(bool lessGreater = false);

// The type code of the first character of an answer or field: TIPRES, or
// with lessGreater also "≤" / "≥".  len receives the bytes it takes.
int typeOfFirst(std::string_view text, bool lessGreater, int& len);

}  // namespace lp
