// LP and MPS files through GLPK: the conversion into the suite's problem,
// the refusals, the line numbers of malformed files, the OBJSENSE section,
// the writers, the screen lines of LEEMOD, the name table and the report's
// read-back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "console_fixture.h"
#include "lpfront/datafile.h"
#include "lpfront/modelfile.h"
#include "lpfront/session.h"

namespace {

using lp::ModelFormat;
using lp::ModelStatus;

void write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

struct Read {
  lp::LpProblem p{21};
  lp::ModelNames names;
  lp::ModelIssue issue;
  ModelStatus status = ModelStatus::Ok;
};

// Reads text as a file of format f, within 60 columns and 20 rows.
Read readText(const std::string& text, ModelFormat f, int maxVars = 60, int maxRows = 20) {
  const std::string path = f == ModelFormat::Lp ? "t.lp" : "t.mps";
  write(path, text);
  Read r;
  r.status = lp::readModel(path.c_str(), f, maxVars, maxRows, r.p, r.names, r.issue);
  return r;
}

TEST(ModelFile, FormatFromTheEndingInAnyCase) {
  EXPECT_EQ(lp::modelFormatOf("ej.lp"), ModelFormat::Lp);
  EXPECT_EQ(lp::modelFormatOf("EJ.LP  "), ModelFormat::Lp);
  EXPECT_EQ(lp::modelFormatOf("a.b.Mps"), ModelFormat::Mps);
  EXPECT_EQ(lp::modelFormatOf("ej.dat"), ModelFormat::None);
  EXPECT_EQ(lp::modelFormatOf(".lp"), ModelFormat::None);  // a name, no ending
  EXPECT_EQ(lp::modelFormatOf("lp"), ModelFormat::None);
  EXPECT_EQ(lp::modelFormatOf("ej.lps"), ModelFormat::None);
}

// Ranged rows become >= then <=, upper bounds one more <= row each after
// the rows of the file, and the names say what each row stands for.
TEST(ModelFile, RangedRowsAndUpperBoundsBecomeRows) {
  lptest::TempDir dir;
  Read r = readText(
      "NAME R\nOBJSENSE\n    MAX\nROWS\n N OBJ\n L CAP\n E BAL\n G DEM\nCOLUMNS\n"
      " A OBJ 2 CAP 1\n A BAL 1 DEM 1\n B OBJ 3 CAP 2\n B BAL -1\n C DEM 1\n"
      "RHS\n RHS CAP 14 BAL 1\n RHS DEM 2\nRANGES\n RNG CAP 4 DEM 3\nBOUNDS\n UP BND B 4\n UP BND C 2.5\nENDATA\n",
      ModelFormat::Mps);
  ASSERT_EQ(r.status, ModelStatus::Ok) << r.issue.text;
  const lp::LpProblem& p = r.p;
  EXPECT_EQ(p.IMIN, 0);
  ASSERT_EQ(p.n, 3);
  ASSERT_EQ(p.m, 7);
  EXPECT_EQ(p.c(1), 2.0);
  EXPECT_EQ(p.c(2), 3.0);
  EXPECT_EQ(p.c(3), 0.0);
  // CAP in [10, 14], BAL = 1, DEM in [2, 5], B <= 4, C <= 2.5.
  const int types[] = {lp::kGreater, lp::kLess, lp::kEqual, lp::kGreater, lp::kLess, lp::kLess, lp::kLess};
  const double b[] = {10, 14, 1, 2, 5, 4, 2.5};
  const double a[7][3] = {{1, 2, 0}, {1, 2, 0}, {1, -1, 0}, {1, 0, 1}, {1, 0, 1}, {0, 1, 0}, {0, 0, 1}};
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(p.TIPO(i), types[i - 1]) << i;
    EXPECT_EQ(p.b(i), b[i - 1]) << i;
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(p.A(i, j), a[i - 1][j - 1]) << i << "," << j;
  }
  const std::vector<std::string> rows = {"CAP.inf", "CAP.sup", "BAL", "DEM.inf", "DEM.sup", "B.sup", "C.sup"};
  EXPECT_EQ(r.names.rows, rows);
  EXPECT_EQ(r.names.notes[0], "fila con rango CAP, límite inferior");
  EXPECT_EQ(r.names.notes[1], "fila con rango CAP, límite superior");
  EXPECT_EQ(r.names.notes[2], "");
  EXPECT_EQ(r.names.notes[5], "cota superior de B");
  EXPECT_EQ(r.names.cols, (std::vector<std::string>{"A", "B", "C"}));
}

