// Data files: the plain and the labelled layouts, their readers with every
// acknowledgement and message, their writers, the number scanner and the
// quiet re-readers of the final reports.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console_fixture.h"
#include "lpfront/datafile.h"
#include "lpfront/session.h"

namespace {

// --- expected screen lines, worked out from the line layouts ---

std::string right(long long v, int w) {
  // Pads on the left to w columns: right(12, 11) is nine blanks and "12". A number wider than w is
  // kept whole; without the size test the unsigned difference w - s.size() would wrap to a huge
  // count.
  std::string s = std::to_string(v);
  return std::string(s.size() < static_cast<size_t>(w) ? w - s.size() : 0, ' ') + s;
}
// A free-form line of one text.
std::string ff(const std::string& text) { return " " + text + "\n"; }
// A free-form line of a text and an integer (11 columns).
std::string ffi(const std::string& text, int v) { return " " + text + right(v, 11) + "\n"; }

// A bell line is a blank, the bell character and the line end. Messages that follow a bell on a
// line of their own are written in the tests as kBell plus their text.
const std::string kBell = " \a\n";
const std::string kBlank = "    \n";     // plain blank line
const std::string kDualBlank = "  \n";   // free-form blank line of the dual program

// The result starts with two blanks, one added by ff and one from the text itself, and has a blank
// before the line end: ack("N") is "  Vo. Bo. lectura de  N " and a new line.
std::string ack(const std::string& item) { return ff(" Vo. Bo. lectura de  " + item + " "); }
// The text ends in a blank and the number takes 11 columns, so for row 1 there are eleven blanks
// between the word and the digit.
std::string ackRow(int i) { return ffi(" Vo. Bo. lectura de  restricción ", i); }
// The strings of this namespace are initialised in the order they stand in the file. A constant
// built from another one, as kAck4 is from kAckHead, has to stay below it, or it would use a
// string not yet constructed.
const std::string kAckHead = ack("N") + ack("M") + ack("IMIN : min  o  max") + ack("C");
const std::string kAckParams = ack("EPS0") + ack("NMIT") + ack("IRP");
// The first line holds a single blank, so it is neither kBlank (four blanks) nor kDualBlank (two).
const std::string kEnd = " \n" + ff(" Fin de lectura de archivo de datos ");
// The input error report of an item without a number.
std::string report(const std::string& item, int line) {
  // Fits short items such as "N" or "IMIN". The reports about a constraint run past column 79 and
  // are continued on a second line, so the tests spell those out instead of calling this.
  return ffi(" ERROR DE LECTURA EN ARCHIVO DE DATOS : " + item + " , línea ", line);
}

// What one call of a reader left behind, apart from the data it stored. Test returned before end:
// when the run ended inside the reader, end still holds its initial InputError, which would look
// like a genuine result.
struct Outcome {
  bool returned = false;  // false when the run ended inside the reader
  lp::ReadEnd end = lp::ReadEnd::InputError;
  std::string screen;
};

// One reader call together with the objects it fills. The members outlive the call, so a test can
// put marker values into p, sp or lim beforehand and see afterwards which of them the reader left
// alone. The tests pass ldt = 22 for the penalty variant and keep 21 otherwise.
struct Reader {
  explicit Reader(int ldt = 21) : p(ldt) {}
  lp::LpProblem p;
  lp::SolverParams sp;
  lp::ProblemLimits lim;

