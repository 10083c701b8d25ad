// The SVG picture, read back with libxml2: the vertex circles against the
// vertices found by brute force, the path circles in the order of visit,
// every circle and line at its place in the problem's plane (mapped back
// through the view the frame carries), the arrows on the feasible sides,
// the level line, the extreme direction, the texts, and the rendering by
// rsvg-convert.  Then the committed picture of the bundled example and the
// failures to write the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lpfront/tests/console_fixture.h"
#include "tests/grafico/example_record.h"
#include "tests/grafico/svg_check.h"

namespace {

using lp::PlotOutcome;
using lp::PlotPoint;
using lptest::Element;
using lptest::Row;

// The picture of a record, read back, with the map from the canvas to the
// problem's plane that its frame states.
struct Picture {
  lptest::SvgFile svg;
  std::string raw;
  lp::PlotBox view;
  double left = 0, top = 0, width = 1, height = 1;
  double x1(double px) const { return view.x1min + (px - left) / width * (view.x1max - view.x1min); }
  double x2(double py) const { return view.x2max - (py - top) / height * (view.x2max - view.x2min); }
  // One canvas pixel in the problem's units, on each axis.
  double unit1() const { return (view.x1max - view.x1min) / width; }
  double unit2() const { return (view.x2max - view.x2min) / height; }
  std::vector<const Element*> all(const std::string& name, const std::string& cls = "") const {
    return svg.all(name, cls);
  }
};

Picture readPicture(const std::string& path) {
  Picture pic;
  pic.svg = lptest::readSvg(path);
  pic.raw = lptest::fileText(path);
  const auto frames = pic.svg.all("rect", "marco");
  if (frames.size() == 1) {
    const Element& f = *frames[0];
    pic.left = f.num("x");
    pic.top = f.num("y");
    pic.width = f.num("width");
    pic.height = f.num("height");
    pic.view = {f.num("data-x1min"), f.num("data-x1max"), f.num("data-x2min"), f.num("data-x2max")};
  }
  return pic;
}

// Writes the record into a file of the current folder and reads it back.
Picture draw(const lp::PlotRecord& rec, const std::string& name) {
  std::string message;
  EXPECT_TRUE(lp::writePlotSvg(rec, name.c_str(), message)) << message;
  return readPicture(name);
}

// |a1 x1 + a2 x2 - b| within the canvas' rounding, at (x1, x2).
double slack(double a1, double a2, double b, double x1, double x2) {
  return a1 * x1 + a2 * x2 - b;
}
double pixelTol(const Picture& pic, double a1, double a2) {
  return 0.02 * (std::fabs(a1) * pic.unit1() + std::fabs(a2) * pic.unit2());
}

bool near(double got, double want) {
  return std::fabs(got - want) <= 1e-9 * std::max(1.0, std::fabs(want));
}

struct SvgCase {
  const char* name;
  int IMIN;
  double c1, c2;
  std::vector<Row> rows;
  std::vector<PlotPoint> path;
  PlotOutcome outcome;
  PlotPoint x;  // the optimum, or the feasible solution of an unbounded problem
  PlotPoint d;  // the extreme direction
  const char* resultado;
  const char* title;
};

const std::vector<Row> kTextbook = {{1, 0, '<', 4}, {0, 2, '<', 12}, {3, 2, '<', 18}};

const SvgCase kCases[] = {
    {"bounded_optimum", 0, 3, 5, kTextbook, {{0, 0}, {0, 6}, {2, 6}}, PlotOutcome::Optimum,
     {2, 6}, {}, "optimo", "Solución óptima: x\u2081 = 2, x\u2082 = 6, z = 36"},
    // Phase one starts outside the segment x1 + x2 = 4, x1 <= 3.
    {"equality_row", 1, 2, 3, {{1, 1, '=', 4}, {1, 0, '<', 3}}, {{0, 0}, {3, 0}, {3, 1}},
     PlotOutcome::Optimum, {3, 1}, {}, "optimo", "Solución óptima: x\u2081 = 3, x\u2082 = 1, z = 9"},
    {"unbounded", 0, 1, 1, {{1, -1, '<', 1}, {-1, 1, '<', 1}}, {{0, 0}, {1, 0}},
     PlotOutcome::Unbounded, {1, 0}, {1, 1}, "no-acotado",
     "Óptimo no acotado: z crece sin límite en la dirección d = (1, 1)"},
    {"infeasible", 1, 1, 1, {{1, 1, '<', 2}, {1, 1, '>', 5}}, {{0, 0}, {2, 0}},
     PlotOutcome::Infeasible, {}, {}, "no-factible", "El problema no tiene solución factible"},
    // Three lines through (2, 2), and a degenerate pivot that stays there.
    {"degenerate_vertex", 0, 1, 1, {{1, 1, '<', 4}, {1, 0, '<', 2}, {0, 1, '<', 2}},
     {{0, 0}, {2, 0}, {2, 2}, {2, 2}}, PlotOutcome::Optimum, {2, 2}, {}, "optimo",
     "Solución óptima: x\u2081 = 2, x\u2082 = 2, z = 4"},
    {"unbounded_region_bounded_minimum", 1, 2, 3, {{1, 1, '>', 4}, {1, 3, '>', 6}},
     {{0, 0}, {6, 0}, {3, 1}}, PlotOutcome::Optimum, {3, 1}, {}, "optimo",
     "Solución óptima: x\u2081 = 3, x\u2082 = 1, z = 9"},
    // A row without a line, and one whose line lies far beyond the region.
    {"zero_row_and_far_line", 0, 2, 1, {{1, 1, '<', 2}, {0, 0, '<', 5}, {1, 0, '<', 1000}},
     {{0, 0}, {2, 0}}, PlotOutcome::Optimum, {2, 0}, {}, "optimo",
     "Solución óptima: x\u2081 = 2, x\u2082 = 0, z = 4"},
    {"huge_coefficients", 0, 1, 1, {{1e150, 0, '<', 4e150}, {0, 1e150, '<', 6e150}},
     {{0, 0}, {4, 0}, {4, 6}}, PlotOutcome::Optimum, {4, 6}, {}, "optimo",
     "Solución óptima: x\u2081 = 4, x\u2082 = 6, z = 10"},
    {"iteration_limit", 0, 3, 5, kTextbook, {{0, 0}, {0, 6}}, PlotOutcome::IterationLimit, {}, {},
     "limite", "Número de iteraciones mayor al máximo"},
    {"dual_refused", 1, -1, -1, kTextbook, {}, PlotOutcome::DualRefused, {}, {},
     "dual-rechazado", "No se puede utilizar el método simplex dual"},
};

lp::PlotRecord record(const SvgCase& c) {
  lp::PlotRecord rec;
  lp::startPlot(rec, lptest::problem2(c.IMIN, c.c1, c.c2, c.rows));
  for (const PlotPoint& q : c.path) rec.path.add(q.x1, q.x2);
  rec.outcome = c.outcome;
  rec.x1 = c.x.x1;
  rec.x2 = c.x.x2;
  rec.d1 = c.d.x1;
  rec.d2 = c.d.x2;
  return rec;
}

// What every picture shows, whatever the outcome.
void checkPicture(const Picture& pic, const lp::PlotRecord& rec) {
  const lp::LpProblem& p = rec.problem;
  ASSERT_TRUE(pic.svg.ok) << pic.svg.errors;
  const Element& root = pic.svg.elements[0];
  EXPECT_EQ(root.name, "svg");
  EXPECT_EQ(root.ns, "http://www.w3.org/2000/svg");
  ASSERT_EQ(pic.all("rect", "marco").size(), 1u);
  const double W = root.num("width"), H = root.num("height");
  ASSERT_GT(W, 0);
  ASSERT_GT(H, 0);
  EXPECT_NE(pic.raw.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), std::string::npos);