// Columns named x1 ... xn keep their numbers whatever the order in which
// the file names them; other names keep the order of the file.
TEST(ModelFile, ColumnsNamedXkKeepTheirNumbers) {
  lptest::TempDir dir;
  Read r = readText("Minimize\n z: 3 X3 + 2 X1\nSubject To\n c: X2 + X1 >= 1\nEnd\n", ModelFormat::Lp);
  ASSERT_EQ(r.status, ModelStatus::Ok);
  EXPECT_EQ(r.names.cols, (std::vector<std::string>{"X1", "X2", "X3"}));
  EXPECT_EQ(r.p.c(1), 2.0);
  EXPECT_EQ(r.p.c(3), 3.0);
  EXPECT_EQ(r.p.A(1, 1), 1.0);
  EXPECT_EQ(r.p.A(1, 2), 1.0);
  EXPECT_EQ(r.p.A(1, 3), 0.0);

  // x1 and x3 only: not 1 ... n, so the file's order.
  r = readText("Minimize\n z: 3 x3 + 2 x1\nSubject To\n c: x1 >= 1\nEnd\n", ModelFormat::Lp);
  ASSERT_EQ(r.status, ModelStatus::Ok);
  EXPECT_EQ(r.names.cols, (std::vector<std::string>{"x3", "x1"}));
  EXPECT_EQ(r.p.c(1), 3.0);
  // x1 twice in different case is no numbering either.
  r = readText("Minimize\n z: y + x1 + X1\nSubject To\n c: y >= 1\nEnd\n", ModelFormat::Lp);
  ASSERT_EQ(r.status, ModelStatus::Ok);
  EXPECT_EQ(r.names.cols, (std::vector<std::string>{"y", "x1", "X1"}));
}

TEST(ModelFile, WhatTheMethodsCannotTakeIsRefusedByName) {
  lptest::TempDir dir;
  struct Case {
    std::string bounds;
    std::string message;
  } cases[] = {
      {" y free\n", " ERROR: la columna y es libre : los métodos piden y >= 0"},
      {" y = 2\n", " ERROR: la columna y es fija (y = 2) : los métodos piden y >= 0"},
      {" y >= 1\n", " ERROR: la columna y tiene límite inferior 1 distinto de 0"},
      {" -2 <= y <= 3\n", " ERROR: la columna y tiene límite inferior -2 distinto de 0"},
      {" -inf <= y <= 3\n", " ERROR: la columna y no tiene límite inferior : los métodos piden y >= 0"},
  };
  for (const Case& c : cases) {
    Read r = readText("Maximize\n z: x + y\nSubject To\n c1: x + y <= 4\nBounds\n" + c.bounds + "End\n",
                      ModelFormat::Lp);
    EXPECT_EQ(r.status, ModelStatus::Refused) << c.bounds;
    EXPECT_EQ(r.issue.text, c.message);
    EXPECT_EQ(lp::issueMessage(ModelFormat::Lp, r.issue), c.message);
  }
  // A constant term comes in MPS as the right-hand side of the objective.
  Read r = readText("NAME\nROWS\n N OBJ\n G R1\nCOLUMNS\n X OBJ 1 R1 1\nRHS\n RHS R1 2 OBJ 5\nENDATA\n",
                    ModelFormat::Mps);
  EXPECT_EQ(r.status, ModelStatus::Refused);
  EXPECT_EQ(r.issue.text.rfind(" ERROR: término constante ", 0), 0u) << r.issue.text;
  EXPECT_NE(r.issue.text.find(" en la función objetivo"), std::string::npos);
}

TEST(ModelFile, IntegerMarksAreIgnoredWithOneWarning) {
  lptest::TempDir dir;
  Read r = readText("Maximize\n z: x + y + w\nSubject To\n c1: x + y + w <= 4\nGeneral\n x\nBinary\n w\nEnd\n",
                    ModelFormat::Lp);
  ASSERT_EQ(r.status, ModelStatus::Ok);
  EXPECT_EQ(r.issue.warnings,
            (std::vector<std::string>{" AVISO: se tratan como continuas las variables enteras : x w"}));
  // The binary column's upper bound 1 is a row.
  ASSERT_EQ(r.p.m, 2);
  EXPECT_EQ(r.p.TIPO(2), lp::kLess);
  EXPECT_EQ(r.p.b(2), 1.0);
  EXPECT_EQ(r.p.A(2, 3), 1.0);
}