  // The file text goes through its own LineInput, while the console's keyboard has nothing typed.
  // A reader that asked the user something would therefore end the run and give returned = false.
  // The screen is copied out before the console is destroyed.
  Outcome plain(const std::string& text, bool penalty = false) {
    lptest::ScriptedConsole con;
    lp::LineInput in;
    in.fromText(text);
    Outcome o;
    o.returned = con.run([&] { o.end = lp::LEEDAT(in, p, sp, lim, penalty); });
    o.screen = con.screen();
    return o;
  }
  Outcome dual(const std::string& text) {
    lptest::ScriptedConsole con;
    // Has to follow the console's constructor, which turns this setting off. With it on, blank
    // lines come out as kDualBlank instead of kBlank; the console's destructor turns it off again
    // for the next test.
    lp::scr().setFreeFormBlanks(true);
    lp::LineInput in;
    in.fromText(text);
    Outcome o;
    o.returned = con.run([&] { o.end = lp::LEEDAT_DUAL(in, p, lim); });
    o.screen = con.screen();
    return o;
  }
};

// ---------------------------------------------------------------- plain layout

TEST(LEEDAT, ReadsAProblemAcknowledgingEveryItem) {
  // The plain order is N, M, the sense, c, then for each row its coefficients and its type line,
  // and last EPS0, NMIT and IRP. Row 2 shows that commas separate numbers as blanks do, and that
  // "=2.5 los demás datos" gives b(2) = 2.5 with the text after the number ignored.
  Reader r;
  Outcome o = r.plain(
      "3\n2\nmax\n1 2\n\n 3\n"  // c over two lines with a blank one between
      "1 0 1\n<4\n"
      "0,1,1\n=2.5 los demás datos\n"
      "0.000001\n10\n1\n");
  ASSERT_TRUE(o.returned);
  EXPECT_EQ(o.end, lp::ReadEnd::Accepted);
  EXPECT_EQ(r.lim.ICONT, 1);
  EXPECT_EQ(o.screen, kAckHead + ackRow(1) + ackRow(2) + kAckParams + kEnd);
  EXPECT_EQ(r.p.n, 3);
  EXPECT_EQ(r.p.m, 2);
  EXPECT_EQ(r.p.IMIN, 0);
  EXPECT_EQ(r.p.c(1), 1.0);
  EXPECT_EQ(r.p.c(2), 2.0);
  EXPECT_EQ(r.p.c(3), 3.0);
  EXPECT_EQ(r.p.A(1, 1), 1.0);
  EXPECT_EQ(r.p.A(1, 2), 0.0);
  EXPECT_EQ(r.p.A(1, 3), 1.0);
  EXPECT_EQ(r.p.A(2, 1), 0.0);
  EXPECT_EQ(r.p.A(2, 3), 1.0);
  EXPECT_EQ(r.p.b(1), 4.0);
  EXPECT_EQ(r.p.b(2), 2.5);
  EXPECT_EQ(r.p.TIPO(1), lp::kLess);
  EXPECT_EQ(r.p.TIPO(2), lp::kEqual);
  EXPECT_EQ(r.sp.EPS0, 0.000001);
  EXPECT_EQ(r.sp.NMIT, 10);
  EXPECT_EQ(r.sp.IRP, 1);
}

TEST(LEEDAT, CoefficientsOverTwoLinesThenTheTypeLine) {
  // Row 1 needs three coefficients and takes them from as many lines as necessary: the blank line
  // is passed over, "1 2" gives two and "3" the last. The type line is the one right after that,
  // so b(1) is 6.
  Reader r;
  Outcome o = r.plain("3\n1\nmin\n1 1 1\n\n1 2\n3\n>6\n1e-6\n3\n0\n");
  ASSERT_TRUE(o.returned);
  EXPECT_EQ(o.end, lp::ReadEnd::Accepted);
  EXPECT_EQ(r.p.A(1, 3), 3.0);
  EXPECT_EQ(r.p.b(1), 6.0);
  EXPECT_EQ(r.p.TIPO(1), lp::kGreater);
}

// The sense word and the type lines come from the very next line: a blank
// line in front of them is read as that line.
TEST(LEEDAT, NoBlankLineBeforeTheSenseOrATypeLine) {
  // In the first file the blank third line is taken as the sense word. In the second the blank
  // line is taken as the type line of row 1, which fails at the right-hand side, before the row is
  // acknowledged. Both end as WrongItem and not as InputError, since a line was there to read.
  Reader r;
  Outcome o = r.plain("1\n1\n\nmin\n1\n1\n<1\n");
  ASSERT_TRUE(o.returned);
  EXPECT_EQ(o.end, lp::ReadEnd::WrongItem);
  EXPECT_EQ(o.screen, ack("N") + ack("M") + ff(" ERROR en lectura de  IMIN : min  o  max "));

  Reader r2;
  o = r2.plain("1\n1\nmin\n1\n1\n\n<1\n");
  ASSERT_TRUE(o.returned);
  EXPECT_EQ(o.end, lp::ReadEnd::WrongItem);
  EXPECT_EQ(o.screen, kAckHead + ffi(" error en lectura de term. indep.", 1));
}

TEST(LEEIMIN, SenseWords) {
  // The accepted spellings are all small, capital first and all capitals. The word field is ten
  // columns wide: the x of "max      x" stands in column 10 and spoils the word, while
  // "comentario" after "min" starts in column 11 and is ignored. A tab inside the field spoils it
  // too.
  struct Case {
    std::string line;
    int want;
  } cases[] = {
      {"min", 1},       {"Min", 1},    {"MIN", 1},       {"max", 0},
      {"Max", 0},       {"MAX   ", 0}, {"min       comentario", 1},
      {"max      x", -1},  // column 10 is part of the word field
      {" min", -1},     {"Minimo", -1}, {"minimo", -1},  {"mIn", -1},
      {"mIN", -1},      {"MAx", -1},   {"mi", -1},       {"", -1},
      {"min\t", -1},    {"min\r", 1},  // the DOS line end is dropped
  };
  for (const Case& k : cases) {
    // The second line shows how far the reader went. A wrong word has to use up its line just as a
    // good one does.
    lp::LineInput in;
    in.fromText(k.line + "\nnext\n");
    EXPECT_EQ(lp::LEEIMIN(in), k.want) << '"' << k.line << '"';
    std::string_view next;
    ASSERT_TRUE(in.getLine(next));
    EXPECT_EQ(next, "next") << "exactly one line is consumed";
  }
  // With no line at all the result is -3, distinct from the -1 of a wrong word. LEEDAT keeps them
  // apart too: a missing sense line ends as InputError, a wrong word as WrongItem.
  lp::LineInput in;
  in.fromText("");
  EXPECT_EQ(lp::LEEIMIN(in), -3);
}

TEST(LEEDAT, SenseWordDecidesIMIN) {
  for (const char* word : {"MAX   ", "min       comentario"}) {
    Reader r;
    Outcome o = r.plain(std::string("1\n1\n") + word + "\n1\n1\n<1\n1e-6\n3\n0\n");
    ASSERT_TRUE(o.returned) << word;
    EXPECT_EQ(o.end, lp::ReadEnd::Accepted) << word;
    // The capital M identifies "MAX   ", because the other word of the list is in small letters. A
    // new "MIN" in the list would break this test of the first letter.
    EXPECT_EQ(r.p.IMIN, word[0] == 'M' ? 0 : 1) << word;
  }
  Reader r;
  // 7 is neither sense, so finding it afterwards shows that a refused word does not touch IMIN.
  r.p.IMIN = 7;
  Outcome o = r.plain("1\n1\nmIn\n1\n1\n<1\n");
  ASSERT_TRUE(o.returned);
  EXPECT_EQ(o.end, lp::ReadEnd::WrongItem);
  EXPECT_EQ(r.p.IMIN, 7);
  EXPECT_EQ(o.screen, ack("N") + ack("M") + ff(" ERROR en lectura de  IMIN : min  o  max "));
}

// Every type line is decoded in three steps: the right-hand side from
// columns 2-80, the row acknowledgement, then the type character.
TEST(LEEDAT, TypeLines) {
  // BadB stops before the row acknowledgement and BadType after it, which is why BadType still
  // checks b. "<= 10" is BadB because the "=" in column 2 starts no number. "≤10" gives b = 10
  // although the sign takes three bytes in UTF-8, so columns are counted in characters. After "=",
  // 78 blanks put the 9 in column 80, and 79 blanks put it in column 81.
  enum Kind { Ok, BadB, BadType };
  struct Case {
    std::string line;
    Kind kind;
    double b;
    int t;
  } cases[] = {
      {"<10", Ok, 10.0, lp::kLess},
      {">   -2.5e+1  resto", Ok, -25.0, lp::kGreater},
      {"= .5", Ok, 0.5, lp::kEqual},
      {"= -.5", Ok, -0.5, lp::kEqual},
      {"= 5.", Ok, 5.0, lp::kEqual},
      {"=+.25", Ok, 0.25, lp::kEqual},
      {"<1.5D2", Ok, 150.0, lp::kLess},
      {"<10\r", Ok, 10.0, lp::kLess},
      {"=" + std::string(78, ' ') + "9", Ok, 9.0, lp::kEqual},  // column 80
      {"= 1,5", BadB, 0, 0},
      {"= 1.2.3", BadB, 0, 0},
      {"= 1e", BadB, 0, 0},
      {"= 1e+", BadB, 0, 0},
      {"= e5", BadB, 0, 0},
      {"= -", BadB, 0, 0},
      {"= .", BadB, 0, 0},
      {"=", BadB, 0, 0},
      {"<= 10", BadB, 0, 0},
      {"<\t10", BadB, 0, 0},
      {"=" + std::string(79, ' ') + "9", BadB, 0, 0},  // column 81 is not read
      // Exponents that overflow: a read failure, not a wrapped or infinite value.
      {"= 1e99999999999", BadB, 0, 0},
      {"= 1e2147483648", BadB, 0, 0},
      {"= 1e400", BadB, 0, 0},
      {"= -1e309", BadB, 0, 0},
      {"x 10", BadType, 10.0, 0},
      {" 10", BadType, 10.0, 0},
      {"≤10", BadType, 10.0, 0},  // not a type character of this layout
      {"≥ 3", BadType, 3.0, 0},
  };
  for (const Case& k : cases) {
    Reader r;
    // One variable and one constraint, with c = 2 and A = 3, so the tested line is the sixth. Good
    // parameters follow it, so that an accepted line is read through to the closing message
    // without other complaints on the screen.
    Outcome o = r.plain("1\n1\nmin\n2\n3\n" + k.line + "\n1e-6\n3\n0\n");
    ASSERT_TRUE(o.returned) << k.line;
    switch (k.kind) {
      case Ok:
        EXPECT_EQ(o.end, lp::ReadEnd::Accepted) << k.line;
        EXPECT_EQ(o.screen, kAckHead + ackRow(1) + kAckParams + kEnd) << k.line;
        EXPECT_DOUBLE_EQ(r.p.b(1), k.b) << k.line;
        EXPECT_EQ(r.p.TIPO(1), k.t) << k.line;
        break;
      case BadB:
        EXPECT_EQ(o.end, lp::ReadEnd::WrongItem) << k.line;
        EXPECT_EQ(o.screen, kAckHead + ffi(" error en lectura de term. indep.", 1)) << k.line;
        break;
      case BadType:
        EXPECT_EQ(o.end, lp::ReadEnd::WrongItem) << k.line;
        EXPECT_EQ(o.screen,
                  kAckHead + ackRow(1) + kBlank + kBell + ff(" tipo de restricción  ERRONEO "))
            << k.line;
        // The right-hand side is already stored when the type character is refused.
        EXPECT_EQ(r.p.b(1), k.b) << k.line;
        break;
    }
  }
}

// The screen in code page 437: the accented letters are single bytes.
TEST(LEEDAT, MessagesInCodePage437) {
  // The console is built here and not through Reader, because Reader::plain creates its own and
  // leaves it in UTF-8. cp437() has to come after the constructor, which selects UTF-8. In the
  // expected text the escape \xA2 ends by itself at the n, which is not a hexadecimal digit.
  lptest::ScriptedConsole con;
  con.cp437();
  lp::LpProblem p;
  lp::SolverParams sp;
  lp::ProblemLimits lim;
  lp::LineInput in;
  in.fromText("1\n1\nmin\n1\n1\n?1\n");
  // Starts as the opposite of what is expected, so the check below cannot pass on the initial
  // value.
  lp::ReadEnd end = lp::ReadEnd::Accepted;
  ASSERT_TRUE(con.run([&] { end = lp::LEEDAT(in, p, sp, lim, false); }));
  EXPECT_EQ(end, lp::ReadEnd::WrongItem);
  EXPECT_EQ(con.screen(), kAckHead + "  Vo. Bo. lectura de  restricci\xA2n           1\n" + kBlank +
                              kBell + "  tipo de restricci\xA2n  ERRONEO \n");
}

TEST(LEEDAT, StopsAtTheRowInError) {
  Reader r;
  // The marker -9 shows that a right-hand side that fails to decode leaves b(2) as it was. The
  // coefficients of row 2 come on an earlier line and are stored by then, hence A(2, 2) = 2. Row 3
  // is not acknowledged, as the reading stops at row 2.
  r.p.b(2) = -9.0;
  Outcome o = r.plain("2\n3\nmin\n1 2\n1 1\n<4\n2 2\n= 1,5\n3 3\n>1\n");
  ASSERT_TRUE(o.returned);
  EXPECT_EQ(o.end, lp::ReadEnd::WrongItem);
  EXPECT_EQ(o.screen, kAckHead + ackRow(1) + ffi(" error en lectura de term. indep.", 2));
  // What was read stays; the rest keeps its previous contents.
  EXPECT_EQ(r.p.b(1), 4.0);
  EXPECT_EQ(r.p.A(2, 2), 2.0);
  EXPECT_EQ(r.p.b(2), -9.0);
}

TEST(LEENUM, ScansOneNumber) {
  // On failure LEENUM still writes its result: v goes in as -1 and is expected back as 0. A blank
  // ends the number, so "2 junk 3" is 2, but a stray character joined to it, as in "5e3x", makes
  // it fail. Too small a value becomes 0 and counts as read, while too large a one fails, whether
  // through the exponent or through 400 zeros.
  struct Case {
    std::string text;
    bool ok;
    double v;
  } cases[] = {
      {"10", true, 10.0},
      {"  7  ", true, 7.0},
      {"2 junk 3", true, 2.0},
      {"1.25", true, 1.25},
      {"+.5", true, 0.5},
      {"-.5", true, -0.5},
      {"1.e1", true, 10.0},
      {"-2.5e+1", true, -25.0},
      {"4D-1", true, 0.4},
      {"1e-400", true, 0.0},  // underflow is a (zero) number
      {"", false, 0},
      {"     ", false, 0},
      {"+", false, 0},
      {"-e5", false, 0},
      {"1-2", false, 0},
      {"5e3x", false, 0},
      {"1e5.3", false, 0},
      {"1.5E", false, 0},
      {"1e-", false, 0},
      {"1e2147483647", false, 0},
      {"1e2147483648", false, 0},
      {"1e99999999999999999999", false, 0},
      {"1" + std::string(400, '0'), false, 0},
      {"0e400", false, 0},  // 0 times an infinite power: not a number
  };
  for (const Case& k : cases) {
    double v = -1.0;
    EXPECT_EQ(lp::LEENUM(k.text, v), k.ok) << '"' << k.text << '"';
    EXPECT_DOUBLE_EQ(v, k.v) << '"' << k.text << '"';
  }
  // The digits of the fraction are taken as an integer and scaled: 0.3 is
  // 3 x 0.1, one unit in the last place above the double nearest 0.3.
  double v = 0.0;
  // Both comparisons are exact on purpose. EXPECT_DOUBLE_EQ allows four units in the last place
  // and would accept either value, so it could not tell the scaled 3 x 0.1 from the nearest 0.3.
  ASSERT_TRUE(lp::LEENUM("0.3", v));
  EXPECT_EQ(v, 3 * 0.1);
  EXPECT_NE(v, 0.3);
}

// ----------------------------------------------------------- the parameters

// A problem of one variable and four constraints, acknowledged in full.
const std::string kBase4 = "1\n4\nmin\n1\n1\n<1\n1\n<2\n1\n<3\n1\n<4\n";
// Goes with kBase4: one acknowledgement for each of its four rows. Change the number of
// constraints in one and the other has to follow.
const std::string kAck4 = kAckHead + ackRow(1) + ackRow(2) + ackRow(3) + ackRow(4);

// Here the text stands on the bell's own line, unlike the messages for NMIT and IRP, which start a
// new line after kBell.
const std::string kEpsMissing = " \a falta valor de  EPS0\n" + ff(" valor por defecto :   0.000001");
// The default of NMIT is three times the number of constraints, 3 x 4 = 12 for kBase4. The text
// therefore fits files of four constraints only.
const std::string kNmitMissing = kBell + ff(" falta valor de  NMIT : núm. máx. de iteraciones") +
                                 ffi(" valor por defecto :  ", 12);
const std::string kIrpMissing = kBell + ff(" falta valor de IRP : indicador de resultados parc.") +
                                ffi(" valor por defecto :  ", 0);
// The two texts of the missing IP_R_CA make 93 characters: the line is
// continued after column 79.
const std::string kIpMissing =
    kBell + "  falta valor de IP_R_CA: indicador de prioridad  relativa para costos reducido\n" +
    " s artificiales.\n" + ffi(" valor por defecto :  ", 1);

TEST(LEEDAT, Parameters) {
  // A suspicious value is reported but kept, whereas a wrong one is replaced by the default: EPS0
  // = 0.5 stays 0.5, EPS0 = 0 becomes 0.000001. With four constraints NMIT = 40 is acknowledged
  // and 41 is suspicious. An integer line holding 1.5 or 2147483648, one more than an int can
  // hold, counts as missing and not as wrong. None of this stops the reading, so each case ends as
  // Accepted.
  struct Case {
    const char* tail;
    bool penalty;
    std::string screen;  // after the acknowledgement of the last row
    double EPS0;
    int NMIT, IRP, IP_R_CA;
  } cases[] = {
      {"", false, kEpsMissing + kNmitMissing + kIrpMissing, 0.000001, 12, 0, 1},
      {"0\n40\n3\n", false,
       kBell + "  0.00000000E+00  VALOR ERRONEO DE EPS0, LEIDO EN ARCHIVO\n" + ack("NMIT") + ack("IRP"),
       0.000001, 40, 3, 1},
      {"0.1\n41\n0\n", false,
       ack("EPS0") + kBell + "   41  VALOR SOSPECHOSO DE NMIT, LEIDO EN ARCHIVO\n" + ack("IRP"), 0.1,
       41, 0, 1},
      {"0.5\n0\n4\n", false,
       kBell + "  0.50000000E+00  VALOR SOSPECHOSO DE EPS0, LEIDO EN ARCHIVO\n" + kBell +
           "    0  VALOR ERRONEO DE NMIT, LEIDO EN ARCHIVO\n" + kBell +
           "    4  VALOR ERRONEO DE INDICADOR DE RESULTADOS\n",
       0.5, 12, 0, 1},
      {"-1e-3\n-7\n-1\n", false,
       kBell + " -0.10000000E-02  VALOR ERRONEO DE EPS0, LEIDO EN ARCHIVO\n" + kBell +
           "   -7  VALOR ERRONEO DE NMIT, LEIDO EN ARCHIVO\n" + kBell +
           "   -1  VALOR ERRONEO DE INDICADOR DE RESULTADOS\n",
       0.000001, 12, 0, 1},
      // The single-precision 0.1 is the first suspicious value.
      {"0.10000000149011612\n1\n0\n", false,
       kBell + "  0.10000000E+00  VALOR SOSPECHOSO DE EPS0, LEIDO EN ARCHIVO\n" + ack("NMIT") +
           ack("IRP"),
       0.10000000149011612, 1, 0, 1},
      // A text line counts as missing for its parameter only.
      {"x\n20\n2\n", false, kEpsMissing + ack("NMIT") + ack("IRP"), 0.000001, 20, 2, 1},
      {"1e-6\nx\n2\n", false, ack("EPS0") + kNmitMissing + ack("IRP"), 0.000001, 12, 2, 1},
      {"1e-6\n1.5\n2147483648\n", false, ack("EPS0") + kNmitMissing + kIrpMissing, 0.000001, 12,
       0, 1},
      {"1e-6\n", false, ack("EPS0") + kNmitMissing + kIrpMissing, 0.000001, 12, 0, 1},
      // Blank lines in front are skipped; the rest of a line is discarded.
      {"\n\n1e-7 resto\n\n 30 40\n1,2\n", false, kAckParams, 1e-7, 30, 1, 1},
      // The penalty program's IP_R_CA line.
      {"", true, kEpsMissing + kNmitMissing + kIrpMissing + kIpMissing, 0.000001, 12, 0, 1},
      {"1e-6\n12\n0\n", true, kAckParams + kIpMissing, 0.000001, 12, 0, 1},
      {"1e-6\n12\n0\nx\n", true, kAckParams + kIpMissing, 0.000001, 12, 0, 1},
      {"1e-6\n12\n0\n0\n", true, kAckParams + ack("IP_R_CA"), 0.000001, 12, 0, 0},
      {"1e-6\n12\n0\n1\n", true, kAckParams + ack("IP_R_CA"), 0.000001, 12, 0, 1},
      {"1e-6\n12\n0\n2\n", true,
       kAckParams + kBell + "    2  VALOR ERRONEO DE INDICADOR DE RESULTADOS\n", 0.000001, 12, 0, 1},
  };
  for (const Case& k : cases) {
    Reader r(k.penalty ? 22 : 21);
    // A marker outside the values 0 and 1 that the reader accepts. Without penalty it has to
    // survive the call, and the IP_R_CA column of the table is then not used.
    r.sp.IP_R_CA = -5;
    Outcome o = r.plain(kBase4 + k.tail, k.penalty);
    ASSERT_TRUE(o.returned) << k.tail;
    EXPECT_EQ(o.end, lp::ReadEnd::Accepted) << k.tail;
    EXPECT_EQ(o.screen, kAck4 + k.screen + kEnd) << k.tail;
    EXPECT_EQ(r.sp.EPS0, k.EPS0) << k.tail;
    EXPECT_EQ(r.sp.NMIT, k.NMIT) << k.tail;
    EXPECT_EQ(r.sp.IRP, k.IRP) << k.tail;
    EXPECT_EQ(r.sp.IP_R_CA, k.penalty ? k.IP_R_CA : -5) << k.tail;
  }
}

// ------------------------------------------------------- the limits of N, M

TEST(LEEDAT, TooManyVariablesOrConstraints) {
  {
    Reader r;
    // Lowering the limit to 3 tests both sides of it with small files: N = 3 equals the limit and
    // is accepted, N = 4 in the next block is refused.
    r.lim.NMAX = 3;
    Outcome o = r.plain("3\n1\nmin\n1 1 1\n1 1 1\n<1\n1e-6\n3\n0\n");
    ASSERT_TRUE(o.returned);
    EXPECT_EQ(o.end, lp::ReadEnd::Accepted);
    EXPECT_EQ(r.lim.ICONT, 1);
  }
  {
    Reader r;
    r.lim.NMAX = 3;
    // N is acknowledged before it is compared with the limit, so the screen shows its
    // acknowledgement followed by the refusal. The reading stops there, and the marker 77 stays.
    r.p.m = 77;
    Outcome o = r.plain("4\n1\nmin\n");
    ASSERT_TRUE(o.returned);
    EXPECT_EQ(o.end, lp::ReadEnd::LimitExceeded);
    EXPECT_EQ(r.lim.ICONT, 0);
    EXPECT_EQ(r.p.m, 77) << "M is not read";
    EXPECT_EQ(o.screen, ack("N") + kBlank + ff(" No. DE VARIABLES MAYOR AL MAXIMO") + kBlank);
  }
  {
    Reader r;
    // The limits are left as constructed here, and 21 constraints already exceed them. N and M
    // have both been acknowledged by the time M is refused.
    Outcome o = r.plain("1\n21\nmin\n");
    ASSERT_TRUE(o.returned);
    EXPECT_EQ(o.end, lp::ReadEnd::LimitExceeded);
    EXPECT_EQ(r.lim.ICONT, 0);
    EXPECT_EQ(o.screen,
              ack("N") + ack("M") + kBlank + ff(" No. DE RESTRICCIONES MAYOR AL MAXIMO") + kBlank);
  }
}

TEST(LEEDAT, SixtyVariablesAreTheLimit) {
  std::string c;
  // Writes 1 to 60 with a line end after each multiple of 7: eight lines of seven numbers, then 57
  // to 60. That last line is still open, so the "\n" after c below closes it. The same text serves
  // as objective and as row 1, hence 60 in both last places.
  for (int j = 1; j <= 60; ++j) c += std::to_string(j) + (j % 7 == 0 ? "\n" : " ");
  Reader r;
  Outcome o = r.plain("60\n1\nmin\n" + c + "\n" + c + "\n<1\n1e-6\n3\n0\n");
  ASSERT_TRUE(o.returned);
  EXPECT_EQ(o.end, lp::ReadEnd::Accepted);
  EXPECT_EQ(r.p.c(60), 60.0);
  EXPECT_EQ(r.p.A(1, 60), 60.0);

  Reader r2;
  o = r2.plain("61\n1\nmin\n");
  ASSERT_TRUE(o.returned);
  EXPECT_EQ(o.end, lp::ReadEnd::LimitExceeded);
  EXPECT_EQ(r2.lim.ICONT, 0);
  EXPECT_EQ(o.screen, ack("N") + kBlank + ff(" No. DE VARIABLES MAYOR AL MAXIMO") + kBlank);
}

// A count below 1 ends as InputError and a count above the limit as LimitExceeded, but both set
// ICONT to 0. As with the upper limits, the count is acknowledged first and refused afterwards.
TEST(LEEDAT, CountsBelowOneAreInputErrors) {
  {
    Reader r;
    Outcome o = r.plain("0\n1\nmin\n");
    ASSERT_TRUE(o.returned);
    EXPECT_EQ(o.end, lp::ReadEnd::InputError);
    EXPECT_EQ(r.lim.ICONT, 0);
    EXPECT_EQ(o.screen, ack("N") + kBlank + ff(" No. DE VARIABLES MENOR QUE 1") + kBlank);
  }
  {
    Reader r;
    Outcome o = r.plain("2\n-1\nmin\n");
    ASSERT_TRUE(o.returned);
    EXPECT_EQ(o.end, lp::ReadEnd::InputError);
    EXPECT_EQ(r.lim.ICONT, 0);
    EXPECT_EQ(o.screen, ack("N") + ack("M") + kBlank + ff(" No. DE RESTRICCIONES MENOR QUE 1") +
                            kBlank);
  }
}

// The reads without a fallback: the input error report and InputError.  A
// missing line is the one after the last of the file.
TEST(LEEDAT, ReadsWithoutFallbackAreInputErrors) {
  // The acknowledgements up to the sense, without the one for C: the cases that use it fail while
  // reading C. Cases that fail later start from kAckHead.
  const std::string head = ack("N") + ack("M") + ack("IMIN : min  o  max");
  struct Case {
    std::string text;
    std::string screen;
  } cases[] = {
      {"", report("N", 1)},
      {"dos\n", report("N", 1)},
      {"\n\n1.5\n", report("N", 3)},
      {"2\n", ack("N") + report("M", 2)},
      {"2\n\n\nx\n", ack("N") + report("M", 4)},
      {"2\n2\n", ack("N") + ack("M") + report("IMIN", 3)},
      {"2\n2\nmin\n1\n", head + report("C", 5)},
      {"2\n2\nmin\n1 y\n", head + report("C", 4)},
      {"2\n2\nmin\n1 1e999\n", head + report("C", 4)},
      {"2\n2\nmin\n1 2\n1\n",
       kAckHead +
           "  ERROR DE LECTURA EN ARCHIVO DE DATOS : coeficientes de la restricción\n" +
           "           1 , línea           6\n"},
      {"2\n2\nmin\n1 2\n1 a\n",
       kAckHead +
           "  ERROR DE LECTURA EN ARCHIVO DE DATOS : coeficientes de la restricción\n" +
           "           1 , línea           5\n"},
      // The number of the constraint, then " , línea " continued past column 79.
      {"2\n2\nmin\n1 2\n1 1\n",
       kAckHead +
           "  ERROR DE LECTURA EN ARCHIVO DE DATOS : tipo de la restricción          1 , lí\n" +
           " nea           6\n"},
      {"2\n2\nmin\n1 2\n1 1\n<3\n4 4\n",
       kAckHead + ackRow(1) +
           "  ERROR DE LECTURA EN ARCHIVO DE DATOS : tipo de la restricción          2 , lí\n" +
           " nea           8\n"},
  };
  for (const Case& k : cases) {
    Reader r;
    Outcome o = r.plain(k.text);
    ASSERT_TRUE(o.returned) << k.text;
    EXPECT_EQ(o.end, lp::ReadEnd::InputError) << k.text;
    EXPECT_EQ(o.screen, k.screen) << k.text;
  }
}

// -------------------------------------------------------------- the writer

TEST(GRADAT, PlainLayout) {
  lp::LpProblem p(22);
  p.n = 6;
  p.m = 2;
  p.IMIN = 0;
  // Chosen for the number format: 0.0078125 needs a seventh decimal, -0.0 is written without its
  // sign, 123456789 fills its field, and -0.0000001 goes into exponent form. Six values also force
  // a second line, since a line takes five.
  const double c[] = {1.0, -2.5, 0.0078125, -0.0, 123456789.0, -0.0000001};
  for (int j = 1; j <= 6; ++j) {
    p.c(j) = c[j - 1];
    p.A(1, j) = j;
    p.A(2, j) = -j * 0.5;
  }
  p.b(1) = 4.0;
  p.TIPO(1) = lp::kLess;
  p.b(2) = -1234.5;
  p.TIPO(2) = lp::kGreater;
  lp::SolverParams sp;
  sp.EPS0 = 0.000001;
  sp.NMIT = 12;
  sp.IRP = 3;
  sp.IP_R_CA = 0;

  // The same problem is written twice. The two files differ in the last line alone, where the
  // penalty variant adds IP_R_CA.
  for (bool penalty : {false, true}) {
    std::string out;
    lp::Channel ch;
    ch.toCapture(&out);
    lp::GRADAT(ch, p, sp, penalty);
    ch.close();
    std::string want =
        "    6\n"
        "    2\n"
        "max\n"
        // Values of more than 6 decimals are written so that they read back.
        "       1.000000       -2.500000       0.0078125        0.000000 123456789.000000 \n"
        "         -1e-07 \n"
        "    \n"
        "       1.000000        2.000000        3.000000        4.000000        5.000000 \n"
        "       6.000000 \n"
        "<      4.000000\n"
        "      -0.500000       -1.000000       -1.500000       -2.000000       -2.500000 \n"
        "      -3.000000 \n"
        ">  -1234.500000\n"
        "0.100000E-05\n"
        "   12\n"
        "    3\n";
    if (penalty) want += "    0\n";
    EXPECT_EQ(out, want) << penalty;
  }
}

// What GRADAT writes, LEEDAT reads back to the same problem and parameters.
TEST(GRADAT, RoundTrip) {
  for (bool penalty : {false, true}) {
    lp::LpProblem p(penalty ? 22 : 21);
    p.n = 7;
    p.m = 3;
    // The sense changes with the pass, so that "max" is read back in the first and "min" in the
    // second.
    p.IMIN = penalty ? 1 : 0;
    for (int j = 1; j <= 7; ++j) {
      p.c(j) = j * 1.25 - 4.0;
      // Gives coefficients of both signs with three decimals: for i = 1, j = 1 it is 8 % 5 - 2 +
      // 0.001 = 1.001. With seven variables each row runs over two lines of the file.
      for (int i = 1; i <= 3; ++i) p.A(i, j) = (i * 7 + j) % 5 - 2.0 + 0.001 * i;
    }
    const int types[] = {lp::kLess, lp::kEqual, lp::kGreater};
    for (int i = 1; i <= 3; ++i) {
      p.b(i) = 10.0 * i - 25.123456;
      p.TIPO(i) = types[i - 1];
    }
    lp::SolverParams sp;
    sp.EPS0 = 0.00001;
    sp.NMIT = 30;
    sp.IRP = 2;
    sp.IP_R_CA = 0;

    std::string file;
    lp::Channel ch;
    ch.toCapture(&file);
    lp::GRADAT(ch, p, sp, penalty);
    ch.close();

    Reader r(penalty ? 22 : 21);
    Outcome o = r.plain(file, penalty);
    ASSERT_TRUE(o.returned) << file;
    EXPECT_EQ(o.end, lp::ReadEnd::Accepted);
    EXPECT_EQ(o.screen, kAckHead + ackRow(1) + ackRow(2) + ackRow(3) + kAckParams +
                            (penalty ? ack("IP_R_CA") : "") + kEnd);
    EXPECT_EQ(r.p.n, 7);
    EXPECT_EQ(r.p.m, 3);
    EXPECT_EQ(r.p.IMIN, p.IMIN);
    for (int j = 1; j <= 7; ++j) {
      // The values of c are multiples of 0.25, exact in binary, so they are compared exactly. A
      // and b hold decimal fractions without an exact binary form and get a tolerance.
      EXPECT_EQ(r.p.c(j), p.c(j)) << j;
      for (int i = 1; i <= 3; ++i) EXPECT_NEAR(r.p.A(i, j), p.A(i, j), 1e-12) << i << "," << j;
    }
    for (int i = 1; i <= 3; ++i) {
      EXPECT_NEAR(r.p.b(i), p.b(i), 1e-12) << i;
      EXPECT_EQ(r.p.TIPO(i), p.TIPO(i)) << i;
    }
    EXPECT_EQ(r.sp.EPS0, 0.00001);
    EXPECT_EQ(r.sp.NMIT, 30);
    EXPECT_EQ(r.sp.IRP, 2);
    if (penalty) {
      EXPECT_EQ(r.sp.IP_R_CA, 0);
    }
  }
}

// ---------------------------------------------------------- labelled layout

lp::LpProblem dualSample() {
  // Has to agree with the text kDualSample: the writer test turns this problem into that text, and
  // the reader test takes the text back and compares it with this problem. Edit the two together.
  lp::LpProblem p;
  p.n = 2;
  p.m = 2;
  p.IMIN = 0;
  p.c(1) = 3.0;
  p.c(2) = -1.5;
  p.A(1, 1) = 1.0;
  p.A(1, 2) = 1.0;
  p.b(1) = 4.0;
  p.TIPO(1) = lp::kLess;
  p.A(2, 1) = 1.0;
  p.A(2, 2) = -1.0;
  p.b(2) = 1.0;
  p.TIPO(2) = lp::kGreater;
  return p;
}

// The order differs from the plain layout: c comes before the sense and M after it, the sense is a
// number instead of a word, and each row has a heading line. No solver parameters follow the last
// row.
const std::string kDualSample =
    " no. de var.   : n =   2\n"
    " coef. de la función objetivo : Ci\n"
    "       3.000000       -1.500000 \n"
    " 1 = min ; 0 = max : 0\n"
    " no. de restr. : m =   2\n"
    " restr.  1\n"
    "       1.000000        1.000000 \n"
    "<       4.000000\n"
    " restr.  2\n"
    "       1.000000       -1.000000 \n"
    ">       1.000000\n";

TEST(GRADAT_DUAL, LabelledLayout) {
  std::string out;
  lp::Channel ch;
  ch.toCapture(&out);
  ch.setCharset(lp::Charset::Utf8);
  lp::GRADAT_DUAL(ch, dualSample());
  ch.close();
  EXPECT_EQ(out, kDualSample);

  // In code page 437 the "ó" of the label is one byte.
  std::string cp;
  // This channel keeps the character set it was constructed with, which the test expects to be
  // code page 437. Looking for the one label with an accent is enough, as the rest of the text is
  // plain ASCII.
  lp::Channel ch2;
  ch2.toCapture(&cp);
  lp::GRADAT_DUAL(ch2, dualSample());
  ch2.close();
  EXPECT_NE(cp.find(" coef. de la funci\xA2n objetivo : Ci\n"), std::string::npos);
}

// Follows the order of the labelled file, so it is not interchangeable with kAckHead.
const std::string kDualAckHead =
    ack("N") + ack("C") + ack("IMIN : min  o  max") + ack("M");

TEST(LEEDAT_DUAL, ReadsTheLabelledLayout) {
  Reader r;
  Outcome o = r.dual(kDualSample);
  ASSERT_TRUE(o.returned);
  EXPECT_EQ(o.end, lp::ReadEnd::Accepted);
  EXPECT_EQ(r.lim.ICONT, 1);
  // The reading ends with the last row: there are no parameter acknowledgements and no closing
  // message as in the plain layout.
  EXPECT_EQ(o.screen, kDualAckHead + ackRow(1) + ackRow(2));
  lp::LpProblem want = dualSample();
  EXPECT_EQ(r.p.n, 2);
  EXPECT_EQ(r.p.m, 2);
  EXPECT_EQ(r.p.IMIN, 0);
  for (int j = 1; j <= 2; ++j) {
    EXPECT_EQ(r.p.c(j), want.c(j));
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(r.p.A(i, j), want.A(i, j));
  }
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(r.p.b(i), want.b(i));
    EXPECT_EQ(r.p.TIPO(i), want.TIPO(i));
  }
}

