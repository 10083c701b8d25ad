#include "revised/invers.h"

#include "lpfront/session.h"
#include "revised/blas.h"

namespace lp {
namespace {

constexpr int kOne = 1;  // increment of every BLAS call

// Element (i, j) of a, 1-based, column by column.
inline double& at(double* a, int lda, int i, int j) { return a[(j - 1) * lda + (i - 1)]; }

inline int IDAMAX(int n, const double* x) { return idamax_(&n, x, &kOne); }
inline void DSCAL(int n, double alpha, double* x) {
  if (n > 0) dscal_(&n, &alpha, x, &kOne);
}
inline void DAXPY(int n, double alpha, const double* x, double* y) {
  if (n > 0 && alpha != 0.0) daxpy_(&n, &alpha, x, &kOne, y, &kOne);
}
inline void DSWAP(int n, double* x, double* y) {
  if (n > 0) dswap_(&n, x, &kOne, y, &kOne);
}

}  // namespace

int DGEFA(double* a, int lda, int n, int* ipvt) {
  auto A = [&](int i, int j) -> double& { return at(a, lda, i, j); };
  int info = 0;
  for (int k = 1; k <= n - 1; ++k) {
    // Row of the largest |a(i, k)|, i >= k; the first one on ties.
    int l = IDAMAX(n - k + 1, &A(k, k)) + k - 1;
    ipvt[k - 1] = l;
    if (A(l, k) == 0.0) {
      info = k;  // the column is already triangular
      continue;
    }
    if (l != k) {
      double t = A(l, k);
      A(l, k) = A(k, k);
      A(k, k) = t;
    }
    // The multipliers.
    DSCAL(n - k, -1.0 / A(k, k), &A(k + 1, k));
    // Row elimination, column by column.
    for (int j = k + 1; j <= n; ++j) {
      double t = A(l, j);
      if (l != k) {
        A(l, j) = A(k, j);
        A(k, j) = t;
      }
      DAXPY(n - k, t, &A(k + 1, k), &A(k + 1, j));
    }
  }
  if (n >= 1) {
    ipvt[n - 1] = n;
    if (A(n, n) == 0.0) info = n;
  }
  return info;
}

void INVERS(double* a, int lda, int n, int& iok, int* ipvt, double* work) {
  auto A = [&](int i, int j) -> double& { return at(a, lda, i, j); };
  int info = DGEFA(a, lda, n, ipvt);
  iok = 0;
  if (info != 0) {
    Channel& s = scr();
    s.blank();
    s.plain(" SUBPR. INVERS  :  MATRIZ SINGULAR O CASI SINGULAR");
    s.blank();
    return;
  }
  iok = 1;
  // inverse(U), in place.
  for (int k = 1; k <= n; ++k) {
    A(k, k) = 1.0 / A(k, k);
    DSCAL(k - 1, -A(k, k), &A(1, k));
    for (int j = k + 1; j <= n; ++j) {
      double t = A(k, j);
      A(k, j) = 0.0;
      DAXPY(k, t, &A(1, k), &A(1, j));
    }
  }
  // inverse(U) times inverse(L), undoing the row exchanges as column swaps.
  for (int k = n - 1; k >= 1; --k) {
    for (int i = k + 1; i <= n; ++i) {
      work[i - 1] = A(i, k);
      A(i, k) = 0.0;
    }
    for (int j = k + 1; j <= n; ++j) DAXPY(n, work[j - 1], &A(1, j), &A(1, k));
    int l = ipvt[k - 1];
    if (l != k) DSWAP(n, &A(1, k), &A(1, l));
  }
}

}  // namespace lp
