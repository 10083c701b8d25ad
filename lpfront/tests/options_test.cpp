// Command-line options: what each program accepts, the values, the end of
// the options, and the lines of a refused command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lpfront/options.h"

namespace {

using lp::Options;
using lp::OptStatus;
using lp::Tool;

// Drives lp::parseOptions with whole command lines and compares the returned status, the filled
// record and the exact text written for the user. parse() builds an argv, captures the messages in
// memory and hands the three results back together, so a test lists its words and then checks. Two
// tests go one step further and pass the record through lp::applyParamOptions to see which options
// reach the solver parameters. The refusals are a table of command lines, each with the first line
// it must produce.
struct Parsed {
  OptStatus status;
  Options o;
  std::string screen;
};

// The words are taken by value because the program name goes in front and argv points into these
// strings. The insertion has to come before the pointers are collected, since it moves the
// strings.
Parsed parse(Tool tool, std::vector<std::string> words) {
  words.insert(words.begin(), "programa");
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  // The list ends in a null pointer like the argv of main; the count passed below is words.size(),
  // which leaves it out.
  argv.push_back(nullptr);
  Parsed r;
  lp::Channel s;
  s.toCapture(&r.screen);
  // The expected texts are UTF-8 literals, while a channel starts in code page 437, where the
  // accented letters would be other bytes.
  s.setCharset(lp::Charset::Utf8);
  r.status = lp::parseOptions(tool, static_cast<int>(words.size()), argv.data(), r.o, s);
  // The channel writes into r.screen through a pointer, so it is closed before r is handed back.
  s.close();
  return r;
}

// first is an index into argv, where 0 is the program name: datos.dat is at 1, and everything from
// there on is left to the program.
TEST(Options, WithoutOptionsTheFirstArgumentIsPositional) {
  Parsed r = parse(Tool::Tableau, {"datos.dat", "--irp", "2"});
  EXPECT_EQ(r.status, OptStatus::Run);
  EXPECT_EQ(r.o.first, 1);
  EXPECT_FALSE(r.o.hasIRP);  // after the data file it is no option
  EXPECT_EQ(r.screen, "");
}

// Covers both ways to give a value, "--irp 1" and "--eps0=1e-8". The second form takes one word
// instead of two, so eight words follow the program name before ej.lp and first is 9.
TEST(Options, ValuesAreStoredAndTheLastOneCounts) {
  Parsed r = parse(Tool::Penalty, {"--irp", "1", "--eps0=1e-8", "--nmit", "40", "--prioridad", "0",
                                   "--irp=3", "ej.lp", "ej.res"});
  ASSERT_EQ(r.status, OptStatus::Run);
  EXPECT_EQ(r.o.first, 9);
  EXPECT_TRUE(r.o.hasIRP);
  EXPECT_EQ(r.o.IRP, 3);
  EXPECT_TRUE(r.o.hasEPS0);
  EXPECT_DOUBLE_EQ(r.o.EPS0, 1e-8);
  EXPECT_EQ(r.o.NMIT, 40);
  EXPECT_TRUE(r.o.hasPriority);
  EXPECT_EQ(r.o.IP_R_CA, 0);

  lp::SolverParams sp;
  // Starts at the opposite of the 0 given on the command line, so that an untouched value differs
  // from an applied one.
  sp.IP_R_CA = 1;
  lp::applyParamOptions(r.o, sp, false);  // not the penalty program: IP_R_CA stays
  EXPECT_EQ(sp.IRP, 3);
  EXPECT_EQ(sp.NMIT, 40);
  EXPECT_EQ(sp.IP_R_CA, 1);
  lp::applyParamOptions(r.o, sp, true);
  EXPECT_EQ(sp.IP_R_CA, 0);
}

// The double dash is consumed: it stands at index 3 and first is 4, the word --irp, which is then
// an ordinary argument. In the second command line the lone dash itself is the first argument.
TEST(Options, DoubleDashEndsTheOptionsAndALoneDashIsAName) {
  Parsed r = parse(Tool::Revised, {"--nmit", "5", "--", "--irp", "x"});
  EXPECT_EQ(r.status, OptStatus::Run);
  EXPECT_EQ(r.o.first, 4);
  EXPECT_FALSE(r.o.hasIRP);
  r = parse(Tool::Revised, {"-", "x"});
  EXPECT_EQ(r.status, OptStatus::Run);
  EXPECT_EQ(r.o.first, 1);
}

TEST(Options, LaterFeaturesAreParsedIntoTheRecord) {
  Parsed r = parse(Tool::Dual, {"--sensibilidad", "--bland", "--fracciones", "--grafico", "p.svg", "ej.dat"});
  ASSERT_EQ(r.status, OptStatus::Run);
  EXPECT_TRUE(r.o.sensitivity);
  EXPECT_TRUE(r.o.bland);
  EXPECT_TRUE(r.o.fractions);
  EXPECT_EQ(r.o.graphic, "p.svg");
  // The options that change the method or the report reach the parameters.
  lp::SolverParams sp;
  lp::applyParamOptions(r.o, sp, false);
  EXPECT_TRUE(sp.sensitivity);
  EXPECT_EQ(sp.rule, lp::PivotRule::Bland);
  EXPECT_TRUE(sp.exact);
  // An empty record must not switch exact on; without this check a default of true would also pass
  // the test above.
  lp::SolverParams none;
  lp::applyParamOptions(Options{}, none, false);
  EXPECT_FALSE(none.exact);
}

// A refused command line: the first line names the option, the second is
// the hint; nothing else is written.
struct Refusal {
  Tool tool;
  // The words as typed, without the program name, which parse() adds.
  std::vector<std::string> words;
  // The first line without its line break; the loop below adds that and the hint.
  std::string first;
};

// The text shows the value as it was typed, so an empty one leaves two blanks before the
// parenthesis. An option that exists only in another program is "no válida" with the program's
// name, while one that no program has is "desconocida".
TEST(Options, RefusedCommandLines) {
  const Refusal cases[] = {
      {Tool::Tableau, {"--irp", "4"}, " ERROR: opción --irp : valor erróneo 4 (se espera un entero de 0 a 3)"},
      {Tool::Tableau, {"--irp", "-1"}, " ERROR: opción --irp : valor erróneo -1 (se espera un entero de 0 a 3)"},
      {Tool::Tableau, {"--irp", "1.5"}, " ERROR: opción --irp : valor erróneo 1.5 (se espera un entero de 0 a 3)"},
      {Tool::Revised, {"--eps0", "0"}, " ERROR: opción --eps0 : valor erróneo 0 (se espera un número mayor que 0)"},
      {Tool::Revised, {"--eps0", "abc"}, " ERROR: opción --eps0 : valor erróneo abc (se espera un número mayor que 0)"},
      {Tool::Dual, {"--nmit", "0"}, " ERROR: opción --nmit : valor erróneo 0 (se espera un entero mayor o igual a 1)"},
      {Tool::Penalty, {"--prioridad", "2"}, " ERROR: opción --prioridad : valor erróneo 2 (se espera 0 o 1)"},
      {Tool::Penalty, {"--nmit"}, " ERROR: opción --nmit : falta el valor"},
      {Tool::Tableau, {"--grafico="}, " ERROR: opción --grafico : valor erróneo  (se espera un nombre de archivo)"},
      {Tool::Dual, {"--irp", "1"}, " ERROR: opción --irp no válida en dual_simplex"},
      {Tool::Tableau, {"--prioridad", "1"}, " ERROR: opción --prioridad no válida en tableau_simplex"},
      {Tool::Revised, {"--fracciones"}, " ERROR: opción --fracciones no válida en revised_simplex"},
      {Tool::Tableau, {"--de", "lp"}, " ERROR: opción --de no válida en tableau_simplex"},
      {Tool::Convert, {"--bland"}, " ERROR: opción --bland no válida en lp_convert"},
      {Tool::Convert, {"--a", "cplex"}, " ERROR: opción --a : valor erróneo cplex (se espera plano, etiquetado, lp o mps)"},
      {Tool::Tableau, {"--bland=1"}, " ERROR: opción --bland no lleva valor"},
      {Tool::Tableau, {"--ayuda=si"}, " ERROR: opción --ayuda no lleva valor"},
      {Tool::Tableau, {"-x", "ej.dat"}, " ERROR: opción -x desconocida"},
      {Tool::Tableau, {"--irp", "1", "--silencio"}, " ERROR: opción --silencio desconocida"},
      // A refusal comes first even when help is asked for later.
      {Tool::Tableau, {"--nada", "--ayuda"}, " ERROR: opción --nada desconocida"},
  };
  for (const Refusal& c : cases) {
    Parsed r = parse(c.tool, c.words);
    EXPECT_EQ(r.status, OptStatus::Error) << c.first;
    EXPECT_EQ(r.screen, c.first + "\n use --ayuda\n");
  }
}

TEST(Options, HelpListsTheOptionsOfThatProgramOnly) {
  Parsed t = parse(Tool::Tableau, {"-h", "ej.dat"});
  ASSERT_EQ(t.status, OptStatus::Help);
  Parsed d = parse(Tool::Dual, {"--help"});
  Parsed c = parse(Tool::Convert, {"--ayuda"});
  // An option counts as listed only at the start of a line after two blanks, so a mention inside
  // the description of another option does not match.
  auto has = [](const std::string& s, const std::string& line) {
    return s.find("\n  " + line) != std::string::npos;
  };
  for (const char* o : {"--irp N", "--eps0 X", "--nmit N", "--sensibilidad", "--bland", "--fracciones",
                        "--grafico FICHERO.svg", "--version", "-h, --help, --ayuda", "--   "})
    EXPECT_TRUE(has(t.screen, o)) << o;
  EXPECT_FALSE(has(t.screen, "--prioridad"));
  EXPECT_FALSE(has(d.screen, "--irp"));
  EXPECT_TRUE(has(d.screen, "--fracciones"));
  EXPECT_TRUE(has(c.screen, "--de FORMATO"));
  EXPECT_TRUE(has(c.screen, "--prioridad 0|1"));
  EXPECT_FALSE(has(c.screen, "--bland"));
  // Every usage has one example and keeps within 79 columns.
  for (const Parsed* p : {&t, &d, &c}) {
    EXPECT_NE(p->screen.find("\n Ejemplo:\n  "), std::string::npos);
    size_t start = 0;
    while (start < p->screen.size()) {
      size_t end = p->screen.find('\n', start);
      std::string line = p->screen.substr(start, end - start);
      size_t width = 0;
      // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
      // skipped, so "ó" with its two bytes is one column.
      for (unsigned char ch : line) width += (ch & 0xC0) != 0x80;
      EXPECT_LE(width, 79u) << line;
      start = end + 1;
    }
  }
}

TEST(Options, VersionNamesProgramAndSuite) {
  Parsed r = parse(Tool::Convert, {"--version"});
  EXPECT_EQ(r.status, OptStatus::Version);
  EXPECT_EQ(r.screen, "lp_convert (suite lpsuite) " + std::string(lp::suiteVersion()) + "\n");
}

}  // namespace