  // The vertices: as many as brute force finds, at the same places.
  std::vector<PlotPoint> vertices;
  for (const Element* e : pic.all("circle", "vertice"))
    vertices.push_back({e->num("data-x"), e->num("data-y")});
  const std::vector<PlotPoint> brute = lptest::bruteVertices(p);
  std::string why;
  EXPECT_TRUE(lptest::samePoints(vertices, brute, why)) << why;

  // The path, in the order of visit.
  const auto steps = pic.all("circle", "paso");
  ASSERT_EQ(static_cast<int>(steps.size()), rec.path.kept());
  for (int k = 1; k <= rec.path.kept(); ++k) {
    const Element& e = *steps[static_cast<size_t>(k - 1)];
    EXPECT_EQ(e.at("data-k"), std::to_string(rec.path.number(k)));
    EXPECT_TRUE(near(e.num("data-x"), rec.path.x1(k))) << e.at("data-x");
    EXPECT_TRUE(near(e.num("data-y"), rec.path.x2(k))) << e.at("data-y");
  }

  // Every circle that names a point is drawn there, inside the frame.
  for (const Element* e : pic.all("circle")) {
    if (!e->has("data-x")) continue;
    const double cx = e->num("cx"), cy = e->num("cy");
    EXPECT_NEAR(pic.x1(cx), e->num("data-x"), pic.unit1()) << e->at("class");
    EXPECT_NEAR(pic.x2(cy), e->num("data-y"), pic.unit2()) << e->at("class");
    EXPECT_GE(cx, pic.left);
    EXPECT_LE(cx, pic.left + pic.width);
    EXPECT_GE(cy, pic.top);
    EXPECT_LE(cy, pic.top + pic.height);
  }

