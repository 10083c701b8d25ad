// The geometry of the picture: the feasible region and its vertices (each
// case against vertices worked out by hand and against the brute force of
// svg_check.h), the lines cut to a box, the view, the ticks, and the path
// recorder.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/grafico/svg_check.h"

namespace {

using lp::PlotPoint;
using lptest::problem2;
using lptest::Row;

// One row of the table that drives the three Region tests. For a bounded region the outline has as
// many corners as there are vertices. An unbounded one is closed off by the box, so its count is
// larger: unbounded_wedge has 3 vertices but 6 corners, and no_rows_at_all has the origin alone
// but 4 corners.
struct RegionCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores, as GoogleTest requires.
  const char* name;
  std::vector<Row> rows;
  std::vector<PlotPoint> vertices;  // worked out by hand
  bool unbounded;
  // A count and not a list, because corners made by the box depend on where feasibleRegion puts
  // its sides.
  size_t outline;  // corners of the outline within the box: 0 empty, 1 point, 2 segment
};

// A row {a1, a2, type, b} reads a1 x1 + a2 x2 (type) b, and x1, x2 >= 0 is implied. In the
// textbook case R1 and R3 meet where 3*4 + 2 x2 = 18, which gives (4, 3), and R2 and R3 meet where
// 3 x1 + 12 = 18, which gives (2, 6). Vertices may be listed in any order, since samePoints
// ignores it.
const RegionCase kRegions[] = {
    {"textbook", {{1, 0, '<', 4}, {0, 2, '<', 12}, {3, 2, '<', 18}},
     {{0, 0}, {4, 0}, {4, 3}, {2, 6}, {0, 6}}, false, 5},
    {"equality_row_gives_a_segment", {{1, 1, '=', 4}, {1, 0, '<', 3}}, {{3, 1}, {0, 4}}, false, 2},
    {"two_equalities_give_a_point", {{1, 0, '=', 2}, {0, 1, '=', 3}}, {{2, 3}}, false, 1},
    {"equality_segment_cut_from_both_ends", {{1, 1, '=', 4}, {1, -1, '<', 2}, {1, 0, '>', 0.5}},
     {{3, 1}, {0.5, 3.5}}, false, 2},
    {"point_then_rows_through_it", {{1, 0, '=', 2}, {0, 1, '=', 3}, {1, 1, '<', 5}, {1, -1, '>', -1}},
     {{2, 3}}, false, 1},
    {"only_the_origin", {{1, 1, '<', 0}}, {{0, 0}}, false, 1},
    {"opposite_inequalities_give_a_segment", {{1, 1, '<', 4}, {1, 1, '>', 4}},
     {{4, 0}, {0, 4}}, false, 2},
    {"equality_on_an_axis_unbounded", {{0, 1, '=', 0}, {1, 0, '>', 1}}, {{1, 0}}, true, 2},
    {"zero_coefficients_in_rows", {{1, 0, '<', 3}, {0, 2, '<', 4}},
     {{0, 0}, {3, 0}, {3, 2}, {0, 2}}, false, 4},
    {"zero_row_that_holds_is_skipped", {{0, 0, '<', 5}, {1, 1, '<', 2}, {0, 0, '=', 0}},
     {{0, 0}, {2, 0}, {0, 2}}, false, 3},
    {"zero_row_that_fails_empties", {{1, 1, '<', 2}, {0, 0, '>', 5}}, {}, false, 0},
    {"parallel_rows", {{1, 1, '<', 4}, {1, 1, '<', 2}, {1, 1, '>', 1}},
     {{1, 0}, {2, 0}, {0, 2}, {0, 1}}, false, 4},
    {"repeated_and_multiple_rows", {{1, 1, '<', 4}, {2, 2, '<', 8}, {1, 1, '<', 4}},
     {{0, 0}, {4, 0}, {0, 4}}, false, 3},
    {"degenerate_vertex_on_three_lines", {{1, 1, '<', 4}, {1, 0, '<', 2}, {0, 1, '<', 2}},
     {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, false, 4},
    {"degenerate_origin", {{1, -1, '<', 0}, {1, 1, '<', 4}}, {{0, 0}, {2, 2}, {0, 4}}, false, 3},
    {"unbounded_wedge", {{1, -1, '<', 1}, {-1, 1, '<', 1}}, {{0, 0}, {1, 0}, {0, 1}}, true, 6},
    {"unbounded_quadrant_corner", {{1, 0, '>', 1}}, {{1, 0}}, true, 4},
    {"no_rows_at_all", {}, {{0, 0}}, true, 4},
    {"infeasible_rows", {{1, 1, '<', 2}, {1, 1, '>', 5}}, {}, false, 0},
    {"infeasible_with_the_axes", {{1, 1, '<', -1}}, {}, false, 0},
    {"huge_coefficients", {{1e150, 0, '<', 4e150}, {0, 1e150, '<', 6e150}},
     {{0, 0}, {4, 0}, {4, 6}, {0, 6}}, false, 4},
    {"tiny_coefficients", {{1e-150, 1e-150, '<', 2e-150}}, {{0, 0}, {2, 0}, {0, 2}}, false, 3},
    {"tiny_region", {{1, 1, '<', 1e-12}}, {{0, 0}, {1e-12, 0}, {0, 1e-12}}, false, 3},
    {"long_thin_region", {{1, 0, '<', 1e12}, {0, 1, '<', 3}},
     {{0, 0}, {1e12, 0}, {1e12, 3}, {0, 3}}, false, 4},
    {"mixed_scales", {{1e-8, 1, '<', 1}, {1, 0, '<', 1e8}}, {{0, 0}, {1e8, 0}, {0, 1}}, false, 3},
    {"line_beyond_the_numbers_never_holds", {{1e-300, 0, '<', -1e300}, {1, 1, '<', 2}}, {}, false,
     0},
    {"line_beyond_the_numbers_always_holds", {{1e-300, 0, '<', 1e300}, {1, 1, '<', 2}},
     {{0, 0}, {2, 0}, {0, 2}}, false, 3},
    {"nearly_parallel_lines_meet_far_away", {{-1e-6, 1, '<', 1}, {1e-6, 1, '>', 2}},
     {{5e5, 1.5}, {2e6, 0}}, true, 4},
};

class Region : public testing::TestWithParam<RegionCase> {};

// Two independent answers are compared with the result: the hand-made list guards against an error
// shared by both programs, and the brute force guards against a slip in the list. The objective
// passed to problem2 is a filler, as the expected vertices depend on the rows alone.
TEST_P(Region, VerticesAsWorkedOutAndByBruteForce) {
  const RegionCase& c = GetParam();
  const lp::LpProblem p = problem2(1, 1, 1, c.rows);
  const lp::PlotRegion r = lp::feasibleRegion(p);
  std::string why;
  EXPECT_TRUE(lptest::samePoints(r.vertices, c.vertices, why)) << why;
  EXPECT_TRUE(lptest::samePoints(r.vertices, lptest::bruteVertices(p), why)) << why;
  EXPECT_EQ(r.unbounded, c.unbounded);
  EXPECT_EQ(r.outline.size(), c.outline);
}

// Checks what holds for an outline whatever the case, without expected coordinates, so the box
// corners of unbounded regions are covered too.
TEST_P(Region, OutlineIsFeasibleCounterClockwiseAndInsideTheBox) {
  const RegionCase& c = GetParam();
  const lp::LpProblem p = problem2(1, 1, 1, c.rows);
  const lp::PlotRegion r = lp::feasibleRegion(p);
  double area = 0.0;
  for (size_t k = 0; k < r.outline.size(); ++k) {
    const PlotPoint& u = r.outline[k];
    // The remainder joins the last corner back to the first, which closes the polygon.
    const PlotPoint& v = r.outline[(k + 1) % r.outline.size()];
    // Shoelace sum, twice the signed area, positive when the corners run counter-clockwise. The
    // textbook case gives 0 + 12 + 18 + 12 + 0 = 42, an area of 21.
    area += u.x1 * v.x2 - v.x1 * u.x2;
    EXPECT_GE(u.x1, 0.0);
    EXPECT_GE(u.x2, 0.0);
    // The box side may be missed by rounding only, so the slack is relative to the side's own
    // size.
    EXPECT_LE(u.x1, r.box1 * (1 + 1e-12));
    EXPECT_LE(u.x2, r.box2 * (1 + 1e-12));
    std::string why;
    EXPECT_TRUE(lptest::satisfies(p, u.x1, u.x2, 1e-8, why)) << why;
  }
  // A point or a segment encloses nothing and its terms cancel to zero, so direction has a meaning
  // from three corners on.
  if (r.outline.size() >= 3) {
    EXPECT_GT(area, 0.0);
  }
  // Every vertex is a corner of the outline.
  std::string why;
  for (const PlotPoint& v : r.vertices) {
    bool found = false;
    // The comparison is exact on purpose: a vertex and its corner must be the same doubles, not
    // two separately rounded results.
    for (const PlotPoint& q : r.outline) found = found || (q.x1 == v.x1 && q.x2 == v.x2);
    EXPECT_TRUE(found) << v.x1 << ", " << v.x2;
  }
}

// Follows the chain from problem to region to view to the polygon cut to that view. The record has
// no path or outcome here, so the view rests on the problem and its region.
TEST_P(Region, CutToABoxStaysInIt) {
  const RegionCase& c = GetParam();
  const lp::LpProblem p = problem2(1, 1, 1, c.rows);
  const lp::PlotRegion r = lp::feasibleRegion(p);
  lp::PlotRecord rec;
  lp::startPlot(rec, p);
  const lp::PlotBox view = lp::plotView(rec, r);
  const std::vector<PlotPoint> shown = lp::regionInBox(p, {}, view);
  // Cutting must neither lose a region that exists, even a single point, nor invent one for
  // infeasible rows.
  EXPECT_EQ(shown.empty(), r.outline.empty());
  // Width and height scale the slack below, because the views range from about 1e-12 to 1e12
  // across the cases.
  const double w = view.x1max - view.x1min, h = view.x2max - view.x2min;
  for (const PlotPoint& q : shown) {
    EXPECT_GE(q.x1, view.x1min - 1e-9 * w);
    EXPECT_LE(q.x1, view.x1max + 1e-9 * w);
    EXPECT_GE(q.x2, view.x2min - 1e-9 * h);
    EXPECT_LE(q.x2, view.x2max + 1e-9 * h);
  }
  // A bounded region is the same polygon, its corners the vertices.
  std::string why;
  // Unbounded regions are left out because the sides of the view add corners that are not
  // vertices.
  if (!r.unbounded) {
    EXPECT_TRUE(lptest::samePoints(shown, r.vertices, why)) << why;
  }
}

// The lambda replaces the default numeric suffix with the case's name, so a failure names its
// region.
INSTANTIATE_TEST_SUITE_P(Cases, Region, testing::ValuesIn(kRegions),
                         [](const testing::TestParamInfo<RegionCase>& i) { return i.param.name; });

// The brute force of the tests can fail: a wrong vertex set is refused.
TEST(BruteForce, RefusesWrongVertexSets) {
  // Each wrong set differs from the right one in a single way: a vertex left out, one moved by
  // 0.001 (the tolerance there is 1e-7 * 6), and one listed twice. The last check shows that a
  // different order alone is accepted.
  const lp::LpProblem p = problem2(0, 3, 5, {{1, 0, '<', 4}, {0, 2, '<', 12}, {3, 2, '<', 18}});
  std::string why;
  const std::vector<PlotPoint> brute = lptest::bruteVertices(p);
  EXPECT_FALSE(lptest::samePoints(brute, {{0, 0}, {4, 0}, {4, 3}, {2, 6}}, why));
  EXPECT_FALSE(lptest::samePoints(brute, {{0, 0}, {4, 0}, {4, 3.001}, {2, 6}, {0, 6}}, why));
  EXPECT_FALSE(
      lptest::samePoints(brute, {{0, 0}, {4, 0}, {4, 3}, {2, 6}, {0, 6}, {0, 6}}, why));
  EXPECT_TRUE(lptest::samePoints(brute, {{0, 6}, {2, 6}, {4, 3}, {4, 0}, {0, 0}}, why)) << why;
}

// ------------------------------------------------------------ lineInBox

TEST(LineInBox, CutsTheLineToTheBox) {
  // The limits are in the order x1min, x1max, x2min, x2max. In these cases a is the end with the
  // smaller x1, or the lower end when the line is vertical.
  const lp::PlotBox box{-1, 10, -1, 5};
  PlotPoint a, b;
  ASSERT_TRUE(lp::lineInBox(0, 2, 6, box, a, b));  // x2 = 3
  EXPECT_DOUBLE_EQ(a.x1, -1);
  EXPECT_DOUBLE_EQ(a.x2, 3);
  EXPECT_DOUBLE_EQ(b.x1, 10);
  EXPECT_DOUBLE_EQ(b.x2, 3);
  ASSERT_TRUE(lp::lineInBox(3, 0, 12, box, a, b));  // x1 = 4
  EXPECT_DOUBLE_EQ(a.x1, 4);
  EXPECT_DOUBLE_EQ(a.x2, -1);
  EXPECT_DOUBLE_EQ(b.x1, 4);
  EXPECT_DOUBLE_EQ(b.x2, 5);
  ASSERT_TRUE(lp::lineInBox(3, 2, 18, box, a, b));  // from (8/3, 5) to (20/3, -1)
  EXPECT_NEAR(a.x1, 8.0 / 3.0, 1e-12);
  EXPECT_NEAR(a.x2, 5, 1e-12);
  EXPECT_NEAR(b.x1, 20.0 / 3.0, 1e-12);
  EXPECT_NEAR(b.x2, -1, 1e-12);
  // The product of two such coefficients would be 1e400, beyond a double, so this needs a cut that
  // does not overflow. The line enters at (-1, -1) and leaves through the top at (5, 5), before x1
  // reaches 10.
  ASSERT_TRUE(lp::lineInBox(1e200, -1e200, 0, box, a, b));  // x1 = x2, huge coefficients
  EXPECT_NEAR(a.x1, -1, 1e-12);
  EXPECT_NEAR(b.x1, 5, 1e-12);
  EXPECT_NEAR(b.x2, 5, 1e-12);
}

TEST(LineInBox, MissesAndDegenerateLines) {
  const lp::PlotBox box{0, 10, 0, 5};
  PlotPoint a, b;
  EXPECT_FALSE(lp::lineInBox(0, 1, 6, box, a, b));   // above
  EXPECT_FALSE(lp::lineInBox(1, 0, -2, box, a, b));  // left
  // The largest x1 + x2 in the box is 10 + 5 = 15, so 16 misses it and 15 touches it in one point.
  EXPECT_FALSE(lp::lineInBox(1, 1, 16, box, a, b));  // beyond the far corner
  // With both coefficients zero the equation holds everywhere, yet there is no line to draw, so
  // the answer is still false.
  EXPECT_FALSE(lp::lineInBox(0, 0, 0, box, a, b));   // no line
  // Touching counts as a hit, with both ends at the same point.
  ASSERT_TRUE(lp::lineInBox(1, 1, 15, box, a, b));   // through the far corner only
  EXPECT_NEAR(a.x1, 10, 1e-12);
  EXPECT_NEAR(a.x2, 5, 1e-12);
  EXPECT_NEAR(b.x1, 10, 1e-12);
}

// ------------------------------------------------------------------ view

bool inView(const lp::PlotBox& v, double x1, double x2) {
  // The comparisons are strict, so a point on the border fails. That is how the tests below check
  // that a margin exists.
  return x1 > v.x1min && x1 < v.x1max && x2 > v.x2min && x2 < v.x2max;
}

TEST(View, HoldsTheOriginTheVerticesThePathAndThePointWithAMargin) {
  lp::PlotRecord rec;
  lp::startPlot(rec, problem2(0, 3, 5, {{1, 0, '<', 4}, {0, 2, '<', 12}, {3, 2, '<', 18}}));
  rec.path.add(0, 0);
  // It breaks R1 (7.5 > 4) and R3 (22.5 + 1 > 18), so the region's vertices alone would not bring
  // it into view.
  rec.path.add(7.5, 0.5);  // a point outside the region
  rec.outcome = lp::PlotOutcome::Optimum;
  rec.x1 = 2;
  rec.x2 = 6;
  const lp::PlotRegion r = lp::feasibleRegion(rec.problem, {7.5, 0.5});
  const lp::PlotBox v = lp::plotView(rec, r);
  EXPECT_TRUE(inView(v, 0, 0));
  for (const PlotPoint& q : r.vertices) EXPECT_TRUE(inView(v, q.x1, q.x2));
  EXPECT_TRUE(inView(v, 7.5, 0.5));
  // The lines' crossings of the axes are near enough: R3 meets x2's axis at 9.
  EXPECT_TRUE(inView(v, 0, 9));
  // Upper limits matter as much as the points held: without them a needlessly wide view would
  // pass.
  EXPECT_LT(v.x2max, 12);
  EXPECT_LT(v.x1max, 10);
}

TEST(View, FarCrossingOfALineDoesNotStretchIt) {
  lp::PlotRecord rec;
  // R1 already keeps x1 <= 2, so R2 cuts nothing off and its crossing at x1 = 1000 would only
  // shrink the region to a speck.
  lp::startPlot(rec, problem2(0, 1, 1, {{1, 1, '<', 2}, {1, 0, '<', 1000}}));
  const lp::PlotBox v = lp::plotView(rec, lp::feasibleRegion(rec.problem));
  // This point is outside the region (2 + 1.98 > 2). It checks in one step that both upper limits
  // reach the vertices (2, 0) and (0, 2).
  EXPECT_TRUE(inView(v, 2, 2 * 0.99));
  EXPECT_LT(v.x1max, 3);
}

TEST(View, UnboundedRegionIsShownBeyondItsVertices) {
  lp::PlotRecord rec;
  lp::startPlot(rec, problem2(0, 1, 1, {{1, -1, '<', 1}, {-1, 1, '<', 1}}));
  const lp::PlotBox v = lp::plotView(rec, lp::feasibleRegion(rec.problem));
  // The largest vertex coordinate is 1, so passing 1.4 shows that the strip running off to
  // infinity gets visible room.
  EXPECT_GT(v.x1max, 1.4);
  EXPECT_GT(v.x2max, 1.4);
  EXPECT_LT(v.x1max, 10);
}

TEST(View, EmptyRegionShowsWhereTheLinesCross) {
  lp::PlotRecord rec;
  // R1 and R2 contradict each other, so there are no vertices and the view must come from the
  // lines. R2 meets the axes at 5, and with R3 it gives x1 = 3, x2 = 2.
  lp::startPlot(rec, problem2(1, 1, 1, {{1, 1, '<', 2}, {1, 1, '>', 5}, {1, -1, '=', 1}}));
  const lp::PlotBox v = lp::plotView(rec, lp::feasibleRegion(rec.problem));
  EXPECT_TRUE(inView(v, 5, 0));
  EXPECT_TRUE(inView(v, 0, 5));
  EXPECT_TRUE(inView(v, 3, 2));  // R2 and R3 meet there
}

TEST(View, PointAtTheOriginOnlyStillHasASize) {
  lp::PlotRecord rec;
  lp::startPlot(rec, problem2(1, 1, 1, {{1, 1, '<', 0}}));
  const lp::PlotBox v = lp::plotView(rec, lp::feasibleRegion(rec.problem));
  // The one vertex has no extent, so a margin in proportion to it would be zero and the view would
  // have no width to scale by.
  EXPECT_GT(v.x1max - v.x1min, 0.5);
  EXPECT_GT(v.x2max - v.x2min, 0.5);
  EXPECT_TRUE(inView(v, 0, 0));
}

// ----------------------------------------------------------------- ticks

struct TickCase {
  // The inputs lo and hi, then the expected step and the values, not the indices, of the first and
  // last tick.
  double lo, hi, step, first, last;
};

TEST(Ticks, RoundStepsAcrossScales) {
  const TickCase cases[] = {
      {-0.4, 7.7, 1, 0, 7},         {-0.5, 9.9, 2, 0, 8},        {0, 36000, 5000, 0, 35000},
      {-1e-8, 1e-7, 2e-8, 0, 1e-7}, {-3.2, -0.1, 0.5, -3, -0.5}, {0, 1e12, 2e11, 0, 1e12},
      {2.05, 2.35, 0.05, 2.05, 2.35},
  };
  for (const TickCase& c : cases) {
    const lp::PlotTicks t = lp::niceTicks(c.lo, c.hi);
    EXPECT_NEAR(t.step, c.step, 1e-12 * c.step) << c.lo << " " << c.hi;
    // PlotTicks.first is a whole multiple of the step, so ticks are computed as index * step and
    // do not gather error from repeated addition. From -3.2 to -0.1 with step 0.5, first is -6 and
    // count 6, so the ticks run from -3 to (-6 + 5) * 0.5 = -0.5.
    EXPECT_EQ(t.first, std::round(t.first));
    EXPECT_NEAR(t.first * t.step, c.first, 1e-9 * c.step) << c.lo << " " << c.hi;
    EXPECT_NEAR((t.first + t.count - 1) * t.step, c.last, 1e-9 * c.step) << c.lo << " " << c.hi;
  }
  // An empty range yields no ticks, so a loop over count does nothing.
  EXPECT_EQ(lp::niceTicks(1, 1).count, 0);
}

TEST(Ticks, LabelsWithoutRoundingNoise) {
  // In doubles 3 * 0.1 is 0.30000000000000004, so the label has to be rounded. The step tells
  // which digits matter, and it turns -1e-17 into "0" without a minus sign.
  EXPECT_EQ(lp::tickLabel(3 * 0.1, 0.1), "0.3");
  EXPECT_EQ(lp::tickLabel(-2.5, 0.5), "-2.5");
  EXPECT_EQ(lp::tickLabel(35000, 5000), "35000");
  EXPECT_EQ(lp::tickLabel(-1e-17, 0.2), "0");
  EXPECT_EQ(lp::tickLabel(7 * 0.05, 0.05), "0.35");
  EXPECT_EQ(lp::tickLabel(6e-8, 2e-8), "6e-08");
  EXPECT_EQ(lp::tickLabel(4e11, 2e11), "4e+11");
}

// ------------------------------------------------------------------ path

TEST(BasicPath, NumbersThePointsAndKeepsTheLastWhenFull) {
  // Slots count from 1. count() is how many points were added, kept() how many are stored, and
  // number(k) the original number of the point in slot k.
  lp::BasicPath path;
  path.add(1, 2);
  path.add(3, 4);
  EXPECT_EQ(path.count(), 2);
  EXPECT_EQ(path.kept(), 2);
  EXPECT_EQ(path.number(2), 2);
  EXPECT_EQ(path.x1(2), 3);
  EXPECT_EQ(path.x2(2), 4);
  // Each point's x1 equals its number, so the checks below can tell which point a slot holds.
  for (int k = 3; k <= lp::kMaxPath + 44; ++k) path.add(k, -k);
  EXPECT_EQ(path.count(), lp::kMaxPath + 44);
  EXPECT_EQ(path.kept(), lp::kMaxPath);
  EXPECT_EQ(path.number(lp::kMaxPath - 1), lp::kMaxPath - 1);
  EXPECT_EQ(path.x1(lp::kMaxPath - 1), lp::kMaxPath - 1);
  // Once the path is full, a new point overwrites the last slot, so the first kMaxPath - 1 points
  // and the newest survive. Here the 44 points numbered kMaxPath to kMaxPath + 43 are dropped, and
  // number() reveals the gap.
  EXPECT_EQ(path.number(lp::kMaxPath), lp::kMaxPath + 44);
  EXPECT_EQ(path.x1(lp::kMaxPath), lp::kMaxPath + 44);
  path.clear();
  EXPECT_EQ(path.count(), 0);
  EXPECT_EQ(path.kept(), 0);
}

}  // namespace