// Labels are free text and count in characters; line 2 and the " restr."
// lines are skipped whatever they hold.
TEST(LEEDAT_DUAL, LabelsAreSkipped) {
  Reader r;
  Outcome o = r.dual(
      "cualquier cosa aquí" + std::string(20, ' ') + "1\n"  // the 1 in column 40
      "1 2 3 4 5\n"
      "\n"
      "  7  8\n"
      "IMIN                  0\n"
      "m                    1\n"
      "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
      "\n"
      "2\n"
      "=9.5\n");
  ASSERT_TRUE(o.returned);
  EXPECT_EQ(o.end, lp::ReadEnd::Accepted);
  EXPECT_EQ(o.screen, kDualAckHead + ackRow(1));
  EXPECT_EQ(r.p.n, 1);
  EXPECT_EQ(r.p.c(1), 7.0);
  EXPECT_EQ(r.p.IMIN, 0);
  EXPECT_EQ(r.p.m, 1);
  EXPECT_EQ(r.p.A(1, 1), 2.0);
  EXPECT_EQ(r.p.b(1), 9.5);
  EXPECT_EQ(r.p.TIPO(1), lp::kEqual);
}

// A sense other than 1 or 0 would be listed as one sense and solved as the
// other: it is refused like a wrong sense word of the plain layout.
TEST(LEEDAT_DUAL, SenseOtherThanOneOrZeroIsRefused) {
  // The rest of the file is in order, so the refusal can only come from the sense. It stops the
  // reading before M, which is why the acknowledgement of M is absent.
  for (const char* v : {"2", "-1", "5"}) {
    Reader r;
    Outcome o = r.dual(std::string(" no. de var.   : n =   1\n") +
                       "coef. de la función objetivo : Ci\n"
                       "       1.000000\n" +
                       " 1 = min ; 0 = max :  " + v + "\n" +
                       " no. de restr. : m =   1\n"
                       " restr.  1\n"
                       "       1.000000\n"
                       "<       4.000000\n");
    ASSERT_TRUE(o.returned) << v;
    EXPECT_EQ(o.end, lp::ReadEnd::WrongItem) << v;
    EXPECT_EQ(o.screen, ack("N") + ack("C") + ff(" ERROR en lectura de  IMIN : min  o  max "))
        << v;
  }
}