  // Each row with a line that crosses the view: its line, its label, and
  // for an inequality an arrow that ends on the feasible side.
  std::vector<std::string> texts;
  for (const Element* e : pic.all("text")) texts.push_back(e->text);
  auto hasText = [&](const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  };
  auto noteFor = [&](int i) {
    for (const Element* e : pic.all("text", "nota"))
      if (e->text.rfind("R" + std::to_string(i) + ":", 0) == 0) return true;
    return false;
  };
  for (int i = 1; i <= p.m; ++i) {
    const double a1 = p.A(i, 1), a2 = p.A(i, 2), b = p.b(i);
    const std::string row = std::to_string(i);
    std::vector<const Element*> lines;
    for (const Element* e : pic.all("line", "restriccion"))
      if (e->at("data-fila") == row) lines.push_back(e);
    PlotPoint from, to;
    if ((a1 == 0 && a2 == 0) || !lp::lineInBox(a1, a2, b, pic.view, from, to)) {
      EXPECT_TRUE(lines.empty()) << "R" << i;
      EXPECT_FALSE(hasText("R" + row));
      EXPECT_TRUE(noteFor(i)) << "R" << i;
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << "R" << i;
    EXPECT_TRUE(hasText("R" + row));
    for (const char* end : {"1", "2"}) {
      const double x1 = pic.x1(lines[0]->num(std::string("x") + end));
      const double x2 = pic.x2(lines[0]->num(std::string("y") + end));
      EXPECT_LE(std::fabs(slack(a1, a2, b, x1, x2)), pixelTol(pic, a1, a2)) << "R" << i;
    }
    std::vector<const Element*> sides;
    for (const Element* e : pic.all("line", "lado"))
      if (e->at("data-fila") == row) sides.push_back(e);
    if (p.TIPO(i) == lp::kEqual) {
      EXPECT_TRUE(sides.empty());
      continue;
    }
    ASSERT_EQ(sides.size(), 1u) << "R" << i;
    const double s0 = slack(a1, a2, b, pic.x1(sides[0]->num("x1")), pic.x2(sides[0]->num("y1")));
    const double s1 = slack(a1, a2, b, pic.x1(sides[0]->num("x2")), pic.x2(sides[0]->num("y2")));
    EXPECT_LE(std::fabs(s0), pixelTol(pic, a1, a2)) << "R" << i;
    if (p.TIPO(i) == lp::kLess)
      EXPECT_LT(s1, -pixelTol(pic, a1, a2)) << "R" << i;
    else
      EXPECT_GT(s1, pixelTol(pic, a1, a2)) << "R" << i;
  }

  // The region: nothing when it is empty; otherwise its shape, every corner
  // feasible within the canvas' rounding.
  std::vector<const Element*> region;
  for (const Element& e : pic.svg.elements)
    if (e.at("class").rfind("region", 0) == 0) region.push_back(&e);
  if (brute.empty()) {
    EXPECT_TRUE(region.empty());
  } else {
    ASSERT_EQ(region.size(), 1u);
    if (region[0]->name == "polygon") {
      std::istringstream pts(region[0]->at("points"));
      std::string pair;
      int corners = 0;
      while (pts >> pair) {
        const size_t comma = pair.find(',');
        const double x1 = pic.x1(std::stod(pair.substr(0, comma)));
        const double x2 = pic.x2(std::stod(pair.substr(comma + 1)));
        ++corners;
        EXPECT_GE(x1, -pic.unit1());
        EXPECT_GE(x2, -pic.unit2());
        for (int i = 1; i <= p.m; ++i) {
          const double s = slack(p.A(i, 1), p.A(i, 2), p.b(i), x1, x2);
          const double tol = pixelTol(pic, p.A(i, 1), p.A(i, 2));
          const bool holds = p.TIPO(i) == lp::kLess      ? s <= tol
                             : p.TIPO(i) == lp::kGreater ? s >= -tol
                                                         : std::fabs(s) <= tol;
          EXPECT_TRUE(holds) << "R" << i << " at (" << x1 << ", " << x2 << ")";
        }
      }
      EXPECT_GE(corners, 3);
    }
  }

  // The optimum and its level line c.x = z*.
  const bool optimum = rec.outcome == PlotOutcome::Optimum;
  const auto levels = pic.all("line", "nivel");
  ASSERT_EQ(levels.size(), optimum ? 1u : 0u);
  ASSERT_EQ(pic.all("circle", "optimo").size(), optimum ? 1u : 0u);
  if (optimum) {
    const double z = p.c(1) * rec.x1 + p.c(2) * rec.x2;
    EXPECT_TRUE(near(levels[0]->num("data-z"), z)) << levels[0]->at("data-z");
    for (const char* end : {"1", "2"}) {
      const double x1 = pic.x1(levels[0]->num(std::string("x") + end));
      const double x2 = pic.x2(levels[0]->num(std::string("y") + end));
      EXPECT_LE(std::fabs(slack(p.c(1), p.c(2), z, x1, x2)), pixelTol(pic, p.c(1), p.c(2)));
    }
    const Element& o = *pic.all("circle", "optimo")[0];
    EXPECT_TRUE(near(o.num("data-x"), rec.x1));
    EXPECT_TRUE(near(o.num("data-y"), rec.x2));
  }

  // The extreme direction: from the feasible solution along d.
  const auto arrows = pic.all("line", "direccion");
  ASSERT_EQ(arrows.size(), rec.outcome == PlotOutcome::Unbounded ? 1u : 0u);
  if (!arrows.empty()) {
    const Element& a = *arrows[0];
    EXPECT_NEAR(pic.x1(a.num("x1")), rec.x1, pic.unit1());
    EXPECT_NEAR(pic.x2(a.num("y1")), rec.x2, pic.unit2());
    const double e1 = pic.x1(a.num("x2")) - rec.x1, e2 = pic.x2(a.num("y2")) - rec.x2;
    EXPECT_GT(e1 * rec.d1 + e2 * rec.d2, 0.0);
    EXPECT_NEAR(e1 * rec.d2 - e2 * rec.d1, 0.0,
                0.05 * std::hypot(e1, e2) * std::hypot(rec.d1, rec.d2));
  }

}

class Svg : public testing::TestWithParam<SvgCase> {};

TEST_P(Svg, ReadBackAndRendered) {
  const SvgCase& c = GetParam();
  lptest::TempDir dir;
  ASSERT_TRUE(dir.ok());
  const lp::PlotRecord rec = record(c);
  const Picture pic = draw(rec, "grafico.svg");
  checkPicture(pic, rec);
  ASSERT_TRUE(pic.svg.ok);
  EXPECT_EQ(pic.svg.elements[0].at("data-resultado"), c.resultado);
  const auto titles = pic.all("title");
  ASSERT_FALSE(titles.empty());
  EXPECT_NE(titles[0]->text.find(c.title), std::string::npos) << titles[0]->text;
  const auto shown = pic.all("text", "titulo");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->text, titles[0]->text);
  std::string why;
  EXPECT_TRUE(lptest::renders("grafico.svg", why)) << why;
}

