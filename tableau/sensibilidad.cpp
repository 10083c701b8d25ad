// Sensitivity analysis of an optimal basis: dual values, reduced costs, cost
// ranges and right-hand-side ranges, recomputed from the problem as entered,
// and the report section that shows them.
#include "tableau/sensibilidad.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace lp {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kLeastTolerance = 1e-12;  // the zero tolerance is never below this
constexpr double kSingular = 1e-13;        // pivot of B, relative to its largest entry

// Column ids of the problem as entered: x_j is j, the slack or surplus of
// row i is n + i.
constexpr int kIds = kMaxVars + kMaxRows;

// The square basis matrix of the kept rows and its inverse, column-major,
// 1-based like the rest of the tree.
class Square {
 public:
  double& operator()(int i, int j) { return a_[(j - 1) * kMaxRows + (i - 1)]; }
  double operator()(int i, int j) const { return a_[(j - 1) * kMaxRows + (i - 1)]; }

 private:
  double a_[kMaxRows * kMaxRows] = {};
};

// Inverts the k x k matrix B into Binv by Gauss-Jordan elimination with
// partial pivoting (B is destroyed).  False when a pivot is below kSingular
// times the largest |entry| of B.
bool invert(Square& B, int k, Square& Binv) {
  double big = 0.0;
  for (int j = 1; j <= k; ++j)
    for (int i = 1; i <= k; ++i) {
      big = std::fmax(big, std::fabs(B(i, j)));
      Binv(i, j) = i == j ? 1.0 : 0.0;
    }
  if (big == 0.0) return k == 0;
  for (int c = 1; c <= k; ++c) {
    int r = c;
    for (int i = c + 1; i <= k; ++i)
      if (std::fabs(B(i, c)) > std::fabs(B(r, c))) r = i;
    if (std::fabs(B(r, c)) <= kSingular * big) return false;
    if (r != c) {
      for (int j = 1; j <= k; ++j) {
        double t = B(r, j);
        B(r, j) = B(c, j);
        B(c, j) = t;
        t = Binv(r, j);
        Binv(r, j) = Binv(c, j);
        Binv(c, j) = t;
      }
    }
    const double piv = B(c, c);
    for (int j = 1; j <= k; ++j) {
      B(c, j) /= piv;
      Binv(c, j) /= piv;
    }
    for (int i = 1; i <= k; ++i) {
      if (i == c) continue;
      const double f = B(i, c);
      if (f == 0.0) continue;
      for (int j = 1; j <= k; ++j) {
        B(i, j) -= f * B(c, j);
        Binv(i, j) -= f * Binv(c, j);
      }
    }
  }
  return true;
}

// The column of the problem as entered named by id, in row i: A(i, j) for
// x_j, +1 (slack of a "<=" row) or -1 (surplus of a ">=" row) for s_i in
// its own row, 0 elsewhere.
double entry(const LpProblem& p, int id, int i) {
  if (id <= p.n) return p.A(i, id);
  const int row = id - p.n;
  if (row != i) return 0.0;
  return p.TIPO(row) == kLess ? 1.0 : -1.0;
}

double cost(const LpProblem& p, int id) { return id <= p.n ? p.c(id) : 0.0; }

// Ends the computation with a code.
int fail(Sensitivity& s, int code) {
  s.code = code;
  return code;
}

}  // namespace

BasisColumn enteredColumn(int j, int n, int m, const RowIVec& ISLK) {
  BasisColumn c;
  if (j >= 1 && j <= n) {
    c.kind = ColumnKind::Original;
    c.index = j;
    return c;
  }
  for (int i = 1; i <= m; ++i) {
    if (ISLK(i) == j && j > n) {
      c.kind = ColumnKind::Slack;
      c.index = i;
      return c;
    }
  }
  return c;
}

bool basisFromTable(int n, int m, int mFinal, const RowIVec& IB, const RowIVec& ISLK,
                    const RowIVec& deleted, FinalBasis& fb) {
  bool ok = true;
  fb.deleted.fill(0);
  for (int i = 1; i <= m; ++i) fb.deleted(i) = deleted(i) == 1 ? 1 : 0;
  fb.size = mFinal;
  for (int r = 1; r <= mFinal; ++r) {
    fb.col(r) = enteredColumn(IB(r), n, m, ISLK);
    if (fb.col(r).kind == ColumnKind::None) ok = false;
  }
  return ok;
}

