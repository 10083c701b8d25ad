// Lines of input and free-form reading of numbers from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lpfront/input.h"

using lp::FreeRead;
using lp::LineInput;
using lp::ReadStatus;

namespace {

// Copies the line into a string of its own, so the result stays valid whatever is read next. The
// end of the input comes back as the text "<end>", so no test line may consist of just that.
std::string nextLine(LineInput& in) {
  std::string_view line;
  return in.getLine(line) ? std::string(line) : std::string("<end>");
}

// One free-form read of n reals.
std::vector<double> reals(LineInput& in, int n, ReadStatus* last = nullptr) {
  // One FreeRead serves the whole loop, so the values may lie on several lines; building it inside
  // the loop would begin a new line for each value.
  FreeRead r(in);
  std::vector<double> v;
  ReadStatus st = lp::kReadOk;
  for (int k = 0; k < n && st == lp::kReadOk; ++k) {
    double x = 0.0;
    // The status is looked at before x is kept, so a failed call adds nothing and v holds just the
    // values read before it.
    st = r.real(x);
    if (st == lp::kReadOk) v.push_back(x);
  }
  if (last) *last = st;
  return v;
}

TEST(LineInput, LinesWithoutEndsAndCarriageReturns) {
  LineInput in;
  in.fromText("3\r\n<10\r\n\r\nlast");
  EXPECT_EQ(nextLine(in), "3");
  EXPECT_EQ(in.lineNo(), 1);
  EXPECT_EQ(nextLine(in), "<10");
  EXPECT_EQ(nextLine(in), "");
  EXPECT_EQ(nextLine(in), "last");  // no line end after the last line
  EXPECT_EQ(in.lineNo(), 4);
  EXPECT_EQ(nextLine(in), "<end>");
  EXPECT_EQ(in.lineNo(), 4);
}

// More sources open at once than the program keeps line buffers for: each
// keeps its own lines, also after others closed and new ones opened.
TEST(LineInput, ManySourcesOpenAtOnceKeepTheirLines) {
  constexpr int kMany = 6;
  LineInput in[kMany];
  for (int k = 0; k < kMany; ++k)
    in[k].fromText("first " + std::to_string(k) + "\nsecond " + std::to_string(k) + "\n");
  for (int k = 0; k < kMany; ++k) EXPECT_EQ(nextLine(in[k]), "first " + std::to_string(k));
  // These are views, not copies: reading from one source must leave the text handed out by the
  // others in place.
  std::string_view held[kMany];
  for (int k = 0; k < kMany; ++k) ASSERT_TRUE(in[k].getLine(held[k]));
  for (int k = 0; k < kMany; ++k) EXPECT_EQ(held[k], "second " + std::to_string(k));
  {
    LineInput later;  // opened while all of them are open
    later.fromText("later\n");
    EXPECT_EQ(nextLine(later), "later");
  }
  LineInput last;  // after one went away
  last.fromText("last\n");
  EXPECT_EQ(nextLine(last), "last");
  // The views are compared again after one source was destroyed and another filled. They may still
  // be used because no further line has been asked of in[k].
  for (int k = 0; k < kMany; ++k) EXPECT_EQ(held[k], "second " + std::to_string(k));
}

TEST(LineInput, AFolderIsNoFileToRead) {
  LineInput in;
  EXPECT_FALSE(in.openFile("/tmp"));
  EXPECT_FALSE(in.isOpen());
  EXPECT_FALSE(in.openFile("/nonexistent/file.dat"));
}

TEST(FreeRead, SeparatorsAreBlanksTabsAndCommas) {
  LineInput in;
  // A run of separators counts as one, so ",," gives no empty value between 4 and 5.
  in.fromText("1\t2,3  ,4,,5 ,, 6\n");
  EXPECT_EQ(reals(in, 6), (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

TEST(FreeRead, ReadGoesOnOverLinesSkippingBlankOnes) {
  LineInput in;
  in.fromText("1\n\n   \n\t\n2 3 4\nnext\n");
  EXPECT_EQ(reals(in, 3), (std::vector<double>{1, 2, 3}));
  // The 4 left on the line where the read ended is discarded.
  EXPECT_EQ(nextLine(in), "next");
  // Skipped lines are counted as well: "1", three blank ones, "2 3 4" and "next" make 6.
  EXPECT_EQ(in.lineNo(), 6);
}

TEST(FreeRead, EachReadStartsOnANewLine) {
  LineInput in;
  in.fromText("5 6 7\n8\n");
  int a = 0, b = 0;
  // The temporary reader ends with its statement, so 6 and 7 are dropped and the next reader takes
  // 8 from the second line.
  EXPECT_EQ(FreeRead(in).integer(a), lp::kReadOk);
  EXPECT_EQ(FreeRead(in).integer(b), lp::kReadOk);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 8);
}

TEST(FreeRead, TokensAccepted) {
  struct Case {
    const char* tok;
    double v;
  } cases[] = {
      {"1.", 1.0},       {".5", 0.5},         {"-.5", -0.5},    {"+3", 3.0},
      {"1e5", 1e5},      {"1D2", 100.0},      {"2d-1", 0.2},    {"1.5E+2", 150.0},
      {"0.3", 0.3},      {"-0", -0.0},        {"1e-400", 0.0},  {"007", 7.0},
  };
  for (const Case& k : cases) {
    LineInput in;
    in.fromText(k.tok);
    double x = -99.0;
    EXPECT_EQ(FreeRead(in).real(x), lp::kReadOk) << k.tok;
    // For == the values -0.0 and 0.0 are equal, so the sign of zero is not checked. 1e-400 is too
    // small for a double and reads as 0 without an error.
    EXPECT_EQ(x, k.v) << k.tok;
  }
  struct ICase {
    const char* tok;
    int v;
  } icases[] = {{"-2147483648", -2147483647 - 1}, {"2147483647", 2147483647}, {"+12", 12}};
  for (const ICase& k : icases) {
    LineInput in;
    in.fromText(k.tok);
    int v = 0;
    EXPECT_EQ(FreeRead(in).integer(v), lp::kReadOk) << k.tok;
    EXPECT_EQ(v, k.v) << k.tok;
  }
}

// A bad token is a read error that consumes its line; the next read goes on
// with the following line.
TEST(FreeRead, BadTokensAreErrorsAndConsumeTheirLine) {
  const char* realBad[] = {"nan", "inf", "-inf", "1e999", "1/", "3*1.5", "abc", "1e", "--1",
                           ".", "e5", "1.2.3", "1e5.3", "0x10"};
  for (const char* tok : realBad) {
    LineInput in;
    // The 9 behind the bad token tells two behaviours apart: a reader resuming in the same line
    // would give 9, one that drops the line gives 42.
    in.fromText(std::string(tok) + " 9\n42\n");
    double x = -1.0;
    EXPECT_EQ(FreeRead(in).real(x), lp::kReadError) << tok;
    EXPECT_EQ(x, -1.0) << tok;
    EXPECT_EQ(FreeRead(in).real(x), lp::kReadOk) << tok;
    EXPECT_EQ(x, 42.0) << tok;
  }
  // An integer must take up the whole token: 1.5 and 1e2 fail instead of giving 1. The first two
  // lie one beyond the 32-bit range.
  const char* intBad[] = {"2147483648", "-2147483649", "99999999999999999999", "1.5", "1e2",
                          "+", "-", "1/", "7x"};
  for (const char* tok : intBad) {
    LineInput in;
    in.fromText(std::string(tok) + "\n42\n");
    int v = -1;
    EXPECT_EQ(FreeRead(in).integer(v), lp::kReadError) << tok;
    EXPECT_EQ(v, -1) << tok;
    EXPECT_EQ(nextLine(in), "42") << tok;
  }
}

TEST(FreeRead, AnErrorEndsTheWholeRead) {
  LineInput in;
  in.fromText("1 x 3\n4\n");
  FreeRead r(in);
  int v = 0;
  EXPECT_EQ(r.integer(v), lp::kReadOk);
  EXPECT_EQ(r.integer(v), lp::kReadError);
  // Asking again after the error neither tries the 3 nor moves on to the line with 4.
  EXPECT_EQ(r.integer(v), lp::kReadError);
  EXPECT_EQ(nextLine(in), "4");
}

TEST(FreeRead, EndOfInput) {
  for (const char* text : {"", "\n", "  \n\t\n"}) {
    LineInput in;
    in.fromText(text);
    double x = 0.0;
    EXPECT_EQ(FreeRead(in).real(x), lp::kReadEnd) << '"' << text << '"';
  }
  // The end in the middle of a read that needs more values.
  LineInput in;
  in.fromText("1 2\n\n");
  ReadStatus st = lp::kReadOk;
  // The two values before the end are kept, and the missing third reports kReadEnd rather than
  // kReadError.
  EXPECT_EQ(reals(in, 3, &st), (std::vector<double>{1, 2}));
  EXPECT_EQ(st, lp::kReadEnd);
}

TEST(FreeRead, CarriageReturnsAreDropped) {
  LineInput in;
  in.fromText("1.5\r\n2\r\n");
  double x = 0.0;
  int v = 0;
  EXPECT_EQ(FreeRead(in).real(x), lp::kReadOk);
  EXPECT_EQ(FreeRead(in).integer(v), lp::kReadOk);
  EXPECT_EQ(x, 1.5);
  EXPECT_EQ(v, 2);
}

}  // namespace
