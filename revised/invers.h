// INVERS: replaces a square matrix by its inverse, in place, by Gaussian
// elimination with partial pivoting (LU factors, as LINPACK's DGEFA) and then
// the inverse from the factors (as DGEDI), or reports that it is singular.
#pragma once

namespace lp {

// INVERS (inversa): a holds n x n reals column by column with row dimension
// lda.  On return iok = 1 and a holds the inverse, or iok = 0 (an exactly
// zero pivot; the screen shows " SUBPR. INVERS  :  MATRIZ SINGULAR O CASI
// SINGULAR") and a holds the partial factors.  ipvt receives the n row
// exchanges (ipvt[k-1] for step k); work is scratch of n reals that must not
// overlap a.  n = 0 succeeds and touches nothing.
void INVERS(double* a, int lda, int n, int& iok, int* ipvt, double* work);

// DGEFA: the LU factorisation alone; returns info (0, or the last step k
// whose pivot was exactly zero).
int DGEFA(double* a, int lda, int n, int* ipvt);

}  // namespace lp
