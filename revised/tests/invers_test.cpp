// INVERS: inverse of small matrices in the layout of the revised table
// (row dimension 21), the singular report and the pivot choice.
#include "revised/invers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "lpfront/session.h"

namespace lp {
namespace {

constexpr int kLda = 21;
constexpr const char* kSingular =
    "    \n SUBPR. INVERS  :  MATRIZ SINGULAR O CASI SINGULAR\n    \n";

// A column-major matrix with row dimension 21, guarded on every side by a
// value that INVERS must neither read into the result nor overwrite.
struct Fixture {
  static constexpr double kGuard = 12345.0;
  double a[kLda * 22];
  double work[kLda];
  int ipvt[20];
  int iok = -1;
  Fixture() {
    for (double& x : a) x = kGuard;
    for (double& x : work) x = kGuard;
    for (int& k : ipvt) k = -7;
  }
  double& operator()(int i, int j) { return a[(j - 1) * kLda + (i - 1)]; }
  void run(int n) { INVERS(a, kLda, n, iok, ipvt, work); }
  // Entries outside the n x n corner are still the guard value.
  bool guardsIntact(int n) const {
    for (int j = 1; j <= 22; ++j)
      for (int i = 1; i <= kLda; ++i)
        if ((i > n || j > n) && a[(j - 1) * kLda + (i - 1)] != kGuard) return false;
    return true;
  }
};

class InversTest : public ::testing::Test {
 protected:
  void SetUp() override { scr().toCapture(&screen); }
  void TearDown() override { scr().close(); }
  std::string screen;
};

TEST_F(InversTest, OneByOne) {
  Fixture f;
  f(1, 1) = 4.0;
  f.run(1);
  EXPECT_EQ(f.iok, 1);
  EXPECT_EQ(f(1, 1), 0.25);
  EXPECT_EQ(f.ipvt[0], 1);
  EXPECT_TRUE(f.guardsIntact(1));
  EXPECT_EQ(screen, "");
}

TEST_F(InversTest, OneByOneZeroIsSingular) {
  Fixture f;
  f(1, 1) = 0.0;
  f.run(1);
  EXPECT_EQ(f.iok, 0);
  EXPECT_EQ(screen, kSingular);
}

TEST_F(InversTest, EmptyMatrixSucceedsAndTouchesNothing) {
  Fixture f;
  f.run(0);
  EXPECT_EQ(f.iok, 1);
  EXPECT_TRUE(f.guardsIntact(0));
  for (int k : f.ipvt) EXPECT_EQ(k, -7);
  for (double x : f.work) EXPECT_EQ(x, Fixture::kGuard);
  EXPECT_EQ(screen, "");
}

TEST_F(InversTest, ZeroColumnBelowTheDiagonalIsSingular) {
  // Column 2 is zero at and below the diagonal after the first step: the
  // second pivot is exactly zero; the third row/column is regular.
  Fixture f;
  const double m[3][3] = {{1, 2, 0}, {2, 4, 0}, {0, 0, 5}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) f(i, j) = m[i - 1][j - 1];
  f.run(3);
  EXPECT_EQ(f.iok, 0);
  EXPECT_EQ(screen, kSingular);
  EXPECT_TRUE(f.guardsIntact(3));
  // The partial factors stay: the first step pivoted on row 2 (|2| > |1|).
  EXPECT_EQ(f.ipvt[0], 2);
  EXPECT_EQ(f(1, 1), 2.0);
}

TEST_F(InversTest, ZeroLastPivotIsSingular) {
  Fixture f;
  f(1, 1) = 1; f(1, 2) = 1;
  f(2, 1) = 1; f(2, 2) = 1;
  f.run(2);
  EXPECT_EQ(f.iok, 0);
  EXPECT_EQ(screen, kSingular);
}

TEST_F(InversTest, TinyPivotIsAccepted) {
  Fixture f;
  f(1, 1) = 1e-300;
  f(2, 2) = 1.0;
  f(1, 2) = 0.0;
  f(2, 1) = 0.0;
  f.run(2);
  EXPECT_EQ(f.iok, 1);
  EXPECT_EQ(f(1, 1), 1.0 / 1e-300);
  EXPECT_EQ(screen, "");
}

TEST_F(InversTest, PermutationMatrixGivesItsTransposeExactly) {
  // Row i has its 1 in column p[i].
  const int p[6] = {4, 1, 6, 2, 5, 3};
  Fixture f;
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) f(i, j) = (p[i - 1] == j) ? 1.0 : 0.0;
  f.run(6);
  ASSERT_EQ(f.iok, 1);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j)
      EXPECT_EQ(f(i, j), (p[j - 1] == i) ? 1.0 : 0.0) << i << "," << j;
  EXPECT_TRUE(f.guardsIntact(6));
}

TEST_F(InversTest, EqualMagnitudeCandidatesTakeTheUpperRow) {
  // Column 1 holds -2 (row 2) and 2 (row 3): the first row of largest
  // magnitude, row 2, is the pivot.
  Fixture f;
  const double m[3][3] = {{1, 1, 0}, {-2, 0, 1}, {2, 1, 1}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) f(i, j) = m[i - 1][j - 1];
  f.run(3);
  ASSERT_EQ(f.iok, 1);
  EXPECT_EQ(f.ipvt[0], 2);
  // The product with the original is the identity.
  double inv[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) inv[i][j] = f(i + 1, j + 1);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0;
      for (int k = 0; k < 3; ++k) s += m[i][k] * inv[k][j];
      EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-15);
    }
}

TEST_F(InversTest, RandomWellConditionedMatricesTimesInverseIsIdentity) {
  std::mt19937 gen(20240517u);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  constexpr int n = 20;
  for (int trial = 0; trial < 25; ++trial) {
    // Diagonally dominant: well conditioned.  The rows are shuffled so that
    // partial pivoting has to exchange rows.
    double m[n][n];
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) m[i][j] = u(gen);
      m[i][i] += (u(gen) < 0 ? -1.0 : 1.0) * (n + 1.0);
    }
    std::shuffle(std::begin(m), std::end(m), gen);
    Fixture f;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) f(i, j) = m[i - 1][j - 1];
    f.run(n);
    ASSERT_EQ(f.iok, 1);
    ASSERT_TRUE(f.guardsIntact(n));
    double worst = 0.0;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        double s = 0;
        for (int k = 0; k < n; ++k) s += m[i][k] * f(k + 1, j + 1);
        worst = std::max(worst, std::fabs(s - (i == j ? 1.0 : 0.0)));
      }
    EXPECT_LT(worst, 1e-12) << "trial " << trial;
  }
  EXPECT_EQ(screen, "");
}

}  // namespace
}  // namespace lp
