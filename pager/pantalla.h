// Screen of the help pager: the only place where the pager writes to the console
// or reads the keyboard. Text goes out byte for byte; a key is read alone, without
// echo and without waiting for Enter, with the terminal put in raw mode only for
// that read and always given back its own mode.
#pragma once

#include <cstddef>

namespace pager {

// Key code returned by OPRIMA when the keyboard input has ended (no key to read).
inline constexpr int FINENT = -1;
// Key code returned by OPRIMA when the screen can no longer be written (a write
// error: the pager ends).
inline constexpr int FINSAL = -2;

// ESCRIB — writes n bytes to the screen exactly as they are.
void ESCRIB(const char* texto, std::size_t n);

// LINBLA — writes n blank lines (a blank and a line end each); nothing when n <= 0.
void LINBLA(int n);

// OPRIMA — shows the prompt "oprima ENTER" (54 blanks in front, line left open) and
// waits for one key. Returns the key code (0..255), or FINENT at the end of the input.
// Prints nothing after the key: the caller decides what follows.
int OPRIMA();

// Writes text and a line end; used for the few messages of the pager itself.
void ESCLIN(const char* texto);

// Sends whatever is still buffered to the screen; after a write error the
// terminal is given back its own mode at once.
void VACIA();

// SALEOK — true while every write to the screen has succeeded.
bool SALEOK();

}  // namespace pager
