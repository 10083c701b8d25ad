// The geometry of the picture: the feasible region cut from a box, its
// vertices, the view, the lines inside the view and the ticks.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "tableau/grafico.h"

namespace lp {
namespace {

// The half-plane a1 x1 + a2 x2 <= b, scaled so that max(|a1|, |a2|) = 1.
struct HalfPlane {
  double a1 = 0.0, a2 = 0.0, b = 0.0;
};

// A corner of an outline; `out` is the half-plane on whose line the edge to
// the next corner lies.
struct Corner {
  double x1 = 0.0, x2 = 0.0;
  int out = 0;
};

// The largest coordinate the box may have (B stays finite).
constexpr double kFarthest = 1e300;

// The half-plane s (a1 x1 + a2 x2) <= s b, s = +1 or -1, scaled; false when
// it has no line (a1 = a2 = 0).
bool scaledHalfPlane(double a1, double a2, double b, double s, HalfPlane& h) {
  const double scale = std::max(std::fabs(a1), std::fabs(a2));
  if (scale == 0.0) return false;
  h.a1 = s * (a1 / scale);
  h.a2 = s * (a2 / scale);
  h.b = s * (b / scale);
  return true;
}

// The side of h the point is on: -1 inside, 0 on its line, +1 outside.
int side(const HalfPlane& h, double x1, double x2) {
  const double s = h.a1 * x1 + h.a2 * x2 - h.b;
  const double tol = kPlotTol * (std::fabs(h.a1 * x1) + std::fabs(h.a2 * x2) + std::fabs(h.b));
  if (s > tol) return 1;
  if (s < -tol) return -1;
  return 0;
}

// The meeting point of the lines of g and h; false when they are parallel
// or meet beyond the numbers.
bool meet(const HalfPlane& g, const HalfPlane& h, double& x1, double& x2) {
  const double det = g.a1 * h.a2 - g.a2 * h.a1;
  if (det == 0.0) return false;
  x1 = (g.b * h.a2 - g.a2 * h.b) / det;
  x2 = (g.a1 * h.b - g.b * h.a1) / det;
  return std::isfinite(x1) && std::isfinite(x2);
}

// Two points that the picture takes as one.
bool samePoint(double u1, double u2, double v1, double v2) {
  const double size = std::max({std::fabs(u1), std::fabs(u2), std::fabs(v1), std::fabs(v2)});
  return std::fabs(u1 - v1) <= kPlotTol * size && std::fabs(u2 - v2) <= kPlotTol * size;
}

// Merges neighbouring corners that are one point (a line through a corner,
// or several lines through one point, cut within the tolerance).  A cut
// never makes three corners in a row on one line: each new corner lies on
// two lines that cross.
void mergeDuplicates(std::vector<Corner>& P) {
  bool changed = true;
  while (changed && P.size() > 1) {
    changed = false;
    for (size_t k = 0; k < P.size() && P.size() > 1; ++k) {
      const size_t next = (k + 1) % P.size();
      if (samePoint(P[k].x1, P[k].x2, P[next].x1, P[next].x2)) {
        P[k].out = P[next].out;
        P.erase(P.begin() + static_cast<long>(next));
        changed = true;
        break;
      }
    }
  }
}

// Cuts the outline P by half-plane `id` of H: keeps the inner side and the line.
void cut(std::vector<Corner>& P, const std::vector<HalfPlane>& H, int id) {
  const size_t n = P.size();
  if (n == 0) return;
  const HalfPlane& h = H[static_cast<size_t>(id)];
  std::vector<int> s(n);
  bool anyOut = false;
  for (size_t k = 0; k < n; ++k) {
    s[k] = side(h, P[k].x1, P[k].x2);
    anyOut = anyOut || s[k] > 0;
  }
  if (!anyOut) return;
  std::vector<Corner> Q;
  for (size_t k = 0; k < n; ++k) {
    const Corner& u = P[k];
    const Corner& v = P[(k + 1) % n];
    const int su = s[k];
    const int sv = s[(k + 1) % n];
    if (su <= 0) Q.push_back({u.x1, u.x2, (su == 0 && sv > 0) ? id : u.out});
    if ((su < 0 && sv > 0) || (su > 0 && sv < 0)) {
      // The edge u-v crosses the line of h: their meeting point.
      double x1 = 0.0, x2 = 0.0;
      if (!meet(H[static_cast<size_t>(u.out)], h, x1, x2)) {
        const double fu = h.a1 * u.x1 + h.a2 * u.x2 - h.b;
        const double fv = h.a1 * v.x1 + h.a2 * v.x2 - h.b;
        const double t = fu / (fu - fv);
        x1 = u.x1 + t * (v.x1 - u.x1);
        x2 = u.x2 + t * (v.x2 - u.x2);
      }
      Q.push_back({x1, x2, su < 0 ? id : u.out});
    }
  }
  P = std::move(Q);
  mergeDuplicates(P);
}

// The region cut in the box's own plane: x1 = B1 u1, x2 = B2 u2, the box
// being 0 <= u1, u2 <= 1.  B1 and B2 are powers of two, so the change of
// plane is exact, and the tolerances work on each axis at its own scale,
// as the picture shows it.
struct Cutting {
  std::vector<HalfPlane> H;  // in u: 0: u2 >= 0, 1: u1 <= 1, 2: u2 <= 1, 3: u1 >= 0, then the rows
  std::vector<Corner> P;     // in u
  double B1 = 1.0, B2 = 1.0;
  double M1 = 0.0, M2 = 0.0;  // the largest |x1|, |x2| of a meeting point of two lines
  bool empty = false;
};

// Appends the half-planes of row i of p to H; false when the row alone
// leaves nothing feasible.
bool rowHalfPlanes(const LpProblem& p, int i, std::vector<HalfPlane>& H) {
  const double a1 = p.A(i, 1), a2 = p.A(i, 2), b = p.b(i);
  const int t = p.TIPO(i);
  HalfPlane h;
  if (!scaledHalfPlane(a1, a2, b, 1.0, h)) {
    // 0 x1 + 0 x2 (<=, =, >=) b: true or false everywhere.
    if (t == kLess) return 0.0 <= b;
    if (t == kGreater) return 0.0 >= b;
    return b == 0.0;
  }
  for (const double s : {1.0, -1.0}) {
    if ((s > 0.0 && t == kGreater) || (s < 0.0 && t == kLess)) continue;
    scaledHalfPlane(a1, a2, b, s, h);
    if (!std::isfinite(h.b)) {
      // A line beyond the numbers: the half-plane is all or nothing.
      if (h.b < 0.0) return false;
      continue;
    }
    H.push_back(h);
  }
  return true;
}

// The smallest power of two >= 4 x (x > 0), at most kFarthest.
double boxSide(double x) {
  if (!(x < kFarthest / 4.0)) return std::ldexp(1.0, 996);
  int e = 0;
  std::frexp(4.0 * x, &e);
  return std::ldexp(1.0, e);
}

Cutting cutRegion(const LpProblem& p, PlotPoint reach) {
  Cutting c;
  std::vector<HalfPlane> rows;
  for (int i = 1; i <= p.m; ++i)
    if (!rowHalfPlanes(p, i, rows)) c.empty = true;
  // The box holds every meeting point of two lines (rows and axes).
  std::vector<HalfPlane> lines = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}};
  lines.insert(lines.end(), rows.begin(), rows.end());
  for (size_t g = 0; g < lines.size(); ++g)
    for (size_t h = g + 1; h < lines.size(); ++h) {
      double x1 = 0.0, x2 = 0.0;
      if (meet(lines[g], lines[h], x1, x2)) {
        c.M1 = std::max(c.M1, std::fabs(x1));
        c.M2 = std::max(c.M2, std::fabs(x2));
      }
    }
  c.M1 = std::min(c.M1, kFarthest);
  c.M2 = std::min(c.M2, kFarthest);
  double far1 = std::max(c.M1, std::fabs(reach.x1));
  double far2 = std::max(c.M2, std::fabs(reach.x2));
  if (far1 == 0.0 && far2 == 0.0) far1 = far2 = 0.25;
  if (far1 == 0.0) far1 = far2;
  if (far2 == 0.0) far2 = far1;
  c.B1 = boxSide(far1);
  c.B2 = boxSide(far2);
  c.H = {{0.0, -1.0, 0.0}, {1.0, 0.0, 1.0}, {0.0, 1.0, 1.0}, {-1.0, 0.0, 0.0}};
  if (c.empty) return c;
  for (const HalfPlane& h : rows) {
    HalfPlane u;
    scaledHalfPlane(h.a1 * c.B1, h.a2 * c.B2, h.b, 1.0, u);
    c.H.push_back(u);
  }
  c.P = {{0.0, 0.0, 0}, {1.0, 0.0, 1}, {1.0, 1.0, 2}, {0.0, 1.0, 3}};
  for (size_t k = 4; k < c.H.size() && !c.P.empty(); ++k) cut(c.P, c.H, static_cast<int>(k));
  c.empty = c.P.empty();
  return c;
}

