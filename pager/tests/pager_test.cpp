// Tests of the help pager: the built program runs in a scratch directory with a
// pl.txt written by the test, under a pseudo-terminal (keys typed on the master side)
// or with pipes, and its output is compared byte for byte.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string PROMPT = std::string(54, ' ') + "oprima ENTER";

// n blank lines as the pager writes them.
std::string B(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += " \n";
    return s;
}

// Text lines "linea k" for k = desde..hasta, each with its line end.
std::string L(int desde, int hasta) {
    std::string s;
    for (int k = desde; k <= hasta; ++k) s += "linea " + std::to_string(k) + "\n";
    return s;
}

// The end of a page of nlin text lines: filler to line 22, a blank line, the prompt,
// and after the key the prompt's blank line and one more.
std::string FINPAG(int nlin) {
    return B(22 - nlin) + B(1) + PROMPT + B(1) + B(1);
}

int CUENTA(const std::string& s, const std::string& que) {
    int n = 0;
    for (std::size_t p = s.find(que); p != std::string::npos; p = s.find(que, p + 1)) ++n;
    return n;
}

// Scratch directory, removed at the end of the test.
struct Carpeta {
    fs::path raiz;
    Carpeta() {
        char plantilla[] = "/tmp/pager_test_XXXXXX";
        raiz = mkdtemp(plantilla);
    }
    ~Carpeta() {
        std::error_code ec;
        fs::remove_all(raiz, ec);
    }
    void ESCRIBE(const fs::path& nombre, const std::string& contenido) const {
        fs::create_directories((raiz / nombre).parent_path());
        std::ofstream f(raiz / nombre, std::ios::binary);
        f << contenido;
    }
};

struct Corrida {
    std::string salida;
    bool termino = false;      // the program ended by itself
    int estado = -1;           // exit status when it exited
    int senal = 0;             // signal that ended it, 0 when it exited
    int enviadas = 0;          // keys sent
    bool espero = true;        // at every prompt the program waited for the key
    bool modo_igual = false;   // terminal mode after the run equals the mode before
};

void ESTADO(Corrida& c, int st) {
    c.termino = true;
    if (WIFEXITED(st)) c.estado = WEXITSTATUS(st);
    if (WIFSIGNALED(st)) c.senal = WTERMSIG(st);
}

// Reads what is available on fd within ms milliseconds; false when nothing came.
bool LEE(int fd, std::string& salida, int ms) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0 || !(p.revents & POLLIN)) return false;
    char buf[4096];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) return false;
    salida.append(buf, static_cast<std::size_t>(n));
    return true;
}

// Reads until fd stays quiet for ms milliseconds.
void DRENA(int fd, std::string& salida, int ms) {
    while (LEE(fd, salida, ms)) {
    }
}