TEST(ModelFile, MalformedFilesGiveGlpkLineNumber) {
  lptest::TempDir dir;
  Read r = readText("Minimize\n z: x + y\nSubject To\n c1: x + y >= 2\n c2: x ++ y <= 3\nEnd\n", ModelFormat::Lp);
  EXPECT_EQ(r.status, ModelStatus::Malformed);
  EXPECT_EQ(r.issue.line, 5);
  EXPECT_EQ(lp::issueMessage(ModelFormat::Lp, r.issue),
            " ERROR DE LECTURA EN ARCHIVO DE DATOS : formato LP , línea 5");
  // MPS: the OBJSENSE lines are taken out without moving the line numbers.
  r = readText("NAME\nOBJSENSE\n    MAX\nROWS\n N OBJ\n G R1\nCOLUMNS\n X OBJ uno R1 1\nENDATA\n",
               ModelFormat::Mps);
  EXPECT_EQ(r.status, ModelStatus::Malformed);
  EXPECT_EQ(r.issue.line, 8);
  // An OBJSENSE with no sense GLPK knows is left for GLPK to refuse.
  r = readText("NAME\nOBJSENSE\n    ARRIBA\nROWS\n N OBJ\nENDATA\n", ModelFormat::Mps);
  EXPECT_EQ(r.status, ModelStatus::Malformed);
  EXPECT_EQ(r.issue.line, 2);
  // Empty file: no line to name.
  r = readText("", ModelFormat::Lp);
  EXPECT_EQ(r.status, ModelStatus::Malformed);
  EXPECT_EQ(lp::issueMessage(ModelFormat::Lp, r.issue).rfind(" ERROR DE LECTURA EN ARCHIVO DE DATOS : formato LP", 0),
            0u);
}

TEST(ModelFile, ObjSenseOnItsLineOrTheNext) {
  lptest::TempDir dir;
  const std::string rest = "ROWS\n N OBJ\n L R1\nCOLUMNS\n X OBJ 1 R1 1\nRHS\n RHS R1 2\nENDATA\n";
  for (const char* sense : {"OBJSENSE\n    MAX\n", "OBJSENSE MAXIMIZE\n", "OBJSENSE\n\tMAXIMIZE\n"}) {
    Read r = readText(std::string("NAME\n") + sense + rest, ModelFormat::Mps);
    ASSERT_EQ(r.status, ModelStatus::Ok) << sense;
    EXPECT_EQ(r.p.IMIN, 0) << sense;
  }
  Read r = readText("NAME\nOBJSENSE\n    MIN\n" + rest, ModelFormat::Mps);
  ASSERT_EQ(r.status, ModelStatus::Ok);
  EXPECT_EQ(r.p.IMIN, 1);
  r = readText("NAME\n" + rest, ModelFormat::Mps);
  ASSERT_EQ(r.status, ModelStatus::Ok);
  EXPECT_EQ(r.p.IMIN, 1);
}

TEST(ModelFile, CountsAgainstTheLimits) {
  lptest::TempDir dir;
  const std::string lp = "Minimize\n z: x1 + x2 + x3\nSubject To\n c1: x1 + x2 >= 1\n c2: x3 >= 1\nEnd\n";
  Read r = readText(lp, ModelFormat::Lp, 2, 20);
  EXPECT_EQ(r.status, ModelStatus::TooManyVars);
  EXPECT_EQ(r.p.n, 3);
  r = readText(lp, ModelFormat::Lp, 3, 1);
  EXPECT_EQ(r.status, ModelStatus::TooManyRows);
  EXPECT_EQ(r.p.m, 2);
  r = readText(lp, ModelFormat::Lp, 3, 2);
  EXPECT_EQ(r.status, ModelStatus::Ok);
  // Columns only, no constraint: no row.
  r = readText("NAME\nROWS\n N OBJ\nCOLUMNS\n X OBJ 1\nENDATA\n", ModelFormat::Mps);
  EXPECT_EQ(r.status, ModelStatus::NoRows);
  EXPECT_EQ(lp::issueMessage(ModelFormat::Lp, r.issue), " No. DE RESTRICCIONES MENOR QUE 1");
}

