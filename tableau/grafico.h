// The picture of a two-variable problem: an SVG drawing of the feasible
// region of {x >= 0, ai1 x1 + ai2 x2 (<=, =, >=) bi}, with the axes and
// their ticks, each constraint's line labelled R1..Rm with an arrow to its
// feasible side, the region filled, its vertices, the optimal level line
// c.x = z*, the basic solutions the method visited numbered in order, the
// optimum, or for an unbounded problem an arrow along the extreme direction.
//
// A solver fills a PlotRecord: the problem as entered (copied before the
// solve changes it), each basic solution it reaches (BasicPath::add, which
// never allocates, so it may be called inside the iterations), then the
// outcome and its point.  writePlotSvg draws the record after the report;
// the drawing allocates.
//
// The region is found by cutting a box [0, B1] x [0, B2] by each row's
// half-plane; Bj is at least four times the largest |xj| of any meeting
// point of two lines (rows and axes) or of any point to be drawn, so every
// vertex of the region lies well inside the box and the corners on the
// box's far sides only stand for an unbounded region.  The cutting works in
// the plane scaled to the box (each axis at its own scale, as the picture
// shows it); each corner is the meeting point of two lines, solved from
// their equations (not interpolated along an edge), and each row is scaled
// to max(|ai1|, |ai2|) = 1, so huge and tiny coefficients keep their
// precision.  Points and sides are compared with a tolerance relative to the
// size of the numbers involved (kPlotTol).
//
// For checking, the SVG holds each vertex of the region as
// <circle class="vertice" data-x="..." data-y="...">, each visited point as
// <circle class="paso" data-k="1" data-x="..." data-y="..."> (in the order
// of visit), in the problem's coordinates; the root element carries
// data-resultado (optimo, no-acotado, no-factible, limite, dual-rechazado)
// and the frame <rect class="marco"> the view (data-x1min, data-x1max,
// data-x2min, data-x2max).
#pragma once

#include <string>
#include <vector>

#include "lpfront/model.h"
#include "tableau/basic_path.h"

namespace lp {

// Relative tolerance of the picture's geometry.
inline constexpr double kPlotTol = 1e-9;

// How the method ended.
enum class PlotOutcome {
  Optimum,         // an optimal point (x1, x2)
  Unbounded,       // no bound: the feasible solution (x1, x2) and the extreme direction (d1, d2)
  Infeasible,      // no feasible solution
  IterationLimit,  // NMIT reached
  DualRefused,     // the dual method cannot start on this problem
};

// What the picture is drawn from.
struct PlotRecord {
  LpProblem problem;    // as entered: n = 2, IMIN, c(1..2) as typed (not negated for a
                        // maximisation), A(i, 1..2), TIPO(i), b(i), i = 1..m
  BasicPath path;       // the basic solutions visited, phase one included
  PlotOutcome outcome = PlotOutcome::Infeasible;
  double x1 = 0.0;      // Optimum: the optimal point; Unbounded: the feasible solution listed
  double x2 = 0.0;
  double d1 = 0.0;      // Unbounded: the x1, x2 components of the extreme direction
  double d2 = 0.0;
};

// Starts rec for p as entered (copied), with an empty path and no outcome yet.
void startPlot(PlotRecord& rec, const LpProblem& p);

// ------------------------------------------------------------- geometry

struct PlotPoint {
  double x1 = 0.0;
  double x2 = 0.0;
};

// A rectangle of the problem's plane.
struct PlotBox {
  double x1min = 0.0, x1max = 1.0;
  double x2min = 0.0, x2max = 1.0;
};

// The feasible region of {x >= 0, rows of p} within the box [0, B1] x [0, B2].
struct PlotRegion {
  std::vector<PlotPoint> outline;   // the region cut to the box, counter-clockwise: none
                                    // (empty), one point, a segment's two ends, or a polygon
  std::vector<PlotPoint> vertices;  // the region's own vertices (the corners of the outline
                                    // that are not on the box's far sides), in outline order
  bool unbounded = false;           // the region reaches the box's far sides
  double box1 = 1.0;                // B1
  double box2 = 1.0;                // B2
};

// The feasible region of p (n = 2); B1 and B2 are also at least four times
// |reach.x1| and |reach.x2| (the farthest point to be drawn).
// A row 0 x1 + 0 x2 (<=, =, >=) b has no line: it leaves the region as it
// is, or empties it when 0 (<=, =, >=) b is false.
PlotRegion feasibleRegion(const LpProblem& p, PlotPoint reach = {});

// The outline of the feasible region of p cut to `box` as well, counter-clockwise.
std::vector<PlotPoint> regionInBox(const LpProblem& p, PlotPoint reach, const PlotBox& box);

// The part of the line a1 x1 + a2 x2 = b inside `box`, ends ordered by x1 then x2.
// False when the line misses the box or a1 = a2 = 0.
bool lineInBox(double a1, double a2, double b, const PlotBox& box, PlotPoint& from,
               PlotPoint& to);

// The view of the picture: it holds the origin, the region's vertices, every
// visited point and the outcome's point; also the rows' lines' positive
// crossings of the axes that lie within three times that extent, or, for an
// empty region, every crossing of two lines (rows and axes) in x >= 0; it is
// half as large again when the region is unbounded, and has a margin.
PlotBox plotView(const PlotRecord& rec, const PlotRegion& region);

// Ticks at round numbers: first * step, (first + 1) * step, ... up to
// (first + count - 1) * step, with step 1, 2 or 5 times a power of ten,
// giving about six ticks over [lo, hi].
struct PlotTicks {
  double first = 0.0;  // an integer: the first tick is first * step
  double step = 1.0;
  int count = 0;
};
PlotTicks niceTicks(double lo, double hi);

// The label of tick value v: as many decimals as the step needs ("0.3", "15",
// "-2.5"); exponent form for very large or small steps.
std::string tickLabel(double v, double step);

// --------------------------------------------------------------- drawing

// The SVG document of the record (UTF-8, Spanish texts).
std::string plotSvg(const PlotRecord& rec);

// Writes plotSvg(rec) into the file `path`, replacing it.  False when the
// file cannot be created or written; message then holds the line to show,
// " ERROR: NO SE PUEDE ABRIR EL ARCHIVO DEL GRAFICO  " or " ERROR AL
// ESCRIBIR EL ARCHIVO DEL GRAFICO  " followed by the name.
bool writePlotSvg(const PlotRecord& rec, const char* path, std::string& message);

}  // namespace lp
