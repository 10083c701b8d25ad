// Field widths and decimals of the printed tables, column labels, digit
// splitting and the block rule of wide tables.
#include "widths.h"

#include <climits>
#include <cmath>

#include "session.h"

namespace lp {

double REDOND(double x, int k) {
  double scale = std::pow(10.0, k);
  return std::round(x * scale) / scale;
}

int NDECIM(double f, int NDMAX) {
  double tol = 0.5 / std::pow(10.0, NDMAX);
  // From k = 309 on 10^k is infinite and REDOND no number: no k matches.
  const int last = NDMAX < 308 ? NDMAX : 308;
  for (int k = 0; k <= last; ++k)
    if (std::fabs(REDOND(f, k) - f) < tol) return k;
  return NDMAX < 0 ? 0 : NDMAX;
}

int ANCENT(double v) {
  if (v >= 0.0) {
    if (v <= 1.0 - kDelta) return 0;
    if (v < 10.0 - kDelta) return 1;
    return static_cast<int>(std::trunc(std::log10(v + kDelta))) + 1;
  }
  if (v >= kDelta - 1.0) return 1;
  if (v >= kDelta - 10.0) return 2;
  return static_cast<int>(std::trunc(std::log10(-v + kDelta))) + 2;
}

void ANCCOL(const Matrix& A, int i1, int i2, int j1, int j2, int NDMAX, int& NENT, int& NDEC) {
  NDEC = 0;
  double largest = -100000.0;
  double smallest = 100000.0;
  for (int i = i1; i <= i2; ++i) {
    for (int j = j1; j <= j2; ++j) {
      double x = A(i, j);
      if (x > largest) largest = x;
      if (x < smallest) smallest = x;
      double ax = std::fabs(x);
      int nd = NDECIM(ax - std::trunc(ax), NDMAX);
      if (nd > NDEC) NDEC = nd;
    }
  }
  int a = ANCENT(largest);
  int b = ANCENT(smallest);
  NENT = a > b ? a : b;
}

void ANCVAL(double x, int NDMAX, int& NENT, int& NDEC) {
  double ip = std::trunc(std::fabs(x));
  // The integer part as a 32-bit integer; beyond its range it stays at the
  // largest one (the value is then printed wider than its field).
  int p = ip >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(ip);
  if (x < 0.0) p = -p;
  NDEC = NDECIM(std::fabs(x) - ip, NDMAX);
  NENT = ANCINT(p);
}

int ANCINT(int k) {
  if (k >= 0) return NDIGIT(k);
  return NDIGIT(k == INT_MIN ? INT_MAX : -k) + 1;
}

int NDIGIT(int k) {
  if (k <= 9) return 1;
  return static_cast<int>(std::trunc(std::log10(k + kDelta))) + 1;
}

Label3 ETIQX(int j) {
  Label3 l{};
  if (j < 0) j = -j;
  if (j <= 9) {
    l.s[0] = 'X';
    l.s[1] = static_cast<char>('0' + j);
    l.s[2] = ' ';
  } else if (j <= 99) {
    l.s[0] = 'X';
    l.s[1] = static_cast<char>('0' + j / 10);
    l.s[2] = static_cast<char>('0' + j % 10);
  } else {
    l.s[0] = static_cast<char>('0' + (j / 100) % 10);
    l.s[1] = static_cast<char>('0' + (j / 10) % 10);
    l.s[2] = static_cast<char>('0' + j % 10);
  }
  l.s[3] = '\0';
  return l;
}

namespace {

// A negative argument of DIGIT2 or DIGIT3: the bell and the message on the
// screen; returns the number to split.
int negativeDigits(const char* text, int n) {
  scr().bell();
  scr().free().t(text).i(n);
  return n == INT_MIN ? INT_MAX : -n;
}

}  // namespace

void DIGIT2(int n, int& tens, int& units) {
  if (n < 0) n = negativeDigits(" número negativo en  DIGIT2 : ", n);
  tens = n / 10;
  units = n - 10 * tens;
}

void DIGIT3(int n, int& hundreds, int& tens, int& units) {
  if (n < 0) n = negativeDigits(" número negativo en  DIGIT3 : ", n);
  hundreds = n / 100;
  int rest = n - 100 * hundreds;
  tens = rest / 10;
  units = rest - 10 * tens;
}

int BLOQUE(const IVec& W, int jFirst, int jLast, int LINW, int& used) {
  used = 5;
  int j = jFirst;
  for (; j <= jLast && j - jFirst < kMaxBlockCols; ++j) {
    if (used + W(j) > LINW && j > jFirst) break;
    used += W(j);
  }
  return j - 1;
}

}  // namespace lp
