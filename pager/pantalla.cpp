// Screen of the help pager: output bytes, blank lines, the key prompt and the
// one-key read in raw mode.
#include "pantalla.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <termios.h>
#include <unistd.h>

namespace pager {

namespace {

// Terminal mode found before the key read, given back after it.
struct termios MODORI;
// 1 while the terminal is in raw mode (read by the signal handlers).
volatile std::sig_atomic_t CRUDO = 0;

// Signals that end the program while a key is awaited; each one first gives the
// terminal its mode back.  SIGPIPE comes when the screen is a pipe whose reader
// has gone (pager | head).
constexpr int SENALES[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE};

// RESTAU — gives the terminal back the mode it had before the key read.
void RESTAU() {
    if (CRUDO) {
        tcsetattr(STDIN_FILENO, TCSANOW, &MODORI);
        CRUDO = 0;
    }
}

// FINSEN — end by signal: restore the terminal, then let the signal act as usual.
extern "C" void FINSEN(int sig) {
    RESTAU();
    // The handler was installed with SA_RESETHAND: the signal, raised again, takes
    // its default action as soon as this handler returns.
    raise(sig);
}

// PONSEN — installs FINSEN for the ending signals (once).
void PONSEN() {
    static bool puestas = false;
    if (puestas) return;
    puestas = true;
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = FINSEN;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;
    for (int sig : SENALES) {
        struct sigaction previa;
        // A signal ignored by whoever started the program stays ignored.
        if (sigaction(sig, nullptr, &previa) == 0 && previa.sa_handler == SIG_IGN) continue;
        sigaction(sig, &sa, nullptr);
    }
}

// MODCRU — puts the terminal of the standard input in raw input mode: no echo, no
// line editing, Ctrl-C and the other control keys arrive as keys, one key is enough
// for a read. Output processing is left as it is. Returns false when the standard
// input is not a terminal.
bool MODCRU() {
    if (!isatty(STDIN_FILENO)) return false;
    struct termios modo;
    if (tcgetattr(STDIN_FILENO, &modo) != 0) return false;
    PONSEN();
    MODORI = modo;
    modo.c_lflag &= ~(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
    modo.c_iflag &= ~(IXON);
    modo.c_cc[VMIN] = 1;
    modo.c_cc[VTIME] = 0;
    CRUDO = 1;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &modo) != 0) {
        CRUDO = 0;
        return false;
    }
    return true;
}

}  // namespace

void ESCRIB(const char* texto, std::size_t n) {
    std::fwrite(texto, 1, n, stdout);
}

void LINBLA(int n) {
    for (int i = 0; i < n; ++i) ESCRIB(" \n", 2);
}

void ESCLIN(const char* texto) {
    ESCRIB(texto, std::strlen(texto));
    ESCRIB("\n", 1);
}

void VACIA() {
    std::fflush(stdout);
    // Nothing more can be shown: the terminal gets its mode back at once.
    if (std::ferror(stdout)) RESTAU();
}

bool SALEOK() { return !std::ferror(stdout); }

int OPRIMA() {
    // Raw mode comes before the prompt, so a key pressed as soon as the prompt shows
    // is neither echoed nor held back waiting for Enter.
    const bool crudo = MODCRU();
    static const char PROMPT[] =
        "                                                      oprima ENTER";
    ESCRIB(PROMPT, sizeof PROMPT - 1);
    VACIA();
    if (!SALEOK()) return FINSAL;

    unsigned char tecla = 0;
    ssize_t r;
    do {
        r = read(STDIN_FILENO, &tecla, 1);
    } while (r < 0 && errno == EINTR);

    if (crudo) {
        // A key that sends several bytes (arrows, function keys, accented letters)
        // is one key: its remaining bytes are dropped with any other typed-ahead input.
        if (r == 1) tcflush(STDIN_FILENO, TCIFLUSH);
        RESTAU();
    }
    return r == 1 ? tecla : FINENT;
}

}  // namespace pager
