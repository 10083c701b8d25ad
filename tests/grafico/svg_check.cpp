/*
 * Builds small two-variable problems and checks the plotting code's results by separate means.
 * Vertices are recomputed by intersecting each pair of boundary lines and keeping the feasible
 * points, with no call to the code under test, and point sets are compared with tolerances scaled
 * to their extent. SVG files are parsed by libxml2 into a flat list of elements that tests can
 * query, and rendered by an external program to show that they draw. Checks that can fail explain
 * themselves through a why string, which is written on failure only.
 */
#include "tests/grafico/svg_check.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace lptest {

// The type character is cast and not translated, so it must be the value of the matching lp
// constant. LpProblem counts rows and columns from 1 while the vector counts from 0, hence the i -
// 1.
lp::LpProblem problem2(int IMIN, double c1, double c2, const std::vector<Row>& rows) {
  lp::LpProblem p(21);
  p.n = 2;
  p.m = static_cast<int>(rows.size());
  p.IMIN = IMIN;
  p.c(1) = c1;
  p.c(2) = c2;
  for (int i = 1; i <= p.m; ++i) {
    const Row& r = rows[static_cast<size_t>(i - 1)];
    p.A(i, 1) = r.a1;
    p.A(i, 2) = r.a2;
    p.TIPO(i) = lp::TIPRES(r.type);
    p.b(i) = r.b;
  }
  return p;
}

namespace {

// The largest |x1| and |x2| of a set of points.
void extent(const std::vector<lp::PlotPoint>& v, long double& e1, long double& e2) {
  // The values are raised but never reset, so the caller starts them at zero and can join several
  // sets by calling again.
  for (const lp::PlotPoint& q : v) {
    e1 = std::fmax(e1, std::fabs(q.x1));
    e2 = std::fmax(e2, std::fabs(q.x2));
  }
}

bool samePoint(long double u1, long double u2, long double v1, long double v2, long double e1,
               long double e2) {
  // Each axis has its own scale. With extents 1e12 and 3 the tolerances are 1e5 and 3e-7, so a
  // long thin region is still checked closely across its thin side. A zero extent demands
  // equality.
  return std::fabs(u1 - v1) <= 1e-7L * e1 && std::fabs(u2 - v2) <= 1e-7L * e2;
}

}  // namespace

// Tests the rows alone; x1, x2 >= 0 is left to the caller. The first row that fails is named in
// why.
bool satisfies(const lp::LpProblem& p, double x1, double x2, double relTol, std::string& why) {
  for (int i = 1; i <= p.m; ++i) {
    const long double a1 = p.A(i, 1), a2 = p.A(i, 2), b = p.b(i);
    const long double s = a1 * x1 + a2 * x2 - b;
    // The tolerance follows the size of the terms and not of their difference, which cancels near
    // the boundary. For 3 x1 + 2 x2 <= 18 at (4, 3) it is relTol * (12 + 6 + 18).
    const long double tol = relTol * (std::fabs(a1 * x1) + std::fabs(a2 * x2) + std::fabs(b));
    const bool holds = p.TIPO(i) == lp::kLess      ? s <= tol
                       : p.TIPO(i) == lp::kGreater ? s >= -tol
                                                   : std::fabs(s) <= tol;
    if (!holds) {
      why = "R" + std::to_string(i) + " fails at (" + std::to_string(x1) + ", " +
            std::to_string(x2) + ")";
      return false;
    }
  }
  return true;
}