INSTANTIATE_TEST_SUITE_P(Cases, Svg, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SvgCase>& i) { return i.param.name; });

// Points that fall on one spot share one label; a phase-one point outside
// the region is drawn hollow.
TEST(SvgPath, SharedSpotsAndPointsOutsideTheRegion) {
  lptest::TempDir dir;
  const lp::PlotRecord rec = record(kCases[4]);  // degenerate_vertex: (2, 2) twice
  const Picture pic = draw(rec, "grafico.svg");
  std::vector<std::string> numbers;
  for (const Element* e : pic.all("text", "numero")) numbers.push_back(e->text);
  EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3, 4"}));

  const lp::PlotRecord eq = record(kCases[1]);  // equality_row: (0, 0) and (3, 0) outside
  const Picture pe = draw(eq, "igualdad.svg");
  const auto steps = pe.all("circle", "paso");
  ASSERT_EQ(steps.size(), 3u);
  // Inline, so that it wins over the style sheet's fill of class paso.
  EXPECT_EQ(steps[0]->at("style"), "fill:#ffffff");
  EXPECT_EQ(steps[1]->at("style"), "fill:#ffffff");
  EXPECT_FALSE(steps[2]->has("style"));
}

// A path longer than the recorder keeps its first points and its last one,
// numbered as visited, and says so.
TEST(SvgPath, OverfullPathKeepsTheLastPoint) {
  lptest::TempDir dir;
  lp::PlotRecord rec = record(kCases[0]);
  rec.path.clear();
  for (int k = 1; k < 300; ++k) rec.path.add(0, (k % 2) * 6.0);
  rec.path.add(2, 6);
  const Picture pic = draw(rec, "largo.svg");
  checkPicture(pic, rec);
  const auto steps = pic.all("circle", "paso");
  ASSERT_EQ(steps.size(), static_cast<size_t>(lp::kMaxPath));
  EXPECT_EQ(steps.back()->at("data-k"), "300");
  EXPECT_EQ(steps.back()->at("data-x"), "2");
  EXPECT_EQ(steps[lp::kMaxPath - 2]->at("data-k"), std::to_string(lp::kMaxPath - 1));
  bool noted = false;
  for (const Element* e : pic.all("text", "nota"))
    noted = noted || e->text.find("de 300") != std::string::npos;
  EXPECT_TRUE(noted);
}