bool MISMO_MODO(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// Runs the pager in dir under a pseudo-terminal. The terminal starts in its normal
// line mode, with output processing off so that line ends arrive as written. Key i
// is typed once the (i+1)-th prompt is shown and the program sits waiting at it.
// With senal != 0, that signal is sent instead of the first key.
Corrida CORRER_PTY(const fs::path& dir, const std::vector<std::string>& teclas, int senal = 0) {
    Corrida c;
    int amo = -1, esclavo = -1;
    if (openpty(&amo, &esclavo, nullptr, nullptr, nullptr) != 0) {
        ADD_FAILURE() << "openpty: " << std::strerror(errno);
        return c;
    }
    termios antes;
    tcgetattr(esclavo, &antes);
    antes.c_oflag &= ~OPOST;
    tcsetattr(esclavo, TCSANOW, &antes);
    tcgetattr(esclavo, &antes);

    pid_t pid = fork();
    if (pid == 0) {
        setsid();
        ioctl(esclavo, TIOCSCTTY, 0);
        dup2(esclavo, 0);
        dup2(esclavo, 1);
        dup2(esclavo, 2);
        close(amo);
        close(esclavo);
        if (chdir(dir.c_str()) != 0) _exit(126);
        execl(PAGER_BIN, "pager", static_cast<char*>(nullptr));
        _exit(127);
    }

    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int st = 0;
    while (true) {
        LEE(amo, c.salida, 20);
        if (waitpid(pid, &st, WNOHANG) == pid) {
            ESTADO(c, st);
            break;
        }
        const bool hay_mas = senal != 0 ? c.enviadas == 0
                                        : c.enviadas < static_cast<int>(teclas.size());
        if (hay_mas && CUENTA(c.salida, PROMPT) > c.enviadas) {
            // The program must be waiting: nothing more comes after the prompt.
            DRENA(amo, c.salida, 100);
            if (c.salida.size() < PROMPT.size() ||
                c.salida.compare(c.salida.size() - PROMPT.size(), PROMPT.size(), PROMPT) != 0) {
                c.espero = false;
            }
            if (senal != 0) {
                kill(pid, senal);
            } else {
                const std::string& t = teclas[c.enviadas];
                if (write(amo, t.data(), t.size()) != static_cast<ssize_t>(t.size())) {
                    ADD_FAILURE() << "write to the terminal failed";
                }
            }
            ++c.enviadas;
        }
        if (std::chrono::steady_clock::now() > limite) {
            kill(pid, SIGKILL);
            waitpid(pid, &st, 0);
            break;
        }
    }
    DRENA(amo, c.salida, 100);
    termios despues;
    tcgetattr(esclavo, &despues);
    c.modo_igual = MISMO_MODO(antes, despues);
    close(amo);
    close(esclavo);
    return c;
}

// Runs a program (the pager by default) in dir with a pipe as standard input,
// holding the given bytes, and a pipe as standard output.
Corrida CORRER_TUBO(const fs::path& dir, const std::string& entrada,
                    const std::string& programa = PAGER_BIN) {
    Corrida c;
    int ent[2], sal[2];
    if (pipe(ent) != 0 || pipe(sal) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return c;
    }
    pid_t pid = fork();
    if (pid == 0) {
        dup2(ent[0], 0);
        dup2(sal[1], 1);
        dup2(sal[1], 2);
        close(ent[0]);
        close(ent[1]);
        close(sal[0]);
        close(sal[1]);
        if (chdir(dir.c_str()) != 0) _exit(126);
        execl(programa.c_str(), "pager", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ent[0]);
    close(sal[1]);
    if (!entrada.empty() &&
        write(ent[1], entrada.data(), entrada.size()) != static_cast<ssize_t>(entrada.size())) {
        ADD_FAILURE() << "write to the pipe failed";
    }
    close(ent[1]);
    char buf[4096];
    ssize_t n;
    while ((n = read(sal[0], buf, sizeof buf)) > 0) c.salida.append(buf, static_cast<std::size_t>(n));
    close(sal[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    ESTADO(c, st);
    return c;
}

// ---------------------------------------------------------------------------
// Paging rules, under a terminal; every pause is answered with the key "x".

struct CasoPagina {
    const char* nombre;
    std::string pltxt;
    int pausas;
    std::string esperado;
};

std::string LARGA(char letra, int n) { return std::string(static_cast<std::size_t>(n), letra); }

std::vector<CasoPagina> CASOS_PAGINA() {
    std::vector<CasoPagina> v;
    v.push_back({"archivo vacio: 24 y 22 lineas en blanco", "", 0, B(24) + B(22)});
    v.push_back({"exactamente 21 lineas", L(1, 21), 1,
                 B(24) + L(1, 21) + B(1) + B(1) + PROMPT + B(2) + B(22)});
    v.push_back({"menos de una pagina", L(1, 3), 0, B(24) + L(1, 3) + B(19)});
    v.push_back({"42 lineas: dos pausas, la ultima pagina vacia", L(1, 42), 2,
                 B(24) + L(1, 21) + FINPAG(21) + L(22, 42) + FINPAG(21) + B(22)});
    {
        // Eleven lines of 100 characters: 79 + 21 characters each, so the first
        // page holds ten lines and the first piece of the eleventh.
        std::string archivo, pag1, pag2;
        for (int k = 0; k < 11; ++k) archivo += LARGA(static_cast<char>('a' + k), 100) + "\n";
        for (int k = 0; k < 10; ++k) {
            pag1 += LARGA(static_cast<char>('a' + k), 79) + LARGA(static_cast<char>('a' + k), 21) + "\n";
        }
        pag1 += LARGA('k', 79);
        pag2 = LARGA('k', 21) + "\n";
        v.push_back({"lineas de 100 caracteres: 21 trozos por pagina", archivo, 1,
                     B(24) + pag1 + FINPAG(21) + pag2 + B(21)});
    }
    {
        // 79 characters fill a piece; the line end comes as a piece of its own.
        std::string linea = LARGA('x', 79) + "\n";
        v.push_back({"linea de 79 caracteres: dos trozos", linea + "otra\n", 0,
                     B(24) + linea + "otra\n" + B(19)});
        std::string linea78 = LARGA('x', 78) + "\n";
        v.push_back({"linea de 78 caracteres: un trozo", linea78 + "otra\n", 0,
                     B(24) + linea78 + "otra\n" + B(20)});
    }
    {
        // Pieces count characters, not bytes: 100 two-byte letters make 79 + 21.
        std::string enie;
        for (int i = 0; i < 100; ++i) enie += "\xC3\xB1";
        v.push_back({"letras de dos bytes cuentan como un caracter", enie + "\n", 0,
                     B(24) + enie + "\n" + B(20)});
    }
    {
        // A text that is not UTF-8 is code page 437: every byte is a character,
        // even those that would lead or continue a UTF-8 sequence. 121 bytes of
        // box drawing make 79 + 42.
        std::string caja = "\xDA";
        for (int i = 0; i < 60; ++i) caja += "\xC4\xBF";
        v.push_back({"texto en codigo 437: cada byte es un caracter", caja + "\n", 0,
                     B(24) + caja.substr(0, 79) + caja.substr(79) + "\n" + B(20)});
    }
    v.push_back({"avance de pagina tras 5 lineas: 17 de relleno", L(1, 5) + "\f\n" + L(6, 7), 1,
                 B(24) + L(1, 5) + B(17) + B(1) + PROMPT + B(2) + L(6, 7) + B(20)});
    v.push_back({"avance de pagina al principio: sin pausa", "\f\n" + L(1, 2), 0,
                 B(24) + L(1, 2) + B(20)});
    v.push_back({"el texto tras el avance no se muestra", L(1, 2) + "\foculto\n" + L(3, 3), 1,
                 B(24) + L(1, 2) + FINPAG(2) + L(3, 3) + B(21)});
    v.push_back({"21 lineas y avance: una sola pausa", L(1, 21) + "\f\n" + L(22, 22), 1,
                 B(24) + L(1, 21) + FINPAG(21) + L(22, 22) + B(21)});
    v.push_back({"dos avances seguidos: una sola pausa", L(1, 1) + "\f\n\f\n" + L(2, 2), 1,
                 B(24) + L(1, 1) + FINPAG(1) + L(2, 2) + B(21)});
    v.push_back({"avance al final: pausa y pagina vacia", L(1, 1) + "\f\n", 1,
                 B(24) + L(1, 1) + FINPAG(1) + B(22)});
    v.push_back({"fin de linea de DOS", "uno\r\ndos\r\n", 0, B(24) + "uno\ndos\n" + B(20)});
    v.push_back({"ultima linea sin fin de linea", "uno\ndos", 0, B(24) + "uno\ndos" + B(20)});
    return v;
}

TEST(Pager, PaginaSegunLasReglas) {
    for (const CasoPagina& caso : CASOS_PAGINA()) {
        SCOPED_TRACE(caso.nombre);
        Carpeta dir;
        dir.ESCRIBE("pl.txt", caso.pltxt);
        Corrida c = CORRER_PTY(dir.raiz, std::vector<std::string>(caso.pausas, "x"));
        ASSERT_TRUE(c.termino);
        EXPECT_EQ(c.salida, caso.esperado);
        EXPECT_EQ(c.estado, 0);
        EXPECT_EQ(c.senal, 0);
        EXPECT_EQ(c.enviadas, caso.pausas);
        EXPECT_TRUE(c.espero);
        EXPECT_TRUE(c.modo_igual);
    }
}

// Any key continues, is not echoed, needs no Enter, and counts once even when the
// terminal sends several bytes for it.
TEST(Pager, CualquierTeclaSigueSinEco) {
    const std::vector<std::pair<const char*, std::string>> teclas = {
        {"letra", "q"},          {"espacio", " "},         {"Enter", "\r"},
        {"Ctrl-D", "\x04"},      {"Ctrl-Z", "\x1a"},       {"Ctrl-\\", "\x1c"},
        {"Ctrl-S", "\x13"},      {"flecha", "\x1b[A"},     {"letra acentuada", "\xC3\xB1"},
    };
    const std::string esperado = B(24) + L(1, 21) + FINPAG(21) + L(22, 42) + FINPAG(21) +
                                 L(43, 43) + B(21);
    for (const auto& [nombre, tecla] : teclas) {
        SCOPED_TRACE(nombre);
        Carpeta dir;
        dir.ESCRIBE("pl.txt", L(1, 43));
        Corrida c = CORRER_PTY(dir.raiz, {tecla, "x"});
        ASSERT_TRUE(c.termino);
        EXPECT_EQ(c.salida, esperado);
        EXPECT_EQ(c.estado, 0);
        EXPECT_EQ(c.enviadas, 2);
        EXPECT_TRUE(c.espero);
        EXPECT_TRUE(c.modo_igual);
    }
}

TEST(Pager, CtrlCEnLaPausaTerminaConEstado3) {
    Carpeta dir;
    dir.ESCRIBE("pl.txt", L(1, 50));
    {
        SCOPED_TRACE("primera pausa");
        Corrida c = CORRER_PTY(dir.raiz, {"\x03"});
        ASSERT_TRUE(c.termino);
        EXPECT_EQ(c.salida, B(24) + L(1, 21) + B(1) + B(1) + PROMPT);
        EXPECT_EQ(c.estado, 3);
        EXPECT_TRUE(c.modo_igual);
    }
    {
        SCOPED_TRACE("segunda pausa");
        Corrida c = CORRER_PTY(dir.raiz, {"x", "\x03"});
        ASSERT_TRUE(c.termino);
        EXPECT_EQ(c.salida, B(24) + L(1, 21) + FINPAG(21) + L(22, 42) + B(1) + B(1) + PROMPT);
        EXPECT_EQ(c.estado, 3);
        EXPECT_TRUE(c.modo_igual);
    }
}

// A signal that ends the program while it waits for a key leaves the terminal in
// its own mode.
TEST(Pager, SenalEnLaPausaRestauraElTerminal) {
    for (int senal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(senal));
        Carpeta dir;
        dir.ESCRIBE("pl.txt", L(1, 30));
        Corrida c = CORRER_PTY(dir.raiz, {}, senal);
        ASSERT_TRUE(c.termino);
        EXPECT_EQ(c.salida, B(24) + L(1, 21) + B(1) + B(1) + PROMPT);
        EXPECT_EQ(c.senal, senal);
        EXPECT_TRUE(c.espero);
        EXPECT_TRUE(c.modo_igual);
    }
}

// ---------------------------------------------------------------------------
// Standard input that is not a terminal: each byte read is a key.

TEST(Pager, EntradaQueNoEsTerminal) {
    Carpeta dir;
    dir.ESCRIBE("pl.txt", L(1, 42));
    {
        SCOPED_TRACE("un byte por pausa");
        Corrida c = CORRER_TUBO(dir.raiz, "ab");
        EXPECT_EQ(c.salida, B(24) + L(1, 21) + FINPAG(21) + L(22, 42) + FINPAG(21) + B(22));
        EXPECT_EQ(c.estado, 0);
    }
    {
        SCOPED_TRACE("Ctrl-C");
        Corrida c = CORRER_TUBO(dir.raiz, "a\x03");
        EXPECT_EQ(c.salida, B(24) + L(1, 21) + FINPAG(21) + L(22, 42) + B(1) + B(1) + PROMPT);
        EXPECT_EQ(c.estado, 3);
    }
    {
        SCOPED_TRACE("fin de la entrada en la pausa");
        Corrida c = CORRER_TUBO(dir.raiz, "");
        EXPECT_EQ(c.salida, B(24) + L(1, 21) + B(1) + B(1) + PROMPT + "\n" +
                                " FIN INESPERADO DE LA ENTRADA DE DATOS\n");
        EXPECT_EQ(c.estado, 1);
    }
}

// ---------------------------------------------------------------------------
// Where the help text comes from.

TEST(Pager, BuscaElTextoInstalado) {
    Carpeta dir;
    const fs::path prog = dir.raiz / "bin" / "pager";
    fs::create_directories(dir.raiz / "bin");
    fs::create_directories(dir.raiz / "trabajo");
    fs::copy_file(PAGER_BIN, prog);
    const fs::path trabajo = dir.raiz / "trabajo";

    {
        SCOPED_TRACE("ninguno");
        Corrida c = CORRER_TUBO(trabajo, "", prog);
        EXPECT_EQ(c.salida, " No se encuentra el archivo de ayuda pl.txt\n");
        EXPECT_NE(c.estado, 0);
    }
    dir.ESCRIBE("share/lpsuite/pl.txt", "instalado\n");
    {
        SCOPED_TRACE("bajo el prefijo");
        Corrida c = CORRER_TUBO(trabajo, "", prog);
        EXPECT_EQ(c.salida, B(24) + "instalado\n" + B(21));
        EXPECT_EQ(c.estado, 0);
    }
    dir.ESCRIBE("bin/pl.txt", "junto al programa\n");
    {
        SCOPED_TRACE("junto al programa");
        Corrida c = CORRER_TUBO(trabajo, "", prog);
        EXPECT_EQ(c.salida, B(24) + "junto al programa\n" + B(21));
        EXPECT_EQ(c.estado, 0);
    }
    dir.ESCRIBE("trabajo/pl.txt", "del directorio actual\n");
    {
        SCOPED_TRACE("directorio actual");
        Corrida c = CORRER_TUBO(trabajo, "", prog);
        EXPECT_EQ(c.salida, B(24) + "del directorio actual\n" + B(21));
        EXPECT_EQ(c.estado, 0);
    }
}

// ---------------------------------------------------------------------------
// The help text shipped with the suite.

std::string LEE_ARCHIVO(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Number of UTF-8 characters of s; -1 when s is not valid UTF-8.
int CARACTERES(const std::string& s) {
    int n = 0;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t largo = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (largo == 0 || i + largo > s.size()) return -1;
        for (std::size_t k = 1; k < largo; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return -1;
        }
        i += largo;
        ++n;
    }
    return n;
}

// Every page of the shipped text fits a screen (no page is cut by the pager and the
// last one is not followed by an empty page) and every line fits one piece.
TEST(Pager, TextoDeAyudaCabeEnLasPaginas) {
    const std::string texto = LEE_ARCHIVO(PAGER_PLTXT);
    ASSERT_FALSE(texto.empty());
    ASSERT_EQ(texto.back(), '\n');
    std::vector<int> paginas{0};
    std::istringstream s(texto);
    std::string linea;
    int num = 0;
    while (std::getline(s, linea)) {
        ++num;
        SCOPED_TRACE("linea " + std::to_string(num));
        EXPECT_EQ(linea.find('\r'), std::string::npos);
        if (linea == "\f") {
            paginas.push_back(0);
            continue;
        }
        EXPECT_EQ(linea.find('\f'), std::string::npos);
        const int n = CARACTERES(linea);
        EXPECT_GE(n, 0) << "no es UTF-8";
        EXPECT_LE(n, 78);
        ++paginas.back();
    }
    for (std::size_t p = 0; p < paginas.size(); ++p) {
        SCOPED_TRACE("pagina " + std::to_string(p + 1));
        EXPECT_GT(paginas[p], 0);
        EXPECT_LE(paginas[p], p + 1 < paginas.size() ? 21 : 20);
    }
    for (const char* programa : {"tableau_simplex", "revised_simplex", "penalty_simplex",
                                 "dual_simplex", "IRP", "EPS0", "NMIT", "IP_R_CA"}) {
        EXPECT_NE(texto.find(programa), std::string::npos) << programa;
    }
}

// Started where there is no pl.txt, the built program shows the copy beside it,
// page after page, one pause between two pages.
TEST(Pager, MuestraElTextoDeAyudaPropio) {
    const std::string texto = LEE_ARCHIVO(PAGER_PLTXT);
    const int npag = CUENTA(texto, "\f\n") + 1;
    Carpeta dir;
    Corrida c = CORRER_TUBO(dir.raiz, std::string(static_cast<std::size_t>(npag - 1), 'x'));
    EXPECT_EQ(c.estado, 0);
    EXPECT_EQ(CUENTA(c.salida, PROMPT), npag - 1);
    const std::string pag1 = texto.substr(0, texto.find("\f\n"));
    EXPECT_EQ(c.salida.substr(0, 48 + pag1.size()), B(24) + pag1);
}

// The screen is a pipe whose reader goes away after the first page (pager | head),
// the keyboard a terminal: the terminal gets its mode back, whether the pager is
// ended by SIGPIPE or, with SIGPIPE ignored, sees the write fail (status 1).
Corrida CORRER_PTY_CORTADO(const fs::path& dir, bool ignorarSigpipe) {
    Corrida c;
    int amo = -1, esclavo = -1, sal[2];
    if (openpty(&amo, &esclavo, nullptr, nullptr, nullptr) != 0 || pipe(sal) != 0) {
        ADD_FAILURE() << "openpty/pipe: " << std::strerror(errno);
        return c;
    }
    termios antes;
    tcgetattr(esclavo, &antes);
    pid_t pid = fork();
    if (pid == 0) {
        setsid();
        ioctl(esclavo, TIOCSCTTY, 0);
        dup2(esclavo, 0);
        dup2(sal[1], 1);
        dup2(sal[1], 2);
        close(amo);
        close(esclavo);
        close(sal[0]);
        close(sal[1]);
        if (ignorarSigpipe) signal(SIGPIPE, SIG_IGN);
        if (chdir(dir.c_str()) != 0) _exit(126);
        execl(PAGER_BIN, "pager", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(sal[1]);
    // The first page and its prompt, then the reader is gone.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (CUENTA(c.salida, PROMPT) == 0 && std::chrono::steady_clock::now() < limite)
        LEE(sal[0], c.salida, 50);
    close(sal[0]);
    // The key lets the pager go on: the next page cannot be written.
    if (write(amo, "x", 1) != 1) ADD_FAILURE() << "write to the terminal failed";
    int st = 0;
    while (waitpid(pid, &st, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > limite) {
            kill(pid, SIGKILL);
            waitpid(pid, &st, 0);
            break;
        }
        usleep(10000);
    }
    ESTADO(c, st);
    termios despues;
    tcgetattr(esclavo, &despues);
    c.modo_igual = MISMO_MODO(antes, despues);
    close(amo);
    close(esclavo);
    return c;
}

TEST(Pager, PantallaCerradaRestauraElTerminal) {
    Carpeta dir;
    std::string texto;
    for (int k = 1; k <= 100; ++k) texto += "linea " + std::to_string(k) + "\n";
    dir.ESCRIBE("pl.txt", texto);
    {
        Corrida c = CORRER_PTY_CORTADO(dir.raiz, false);
        EXPECT_TRUE(c.termino);
        EXPECT_EQ(c.senal, SIGPIPE);
        EXPECT_TRUE(c.modo_igual);
    }
    {
        Corrida c = CORRER_PTY_CORTADO(dir.raiz, true);
        EXPECT_TRUE(c.termino);
        EXPECT_EQ(c.senal, 0);
        EXPECT_EQ(c.estado, 1);
        EXPECT_TRUE(c.modo_igual);
    }
}

}  // namespace