std::vector<PlotPoint> points(const Cutting& c) {
  std::vector<PlotPoint> out;
  for (const Corner& q : c.P) out.push_back({q.x1 * c.B1, q.x2 * c.B2});
  return out;
}

}  // namespace

void startPlot(PlotRecord& rec, const LpProblem& p) {
  rec.problem = p;
  rec.path.clear();
  rec.outcome = PlotOutcome::Infeasible;
  rec.x1 = rec.x2 = rec.d1 = rec.d2 = 0.0;
}

PlotRegion feasibleRegion(const LpProblem& p, PlotPoint reach) {
  const Cutting c = cutRegion(p, reach);
  PlotRegion r;
  r.box1 = c.B1;
  r.box2 = c.B2;
  r.outline = points(c);
  // Corners on the box's far sides lie beyond every meeting point of two lines.
  const double far1 = 0.5 * (c.M1 / c.B1 + 1.0), far2 = 0.5 * (c.M2 / c.B2 + 1.0);
  for (const Corner& q : c.P) {
    if (q.x1 > far1 || q.x2 > far2)
      r.unbounded = true;
    else
      r.vertices.push_back({q.x1 * c.B1, q.x2 * c.B2});
  }
  return r;
}

std::vector<PlotPoint> regionInBox(const LpProblem& p, PlotPoint reach, const PlotBox& box) {
  Cutting c = cutRegion(p, reach);
  const HalfPlane sides[4] = {{1.0, 0.0, box.x1max / c.B1},
                              {0.0, 1.0, box.x2max / c.B2},
                              {-1.0, 0.0, -box.x1min / c.B1},
                              {0.0, -1.0, -box.x2min / c.B2}};
  for (const HalfPlane& h : sides) {
    c.H.push_back(h);
    cut(c.P, c.H, static_cast<int>(c.H.size() - 1));
  }
  return points(c);
}