int computeSensitivity(const LpProblem& p, const FinalBasis& fb, double EPS0, Sensitivity& s) {
  s.code = kSensOk;
  s.n = p.n;
  s.m = p.m;
  s.IMIN = p.IMIN;
  s.degenerate = false;
  s.z = 0.0;
  const int n = p.n;
  const int m = p.m;
  if (n < 1 || n > kMaxVars || m < 1 || m > kMaxRows) return fail(s, kSensBadBasis);
  const double eps = std::fmax(EPS0, kLeastTolerance);
  const double sgn = p.IMIN == 1 ? 1.0 : -1.0;  // optimal when sgn * d_j >= 0

  // The kept rows K(1..k), in entered order.
  Vec1<int, kMaxRows> K;
  int k = 0;
  for (int i = 1; i <= m; ++i) {
    s.TIPO(i) = p.TIPO(i);
    s.redundant(i) = fb.deleted(i) == 1 ? 1 : 0;
    if (s.redundant(i) == 0) {
      K(++k) = i;
    } else if (p.TIPO(i) != kEqual) {
      return fail(s, kSensBadBasis);
    }
  }
  if (fb.size != k) return fail(s, kSensBadBasis);

  // The basic columns: their ids and the position of each id in B.
  Vec1<int, kMaxRows> id;
  Vec1<int, kIds> posOf;
  for (int r = 1; r <= k; ++r) {
    const BasisColumn& bc = fb.col(r);
    int j = 0;
    if (bc.kind == ColumnKind::Original && bc.index >= 1 && bc.index <= n) {
      j = bc.index;
    } else if (bc.kind == ColumnKind::Slack && bc.index >= 1 && bc.index <= m &&
               p.TIPO(bc.index) != kEqual && s.redundant(bc.index) == 0) {
      j = n + bc.index;
    }
    if (j == 0 || posOf(j) != 0) return fail(s, kSensBadBasis);
    id(r) = j;
    posOf(j) = r;
  }
  auto isColumn = [&](int j) { return j <= n || p.TIPO(j - n) != kEqual; };

  // B (kept rows x basic columns) and its inverse.
  Square B, Binv;
  for (int r = 1; r <= k; ++r)
    for (int q = 1; q <= k; ++q) B(q, r) = entry(p, id(r), K(q));
  if (!invert(B, k, Binv)) return fail(s, kSensSingular);

  // Tolerances of the sign tests: EPS0 times the size of the data.
  double bigB = 0.0, bigC = 0.0;
  for (int i = 1; i <= m; ++i) bigB = std::fmax(bigB, std::fabs(p.b(i)));
  for (int j = 1; j <= n; ++j) bigC = std::fmax(bigC, std::fabs(p.c(j)));
  const double tolB = eps * (1.0 + bigB);
  const double tolC = eps * (1.0 + bigC);

  // x_B = B^-1 b_K; a value within the tolerance of zero is zero.
  Vec1<double, kMaxRows> xB;
  for (int r = 1; r <= k; ++r) {
    double v = 0.0;
    for (int q = 1; q <= k; ++q) v += Binv(r, q) * p.b(K(q));
    if (v < -tolB) return fail(s, kSensInfeasible);
    if (v <= eps) {
      v = 0.0;
      s.degenerate = true;
    }
    xB(r) = v;
  }

  // Dual values y_K = c_B B^-1; a deleted row has none.
  for (int i = 1; i <= m; ++i) s.y(i) = 0.0;
  for (int q = 1; q <= k; ++q) {
    double v = 0.0;
    for (int r = 1; r <= k; ++r) v += cost(p, id(r)) * Binv(r, q);
    s.y(K(q)) = std::fabs(v) <= eps ? 0.0 : v;
  }

  // Reduced costs of every column: d_j = c_j - y a_j, 0 for the basic ones.
  Vec1<double, kIds> d;
  for (int j = 1; j <= n + m; ++j) {
    if (!isColumn(j) || posOf(j) != 0) continue;
    double v = cost(p, j);
    for (int q = 1; q <= k; ++q) v -= s.y(K(q)) * entry(p, j, K(q));
    if (sgn * v < -tolC) return fail(s, kSensNotOptimal);
    if (sgn * v <= eps) v = 0.0;
    d(j) = v;
  }

  // Values, reduced costs and cost ranges of the variables.
  for (int j = 1; j <= n; ++j) {
    const int r = posOf(j);
    s.basic(j) = r != 0 ? 1 : 0;
    s.x(j) = r != 0 ? xB(r) : 0.0;
    s.d(j) = d(j);
    if (r == 0) {
      // c_j may move while sgn * (d_j + delta) >= 0.
      s.cLow(j) = p.IMIN == 1 ? p.c(j) - d(j) : -kInf;
      s.cHigh(j) = p.IMIN == 1 ? kInf : p.c(j) - d(j);
      continue;
    }
    // c_j + delta changes d_l into d_l - delta alpha_rl for every nonbasic
    // column l, alpha_rl = (B^-1 a_l)_r; each must keep sgn * d_l >= 0.
    double lo = -kInf, hi = kInf;
    for (int l = 1; l <= n + m; ++l) {
      if (!isColumn(l) || posOf(l) != 0) continue;
      double alpha = 0.0;
      for (int q = 1; q <= k; ++q) alpha += Binv(r, q) * entry(p, l, K(q));
      if (std::fabs(alpha) <= eps) continue;
      const double ratio = d(l) / alpha;
      if (sgn * alpha > 0.0)
        hi = std::fmin(hi, ratio);
      else
        lo = std::fmax(lo, ratio);
    }
    s.cLow(j) = p.c(j) + lo;
    s.cHigh(j) = p.c(j) + hi;
  }

  // A deleted row is a combination of kept rows, lambda' = a' B^-1 with a
  // its entries in the basic columns (only "=" rows take part: a slack
  // appears in its own row alone).  Such a kept row cannot move alone
  // either: the deleted row would no longer hold.
  Vec1<int, kMaxRows> tied;  // tied(q) = 1: the kept row at position q
  for (int i = 1; i <= m; ++i) {
    if (s.redundant(i) == 0) continue;
    for (int q = 1; q <= k; ++q) {
      double lambda = 0.0;
      for (int r = 1; r <= k; ++r) lambda += entry(p, id(r), i) * Binv(r, q);
      if (std::fabs(lambda) > eps) tied(q) = 1;
    }
  }

  // Right-hand-side ranges: b_i + delta moves x_B by delta times column q
  // of B^-1 (q the position of row i among the kept rows); x_B stays >= 0.
  for (int q = 1; q <= k; ++q) {
    if (tied(q) == 1) {
      s.bLow(K(q)) = p.b(K(q));
      s.bHigh(K(q)) = p.b(K(q));
      continue;
    }
    double lo = -kInf, hi = kInf;
    for (int r = 1; r <= k; ++r) {
      const double beta = Binv(r, q);
      if (std::fabs(beta) <= eps) continue;
      const double ratio = -xB(r) / beta;
      if (beta > 0.0)
        lo = std::fmax(lo, ratio);
      else
        hi = std::fmin(hi, ratio);
    }
    s.bLow(K(q)) = p.b(K(q)) + lo;
    s.bHigh(K(q)) = p.b(K(q)) + hi;
  }
  for (int i = 1; i <= m; ++i) {
    if (s.redundant(i) == 1) {
      s.bLow(i) = p.b(i);
      s.bHigh(i) = p.b(i);
    }
    double v = 0.0;
    for (int j = 1; j <= n; ++j) v += p.A(i, j) * s.x(j);
    s.ax(i) = v;
  }
  for (int j = 1; j <= n; ++j) s.z += p.c(j) * s.x(j);
  return kSensOk;
}

