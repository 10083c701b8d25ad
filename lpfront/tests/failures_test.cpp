// The run-ending failures: results and saved data files that cannot be
// written, a data file gone at report time, and values that are no longer
// finite numbers.
#include "lpfront/failures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "console_fixture.h"

namespace {

using lptest::ScriptedConsole;
using lptest::TempDir;

const std::string kStop = "Stop - Program terminated.\n";
const std::string kOverflow =
    " ERROR: DESBORDAMIENTO NUMERICO ( VALOR NO FINITO ) EN LOS CALCULOS\n";

bool haveDevFull() { return access("/dev/full", W_OK) == 0; }

lp::FileName name(const char* s) {
  lp::FileName f;
  f.set(s);
  return f;
}

std::string slurp(const char* path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(CloseResults, AWrittenFileSaysNothing) {
  TempDir dir;
  ScriptedConsole con;
  lp::Channel IU;
  ASSERT_TRUE(IU.openFile("r.res"));
  lp::session().results = &IU;
  IU.plain(" una linea");
  EXPECT_TRUE(lp::closeResults(IU, name("r.res")));
  EXPECT_EQ(con.screen(), "");
  EXPECT_EQ(lp::session().results, nullptr);
  EXPECT_FALSE(IU.isOpen());
  EXPECT_EQ(slurp("r.res"), " una linea\n");
}

TEST(CloseResults, AFileThatCannotBeWritten) {
  if (!haveDevFull()) GTEST_SKIP() << "no /dev/full";
  // A short report fails at the close, a long one already at a flush.
  for (int lines : {1, 2000}) {
    ScriptedConsole con;
    lp::Channel IU;
    ASSERT_TRUE(IU.openFile("/dev/full"));
    lp::session().results = &IU;
    for (int k = 0; k < lines; ++k) IU.plain(" SOLUCION OPTIMA UNICA");
    EXPECT_FALSE(lp::closeResults(IU, name("/dev/full")));
    EXPECT_EQ(con.screen(), " ERROR AL ESCRIBIR EL ARCHIVO DE RESULTADOS  /dev/full\n") << lines;
    EXPECT_EQ(lp::session().results, nullptr);
    // A second look at the same channel still knows.
    EXPECT_FALSE(IU.close());
  }
}

TEST(CloseSavedData, AWrittenFileGoesOn) {
  TempDir dir;
  ScriptedConsole con;
  lp::Channel file;
  ASSERT_TRUE(file.openFile("d.dat"));
  file.plain("    2");
  bool written = false;
  EXPECT_TRUE(con.run([&] { written = lp::closeSavedData(file, name("d.dat")); }));
  EXPECT_TRUE(written);
  EXPECT_EQ(con.screen(), "");
  EXPECT_EQ(slurp("d.dat"), "    2\n");
}

TEST(CloseSavedData, AFileThatCannotBeWrittenIsReported) {
  if (!haveDevFull()) GTEST_SKIP() << "no /dev/full";
  ScriptedConsole con;
  lp::Channel file;
  ASSERT_TRUE(file.openFile("/dev/full"));
  file.plain("    2");
  bool written = true;
  EXPECT_TRUE(con.run([&] { written = lp::closeSavedData(file, name("/dev/full")); }));
  EXPECT_FALSE(written);
  EXPECT_EQ(con.screen(), " ERROR AL ESCRIBIR EL ARCHIVO DE DATOS  /dev/full\n");
}

TEST(NumericOverflow, OnTheScreenAndInTheResultsFile) {
  ScriptedConsole con;
  std::string out;
  lp::Channel IU;
  IU.toCapture(&out);
  IU.setCharset(lp::Charset::Utf8);
  IU.plain(" Tabla    1");
  lp::writeOverflow(IU);
  EXPECT_EQ(con.screen(), kOverflow);
  IU.close();
  EXPECT_EQ(out, " Tabla    1\n" + kOverflow);
}

TEST(NumericOverflow, OnceWhenTheResultsGoToTheScreen) {
  ScriptedConsole con;
  lp::Channel IU;
  IU.forwardTo(&lp::scr());
  lp::writeOverflow(IU);
  EXPECT_EQ(con.screen(), kOverflow);
}

TEST(NumericOverflow, WithoutAResultsFile) {
  ScriptedConsole con;
  lp::Channel IU;  // never opened
  lp::writeOverflow(IU);
  EXPECT_EQ(con.screen(), kOverflow);
}

TEST(FiniteBlock, ABlockOfAMatrix) {
  lp::Matrix T(21);
  for (int j = 1; j <= 4; ++j)
    for (int i = 1; i <= 3; ++i) T(i, j) = i * 10.0 + j;
  EXPECT_TRUE(lp::finiteBlock(T, 3, 4));
  // Outside the block nothing counts.
  T(4, 1) = std::numeric_limits<double>::infinity();
  T(1, 5) = std::nan("");
  EXPECT_TRUE(lp::finiteBlock(T, 3, 4));
  EXPECT_TRUE(lp::finiteBlock(T, 0, 0));
  // The last entry of the block is looked at too, NaN as well as infinity.
  T(3, 4) = -std::numeric_limits<double>::infinity();
  EXPECT_FALSE(lp::finiteBlock(T, 3, 4));
  T(3, 4) = std::nan("");
  EXPECT_FALSE(lp::finiteBlock(T, 3, 4));
}

}  // namespace