// What the writer writes the reader reads back as the same problem: the
// sense also in MPS, an empty column, an empty row, the names.
TEST(ModelFile, WrittenFilesReadBackAsTheSameProblem) {
  lptest::TempDir dir;
  lp::LpProblem p(21);
  p.n = 3;
  p.m = 3;
  p.IMIN = 0;
  const double c[] = {0, -2.5, 0.1};
  for (int j = 1; j <= 3; ++j) p.c(j) = c[j - 1];
  const double a[3][3] = {{0, 1, 1}, {0, 0, 0}, {0, 3, -1e-7}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) p.A(i, j) = a[i - 1][j - 1];
  p.b(1) = 4;
  p.b(2) = -1;
  p.b(3) = 1e20;
  p.TIPO(1) = lp::kLess;
  p.TIPO(2) = lp::kGreater;
  p.TIPO(3) = lp::kEqual;
  lp::ModelNames names;
  names.setDefault(3, 3);
  for (ModelFormat f : {ModelFormat::Lp, ModelFormat::Mps}) {
    const char* path = f == ModelFormat::Lp ? "w.lp" : "w.mps";
    std::string error;
    ASSERT_TRUE(lp::writeModel(path, f, p, names, error)) << error;
    Read r;
    ASSERT_EQ(lp::readModel(path, f, 60, 20, r.p, r.names, r.issue), ModelStatus::Ok) << slurp(path);
    EXPECT_EQ(r.p.n, 3);
    ASSERT_EQ(r.p.m, 3);
    EXPECT_EQ(r.p.IMIN, 0);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(r.p.c(j), p.c(j)) << j;
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(r.p.b(i), p.b(i)) << i;
      EXPECT_EQ(r.p.TIPO(i), p.TIPO(i)) << i;
      for (int j = 1; j <= 3; ++j) EXPECT_EQ(r.p.A(i, j), p.A(i, j)) << i << "," << j;
    }
    EXPECT_EQ(r.names.rows, names.rows);
    EXPECT_EQ(r.names.cols, names.cols);
  }
  std::string error;
  EXPECT_FALSE(lp::writeModel("/nonexistent/dir/w.lp", ModelFormat::Lp, p, names, error));
  EXPECT_EQ(error, " ERROR: NO SE PUEDE ESCRIBIR EL ARCHIVO LP  /nonexistent/dir/w.lp");
}

// GLPK never writes to the terminal, whether it reads well or not.
TEST(ModelFile, GlpkWritesNothingToStandardOutput) {
  lptest::TempDir dir;
  std::fflush(stdout);
  const int saved = ::dup(STDOUT_FILENO);
  std::FILE* sink = std::fopen("stdout.txt", "w");
  ASSERT_NE(sink, nullptr);
  ::dup2(::fileno(sink), STDOUT_FILENO);
  readText("Minimize\n z: x\nSubject To\n c: x >= 1\nEnd\n", ModelFormat::Lp);
  readText("Minimize\n z: x\nSubject To\n c: x >> 1\nEnd\n", ModelFormat::Lp);
  readText("NAME\nROWS\n N OBJ\nCOLUMNS\n X OBJ a\nENDATA\n", ModelFormat::Mps);
  lp::LpProblem p(21);
  p.n = p.m = 1;
  p.A(1, 1) = 1;
  lp::ModelNames names;
  std::string error;
  lp::writeModel("w.mps", ModelFormat::Mps, p, names, error);
  std::fflush(stdout);
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  std::fclose(sink);
  EXPECT_EQ(slurp("stdout.txt"), "");
}

