// The four level-1 BLAS kernels of the basis inversion, called through the
// Fortran interface of the system's BLAS library (arguments by address,
// 1-based result of IDAMAX).
#pragma once

extern "C" {
// IDAMAX: index of the first element of largest absolute value (0 when n < 1).
int idamax_(const int* n, const double* x, const int* incx);
// DSCAL: x = alpha x.
void dscal_(const int* n, const double* alpha, double* x, const int* incx);
// DAXPY: y = y + alpha x.
void daxpy_(const int* n, const double* alpha, const double* x, const int* incx, double* y,
            const int* incy);
// DSWAP: exchanges x and y.
void dswap_(const int* n, double* x, const int* incx, double* y, const int* incy);
}