std::vector<lp::PlotPoint> bruteVertices(const lp::LpProblem& p) {
  // The boundary lines g1 x1 + g2 x2 = h: the axes, then every row with a line.
  struct L {
    long double g1, g2, h;
  };
  std::vector<L> lines = {{1.0L, 0.0L, 0.0L}, {0.0L, 1.0L, 0.0L}};
  for (int i = 1; i <= p.m; ++i)
    if (p.A(i, 1) != 0.0 || p.A(i, 2) != 0.0) lines.push_back({p.A(i, 1), p.A(i, 2), p.b(i)});
  std::vector<lp::PlotPoint> feasible;
  for (size_t u = 0; u < lines.size(); ++u)
    for (size_t v = u + 1; v < lines.size(); ++v) {
      const L& a = lines[u];
      const L& b = lines[v];
      const long double det = a.g1 * b.g2 - a.g2 * b.g1;
      const long double norms = std::hypot(a.g1, a.g2) * std::hypot(b.g1, b.g2);
      // det / norms is the sine of the angle between the lines, so the test does not depend on how
      // the rows are scaled. Lines with slopes 1e-6 and -1e-6 still count as crossing.
      if (std::fabs(det) <= 1e-15L * norms) continue;  // parallel
      // Cramer's rule. For x1 = 4 and 3 x1 + 2 x2 = 18, det is 2, x1 = (4*2 - 0*18) / 2 = 4 and x2
      // = (1*18 - 4*3) / 2 = 3.
      const long double x1 = (a.h * b.g2 - a.g2 * b.h) / det;
      const long double x2 = (a.g1 * b.h - a.h * b.g1) / det;
      const long double size = std::fmax(std::fabs(x1), std::fabs(x2));
      std::string why;
      // A crossing such as x1 = 1e600, from 1e-300 x1 = 1e300, may fit a long double but not the
      // double of a PlotPoint.
      if (!std::isfinite(static_cast<double>(x1)) || !std::isfinite(static_cast<double>(x2)))
        continue;  // beyond the numbers of the problem
      // Rounding can leave a point on an axis slightly negative, so the limit is relative to its
      // larger coordinate.
      if (x1 >= -1e-9L * size && x2 >= -1e-9L * size &&
          satisfies(p, static_cast<double>(x1), static_cast<double>(x2), 1e-9, why))
        feasible.push_back({static_cast<double>(x1), static_cast<double>(x2)});
    }
  // The zero rows 0 x1 + 0 x2 (type) b that fail empty the region.
  for (int i = 1; i <= p.m; ++i) {
    if (p.A(i, 1) != 0.0 || p.A(i, 2) != 0.0) continue;
    const double b = p.b(i);
    // No arithmetic was done on these constants, so they are compared exactly.
    const bool holds = p.TIPO(i) == lp::kLess ? 0.0 <= b : p.TIPO(i) == lp::kGreater ? 0.0 >= b
                                                                                     : b == 0.0;
    if (!holds) feasible.clear();
  }
  // A point where more than two lines meet is found more than once.
  long double e1 = 0.0L, e2 = 0.0L;
  // The extent must cover the whole set before duplicates are sought, since it sets the tolerance.
  // With x1 + x2 = 4, x1 = 2 and x2 = 2, three pairs give (2, 2) and the first is kept.
  extent(feasible, e1, e2);
  std::vector<lp::PlotPoint> found;
  for (const lp::PlotPoint& q : feasible) {
    bool seen = false;
    for (const lp::PlotPoint& f : found) seen = seen || samePoint(f.x1, f.x2, q.x1, q.x2, e1, e2);
    if (!seen) found.push_back(q);
  }
  return found;
}

bool samePoints(const std::vector<lp::PlotPoint>& got, const std::vector<lp::PlotPoint>& want,
                std::string& why) {
  std::ostringstream s;
  // Seventeen digits tell any two different doubles apart, so a tiny mismatch shows in the
  // message.
  s.precision(17);
  auto list = [&](const std::vector<lp::PlotPoint>& v) {
    for (const lp::PlotPoint& q : v) s << " (" << q.x1 << ", " << q.x2 << ")";
  };
  long double e1 = 0.0L, e2 = 0.0L;
  extent(got, e1, e2);
  extent(want, e1, e2);
  bool same = got.size() == want.size();
  for (const lp::PlotPoint& w : want) {
    int matches = 0;
    for (const lp::PlotPoint& g : got) matches += samePoint(g.x1, g.x2, w.x1, w.x2, e1, e2);
    // Exactly one match for each wanted point, together with equal sizes, pairs the sets one to
    // one, so a duplicate cannot stand in for a missing vertex.
    same = same && matches == 1;
  }
  if (!same) {
    s << "got";
    list(got);
    s << "; want";
    list(want);
    why = s.str();
  }
  return same;
}