// ------------------------------------------------------------ the section

namespace {

constexpr int kNameW = 6;  // "X12", "R3", "var.", "restr."
constexpr int kStateW = 9; // "basica", "no_basica"
constexpr int kTypeW = 4;  // "<=", "=", ">=", "tipo"
constexpr int kNumW = 13;  // each number after one blank: 6 decimals

void left(Channel& IU, std::string_view text, int w) {
  IU.put(text);
  if (static_cast<int>(text.size()) < w) IU.blanks(w - static_cast<int>(text.size()));
}

void right(Channel& IU, std::string_view text, int w) {
  IU.put(" ");
  if (static_cast<int>(text.size()) < w) IU.blanks(w - static_cast<int>(text.size()));
  IU.put(text);
}

void number(Channel& IU, double v) {
  if (std::isinf(v))
    right(IU, v > 0 ? "+infinito" : "-infinito", kNumW);
  else
    right(IU, fmtFixed(v, kNumW, 6).view(), kNumW);
}

// " X12   " or " R3    ": the letter and the number, left in kNameW.
void name(Channel& IU, char letter, int k) {
  const Field f = fmtInt(k, 1);
  const char l[1] = {letter};
  IU.put(" ").put(std::string_view(l, 1)).put(f);
  if (1 + f.len < kNameW) IU.blanks(kNameW - 1 - f.len);
}

std::string_view typeText(int t) { return t == kLess ? "<=" : t == kGreater ? ">=" : "="; }

std::string_view failText(int code) {
  switch (code) {
    case kSensSingular: return " la base final es singular: no hay análisis de sensibilidad";
    case kSensInfeasible: return " la base final no es factible: no hay análisis de sensibilidad";
    case kSensNotOptimal: return " la base final no es óptima: no hay análisis de sensibilidad";
    default: return " la base final no corresponde al problema: no hay análisis de sensibilidad";
  }
}

}  // namespace