// The type line of the labelled layout: the type character (also ≤ and ≥,
// in UTF-8 or as code page 437 bytes) and bi from columns 2-31 with 15
// implied decimals.
TEST(LEEDAT_DUAL, TypeLines) {
  // Without a point the digits are scaled by 1e-15, and an exponent applies on top: "= 12E2" is
  // 12e-15 x 100 = 12e-13. Blanks inside the field are skipped, so "≥1 000.25" is 1000.25, whereas
  // the plain layout stops at the blank. A comment has to start after column 31. An empty or bad
  // field is an InputError here, not the WrongItem of the plain layout.
  enum Kind { Ok, BadType, Report };
  struct Case {
    std::string line;
    Kind kind;
    double b;
    int t;
  } cases[] = {
      {"<       4.000000", Ok, 4.0, lp::kLess},
      {"≤ 4.5", Ok, 4.5, lp::kLess},
      {"\xF3 4.5", Ok, 4.5, lp::kLess},
      {"≥1 000.25", Ok, 1000.25, lp::kGreater},
      {"\xF2-2.", Ok, -2.0, lp::kGreater},
      {"> -.5", Ok, -0.5, lp::kGreater},
      {"=1.5e2", Ok, 150.0, lp::kEqual},
      {"=12", Ok, 12e-15, lp::kEqual},      // no point: 15 implied decimals
      {"= 12E2", Ok, 12e-13, lp::kEqual},
      {"=-3", Ok, -3e-15, lp::kEqual},
      {"<" + std::string(29, ' ') + "7", Ok, 7e-15, lp::kLess},  // column 31
      {"<       4.000000  comentario", Report, 0, 0},            // inside columns 2-31
      {"<4.0" + std::string(30, ' ') + "comentario", Ok, 4.0, lp::kLess},
      {"x 1.0", BadType, 1.0, 0},
      {"  1.0", BadType, 1.0, 0},
      {"<" + std::string(30, ' ') + "7", Report, 0, 0},  // column 32 is not read
      {"<", Report, 0, 0},
      {"", Report, 0, 0},
      {"<abc", Report, 0, 0},
      {"<1,5", Report, 0, 0},
      {"<1e999", Report, 0, 0},
      {"<1e", Report, 0, 0},
  };
  const std::string head =
      " no. de var.   : n =   1\nc\n2\n 1 = min ; 0 = max : 1\n no. de restr. : m =   1\n"
      " restr.  1\n3\n";
  for (const Case& k : cases) {
    Reader r;
    Outcome o = r.dual(head + k.line + "\n");
    switch (k.kind) {
      case Ok:
        ASSERT_TRUE(o.returned) << k.line;
        EXPECT_EQ(o.end, lp::ReadEnd::Accepted) << k.line;
        EXPECT_EQ(o.screen, kDualAckHead + ackRow(1)) << k.line;
        EXPECT_DOUBLE_EQ(r.p.b(1), k.b) << k.line;
        EXPECT_EQ(r.p.TIPO(1), k.t) << k.line;
        break;
      case BadType:
        ASSERT_TRUE(o.returned) << k.line;
        EXPECT_EQ(o.end, lp::ReadEnd::WrongItem) << k.line;
        // As in the plain layout, b is decoded and the row acknowledged before the type is judged.
        // The blank line is the two-column one, because Reader::dual switched free-form blanks on.
        EXPECT_EQ(o.screen, kDualAckHead + ackRow(1) + kDualBlank + kBell +
                                ff(" tipo de restricción  ERRONEO "))
            << k.line;
        EXPECT_EQ(r.p.b(1), k.b) << k.line;
        break;
      case Report:
        ASSERT_TRUE(o.returned) << k.line;
        EXPECT_EQ(o.end, lp::ReadEnd::InputError) << k.line;
        EXPECT_EQ(o.screen,
                  kDualAckHead +
                      "  ERROR DE LECTURA EN ARCHIVO DE DATOS : tipo de la restricción          1 , lí\n" +
                      " nea           8\n")
            << k.line;
        break;
    }
  }
}