double Element::num(const std::string& a) const {
  auto it = attr.find(a);
  if (it == attr.end()) return std::nan("");
  char* end = nullptr;
  const double v = std::strtod(it->second.c_str(), &end);
  // The whole text must be a number: "12px" gives NaN, and so does an empty attribute, which the
  // end != start test catches. NaN then fails any ordinary comparison in a test.
  return (end && *end == '\0' && end != it->second.c_str()) ? v : std::nan("");
}

// The pointers refer into elements, so they last only while this SvgFile lives and its list is
// unchanged. The class attribute is compared whole, and an empty cls accepts any class.
std::vector<const Element*> SvgFile::all(const std::string& name, const std::string& cls) const {
  std::vector<const Element*> out;
  for (const Element& e : elements)
    if (e.name == name && (cls.empty() || e.at("class") == cls)) out.push_back(&e);
  return out;
}

namespace {

// Callback for libxml2; ctx is the string given at registration, and messages are appended so that
// several errors are kept.
void collectErrors(void* ctx, const xmlError* error) {
  auto* errors = static_cast<std::string*>(ctx);
  *errors += "line " + std::to_string(error->line) + ": " + (error->message ? error->message : "");
}

// Stores a parent before its children, so the list is in document order. Siblings are taken by the
// loop and depth by recursion.
void walk(xmlNode* node, std::vector<Element>& out) {
  for (xmlNode* n = node; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    Element e;
    e.name = reinterpret_cast<const char*>(n->name);
    if (n->ns && n->ns->href) e.ns = reinterpret_cast<const char*>(n->ns->href);
    for (xmlAttr* a = n->properties; a; a = a->next) {
      // An attribute with an empty value can come back as null, which is stored as "". libxml2
      // allocates the string, so it is copied and then freed.
      xmlChar* v = xmlNodeListGetString(n->doc, a->children, 1);
      e.attr[reinterpret_cast<const char*>(a->name)] = v ? reinterpret_cast<const char*>(v) : "";
      xmlFree(v);
    }
    // The content includes the text of nested elements, so a parent's text also contains that of
    // its children.
    xmlChar* t = xmlNodeGetContent(n);
    if (t) e.text = reinterpret_cast<const char*>(t);
    xmlFree(t);
    out.push_back(e);
    walk(n->children, out);
  }
}

}  // namespace

SvgFile readSvg(const std::string& path) {
  SvgFile f;
  // The handler holds the address of a local object, so it is removed right after parsing, before
  // that address can go stale. NONET keeps the parser from fetching anything over the network.
  xmlSetStructuredErrorFunc(&f.errors, reinterpret_cast<xmlStructuredErrorFunc>(collectErrors));
  xmlDoc* doc = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  if (doc) {
    walk(xmlDocGetRootElement(doc), f.elements);
    xmlFreeDoc(doc);
  }
  // A document that libxml2 managed to build is still refused if it reported anything on the way.
  f.ok = doc && f.errors.empty() && !f.elements.empty();
  if (!doc && f.errors.empty()) f.errors = "the file could not be read";
  return f;
}

std::string fileText(const std::string& path) {
  // Binary mode keeps the bytes as they are, which the PNG signature check needs. A file that
  // cannot be opened gives an empty string.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool renders(const std::string& svgPath, std::string& why) {
  const std::string tool = LPS_RSVG_CONVERT;
  // CMake's find_program leaves a value ending in NOTFOUND when it finds no program.
  if (tool.empty() || tool.find("NOTFOUND") != std::string::npos) {
    why = "rsvg-convert was not found (package librsvg2-bin, installed by scripts/setup.sh)";
    return false;
  }
  const std::string png = svgPath + ".png";
  const std::string err = svgPath + ".err";
  // Error output goes to a file because std::system returns only a status.
  const std::string cmd = "'" + tool + "' -o '" + png + "' '" + svgPath + "' 2> '" + err + "'";
  const int rc = std::system(cmd.c_str());
  const std::string errors = fileText(err);
  const std::string head = fileText(png).substr(0, 8);
  // Status zero is not enough: any message counts as failure, and the output must begin with the
  // eight-byte PNG signature.
  if (rc != 0 || !errors.empty() || head != "\x89PNG\r\n\x1a\n") {
    why = "rsvg-convert status " + std::to_string(rc) + ": " + errors;
    return false;
  }
  return true;
}

}  // namespace lptest
