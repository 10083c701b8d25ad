// Recording the picture's data allocates nothing: the solvers start the
// record and add each basic solution inside their runs (BasicPath::add is
// called in the iterations), well past the recorder's capacity too.
#include <gtest/gtest.h>

#include "tableau/grafico.h"
#include "tests/noalloc/noalloc_fixture.h"

namespace {

lp::LpProblem p(21);
lp::PlotRecord rec;

TEST(GraficoNoAlloc, StartingTheRecordAndAddingPointsAllocateNothing) {
  p.n = 2;
  p.m = 1;
  p.c(1) = 1;
  p.A(1, 1) = 1;
  p.TIPO(1) = lp::kLess;
  p.b(1) = 4;
  noalloc::start();
  lp::startPlot(rec, p);
  for (int k = 1; k <= 2 * lp::kMaxPath; ++k) rec.path.add(k, 0.5 * k);
  rec.outcome = lp::PlotOutcome::Optimum;
  rec.x1 = 4;
  noalloc::stop();
  EXPECT_EQ(noalloc::allocations(), 0);
  EXPECT_EQ(noalloc::releases(), 0);
  EXPECT_EQ(rec.path.count(), 2 * lp::kMaxPath);
  EXPECT_EQ(rec.path.x1(lp::kMaxPath), 2 * lp::kMaxPath);
  EXPECT_EQ(rec.problem.b(1), 4);
}

TEST(GraficoNoAlloc, TheCounterCounts) { noalloc::expectCounterCounts(); }

}  // namespace