void writeSensitivity(Channel& IU, const Sensitivity& s) {
  IU.blank();
  IU.plain(" ANALISIS DE SENSIBILIDAD");
  if (s.code != kSensOk) {
    IU.plain(failText(s.code));
    return;
  }
  const std::string_view zs = s.IMIN == 1 ? "z min" : "z max";
  IU.blank();
  IU.put(" costo_red.: cambio de ").put(zs).put(" por unidad de la variable").end();
  IU.put(" valor_dual: cambio de ").put(zs).put(" por unidad de aumento de bi").end();
  IU.blank();

  IU.put(" ");
  left(IU, "var.", kNameW);
  IU.put(" ");
  left(IU, "estado", kStateW);
  for (std::string_view h : {"valor", "costo_red.", "c_min", "c_max"}) right(IU, h, kNumW);
  IU.end();
  for (int j = 1; j <= s.n; ++j) {
    name(IU, 'X', j);
    IU.put(" ");
    left(IU, s.basic(j) == 1 ? "basica" : "no_basica", kStateW);
    number(IU, s.x(j));
    number(IU, s.d(j));
    number(IU, s.cLow(j));
    number(IU, s.cHigh(j));
    IU.end();
  }
  IU.blank();

  IU.put(" ");
  left(IU, "restr.", kNameW);
  IU.put(" ");
  left(IU, "tipo", kTypeW);
  for (std::string_view h : {"Ai_x", "valor_dual", "b_min", "b_max"}) right(IU, h, kNumW);
  IU.end();
  for (int i = 1; i <= s.m; ++i) {
    name(IU, 'R', i);
    IU.put(" ");
    left(IU, typeText(s.TIPO(i)), kTypeW);
    number(IU, s.ax(i));
    number(IU, s.y(i));
    number(IU, s.bLow(i));
    number(IU, s.bHigh(i));
    if (s.redundant(i) == 1) IU.put(" redundante");
    IU.end();
  }
  if (s.degenerate) {
    IU.blank();
    IU.plain(" solución degenerada: los intervalos valen para la base mostrada");
  }
}

void sensitivitySection(Channel& IU, const LpProblem& entered, const RunState& rs, int mFinal,
                        double EPS0) {
  static RowIVec deleted;
  static FinalBasis fb;
  static Sensitivity s;
  for (int i = 1; i <= entered.m; ++i) deleted(i) = 1;
  for (int i = 1; i <= mFinal; ++i) deleted(rs.ROW(i)) = 0;
  basisFromTable(entered.n, entered.m, mFinal, rs.IB, rs.ISLK, deleted, fb);
  computeSensitivity(entered, fb, EPS0, s);
  writeSensitivity(IU, s);
}

}  // namespace lp