TEST(LEEDAT_DUAL, CountsAndReadsWithoutFallback) {
  const std::string l1 = " no. de var.   : n =   2\n";
  const std::string l2 = " coef. de la función objetivo : Ci\n";
  const std::string l4 = " 1 = min ; 0 = max : 1\n";
  const lp::ReadEnd kError = lp::ReadEnd::InputError;
  struct Case {
    std::string text;
    lp::ReadEnd end;
    std::string screen;
  } cases[] = {
      {" no. de var.   : n =  61\n", lp::ReadEnd::LimitExceeded,
       ack("N") + kDualBlank + ff(" No. DE VARIABLES MAYOR AL MAXIMO") + kDualBlank},
      {l1 + l2 + "1 1\n" + l4 + " no. de restr. : m =  21\n", lp::ReadEnd::LimitExceeded,
       kDualAckHead + kDualBlank + ff(" No. DE RESTRICCIONES MAYOR AL MAXIMO") + kDualBlank},
      {" no. de var.   : n =   0\n", kError,
       ack("N") + kDualBlank + ff(" No. DE VARIABLES MENOR QUE 1") + kDualBlank},
      {l1 + l2 + "1 1\n" + l4 + " no. de restr. : m =   0\n", kError,
       kDualAckHead + kDualBlank + ff(" No. DE RESTRICCIONES MENOR QUE 1") + kDualBlank},
      {"", kError, report("N", 1)},
      {" no. de var.   : n\n", kError, report("N", 1)},
      {" no. de var.   : n =   dos\n", kError, report("N", 1)},
      {l1, kError, ack("N") + report("C", 2)},
      {l1 + l2 + "1\n", kError, ack("N") + report("C", 4)},
      {l1 + l2 + "1 1\n", kError, ack("N") + ack("C") + report("IMIN", 4)},
      {l1 + l2 + "1 1\n 1 = min ; 0 = max : sí\n", kError,
       ack("N") + ack("C") + report("IMIN", 4)},
      {l1 + l2 + "1 1\n" + l4, kError,
       ack("N") + ack("C") + ack("IMIN : min  o  max") + report("M", 5)},
      {l1 + l2 + "1 1\n" + l4 + " no. de restr. : m =   1\n", kError,
       kDualAckHead +
           "  ERROR DE LECTURA EN ARCHIVO DE DATOS : coeficientes de la restricción\n" +
           "           1 , línea           6\n"},
      {l1 + l2 + "1 1\n" + l4 + " no. de restr. : m =   1\n restr.  1\n1 x\n", kError,
       kDualAckHead +
           "  ERROR DE LECTURA EN ARCHIVO DE DATOS : coeficientes de la restricción\n" +
           "           1 , línea           7\n"},
  };
  for (const Case& k : cases) {
    Reader r;
    Outcome o = r.dual(k.text);
    ASSERT_TRUE(o.returned) << k.text;
    EXPECT_EQ(o.end, k.end) << k.text;
    // ICONT is 0 only where a count was out of range, which shows as "MAXIMO" or "MENOR" in the
    // message. After a read that failed it is expected to be 1, so ICONT alone does not tell that
    // the file was accepted; the returned ReadEnd does.
    EXPECT_EQ(r.lim.ICONT, o.screen.find("MAXIMO") != std::string::npos ||
                                   o.screen.find("MENOR") != std::string::npos
                               ? 0
                               : 1)
        << k.text;
    EXPECT_EQ(o.screen, k.screen) << k.text;
  }
}