bool lineInBox(double a1, double a2, double b, const PlotBox& box, PlotPoint& from,
               PlotPoint& to) {
  HalfPlane h;
  if (!scaledHalfPlane(a1, a2, b, 1.0, h) || !std::isfinite(h.b)) return false;
  // The line as x = x0 + t d: x0 its point nearest the origin, d along it.
  const double nn = h.a1 * h.a1 + h.a2 * h.a2;
  const double x01 = h.b * h.a1 / nn, x02 = h.b * h.a2 / nn;
  const double d1 = -h.a2, d2 = h.a1;
  double lo = -std::numeric_limits<double>::infinity();
  double hi = std::numeric_limits<double>::infinity();
  // Keeps the t with lower <= x0 + t d <= upper in one coordinate.
  auto clip = [&](double x0, double d, double lower, double upper) {
    if (d == 0.0) {
      if (x0 < lower || x0 > upper) hi = -std::numeric_limits<double>::infinity();
      return;
    }
    double t1 = (lower - x0) / d, t2 = (upper - x0) / d;
    if (t1 > t2) std::swap(t1, t2);
    lo = std::max(lo, t1);
    hi = std::min(hi, t2);
  };
  clip(x01, d1, box.x1min, box.x1max);
  clip(x02, d2, box.x2min, box.x2max);
  if (!(lo <= hi)) return false;
  from = {x01 + lo * d1, x02 + lo * d2};
  to = {x01 + hi * d1, x02 + hi * d2};
  if (to.x1 < from.x1 || (to.x1 == from.x1 && to.x2 < from.x2)) std::swap(from, to);
  return true;
}

