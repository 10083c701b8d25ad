// The SVG document of the picture of a two-variable problem, and its file.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "lpfront/output.h"
#include "tableau/grafico.h"

namespace lp {
namespace {

// The canvas: the plot area, with room above for the title and below for
// the tick labels, the legend and the notes.
constexpr double kLeft = 70.0;
// The plot area ends at 70 + 480 = 550 of the 600 pixel width and at 76 + 480 = 556 down, with 76
// pixels above it for the title and the objective at baselines 26 and 48.
constexpr double kTop = 76.0;
constexpr double kPlotW = 480.0;
constexpr double kPlotH = 480.0;
constexpr double kWidth = 600.0;
// This comes to 76 + 480 + 58 = 614, below the tick labels (baseline 574) and the name of the x1
// axis (baseline 594) that axes() writes under the frame.
constexpr double kLegendTop = kTop + kPlotH + 58.0;
constexpr double kLegendLine = 18.0;

constexpr double kStepRadius = 5.5;  // a visited point
constexpr double kVertexRadius = 3.5;

// A value of the problem's plane in a data attribute.
std::string coord(double v) {
  if (v == 0.0) v = 0.0;  // no "-0"
  char buf[40];
  // Twelve significant digits, since these attributes are read back for checking; the pixel
  // positions carry only two decimals.
  std::snprintf(buf, sizeof buf, "%.12g", v);
  return buf;
}

// A number in a text of the picture.
std::string num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  std::string s = buf;
  // Only a negative zero prints as "-0" with %g; a tiny negative number keeps its digits and
  // exponent.
  if (s == "-0") s = "0";
  return s;
}

// A pixel position.
std::string pix(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// Text with the XML special characters escaped.
std::string esc(std::string_view t) {
  // One pass over the input, so the "&" of an inserted entity is not escaped again. Bytes of
  // multi-byte UTF-8 characters go through the default case unchanged.
  std::string s;
  for (const char ch : t) {
    switch (ch) {
      case '&': s += "&amp;"; break;
      case '<': s += "&lt;"; break;
      case '>': s += "&gt;"; break;
      case '"': s += "&quot;"; break;
      default: s += ch;
    }
  }
  return s;
}

// Entry 0 is a filler, so that kVar[j] belongs to column j of A and c.
const char* const kVar[3] = {"", "x\u2081", "x\u2082"};  // x₁, x₂

// a1 x1 + a2 x2 written out: "3 x₁ + 5 x₂", "x₁ - x₂", "0".
std::string linearText(double a1, double a2) {
  // The sign is written apart from the magnitude, and a magnitude of 1 is left out. For (-1, 2.5)
  // the first term finds s empty and gives "-x₁", the second adds " + 2.5 x₂"; for (0, -3) the
  // first term is skipped and the result is "-3 x₂".
  std::string s;
  const double a[3] = {0.0, a1, a2};
  for (int j = 1; j <= 2; ++j) {
    if (a[j] == 0.0) continue;
    const double mag = std::fabs(a[j]);
    if (s.empty())
      s += a[j] < 0.0 ? "-" : "";
    else
      s += a[j] < 0.0 ? " - " : " + ";
    if (mag != 1.0) s += num(mag) + " ";
    s += kVar[j];
  }
  return s.empty() ? "0" : s;
}

const char* typeText(int t) {
  return t == kLess ? "\u2264" : t == kGreater ? "\u2265" : "=";
}
// Already escaped, because it goes straight into an attribute; typeText is left raw, since the
// texts built from it by rowText pass through esc later.
const char* typeAttr(int t) { return t == kLess ? "&lt;=" : t == kGreater ? "&gt;=" : "="; }

// The row as written: "R1: x₁ ≤ 4".
std::string rowText(const LpProblem& p, int i) {
  return "R" + std::to_string(i) + ": " + linearText(p.A(i, 1), p.A(i, 2)) + " " +
         typeText(p.TIPO(i)) + " " + num(p.b(i));
}

// True when (x1, x2) satisfies x >= 0 and every row, within a tolerance
// relative to the numbers of each row.
bool feasiblePoint(const LpProblem& p, double x1, double x2) {
  // Looser than kPlotTol. It decides only whether a visited point is drawn filled or hollow and
  // takes no part in cutting the region.
  constexpr double kTol = 1e-7;
  const double size = std::max(std::fabs(x1), std::fabs(x2));
  if (x1 < -kTol * size || x2 < -kTol * size) return false;
  for (int i = 1; i <= p.m; ++i) {
    const double a1 = p.A(i, 1), a2 = p.A(i, 2), b = p.b(i);
    const double s = a1 * x1 + a2 * x2 - b;
    // The tolerance grows with the terms of the row: for x1 + x2 <= 4 at (4, 0) it is 1e-7 * (4 +
    // 0 + 4) = 8e-7, so a left-hand side of 4.0000005 still counts as satisfied.
    const double tol = kTol * (std::fabs(a1 * x1) + std::fabs(a2 * x2) + std::fabs(b));
    if (p.TIPO(i) == kLess && s > tol) return false;
    if (p.TIPO(i) == kGreater && s < -tol) return false;
    if (p.TIPO(i) == kEqual && std::fabs(s) > tol) return false;
  }
  return true;
}

// The map from the problem's plane to the canvas.
struct Frame {
  PlotBox v;
  // Needs a view of non-zero width. With x1 from -1 to 9, x1 = 4 maps to 70 + 5/10 * 480 = 310.
  double px(double x1) const { return kLeft + (x1 - v.x1min) / (v.x1max - v.x1min) * kPlotW; }
  // Measured down from x2max because canvas y grows downwards. With x2 from -1 to 9, x2 = 4 maps
  // to 76 + 5/10 * 480 = 316.
  double py(double x2) const { return kTop + (v.x2max - x2) / (v.x2max - v.x2min) * kPlotH; }
  bool inside(double x1, double x2) const {
    return x1 >= v.x1min && x1 <= v.x1max && x2 >= v.x2min && x2 <= v.x2max;
  }
};

// The document being written, one element a line.
struct Doc {
  std::string s;
  // The newline after every piece is relied on by writePlotSvg, which cuts the document at
  // newlines to write it out.
  void add(const std::string& line) {
    s += line;
    s += '\n';
  }
  // Only t is escaped here, so callers pass it raw; cls and anchor are inserted as they are.
  void text(double x, double y, const std::string& cls, const std::string& t,
            const char* anchor = "start") {
    add("<text class=\"" + cls + "\" x=\"" + pix(x) + "\" y=\"" + pix(y) + "\" text-anchor=\"" +
        anchor + "\">" + esc(t) + "</text>");
  }
  void line(const std::string& attrs, double x1, double y1, double x2, double y2) {
    add("<line " + attrs + " x1=\"" + pix(x1) + "\" y1=\"" + pix(y1) + "\" x2=\"" + pix(x2) +
        "\" y2=\"" + pix(y2) + "\"/>");
  }
};

const char* outcomeAttr(PlotOutcome o) {
  switch (o) {
    case PlotOutcome::Optimum: return "optimo";
    case PlotOutcome::Unbounded: return "no-acotado";
    case PlotOutcome::Infeasible: return "no-factible";
    case PlotOutcome::IterationLimit: return "limite";
    case PlotOutcome::DualRefused: return "dual-rechazado";
  }
  return "";
}

std::string titleText(const PlotRecord& rec) {
  const LpProblem& p = rec.problem;
  switch (rec.outcome) {
    case PlotOutcome::Optimum:
      // z is formed from c as entered, so a maximisation needs no change of sign: c = (3, 5) at
      // (2, 6) gives 36.
      return "Solución óptima: " + std::string(kVar[1]) + " = " + num(rec.x1) + ", " + kVar[2] +
             " = " + num(rec.x2) + ", z = " + num(p.c(1) * rec.x1 + p.c(2) * rec.x2);
    case PlotOutcome::Unbounded:
      return std::string("Óptimo no acotado: z ") + (p.IMIN == 1 ? "decrece" : "crece") +
             " sin límite en la dirección d = (" + num(rec.d1) + ", " + num(rec.d2) + ")";
    case PlotOutcome::Infeasible:
      return "El problema no tiene solución factible";
    case PlotOutcome::IterationLimit:
      return "Número de iteraciones mayor al máximo: el método se detuvo sin solución";
    case PlotOutcome::DualRefused:
      return "No se puede utilizar el método simplex dual en este problema";
  }
  return "";
}

// An arrow head for each kind of arrow.
void markers(Doc& d) {
  d.add("<defs>");
  // The ids must match the url(#...) references in plotSvg. A marker does not take the colour of
  // its line, so each fill repeats the stroke colour of the lado, camino and direccion styles. The
  // marker size counts in stroke widths, so a thicker line gets a bigger head.
  const char* kinds[][2] = {{"punta-lado", "#1f4e99"},
                            {"punta-camino", "#d35400"},
                            {"punta-direccion", "#8e44ad"}};
  for (const auto& k : kinds)
    d.add(std::string("<marker id=\"") + k[0] +
          "\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"6\" "
          "markerHeight=\"6\" orient=\"auto\"><path d=\"M0,0 L10,5 L0,10 z\" fill=\"" +
          k[1] + "\"/></marker>");
  // Applied to the group with the region, the constraint lines, the level line and the direction,
  // so that wide strokes ending on the frame do not spill out of the plot area.
  d.add("<clipPath id=\"area\"><rect x=\"" + pix(kLeft) + "\" y=\"" + pix(kTop) + "\" width=\"" +
        pix(kPlotW) + "\" height=\"" + pix(kPlotH) + "\"/></clipPath>");
  d.add("</defs>");
}

// Grid, frame, axes x1 = 0 and x2 = 0, ticks and their labels, axis names.
void axes(Doc& d, const Frame& f) {
  const PlotTicks t1 = niceTicks(f.v.x1min, f.v.x1max);
  const PlotTicks t2 = niceTicks(f.v.x2min, f.v.x2max);
  const double bottom = kTop + kPlotH;
  const double right = kLeft + kPlotW;
  d.add("<g class=\"ejes\">");
  for (int k = 0; k < t1.count; ++k) {
    // Each tick is computed from its integer index rather than by adding steps, so rounding does
    // not build up. A view from -0.6 to 11 gets step 2, first 0 and count 6, that is 0, 2, ...,
    // 10.
    const double v = (t1.first + k) * t1.step;
    const double x = f.px(v);
    d.line("class=\"rejilla\"", x, kTop, x, bottom);
    d.line("class=\"marca\"", x, bottom, x, bottom + 5.0);
    d.text(x, bottom + 18.0, "cifra", tickLabel(v, t1.step), "middle");
  }
  for (int k = 0; k < t2.count; ++k) {
    const double v = (t2.first + k) * t2.step;
    const double y = f.py(v);
    d.line("class=\"rejilla\"", kLeft, y, right, y);
    d.line("class=\"marca\"", kLeft - 5.0, y, kLeft, y);
    d.text(kLeft - 8.0, y + 4.0, "cifra", tickLabel(v, t2.step), "end");
  }
  // The frame, with the view it shows in the problem's plane.
  d.add("<rect class=\"marco\" x=\"" + pix(kLeft) + "\" y=\"" + pix(kTop) + "\" width=\"" +
        pix(kPlotW) + "\" height=\"" + pix(kPlotH) + "\" data-x1min=\"" + coord(f.v.x1min) +
        "\" data-x1max=\"" + coord(f.v.x1max) + "\" data-x2min=\"" + coord(f.v.x2min) +
        "\" data-x2max=\"" + coord(f.v.x2max) + "\"/>");
  // plotView keeps the origin inside the view, so both axes fall within the frame.
  d.line("class=\"eje\"", kLeft, f.py(0.0), right, f.py(0.0));
  d.line("class=\"eje\"", f.px(0.0), kTop, f.px(0.0), bottom);
  d.text(right, bottom + 38.0, "nombre-eje", kVar[1], "end");
  d.text(kLeft - 44.0, kTop - 8.0, "nombre-eje", kVar[2]);
  d.add("</g>");
}

// A unit vector in the canvas towards the side of row i where its left-hand
// side decreases (s = -1) or grows (s = +1).
void canvasNormal(const Frame& f, double a1, double a2, double s, double& n1, double& n2) {
  // d(a.x)/d(px) = a1 / kx, d(a.x)/d(py) = -a2 / ky.
  n1 = s * a1 * (f.v.x1max - f.v.x1min) / kPlotW;
  // The minus sign is there because py falls as x2 grows. With a view 10 wide and 10 high, a = (3,
  // 4) and s = -1 give (-0.0625, 0.0833), scaled to (-0.6, 0.8): left and down on the canvas,
  // towards smaller x1 and x2.
  n2 = -s * a2 * (f.v.x2max - f.v.x2min) / kPlotH;
  // The length is zero when a1 = a2 = 0, so a row without a line must be turned away before this
  // call, as plotSvg does.
  const double len = std::hypot(n1, n2);
  n1 /= len;
  n2 /= len;
}

}  // namespace

// The geometry comes first, each step feeding the next: the farthest point to draw, the region,
// the view, the region cut to the view. The drawing then goes into a separate body while legend
// entries and notes pile up, because the root element needs the total height, known only once
// those are laid out. The head, the styles and the axes are written last and the body is appended
// to them.
std::string plotSvg(const PlotRecord& rec) {
  const LpProblem& p = rec.problem;
  const BasicPath& path = rec.path;
  PlotPoint reach;
  // Each coordinate is stretched on its own, so that each side of the cutting box gets its own
  // scale.
  auto stretch = [&reach](double x1, double x2) {
    reach.x1 = std::max(reach.x1, std::fabs(x1));
    reach.x2 = std::max(reach.x2, std::fabs(x2));
  };
  for (int k = 1; k <= path.kept(); ++k)
    if (std::isfinite(path.x1(k)) && std::isfinite(path.x2(k))) stretch(path.x1(k), path.x2(k));
  // A point with an infinite or NaN coordinate is not drawn; every later use of rec.x1 and rec.x2
  // for drawing hangs on this flag.
  const bool withPoint =
      (rec.outcome == PlotOutcome::Optimum || rec.outcome == PlotOutcome::Unbounded) &&
      std::isfinite(rec.x1) && std::isfinite(rec.x2);
  if (withPoint) stretch(rec.x1, rec.x2);
  const PlotRegion region = feasibleRegion(p, reach);
  Frame f;
  f.v = plotView(rec, region);
  // Corners made by the edge of the view appear only in this outline. The dots and coordinates
  // further down come from region.vertices, so a cut corner is not shown as a vertex.
  const std::vector<PlotPoint> shown = regionInBox(p, reach, f.v);

  // The legend's entries and the notes, decided while drawing.
  std::vector<std::pair<std::string, std::string>> legend;  // swatch element, text
  std::vector<std::string> notes;

  Doc body;
  // The region.
  body.add("<g clip-path=\"url(#area)\">");
  // The number of corners selects the shape: a polygon, a thick segment when the region has shrunk
  // to a line, or a disc when it is one point. With an empty outline neither a shape nor a legend
  // entry is made.
  if (shown.size() >= 3) {
    std::string pts;
    for (const PlotPoint& q : shown) pts += pix(f.px(q.x1)) + "," + pix(f.py(q.x2)) + " ";
    pts.pop_back();
    body.add("<polygon class=\"region\" points=\"" + pts + "\"/>");
  } else if (shown.size() == 2) {
    body.line("class=\"region segmento\"", f.px(shown[0].x1), f.py(shown[0].x2),
              f.px(shown[1].x1), f.py(shown[1].x2));
  } else if (shown.size() == 1) {
    body.add("<circle class=\"region punto\" cx=\"" + pix(f.px(shown[0].x1)) + "\" cy=\"" +
             pix(f.py(shown[0].x2)) + "\" r=\"9\"/>");
  }
  if (!shown.empty())
    legend.push_back({"<rect class=\"m-region\" x=\"0\" y=\"-9\" width=\"20\" height=\"12\"/>",
                      region.unbounded ? "región factible (no acotada; se muestra cortada)"
                                       : "región factible"});

  // The constraint lines.
  struct Mark {
    int i;
    double x0, y0, x1, y1;  // the line's ends in the canvas
    double n1, n2;          // the canvas normal towards its feasible side
  };
  std::vector<Mark> marks;
  for (int i = 1; i <= p.m; ++i) {
    const double a1 = p.A(i, 1), a2 = p.A(i, 2), b = p.b(i);
    // Such a row has no direction to draw or normal to scale. It holds everywhere or nowhere: 0 >=
    // 5 is noted as never satisfied, 0 <= 5 as always satisfied.
    if (a1 == 0.0 && a2 == 0.0) {
      const bool always = p.TIPO(i) == kLess ? 0.0 <= b : p.TIPO(i) == kGreater ? 0.0 >= b : b == 0.0;
      notes.push_back(rowText(p, i) + " no tiene recta: " +
                      (always ? "se cumple siempre" : "no se cumple nunca"));
      continue;
    }
    PlotPoint from, to;
    if (!lineInBox(a1, a2, b, f.v, from, to)) {
      notes.push_back(rowText(p, i) + ": su recta queda fuera del dibujo");
      continue;
    }
    body.add("<line class=\"restriccion\" data-fila=\"" + std::to_string(i) + "\" data-tipo=\"" +
             typeAttr(p.TIPO(i)) + "\" x1=\"" + pix(f.px(from.x1)) + "\" y1=\"" +
             pix(f.py(from.x2)) + "\" x2=\"" + pix(f.px(to.x1)) + "\" y2=\"" + pix(f.py(to.x2)) +
             "\"><title>" + esc(rowText(p, i)) + "</title></line>");
    // lineInBox orders the ends by x1 and then x2, so (x0, y0) is the left end, or the lower end
    // of a vertical line, and the label positions below are fractions counted from there.
    Mark mk{i, f.px(from.x1), f.py(from.x2), f.px(to.x1), f.py(to.x2), 0.0, 0.0};
    canvasNormal(f, a1, a2, p.TIPO(i) == kGreater ? 1.0 : -1.0, mk.n1, mk.n2);
    // An equality has no feasible side, so its normal serves only to place the label; a positive
    // n2 points down the canvas and is turned round.
    if (p.TIPO(i) == kEqual && mk.n2 > 0.0) {
      mk.n1 = -mk.n1;  // the label above an "=" line
      mk.n2 = -mk.n2;
    }
    marks.push_back(mk);
  }

  // The optimal level line c.x = z*.
  const bool level = rec.outcome == PlotOutcome::Optimum && withPoint &&
                     (p.c(1) != 0.0 || p.c(2) != 0.0);
  // With both costs zero every point has the same z and there is no level line to draw.
  if (level) {
    const double z = p.c(1) * rec.x1 + p.c(2) * rec.x2;
    PlotPoint from, to;
    if (lineInBox(p.c(1), p.c(2), z, f.v, from, to)) {
      body.line("class=\"nivel\" data-z=\"" + coord(z) + "\"", f.px(from.x1), f.py(from.x2),
                f.px(to.x1), f.py(to.x2));
      legend.push_back({"<line class=\"m-nivel\" x1=\"0\" y1=\"-4\" x2=\"20\" y2=\"-4\"/>",
                        "recta de nivel óptima z = " + num(z)});
    }
  }

  // The extreme direction from the feasible solution to the edge of the view.
  double tip1 = 0.0, tip2 = 0.0;
  bool arrow = false;
  if (rec.outcome == PlotOutcome::Unbounded && withPoint && (rec.d1 != 0.0 || rec.d2 != 0.0) &&
      f.inside(rec.x1, rec.x2)) {
    // The largest t with x + t d in the view, in canvas lengths.
    const double d1 = f.px(rec.x1 + rec.d1) - f.px(rec.x1);
    // Differences of mapped points turn the direction into canvas units, the flip of the vertical
    // axis included.
    const double d2 = f.py(rec.x2 + rec.d2) - f.py(rec.x2);
    const double x = f.px(rec.x1), y = f.py(rec.x2);
    // Each test uses the border its component moves towards, and the nearest one wins; the start
    // lies inside the view, so no quotient is negative. From (310, 316) with canvas direction (48,
    // -96) the limits are 240/48 = 5 and 240/96 = 2.5, so t = 2.5.
    double t = 1e300;
    if (d1 > 0.0) t = std::min(t, (kLeft + kPlotW - x) / d1);
    if (d1 < 0.0) t = std::min(t, (kLeft - x) / d1);
    if (d2 > 0.0) t = std::min(t, (kTop + kPlotH - y) / d2);
    if (d2 < 0.0) t = std::min(t, (kTop - y) / d2);
    // The arrow stops at 92 percent of the way to the frame: in the example above the tip is
    // (420.4, 95.2).
    tip1 = x + 0.92 * t * d1;
    tip2 = y + 0.92 * t * d2;
    // An arrow of 12 pixels or less is left out altogether, together with its legend entry and its
    // "d" label.
    if (std::hypot(tip1 - x, tip2 - y) > 12.0) {
      arrow = true;
      body.line("class=\"direccion\" data-d1=\"" + coord(rec.d1) + "\" data-d2=\"" +
                    coord(rec.d2) + "\" marker-end=\"url(#punta-direccion)\"",
                x, y, tip1, tip2);
      legend.push_back({"<line class=\"m-direccion\" x1=\"0\" y1=\"-4\" x2=\"20\" y2=\"-4\"/>",
                        "dirección extrema d = (" + num(rec.d1) + ", " + num(rec.d2) + ")"});
    }
  }
  body.add("</g>");

  // Labels R1..Rm and the arrows to the feasible sides, each near its
  // preferred place along the line but clear of the points drawn and of the
  // labels already placed (40 pixels is clear enough).
  std::vector<std::pair<double, double>> busy;
  for (const PlotPoint& v : region.vertices) busy.push_back({f.px(v.x1), f.py(v.x2)});
  for (int k = 1; k <= path.kept(); ++k)
    if (std::isfinite(path.x1(k)) && std::isfinite(path.x2(k)))
      busy.push_back({f.px(path.x1(k)), f.py(path.x2(k))});
  if (withPoint) busy.push_back({f.px(rec.x1), f.py(rec.x2)});
  body.add("<g class=\"rotulos\">");
  for (const Mark& mk : marks) {
    const bool eq = p.TIPO(mk.i) == kEqual;
    // For an inequality the label goes 12 pixels to the infeasible side, opposite the arrow; for
    // an equality it goes along the normal, which was turned upwards above.
    const double away = eq ? 12.0 : -12.0;  // the label, from the line along the normal
    // Rows 1 to 4 prefer 0.8, 0.65, 0.5 and 0.35 of the way along their lines and row 5 starts
    // again at 0.8, which spreads the labels of neighbouring rows.
    const double preferred = 0.8 - 0.15 * ((mk.i - 1) % 4);
    double best = -1.0, bx = 0.0, by = 0.0;
    // Integer division makes the offsets 0, -0.05, +0.05, -0.10, +0.10 and so on up to 0.40 either
    // way. For R1 the places tried are 0.8, 0.75, 0.85, 0.70, 0.90, then only lower ones, as those
    // past 0.92 are skipped.
    for (int c = 0; c <= 16; ++c) {
      // Candidates from the preferred place outwards.
      const double at = preferred + ((c % 2 == 0) ? 1.0 : -1.0) * 0.05 * ((c + 1) / 2);
      if (at < 0.08 || at > 0.92) continue;
      const double x = mk.x0 + at * (mk.x1 - mk.x0), y = mk.y0 + at * (mk.y1 - mk.y0);
      const double lx = x + away * mk.n1, ly = y + away * mk.n2;
      if (lx < kLeft + 8.0 || lx > kLeft + kPlotW - 8.0 || ly < kTop + 10.0 ||
          ly > kTop + kPlotH - 6.0)
        continue;
      double room = 1e9;
      for (const auto& [ox, oy] : busy) {
        room = std::min(room, std::hypot(lx - ox, ly - oy));
        // The tip of the feasible-side arrow has to keep clear of the busy spots as well as the
        // label.
        if (!eq) room = std::min(room, std::hypot(x + 18.0 * mk.n1 - ox, y + 18.0 * mk.n2 - oy));
      }
      // Capping the room makes all places with 40 pixels or more equal, and the strict comparison
      // below then keeps the first of them, the one nearest the preferred place.
      room = std::min(room, 40.0);
      if (room > best) best = room, bx = x, by = y;
    }
    // Room is never negative, so best is still -1 only when every candidate put its label outside
    // the plot area; the middle of the line is then used whatever is near it.
    if (best < 0.0) {
      bx = 0.5 * (mk.x0 + mk.x1);
      by = 0.5 * (mk.y0 + mk.y1);
    }
    if (!eq)
      body.line("class=\"lado\" data-fila=\"" + std::to_string(mk.i) +
                    "\" marker-end=\"url(#punta-lado)\"",
                bx, by, bx + 18.0 * mk.n1, by + 18.0 * mk.n2);
    const double lx = bx + away * mk.n1, ly = by + away * mk.n2;
    body.text(lx, ly + 4.0, "etiqueta", "R" + std::to_string(mk.i), "middle");
    // Rows are placed in order, and each label and arrow tip becomes an obstacle for the rows that
    // follow.
    busy.push_back({lx, ly});
    if (!eq) busy.push_back({bx + 18.0 * mk.n1, by + 18.0 * mk.n2});
  }
  if (arrow) body.text(tip1 + 6.0, tip2 - 6.0, "etiqueta-direccion", "d");
  body.add("</g>");

  // The path of basic solutions: segments, then the points and their numbers.
  body.add("<g class=\"recorrido\">");
  // Holds indices into the path, not coordinates. A point left out here is bridged: the segment
  // joins the drawn points on either side of it.
  std::vector<int> drawn;  // kept points with finite coordinates
  for (int k = 1; k <= path.kept(); ++k)
    if (std::isfinite(path.x1(k)) && std::isfinite(path.x2(k))) drawn.push_back(k);
  for (size_t q = 1; q < drawn.size(); ++q) {
    const double ax = f.px(path.x1(drawn[q - 1])), ay = f.py(path.x2(drawn[q - 1]));
    const double bx = f.px(path.x1(drawn[q])), by = f.py(path.x2(drawn[q]));
    const double len = std::hypot(bx - ax, by - ay);
    // Under 2 * 5.5 + 4 = 15 pixels the two circles nearly fill the gap, so no arrow is drawn;
    // this also keeps a zero length out of the division below.
    if (len < 2.0 * kStepRadius + 4.0) continue;
    // Ends the arrow 7.5 pixels before the centre of the target, just outside its circle; for a
    // segment of 75 pixels the cut is 0.1. The start is not trimmed, as the filled circles are
    // drawn later and cover it.
    const double cut = (kStepRadius + 2.0) / len;
    body.line("class=\"camino\" marker-end=\"url(#punta-camino)\"", ax, ay, bx - cut * (bx - ax),
              by - cut * (by - ay));
  }
  struct Group {
    double x, y;
    std::string numbers;
  };
  std::vector<Group> groups;  // points that fall on one spot share a label
  bool anyOutside = false;
  for (const int k : drawn) {
    const double x1 = path.x1(k), x2 = path.x2(k);
    const double x = f.px(x1), y = f.py(x2);
    const bool inside = feasiblePoint(p, x1, x2);
    anyOutside = anyOutside || !inside;
    // The label and data-k use path.number(k) instead of the index k, since a long path is not
    // kept whole. The white fill of an infeasible point is an inline style because that overrides
    // the fill of the paso class.
    body.add("<circle class=\"paso\" data-k=\"" + std::to_string(path.number(k)) +
             "\" data-x=\"" + coord(x1) + "\" data-y=\"" + coord(x2) + "\" cx=\"" + pix(x) +
             "\" cy=\"" + pix(y) + "\" r=\"" + pix(kStepRadius) + "\"" +
             (inside ? "" : " style=\"fill:#ffffff\"") + "/>");
    // Spots are compared in pixels, so steps that stay at the same point, or too close to tell
    // apart, share one label such as "2, 3" instead of overprinting. Each of them still gets its
    // own circle.
    auto g = std::find_if(groups.begin(), groups.end(), [&](const Group& h) {
      return std::fabs(h.x - x) < 1.0 && std::fabs(h.y - y) < 1.0;
    });
    if (g == groups.end())
      groups.push_back({x, y, std::to_string(path.number(k))});
    else
      g->numbers += ", " + std::to_string(path.number(k));
  }
  for (const Group& g : groups) body.text(g.x + 8.0, g.y - 8.0, "numero", g.numbers);
  body.add("</g>");
  if (!drawn.empty())
    legend.push_back({"<circle class=\"m-paso\" cx=\"10\" cy=\"-4\" r=\"5.5\"/>",
                      anyOutside ? "solución básica visitada, numerada en orden (hueca: fuera "
                                   "de la región factible)"
                                 : "solución básica visitada, numerada en orden"});
  if (path.count() > path.kept())
    notes.push_back("se muestran las " + std::to_string(kMaxPath - 1) +
                    " primeras soluciones básicas y la última, de " +
                    std::to_string(path.count()));

  // The vertices, and the optimum or the feasible solution of an unbounded problem.
  body.add("<g class=\"vertices\">");
  // Drawn after the path, so the small black dot stays visible on top of a visited point's larger
  // circle; the ring of radius 10 added below surrounds both.
  for (const PlotPoint& v : region.vertices) {
    const double x = f.px(v.x1), y = f.py(v.x2);
    body.add("<circle class=\"vertice\" data-x=\"" + coord(v.x1) + "\" data-y=\"" + coord(v.x2) +
             "\" cx=\"" + pix(x) + "\" cy=\"" + pix(y) + "\" r=\"" + pix(kVertexRadius) + "\"/>");
    // Placed below and to the right, while the visit numbers go above and to the right, so the two
    // texts stay apart when a visited point is a vertex.
    body.text(x + 6.0, y + 15.0, "coordenadas", "(" + num(v.x1) + ", " + num(v.x2) + ")");
  }
  if (!region.vertices.empty())
    legend.push_back({"<circle class=\"m-vertice\" cx=\"10\" cy=\"-4\" r=\"3.5\"/>",
                      "vértice de la región factible"});
  if (withPoint) {
    const bool opt = rec.outcome == PlotOutcome::Optimum;
    body.add(std::string("<circle class=\"") + (opt ? "optimo" : "solucion") + "\" data-x=\"" +
             coord(rec.x1) + "\" data-y=\"" + coord(rec.x2) + "\" cx=\"" + pix(f.px(rec.x1)) +
             "\" cy=\"" + pix(f.py(rec.x2)) + "\" r=\"10\"/>");
    legend.push_back({std::string("<circle class=\"") + (opt ? "m-optimo" : "m-solucion") +
                          "\" cx=\"10\" cy=\"-4\" r=\"7\"/>",
                      opt ? "óptimo" : "solución factible de partida de la dirección"});
  }
  body.add("</g>");

  // The legend, then the notes.
  double y = kLegendTop;
  body.add("<g class=\"leyenda\">");
  for (const auto& [swatch, text] : legend) {
    // Swatches are drawn relative to the text baseline, hence their negative y values, and are
    // moved into place here. They are markup and go in unescaped, unlike the text beside them.
    body.add("<g transform=\"translate(" + pix(kLeft) + "," + pix(y) + ")\">" + swatch + "</g>");
    body.text(kLeft + 28.0, y, "texto-leyenda", text);
    y += kLegendLine;
  }
  for (const std::string& n : notes) {
    body.text(kLeft, y, "nota", n);
    y += kLegendLine;
  }
  body.add("</g>");
  // The height follows the number of entries: five legend lines and one note take y from 614 to
  // 614 + 6 * 18 = 722, and the document is 732 high.
  const double height = y + 10.0;

  // The document.
  const std::string title = titleText(rec);
  const std::string objective = std::string(p.IMIN == 1 ? "mín" : "máx") + " z = " +
                                linearText(p.c(1), p.c(2)) + ",  " + kVar[1] + ", " + kVar[2] +
                                " \u2265 0";
  Doc d;
  d.add("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  d.add("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + pix(kWidth) + "\" height=\"" +
        pix(height) + "\" viewBox=\"0 0 " + pix(kWidth) + " " + pix(height) +
        "\" data-resultado=\"" + outcomeAttr(rec.outcome) + "\" font-family=\"DejaVu Sans, "
        "Verdana, sans-serif\" font-size=\"12\">");
  d.add("<title>" + esc(title) + "</title>");
  std::string desc = objective;
  // Every row is listed here, including those that have no line or whose line misses the view. The
  // text is gathered raw and escaped once below.
  for (int i = 1; i <= p.m; ++i) desc += "; " + rowText(p, i);
  d.add("<desc>" + esc(desc) + "</desc>");
  d.add("<style>");
  d.add(".marco{fill:none;stroke:#555;stroke-width:1}");
  d.add(".rejilla{stroke:#e4e4e4;stroke-width:1}");
  d.add(".marca{stroke:#555;stroke-width:1}");
  d.add(".eje{stroke:#000;stroke-width:1.6}");
  d.add(".cifra{fill:#333;font-size:11px}");
  d.add(".nombre-eje{font-size:14px;font-style:italic}");
  d.add(".region,.m-region{fill:#8fd18f;fill-opacity:0.55;stroke:#2e8b2e;stroke-width:1.5}");
  // Must come after the region rule: a segment carries both classes, and of two equally specific
  // rules the later one sets the stroke width.
  d.add(".segmento{stroke-width:7;stroke-linecap:round;stroke-opacity:0.7}");
  d.add(".restriccion{stroke:#1f4e99;stroke-width:1.6}");
  d.add(".lado{stroke:#1f4e99;stroke-width:1.6}");
  d.add(".etiqueta{fill:#1f4e99;font-weight:bold;font-size:13px}");
  d.add(".nivel,.m-nivel{stroke:#c0392b;stroke-width:2;stroke-dasharray:9 5}");
  d.add(".direccion,.m-direccion{stroke:#8e44ad;stroke-width:3}");
  d.add(".etiqueta-direccion{fill:#8e44ad;font-weight:bold;font-size:14px}");
  d.add(".camino{stroke:#d35400;stroke-width:2}");
  d.add(".paso,.m-paso{fill:#f5b041;stroke:#d35400;stroke-width:2}");
  d.add(".numero{fill:#a04000;font-weight:bold}");
  d.add(".vertice,.m-vertice{fill:#000}");
  d.add(".coordenadas{fill:#444;font-size:10px}");
  d.add(".optimo,.m-optimo{fill:none;stroke:#c0392b;stroke-width:2.5}");
  d.add(".solucion,.m-solucion{fill:none;stroke:#8e44ad;stroke-width:2.5}");
  d.add(".titulo{font-size:15px;font-weight:bold}");
  d.add(".subtitulo{font-size:13px}");
  d.add(".nota{fill:#555;font-style:italic}");
  d.add("</style>");
  markers(d);
  // SVG paints in document order, so the white background has to come before everything visible.
  d.add("<rect x=\"0\" y=\"0\" width=\"" + pix(kWidth) + "\" height=\"" + pix(height) +
        "\" fill=\"#ffffff\"/>");
  d.text(kWidth / 2.0, 26.0, "titulo", title, "middle");
  d.text(kWidth / 2.0, 48.0, "subtitulo", objective, "middle");
  axes(d, f);
  // The body follows the axes, so the half-transparent region lies over the grid and lets it show
  // through.
  d.s += body.s;
  d.add("</svg>");
  return d.s;
}

bool writePlotSvg(const PlotRecord& rec, const char* path, std::string& message) {
  // The whole document is built before the file is opened, so a failed allocation while drawing
  // leaves an existing file untouched.
  const std::string svg = plotSvg(rec);
  Channel out;
  if (!out.openFile(path)) {
    message = std::string(" ERROR: NO SE PUEDE ABRIR EL ARCHIVO DEL GRAFICO  ") + path;
    return false;
  }
  // Must agree with the encoding declared in the first line of the document.
  out.setCharset(Charset::Utf8);
  size_t start = 0;
  while (start < svg.size()) {
    // Each line goes out without its newline. The search must succeed every time, which holds
    // because Doc::add ends every piece with one; without a final newline, end would be npos,
    // start would wrap to 0 and the loop would begin again.
    const size_t end = svg.find('\n', start);
    out.plain(std::string_view(svg).substr(start, end - start));
    start = end + 1;
  }
  // No result is checked inside the loop; this one alone decides whether the writing error is
  // reported.
  if (!out.close()) {
    message = std::string(" ERROR AL ESCRIBIR EL ARCHIVO DEL GRAFICO  ") + path;
    return false;
  }
  return true;
}

}  // namespace lp