TEST(GRADAT_DUAL, RoundTrip) {
  lp::LpProblem p;
  p.n = 6;
  p.m = 3;
  // The other sense than in dualSample, so both values of the number are read back between the two
  // tests.
  p.IMIN = 1;
  for (int j = 1; j <= 6; ++j) {
    p.c(j) = 0.5 * j - 1.0;
    for (int i = 1; i <= 3; ++i) p.A(i, j) = i - j + 0.125;
  }
  const int types[] = {lp::kGreater, lp::kLess, lp::kEqual};
  for (int i = 1; i <= 3; ++i) {
    p.b(i) = -3.25 * i + 0.000001;
    p.TIPO(i) = types[i - 1];
  }
  std::string file;
  lp::Channel ch;
  ch.toCapture(&file);
  lp::GRADAT_DUAL(ch, p);
  ch.close();

  Reader r;
  Outcome o = r.dual(file);
  ASSERT_TRUE(o.returned) << file;
  EXPECT_EQ(o.end, lp::ReadEnd::Accepted);
  EXPECT_EQ(o.screen, kDualAckHead + ackRow(1) + ackRow(2) + ackRow(3));
  EXPECT_EQ(r.p.n, 6);
  EXPECT_EQ(r.p.m, 3);
  EXPECT_EQ(r.p.IMIN, 1);
  for (int j = 1; j <= 6; ++j) {
    // The values of c are halves and those of A eighths, exact in binary and within six decimals,
    // so they are compared exactly. The 0.000001 in b has no exact binary form, hence the
    // tolerance there.
    EXPECT_EQ(r.p.c(j), p.c(j));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(r.p.A(i, j), p.A(i, j));
  }
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(r.p.b(i), p.b(i), 1e-12);
    EXPECT_EQ(r.p.TIPO(i), p.TIPO(i));
  }
}