// The picture the README shows is the one the module draws for the bundled
// example, and it passes the checks of every picture.
TEST(SvgExample, CommittedPictureIsCurrent) {
  const std::string src = LPS_SOURCE_DIR;
  static lp::PlotRecord rec;
  ASSERT_TRUE(lptest::exampleRecord(src + "/examples/ejemplo.dat", rec));
  const std::string committed = src + "/examples/ejemplo.svg";
  EXPECT_EQ(lptest::fileText(committed), lp::plotSvg(rec))
      << "examples/ejemplo.svg is out of date: run grafico_ejemplo examples/ejemplo.dat "
         "examples/ejemplo.svg";
  const Picture pic = readPicture(committed);
  checkPicture(pic, rec);
  std::string why;
  lptest::TempDir dir;
  std::filesystem::copy_file(committed, "ejemplo.svg");
  EXPECT_TRUE(lptest::renders("ejemplo.svg", why)) << why;
}

// A file that cannot be created or written: false and the message naming it.
TEST(SvgFile, WriteFailures) {
  lptest::TempDir dir;
  const lp::PlotRecord rec = record(kCases[0]);
  std::string message;
  EXPECT_FALSE(lp::writePlotSvg(rec, "no/existe/grafico.svg", message));
  EXPECT_EQ(message, " ERROR: NO SE PUEDE ABRIR EL ARCHIVO DEL GRAFICO  no/existe/grafico.svg");
  std::filesystem::create_directory("carpeta.svg");
  EXPECT_FALSE(lp::writePlotSvg(rec, "carpeta.svg", message));
  EXPECT_EQ(message, " ERROR: NO SE PUEDE ABRIR EL ARCHIVO DEL GRAFICO  carpeta.svg");
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_FALSE(lp::writePlotSvg(rec, "/dev/full", message));
    EXPECT_EQ(message, " ERROR AL ESCRIBIR EL ARCHIVO DEL GRAFICO  /dev/full");
  }
  // A file that is there already is replaced by the whole picture.
  lptest::TempDir again;
  { std::ofstream("viejo.svg") << std::string(100000, 'x'); }
  EXPECT_TRUE(lp::writePlotSvg(rec, "viejo.svg", message)) << message;
  EXPECT_EQ(lptest::fileText("viejo.svg"), lp::plotSvg(rec));
}

}  // namespace
