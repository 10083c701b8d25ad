// What the picture's tests share: small problems written as tables, the
// vertices of a feasible region found by brute force (every two boundary
// lines intersected, the point kept when it satisfies every constraint), an
// SVG file read back with libxml2's parser, and its rendering by
// rsvg-convert.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tableau/grafico.h"

namespace lptest {

// One row a1 x1 + a2 x2 (type) b; type is '<', '=' or '>'.
struct Row {
  double a1, a2;
  char type;
  double b;
};

// The problem min (IMIN = 1) or max (IMIN = 0) c1 x1 + c2 x2 over rows.
lp::LpProblem problem2(int IMIN, double c1, double c2, const std::vector<Row>& rows);

// The vertices of {x >= 0, rows of p}, by brute force in long double.
std::vector<lp::PlotPoint> bruteVertices(const lp::LpProblem& p);

// True when (x1, x2) satisfies every row of p, each within relTol times the
// size of its terms; the first row that fails, in `why`.
bool satisfies(const lp::LpProblem& p, double x1, double x2, double relTol, std::string& why);

// True when the two point sets are equal, each coordinate within 1e-7 times
// the largest magnitude of that coordinate in the two sets; why not, in `why`.
bool samePoints(const std::vector<lp::PlotPoint>& got, const std::vector<lp::PlotPoint>& want,
                std::string& why);

// An element of the SVG file: its name, attributes and text content.
struct Element {
  std::string name;
  std::string ns;  // namespace URI
  std::map<std::string, std::string> attr;
  std::string text;
  bool has(const std::string& a) const { return attr.count(a) != 0; }
  std::string at(const std::string& a) const {
    auto it = attr.find(a);
    return it == attr.end() ? std::string() : it->second;
  }
  double num(const std::string& a) const;  // the attribute as a number (NaN when missing)
};

// The SVG file read by libxml2: every element in document order (the root
// first), or the parser's errors.
struct SvgFile {
  bool ok = false;
  std::string errors;
  std::vector<Element> elements;
  // Elements named `name` whose class attribute is `cls` (any class when empty).
  std::vector<const Element*> all(const std::string& name, const std::string& cls = "") const;
};
SvgFile readSvg(const std::string& path);

// Renders the SVG file to PNG with rsvg-convert.  True when it exited with
// status 0, wrote nothing on its error output and left a PNG file; else
// `why` says what went wrong.
bool renders(const std::string& svgPath, std::string& why);

// The whole file as a string.
std::string fileText(const std::string& path);

}  // namespace lptest