PlotBox plotView(const PlotRecord& rec, const PlotRegion& region) {
  const LpProblem& p = rec.problem;
  double lo1 = 0.0, lo2 = 0.0, X = 0.0, Y = 0.0;
  auto take = [&](double x1, double x2) {
    if (!std::isfinite(x1) || !std::isfinite(x2)) return;
    lo1 = std::min(lo1, x1);
    lo2 = std::min(lo2, x2);
    X = std::max(X, x1);
    Y = std::max(Y, x2);
  };
  for (const PlotPoint& v : region.vertices) take(v.x1, v.x2);
  for (int k = 1; k <= rec.path.kept(); ++k) take(rec.path.x1(k), rec.path.x2(k));
  if (rec.outcome == PlotOutcome::Optimum || rec.outcome == PlotOutcome::Unbounded)
    take(rec.x1, rec.x2);
  const bool empty = region.outline.empty();
  if (empty) {
    // No region: where the lines cross each other and the axes.
    std::vector<HalfPlane> L = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}};
    HalfPlane h;
    for (int i = 1; i <= p.m; ++i)
      if (scaledHalfPlane(p.A(i, 1), p.A(i, 2), p.b(i), 1.0, h) && std::isfinite(h.b))
        L.push_back(h);
    for (size_t g = 0; g < L.size(); ++g)
      for (size_t k = g + 1; k < L.size(); ++k) {
        double x1 = 0.0, x2 = 0.0;
        if (meet(L[g], L[k], x1, x2) && x1 >= 0.0 && x2 >= 0.0 && x1 < kFarthest &&
            x2 < kFarthest)
          take(x1, x2);
      }
  }
  if (X <= 0.0 && Y <= 0.0) X = Y = 1.0;
  if (X <= 0.0) X = Y;
  if (Y <= 0.0) Y = X;
  if (!empty) {
    // The rows' lines where they cross the axes, when not too far away.
    const double X0 = X, Y0 = Y;
    for (int i = 1; i <= p.m; ++i) {
      const double a1 = p.A(i, 1), a2 = p.A(i, 2), b = p.b(i);
      if (a1 != 0.0) {
        const double c = b / a1;
        if (c > 0.0 && c <= 3.0 * X0) X = std::max(X, c);
      }
      if (a2 != 0.0) {
        const double c = b / a2;
        if (c > 0.0 && c <= 3.0 * Y0) Y = std::max(Y, c);
      }
    }
  }
  if (region.unbounded) {
    X *= 1.5;
    Y *= 1.5;
  }
  PlotBox v;
  v.x1min = lo1 - 0.06 * (X - lo1);
  v.x1max = X + 0.1 * (X - lo1);
  v.x2min = lo2 - 0.06 * (Y - lo2);
  v.x2max = Y + 0.1 * (Y - lo2);
  return v;
}

PlotTicks niceTicks(double lo, double hi) {
  PlotTicks t;
  const double range = hi - lo;
  if (!(range > 0.0) || !std::isfinite(range)) return t;
  const double raw = range / 6.0;
  const double mag = std::pow(10.0, std::floor(std::log10(raw)));
  const double f = raw / mag;
  t.step = (f < 1.5 ? 1.0 : f < 3.0 ? 2.0 : f < 7.0 ? 5.0 : 10.0) * mag;
  t.first = std::ceil(lo / t.step - kPlotTol);
  const double last = std::floor(hi / t.step + kPlotTol);
  t.count = static_cast<int>(last - t.first) + 1;
  if (t.count < 0) t.count = 0;
  return t;
}

std::string tickLabel(double v, double step) {
  if (std::fabs(v) < 0.5 * step) return "0";
  char buf[64];
  const int decimals = static_cast<int>(std::ceil(-std::log10(step) - kPlotTol));
  if (step >= 1e7 || decimals > 6)
    std::snprintf(buf, sizeof buf, "%.3g", v);
  else
    std::snprintf(buf, sizeof buf, "%.*f", decimals > 0 ? decimals : 0, v);
  return buf;
}

}  // namespace lp
