// pager — shows the help text pl.txt one screenful at a time.
//
// Screen of 24 lines: 21 text lines, then a filler up to line 22, a blank line and
// the prompt, which waits for one key. A line that starts with a form feed ends the
// page (it is never shown). Text lines longer than the line buffer are shown in
// pieces, each piece counting as a line. No arguments; the exit status is the result
// of closing pl.txt, or 3 when Ctrl-C is pressed at the prompt.
#include "pantalla.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace {

using pager::ESCLIN;
using pager::ESCRIB;
using pager::LINBLA;

// Screen geometry.
constexpr int NLPANT = 24;                // lines of the screen
constexpr int NLTEXT = NLPANT - 1 - 1 - 1;  // text lines of a page: 21
// A piece holds at most 79 characters (the 80-character line buffer less its
// terminating character); the line end, when it comes, is one of them.
constexpr int NCPIEZ = 79;
// A character takes at most 4 bytes in UTF-8.
constexpr int NBPIEZ = 4 * NCPIEZ;

constexpr int CTRLC = 3;    // Ctrl-C
constexpr char AVANCE = '\f';  // form feed: end of page

// 1 when the help text is UTF-8, 0 when it is in code page 437 (one byte, one
// character); set by CODTXT when the file is opened.
bool UTF8 = true;

// LARLID — number of bytes of the UTF-8 character that starts with byte c; 1 for
// a byte that cannot start one.
int LARLID(int c) {
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 1;
}

// LARUTF — number of bytes of the character of the help text that starts with
// byte c: in a UTF-8 text the length its lead byte announces (a byte that cannot
// start a character counts as one of its own); in code page 437 always 1.
int LARUTF(int c) { return UTF8 ? LARLID(c) : 1; }

// LEEPIE — reads the next piece of a text line: at most NCPIEZ characters, the line
// end included when it is reached; a multibyte character is never split. A carriage
// return just before a line end is dropped. Returns the number of bytes put in PIEZA,
// 0 at the end of the file (a read error counts as the end of the file).
int LEEPIE(std::FILE* f, char (&PIEZA)[NBPIEZ + 1]) {
    int nb = 0;
    int nc = 0;
    while (nc < NCPIEZ) {
        int c = std::getc(f);
        if (c == EOF) break;
        if (c == '\r') {
            int d = std::getc(f);
            if (d == '\n') {
                c = d;
            } else if (d != EOF) {
                std::ungetc(d, f);
            }
        }
        PIEZA[nb++] = static_cast<char>(c);
        ++nc;
        if (c == '\n') break;
        // The continuation bytes of a multibyte character go with it.
        for (int k = LARUTF(c) - 1; k > 0; --k) {
            int d = std::getc(f);
            if (d == EOF) break;
            if ((d & 0xC0) != 0x80) {
                std::ungetc(d, f);
                break;
            }
            PIEZA[nb++] = static_cast<char>(d);
        }
    }
    PIEZA[nb] = '\0';
    return nb;
}

// CODTXT — tells the encoding of the help text: UTF-8 when the whole file is
// valid UTF-8 (plain ASCII included), code page 437 otherwise. Reads the file
// once and goes back to its start.
bool CODTXT(std::FILE* f) {
    bool valido = true;
    int faltan = 0;   // continuation bytes still due
    int c;
    while (valido && (c = std::getc(f)) != EOF) {
        if (faltan > 0) {
            if ((c & 0xC0) == 0x80) --faltan;
            else valido = false;
        } else if (c >= 0x80) {
            faltan = LARLID(c) - 1;
            if (faltan == 0) valido = false;
        }
    }
    std::rewind(f);
    return valido && faltan == 0;
}

// ABRAYU — opens the help text: pl.txt of the current directory, else the one
// installed with the suite, beside the program or in its share/lpsuite folder.
// Returns nullptr when there is none.
std::FILE* ABRAYU() {
    if (std::FILE* f = std::fopen("pl.txt", "r")) return f;

    char prog[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", prog, sizeof prog - 1);
    if (n <= 0) return nullptr;
    prog[n] = '\0';
    char* barra = std::strrchr(prog, '/');
    if (barra == nullptr) return nullptr;
    *barra = '\0';

    static const char* const SITIOS[] = {"/pl.txt", "/../share/lpsuite/pl.txt"};
    for (const char* sitio : SITIOS) {
        char nombre[PATH_MAX + 32];
        std::snprintf(nombre, sizeof nombre, "%s%s", prog, sitio);
        if (std::FILE* f = std::fopen(nombre, "r")) return f;
    }
    return nullptr;
}

// PAUSA — ends the page: filler up to line 22, a blank line, the prompt and its key,
// a blank line after the key and one more. Ctrl-C ends the program with status 3.
void PAUSA(int NLIN) {
    LINBLA(NLPANT - 1 - 1 - NLIN);
    LINBLA(1);
    int tecla = pager::OPRIMA();
    if (tecla == pager::FINSAL) std::exit(1);  // the screen is gone
    if (tecla == CTRLC) {
        pager::VACIA();
        std::exit(3);
    }
    if (tecla == pager::FINENT) {
        // No key can come any more: end instead of showing the rest unasked.
        ESCRIB("\n", 1);
        ESCLIN(" FIN INESPERADO DE LA ENTRADA DE DATOS");
        pager::VACIA();
        std::exit(1);
    }
    LINBLA(1);
    LINBLA(1);
}

// ABRNUL — opens /dev/null on any of the descriptors 0, 1 and 2 that is closed,
// so that pl.txt never takes the place of the screen.
void ABRNUL() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int got = open("/dev/null", O_RDWR);
        if (got >= 0 && got != fd) close(got);
    }
}

}  // namespace

int main() {
    ABRNUL();
    std::FILE* f = ABRAYU();
    if (f == nullptr) {
        ESCLIN(" No se encuentra el archivo de ayuda pl.txt");
        pager::VACIA();
        return 1;
    }

    UTF8 = CODTXT(f);
    LINBLA(NLPANT);

    char PIEZA[NBPIEZ + 1];
    int NLIN = 0;  // text lines shown on the current page
    bool FIN = false;
    while (!FIN) {
        int nb = LEEPIE(f, PIEZA);
        if (nb == 0) {
            FIN = true;
            LINBLA(NLPANT - 1 - 1 - NLIN);
            break;
        }
        const bool avance = PIEZA[0] == AVANCE;
        if (!avance) {
            ESCRIB(PIEZA, static_cast<std::size_t>(nb));
            ++NLIN;
        }
        if ((avance && NLIN != 0) || NLIN == NLTEXT) {
            PAUSA(NLIN);
            NLIN = 0;
        }
    }

    pager::VACIA();
    if (!pager::SALEOK()) return 1;
    return std::fclose(f) == 0 ? 0 : 1;
}