// ------------------------------------------------- exact saving of every value

// Values a user may type, of any number of decimals and any size: what
// GRADAT and GRADAT_DUAL write, the readers take back to the same double
// (a right-hand side of at most 6 decimals of the plain layout is scanned
// by LEENUM, which may be one bit off, as it always was).
TEST(Saving, EveryValueReadsBackToTheSameDouble) {
  // Includes the extremes of a double: the smallest magnitude above zero, 4.9e-324, and the
  // largest finite value, 1.7976931348623157e308. The others mix repeating fractions, large and
  // small exponents and values with more than six decimals.
  const double values[] = {0.0000001, -1e-7,     0.1234567,  1.0 / 3.0,   2.0 / 3.0,
                           1e-300,    -4.9e-324, 1e300,      1.7976931348623157e308,
                           123456789.123456789,  -98765.43210987654,      0.3,
                           1e22,      1.5e-10,   6000.000001, 0.0049999999,
                           4.1363354811840788e-169, -1.1008778377391834e+17};
  const int kValues = static_cast<int>(sizeof values / sizeof values[0]);
  for (bool labelled : {false, true}) {
    for (int k = 0; k < kValues; ++k) {
      lp::LpProblem p;
      p.n = 2;
      p.m = 1;
      p.IMIN = 1;
      p.c(1) = values[k];
      // The shifts of 5, 9 and 3, wrapped around the 18 values, bring each value once to c(1),
      // c(2), A(1, 1) and b(1). For k = 0 these are 0.0000001, 1e-300, 123456789.123456789 and
      // 1/3, so one file mixes very different sizes.
      p.c(2) = values[(k + 5) % kValues];
      p.A(1, 1) = values[(k + 9) % kValues];
      p.A(1, 2) = 1.0;
      p.b(1) = values[(k + 3) % kValues];
      p.TIPO(1) = lp::kLess;
      lp::SolverParams sp;
      // Alternates between a value that fits six decimals and one that does not.
      sp.EPS0 = k % 2 ? 1.5e-7 : 0.000001;
      sp.NMIT = 3;
      std::string file;
      lp::Channel ch;
      ch.toCapture(&file);
      if (labelled)
        lp::GRADAT_DUAL(ch, p);
      else
        lp::GRADAT(ch, p, sp, false);
      ch.close();
      Reader r;
      Outcome o = labelled ? r.dual(file) : r.plain(file);
      ASSERT_TRUE(o.returned) << file;
      ASSERT_EQ(o.end, lp::ReadEnd::Accepted) << file;
      EXPECT_EQ(r.p.c(1), p.c(1)) << file;
      EXPECT_EQ(r.p.c(2), p.c(2)) << file;
      EXPECT_EQ(r.p.A(1, 1), p.A(1, 1)) << file;
      lp::LpProblem saved;
      // The right-hand side is compared with what asSaved gives for this layout, not with p.b(1),
      // because in the plain layout it may come back one bit off. The coefficients above have no
      // such exception and are compared with p itself.
      lp::asSaved(p, saved, labelled);
      EXPECT_EQ(r.p.b(1), saved.b(1)) << file;
      // The labelled file carries no parameters, so EPS0 can be checked for the plain layout only.
      if (!labelled) {
        EXPECT_EQ(r.sp.EPS0, sp.EPS0) << file;
      }
    }
  }
}

}  // namespace