TEST(ModelFile, LeemodScreenAndParameters) {
  lptest::TempDir dir;
  write("ej.lp", "Maximize\n z: 3 x1 + 5 x2\nSubject To\n p1: x1 <= 4\nBounds\n x2 <= 6\nGeneral\n x1\nEnd\n");
  lp::FileName data;
  data.set("ej.lp");
  {
    lptest::ScriptedConsole con;
    lp::LpProblem p(21);
    lp::SolverParams sp;
    sp.IRP = 3;
    sp.IP_R_CA = 0;
    lp::ProblemLimits lim;
    lp::ReadEnd end = lp::ReadEnd::InputError;
    ASSERT_TRUE(con.run([&] { end = lp::LEEMOD(data, p, sp, lim); }));
    EXPECT_EQ(end, lp::ReadEnd::Accepted);
    EXPECT_EQ(lim.ICONT, 1);
    EXPECT_EQ(con.screen(),
              "  AVISO: se tratan como continuas las variables enteras : x1\n"
              " Vo. Bo. lectura de archivo LP :   2 variables ,   2 restricciones\n"
              " \n"
              "  Fin de lectura de archivo de datos \n");
    EXPECT_EQ(sp.EPS0, 0.000001);
    EXPECT_EQ(sp.NMIT, 6);
    EXPECT_EQ(sp.IRP, 0);
    EXPECT_EQ(sp.IP_R_CA, 1);

    // The table of names for this file, and nothing for another one.
    std::string table;
    lp::Channel IU;
    IU.toCapture(&table);
    IU.setCharset(lp::Charset::Utf8);
    lp::writeNameTable(IU, data);
    lp::FileName other;
    other.set("otro.lp");
    lp::writeNameTable(IU, other);
    IU.close();
    EXPECT_EQ(table,
              " NOMBRES DEL ARCHIVO LP  ej.lp\n"
              "   X1   x1\n"
              "   X2   x2\n"
              "   Restr.  1  p1\n"
              "   Restr.  2  x2.sup   ( cota superior de x2 )\n"
              "\n");
  }
  {
    // Over the limits file's row limit: the usual message, ICONT = 0.
    lptest::ScriptedConsole con;
    lp::LpProblem p(21);
    lp::SolverParams sp;
    lp::ProblemLimits lim;
    lim.MMAX = 1;
    lp::ReadEnd end = lp::ReadEnd::Accepted;
    ASSERT_TRUE(con.run([&] { end = lp::LEEMOD(data, p, sp, lim); }));
    EXPECT_EQ(end, lp::ReadEnd::LimitExceeded);
    EXPECT_EQ(lim.ICONT, 0);
    EXPECT_NE(con.screen().find("    \n  No. DE RESTRICCIONES MAYOR AL MAXIMO\n    \n"), std::string::npos)
        << con.screen();
  }
  {
    write("roto.lp", "Maximize\n z: 3 x1 +\nEnd\n");
    data.set("roto.lp");
    lptest::ScriptedConsole con;
    lp::LpProblem p(21);
    lp::SolverParams sp;
    lp::ProblemLimits lim;
    lp::ReadEnd end = lp::ReadEnd::Accepted;
    ASSERT_TRUE(con.run([&] { end = lp::LEEMOD(data, p, sp, lim); }));
    EXPECT_EQ(end, lp::ReadEnd::InputError);
    EXPECT_EQ(con.screen(), " \a\n ERROR DE LECTURA EN ARCHIVO DE DATOS : formato LP , línea 3\n");
    // A file that failed leaves no table behind.
    std::string table;
    lp::Channel IU;
    IU.toCapture(&table);
    lp::writeNameTable(IU, data);
    IU.close();
    EXPECT_EQ(table, "");
  }
}

// The ends of LEEMOD for a file the methods cannot take, each after its
// message: WrongItem for a column they refuse, InputError for a file without
// a row (as for a count below 1 in our layouts).
TEST(ModelFile, LeemodRefusals) {
  lptest::TempDir dir;
  write("cota.lp", "Minimize\n z: x + y\nSubject To\n c1: x + y <= 4\nBounds\n y >= 1\nEnd\n");
  write("filas.mps", "NAME\nROWS\n N OBJ\nCOLUMNS\n X OBJ 1\nENDATA\n");
  struct Case {
    const char* file;
    lp::ReadEnd end;
    std::string screen;
  } cases[] = {
      {"cota.lp", lp::ReadEnd::WrongItem,
       " \a\n ERROR: la columna y tiene límite inferior 1 distinto de 0\n"},
      {"filas.mps", lp::ReadEnd::InputError,
       " Vo. Bo. lectura de archivo MPS :   1 variables ,   0 restricciones\n"
       "    \n  No. DE RESTRICCIONES MENOR QUE 1\n    \n"},
  };
  for (const Case& k : cases) {
    lptest::ScriptedConsole con;
    lp::LpProblem p(21);
    lp::SolverParams sp;
    lp::ProblemLimits lim;
    lp::FileName data;
    data.set(k.file);
    lp::ReadEnd end = lp::ReadEnd::Accepted;
    ASSERT_TRUE(con.run([&] { end = lp::LEEMOD(data, p, sp, lim); })) << k.file;
    EXPECT_EQ(end, k.end) << k.file;
    EXPECT_EQ(lim.ICONT, 1) << k.file;
    EXPECT_EQ(con.screen(), k.screen) << k.file;
  }
}

}  // namespace
