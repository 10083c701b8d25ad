// LP and MPS files through GLPK: reading and converting, writing, the name
// table of the results file and the report's read-back.
#include "modelfile.h"

#include <fcntl.h>
#include <glpk.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "constants.h"
#include "datafile.h"
#include "numfmt.h"
#include "session.h"

namespace lp {
namespace {

// GLPK's messages while one of our calls runs: collected, never shown.
class GlpkCapture {
 public:
  // Terminal output must be on, since GLPK calls the hook only then. The hook receives this
  // object's address and needs the object to stay where it is.
  GlpkCapture() {
    glp_term_out(GLP_ON);
    glp_term_hook(&GlpkCapture::hook, this);
  }
  // The hook goes first, as it refers to this object. glp_free_env then releases all of GLPK's
  // memory, problem objects included, so a glp_prob has to be deleted before the capture ends and
  // cannot be used afterwards.
  ~GlpkCapture() {
    glp_term_hook(nullptr, nullptr);
    glp_free_env();
  }
  // A copy would not be the object the hook writes to, and its destructor would end GLPK's
  // environment under the first one.
  GlpkCapture(const GlpkCapture&) = delete;
  GlpkCapture& operator=(const GlpkCapture&) = delete;
  const std::string& text() const { return text_; }

 private:
  // A static function because GLPK takes a plain function pointer; info brings back the object
  // given to glp_term_hook.
  static int hook(void* info, const char* s) {
    static_cast<GlpkCapture*>(info)->text_ += s;
    return 1;  // nothing reaches the terminal
  }
  std::string text_;
};

// The line number of GLPK's last "path:LINE: message", 0 when there is none.
int glpkLine(const std::string& text, const char* path) {
  const std::string key = std::string(path) + ":";
  int line = 0;
  // Goes through all places where the path and a colon occur, and the last one with a line number
  // wins. After "a.mps:12: ..." the result is 12; "a.mps: ..." has no digits there and leaves line
  // as it was.
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
    size_t k = at + key.size();
    int v = 0;
    bool digits = false;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9') {
      v = v * 10 + (text[k] - '0');
      digits = true;
      ++k;
    }
    if (digits && k < text.size() && text[k] == ':') line = v;
  }
  return line;
}

// The shortest text that reads back as v.
std::string shortest(double v) {
  char buf[64];
  // to_chars writes no closing NUL, so the string is built from the end pointer it returns. The 64
  // bytes are more than the shortest form of a double needs.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}


// Compares byte by byte with the ASCII letters folded to lower case, independent of the locale;
// other bytes must be equal.
bool sameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    char x = a[k], y = b[k];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// k when the name is x<k> or X<k> with k a positive number, else 0.
int numberedX(std::string_view name) {
  // A leading zero is refused, so "x0" and "x07" are not numbered names and a number has a single
  // spelling after the letter.
  if (name.size() < 2 || (name[0] != 'x' && name[0] != 'X') || name[1] == '0') return 0;
  long k = 0;
  for (size_t i = 1; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    k = k * 10 + (name[i] - '0');
    // Stops long before k could overflow on a name with many digits.
    if (k > 100000) return 0;
  }
  return static_cast<int>(k);
}

// The GLPK columns in the suite's order: by number when they are named x1
// ... xn, otherwise as GLPK has them.
std::vector<int> columnOrder(glp_prob* P) {
  const int n = glp_get_num_cols(P);
  std::vector<int> order(static_cast<size_t>(n));
  for (int j = 1; j <= n; ++j) order[static_cast<size_t>(j - 1)] = j;
  // 0 marks a number that no column has claimed yet.
  std::vector<int> byNumber(static_cast<size_t>(n), 0);
  for (int j = 1; j <= n; ++j) {
    const char* name = glp_get_col_name(P, j);
    int k = name ? numberedX(name) : 0;
    // One name that does not fit, a number above n or a number used twice sends all columns back
    // to GLPK's order. If the loop ends, n columns hold n different numbers in 1..n, so none is
    // left out. Columns x2, x1, x3 give 2, 1, 3; with x1, x2, x4 the 4 exceeds n = 3 and the
    // file's order stays.
    if (k < 1 || k > n || byNumber[static_cast<size_t>(k - 1)] != 0) return order;
    byNumber[static_cast<size_t>(k - 1)] = j;
  }
  return byNumber;
}

// A missing or empty name is replaced by the kind and the number, so kind 'R' with k = 3 gives
// "R3".
std::string nameOf(const char* name, char kind, int k) {
  if (name && *name) return name;
  return std::string(1, kind) + std::to_string(k);
}

// The problem of the file as rows of the suite, before the limits.
struct Converted {
  int IMIN = 1;
  // In the suite's column order, as are names.cols and the entries of each row in a.
  std::vector<double> c;
  // a, b, type, names.rows and names.notes run in parallel: index i is the same row in all five.
  // addRow keeps them in step.
  std::vector<std::vector<double>> a;
  std::vector<double> b;
  std::vector<int> type;
  ModelNames names;
};

// Takes the row by value, so a caller can add the same coefficients twice, as a ranged row needs.
void addRow(Converted& cv, std::vector<double> row, int type, double b, std::string name,
            std::string note) {
  cv.a.push_back(std::move(row));
  cv.type.push_back(type);
  cv.b.push_back(b);
  cv.names.rows.push_back(std::move(name));
  cv.names.notes.push_back(std::move(note));
}

// Converts GLPK's problem; false with issue.status Refused (and its text).
bool convert(glp_prob* P, Converted& cv, ModelIssue& issue) {
  const std::vector<int> order = columnOrder(P);
  const int n = static_cast<int>(order.size());
  cv.IMIN = glp_get_obj_dir(P) == GLP_MAX ? 0 : 1;
  // GLPK keeps the constant term of the objective as coefficient 0. The problem record has no
  // field for it, so a file with one is refused rather than solved with a different z.
  if (const double c0 = glp_get_obj_coef(P, 0); c0 != 0.0) {
    issue.status = ModelStatus::Refused;
    issue.text = " ERROR: término constante " + shortest(c0) + " en la función objetivo";
    return false;
  }
  // position[glpk column] = suite column
  std::vector<int> position(static_cast<size_t>(n + 1), 0);
  std::string integers;
  for (int k = 1; k <= n; ++k) {
    const int j = order[static_cast<size_t>(k - 1)];
    // The inverse of order, needed because matrix rows come with GLPK's column numbers. For the
    // order 2, 1, 3 column 2 of GLPK gets position 1 and column 1 gets position 2.
    position[static_cast<size_t>(j)] = k;
    const std::string name = nameOf(glp_get_col_name(P, j), 'X', k);
    cv.names.cols.push_back(name);
    cv.c.push_back(glp_get_obj_coef(P, j));
    const int t = glp_get_col_type(P, j);
    const double lb = glp_get_col_lb(P, j);
    // Stays empty for a column with lower bound 0, with or without an upper bound. The methods
    // take x >= 0 for granted, so the other kinds are refused; an upper bound is turned into a row
    // further down.
    std::string why;
    if (t == GLP_FR)
      why = " ERROR: la columna " + name + " es libre : los métodos piden " + name + " >= 0";
    else if (t == GLP_FX)
      why = " ERROR: la columna " + name + " es fija (" + name + " = " + shortest(lb) +
            ") : los métodos piden " + name + " >= 0";
    else if (t == GLP_UP)
      why = " ERROR: la columna " + name + " no tiene límite inferior : los métodos piden " +
            name + " >= 0";
    else if (lb != 0.0)
      why = " ERROR: la columna " + name + " tiene límite inferior " + shortest(lb) +
            " distinto de 0";
    if (!why.empty()) {
      issue.status = ModelStatus::Refused;
      issue.text = why;
      return false;
    }
    // Integer and binary columns are accepted as continuous, and their names are collected for a
    // single warning.
    if (glp_get_col_kind(P, j) != GLP_CV) integers += " " + name;
  }
  if (!integers.empty())
    issue.warnings.push_back(" AVISO: se tratan como continuas las variables enteras :" + integers);

  const int m0 = glp_get_num_rows(P);
  // GLPK fills these arrays from element 1, hence one element more than there are columns.
  std::vector<int> ind(static_cast<size_t>(n + 1));
  std::vector<double> val(static_cast<size_t>(n + 1));
  for (int i = 1; i <= m0; ++i) {
    const std::string name = nameOf(glp_get_row_name(P, i), 'R', i);
    const int t = glp_get_row_type(P, i);
    // A free row restricts nothing, so it is left out with a warning; the rows after it move up in
    // the suite's numbering.
    if (t == GLP_FR) {
      issue.warnings.push_back(" AVISO: se omite la fila libre " + name);
      continue;
    }
    // Starts at zero because GLPK returns just the nonzero coefficients; the loop below puts each
    // into its suite column.
    std::vector<double> row(static_cast<size_t>(n), 0.0);
    const int len = glp_get_mat_row(P, i, ind.data(), val.data());
    for (int k = 1; k <= len; ++k)
      row[static_cast<size_t>(position[static_cast<size_t>(ind[static_cast<size_t>(k)])] - 1)] =
          val[static_cast<size_t>(k)];
    const double lb = glp_get_row_lb(P, i), ub = glp_get_row_ub(P, i);
    switch (t) {
      case GLP_UP: addRow(cv, row, kLess, ub, name, ""); break;
      case GLP_LO: addRow(cv, row, kGreater, lb, name, ""); break;
      case GLP_FX: addRow(cv, row, kEqual, lb, name, ""); break;
      default:  // GLP_DB, a ranged row
        // A constraint record holds one type and one right-hand side, so a range takes two rows.
        // For 2 <= r <= 8 they are r.inf >= 2 and r.sup <= 8, with the same coefficients.
        addRow(cv, row, kGreater, lb, name + ".inf", "fila con rango " + name + ", límite inferior");
        addRow(cv, row, kLess, ub, name + ".sup", "fila con rango " + name + ", límite superior");
        break;
    }
  }
  // Upper bounds become rows after those of the file. A column x1 with 0 <= x1 <= 4 adds the row
  // x1.sup, which has a single 1 in the column of x1 and the right-hand side 4.
  for (int k = 1; k <= n; ++k) {
    const int j = order[static_cast<size_t>(k - 1)];
    if (glp_get_col_type(P, j) != GLP_DB) continue;
    std::vector<double> row(static_cast<size_t>(n), 0.0);
    row[static_cast<size_t>(k - 1)] = 1.0;
    // The reference stays valid during addRow, which extends the row names and notes but not the
    // column names.
    const std::string& name = cv.names.cols[static_cast<size_t>(k - 1)];
    addRow(cv, row, kLess, glp_get_col_ub(P, j), name + ".sup", "cota superior de " + name);
  }
  return true;
}

// The sense of an MPS file's OBJSENSE section (MAX, MAXIMIZE, MIN or
// MINIMIZE on the section line or on the next one), which GLPK's MPS reader
// does not know: its lines become comment lines, so that GLPK's line numbers
// stay right.  -1 when there is none, GLP_MIN or GLP_MAX.
int takeObjSense(std::string& text) {
  // The words are compared as they stand, so lower case does not count as a sense.
  auto senseOf = [](std::string_view word) {
    if (word == "MAX" || word == "MAXIMIZE") return GLP_MAX;
    if (word == "MIN" || word == "MINIMIZE") return GLP_MIN;
    return -1;
  };
  auto firstWord = [](std::string_view line) {
    // The carriage return counts as a blank, so lines ending in CR LF yield the same word. A blank
    // line yields an empty view, which senseOf turns into -1.
    size_t a = line.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return std::string_view();
    size_t b = line.find_first_of(" \t\r", a);
    return line.substr(a, b == std::string_view::npos ? std::string_view::npos : b - a);
  };
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + at, end - at);
    // The word has to start in the first column, as section names do.
    if (line.substr(0, 8) == "OBJSENSE") {
      int sense = senseOf(firstWord(line.substr(8)));
      size_t nextAt = end + 1, nextEnd = nextAt;
      if (sense < 0 && nextAt < text.size()) {
        nextEnd = text.find('\n', nextAt);
        if (nextEnd == std::string::npos) nextEnd = text.size();
        std::string_view next(text.data() + nextAt, nextEnd - nextAt);
        // The next line is looked at only when the section line gave no sense, and it counts only
        // if it starts with a blank or a tab; otherwise it is taken to be a new section.
        if (!next.empty() && (next[0] == ' ' || next[0] == '\t')) sense = senseOf(firstWord(next));
        // The later line is replaced first, while at and end still fit the text. The newline is
        // outside the replaced part, so "OBJSENSE", "    MAX", "ROWS" becomes "*", "*", "ROWS" and
        // ROWS is still the third line.
        if (sense >= 0) text.replace(nextAt, nextEnd - nextAt, "*");
      }
      // Without a recognised sense the text is returned unchanged.
      if (sense < 0) return -1;  // GLPK tells the line
      text.replace(at, end - at, "*");
      return sense;
    }
    at = end + 1;
  }
  return -1;
}

// The whole of a file into text (empty when it cannot be read, as a stream
// would leave it); false when it cannot be opened.
bool readWholeFile(const char* path, std::string& text) {
  text.clear();
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buf[65536];
  for (;;) {
    const ssize_t k = ::read(fd, buf, sizeof buf);
    // A read interrupted by a signal is tried again.
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) break;
    text.append(buf, static_cast<size_t>(k));
  }
  ::close(fd);
  return true;
}

// Replaces the file with text; false when it cannot be written whole.
bool writeWholeFile(const char* path, const std::string& text) {
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = true;
  // write may take fewer bytes than offered, so the loop goes on from w until all are out. An
  // empty text needs no write and counts as success.
  for (size_t w = 0; ok && w < text.size();) {
    const ssize_t k = ::write(fd, text.data() + w, text.size() - w);
    if (k < 0 && errno == EINTR) continue;
    // A write of 0 bytes counts as a failure too, which keeps the loop from running on without
    // progress.
    ok = k > 0;
    if (ok) w += static_cast<size_t>(k);
  }
  // close stands first so that it runs even after a failed write; its own result counts because
  // some errors show only there.
  return ::close(fd) == 0 && ok;
}

// Reads an MPS file with GLPK in the given form, first taking out an
// OBJSENSE section (read from a copy without it).
bool readMps(glp_prob* P, int form, const char* path, const char*& readPath, std::string& temp) {
  readPath = path;
  std::string text;
  // The result is not needed: a file that cannot be opened leaves text empty, no sense is found,
  // and GLPK then fails on the path itself.
  readWholeFile(path, text);
  const int sense = takeObjSense(text);
  if (sense >= 0) {
    // A copy made for the first reader is used again by the second. The caller owns temp and
    // removes the file.
    if (temp.empty()) {
      const char* dir = std::getenv("TMPDIR");
      std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/lpsuite-mps-XXXXXX";
      std::vector<char> name(pattern.begin(), pattern.end());
      // mkstemp replaces the X's in place, so it needs a writable buffer with a closing NUL.
      name.push_back('\0');
      const int fd = ::mkstemp(name.data());
      if (fd < 0) return false;
      bool ok = true;
      for (size_t w = 0; ok && w < text.size();) {
        ssize_t k = ::write(fd, text.data() + w, text.size() - w);
        ok = k > 0;
        if (ok) w += static_cast<size_t>(k);
      }
      ok = ::close(fd) == 0 && ok;
      // Set before the write result is tested, so that the caller can remove the file even when
      // the copy is incomplete.
      temp.assign(name.data());
      if (!ok) return false;
    }
    // The pointer belongs to temp and holds as long as temp is not changed.
    readPath = temp.c_str();
  }
  if (glp_read_mps(P, form, nullptr, readPath) != 0) return false;
  // Has to follow the read, which clears the problem object and with it any direction set earlier.
  if (sense >= 0) glp_set_obj_dir(P, sense);
  return true;
}

// Reads the file with GLPK into P; MPS: free MPS first, then fixed MPS, and
// the reader that got further tells the line of a failure.
bool readGlpk(glp_prob* P, const GlpkCapture& cap, const char* path, ModelFormat f,
              ModelIssue& issue) {
  bool ok;
  int line = 0;
  if (f == ModelFormat::Lp) {
    ok = glp_read_lp(P, nullptr, path) == 0;
    // Worked out in either case, but used only when the read failed.
    line = glpkLine(cap.text(), path);
  } else {
    std::string temp;  // the copy without the OBJSENSE section
    const char* readPath = path;
    ok = readMps(P, GLP_MPS_FILE, path, readPath, temp);
    // GLPK's messages name the file it really read, which is the copy when there was an OBJSENSE
    // section; the search must use that path.
    line = glpkLine(cap.text(), readPath);
    if (!ok) {
      // Marks where the second reader's messages begin, so that its line is not taken from those
      // of the first.
      const size_t before = cap.text().size();
      glp_erase_prob(P);
      ok = readMps(P, GLP_MPS_DECK, path, readPath, temp);
      if (!ok) line = std::max(line, glpkLine(cap.text().substr(before), readPath));
    }
    // Both readers are done with the copy here, whether they succeeded or not.
    if (!temp.empty()) ::unlink(temp.c_str());
  }
  if (ok) return true;
  issue.status = ModelStatus::Malformed;
  issue.line = line;
  return false;
}

// GLPK's MPS writer keeps no sense: a maximisation gets an OBJSENSE
// section in front of ROWS.  False when the file cannot be rewritten.
bool addObjSense(const char* path) {
  std::string text;
  if (!readWholeFile(path, text)) return false;
  const size_t rows = text.find("\nROWS\n");
  if (rows == std::string::npos) return false;
  // rows is the newline before ROWS, so the text goes in one byte later and ROWS still starts a
  // line. The sense stands on an indented line of its own, a form that takeObjSense reads back.
  text.insert(rows + 1, "OBJSENSE\n    MAX\n");
  return writeWholeFile(path, text);
}

// Filled by LEEMOD after a successful read and used by writeNameTable; it belongs to the file in
// lastFile.
ModelNames lastNames;       // the names of the last LP or MPS data file read
FileName lastFile;          // that file

}  // namespace

ModelFormat modelFormatOf(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  // Requires at least one character before the ending, so the name ".lp" alone is no model file,
  // while "A.MPS" is one.
  auto endsWith = [&](std::string_view end) {
    return name.size() > end.size() && sameText(name.substr(name.size() - end.size()), end);
  };
  if (endsWith(".lp")) return ModelFormat::Lp;
  if (endsWith(".mps")) return ModelFormat::Mps;
  return ModelFormat::None;
}

// Any format other than Mps gives "LP", None included.
std::string_view formatLabel(ModelFormat f) { return f == ModelFormat::Mps ? "MPS" : "LP"; }

void ModelNames::setDefault(int n, int m) {
  cols.clear();
  rows.clear();
  notes.clear();
  for (int j = 1; j <= n; ++j) cols.push_back("X" + std::to_string(j));
  for (int i = 1; i <= m; ++i) {
    // Each row gets an empty note as well, because rows and notes are read with the same index.
    rows.push_back("R" + std::to_string(i));
    notes.emplace_back();
  }
}

ModelStatus readModel(const char* path, ModelFormat f, int maxVars, int maxRows, LpProblem& p,
                      ModelNames& names, ModelIssue& issue) {
  issue = ModelIssue{};
  Converted cv;
  {
    // The capture has to outlive P, since its destructor frees GLPK's memory. In this block P is
    // deleted first, on success and on failure alike.
    GlpkCapture cap;
    glp_prob* P = glp_create_prob();
    // convert runs only on a problem that was read completely.
    const bool ok = readGlpk(P, cap, path, f, issue) && convert(P, cv, issue);
    glp_delete_prob(P);
    if (!ok) return issue.status;
  }
  const int n = static_cast<int>(cv.c.size());
  const int m = static_cast<int>(cv.b.size());
  // Stored before the limits are tested, so that LEEMOD can show the counts even when they are too
  // large. The arrays are filled after the tests, which keeps the loops within their bounds.
  p.n = n;
  p.m = m;
  if (n < 1) return issue.status = ModelStatus::NoVariables;
  if (n > maxVars) return issue.status = ModelStatus::TooManyVars;
  if (m < 1) return issue.status = ModelStatus::NoRows;
  // m counts converted rows, not those of the file: a ranged row counts twice, an upper bound adds
  // one and a free row none. A file of 15 rows, 3 of them ranged, with 4 bounded columns gives 15
  // + 3 + 4 = 22 and fails a limit of 20.
  if (m > maxRows) return issue.status = ModelStatus::TooManyRows;
  p.IMIN = cv.IMIN;
  for (int j = 1; j <= n; ++j) p.c(j) = cv.c[static_cast<size_t>(j - 1)];
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j)
      p.A(i, j) = cv.a[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)];
    p.b(i) = cv.b[static_cast<size_t>(i - 1)];
    p.TIPO(i) = cv.type[static_cast<size_t>(i - 1)];
  }
  // names changes on success alone; after a failure the caller's table is as it was.
  names = std::move(cv.names);
  return ModelStatus::Ok;
}

bool writeModel(const char* path, ModelFormat f, const LpProblem& p, const ModelNames& names,
                std::string& error) {
  GlpkCapture cap;
  glp_prob* P = glp_create_prob();
  glp_set_obj_dir(P, p.IMIN == 1 ? GLP_MIN : GLP_MAX);
  glp_set_obj_name(P, "z");
  // GLPK treats adding 0 columns or rows as a fatal error, hence the two tests.
  if (p.n > 0) glp_add_cols(P, p.n);
  if (p.m > 0) glp_add_rows(P, p.m);
  for (int j = 1; j <= p.n; ++j) {
    const size_t k = static_cast<size_t>(j - 1);
    // A names table shorter than the problem is allowed: the columns beyond it get the default X
    // and number, and the rows below R and number.
    glp_set_col_name(P, j, k < names.cols.size() ? names.cols[k].c_str() : ("X" + std::to_string(j)).c_str());
    // A new GLPK column is fixed at 0; this makes it x >= 0, the form convert accepts without an
    // extra row.
    glp_set_col_bnds(P, j, GLP_LO, 0.0, 0.0);
    glp_set_obj_coef(P, j, p.c(j));
  }
  std::vector<int> ind(static_cast<size_t>(p.n + 1));
  std::vector<double> val(static_cast<size_t>(p.n + 1));
  for (int i = 1; i <= p.m; ++i) {
    const size_t k = static_cast<size_t>(i - 1);
    glp_set_row_name(P, i, k < names.rows.size() ? names.rows[k].c_str() : ("R" + std::to_string(i)).c_str());
    // A type other than kLess or kGreater is written as an equation.
    const int t = p.TIPO(i) == kLess ? GLP_UP : p.TIPO(i) == kGreater ? GLP_LO : GLP_FX;
    // b is passed as both bounds, and GLPK uses the one that goes with the type t.
    glp_set_row_bnds(P, i, t, p.b(i), p.b(i));
    int len = 0;
    for (int j = 1; j <= p.n; ++j)
      if (p.A(i, j) != 0.0) {
        ++len;
        ind[static_cast<size_t>(len)] = j;
        val[static_cast<size_t>(len)] = p.A(i, j);
      }
    glp_set_mat_row(P, i, len, ind.data(), val.data());
  }
  int rc = f == ModelFormat::Lp ? glp_write_lp(P, nullptr, path)
                                : glp_write_mps(P, GLP_MPS_FILE, nullptr, path);
  glp_delete_prob(P);
  // Needed for a maximisation in MPS only. If the section cannot be added, the write counts as
  // failed, because the file would be read back as a minimisation.
  if (rc == 0 && f == ModelFormat::Mps && p.IMIN == 0 && !addObjSense(path)) rc = 1;
  if (rc == 0) return true;
  error = std::string(" ERROR: NO SE PUEDE ESCRIBIR EL ARCHIVO ") + std::string(formatLabel(f)) + "  " + path;
  return false;
}

std::string issueMessage(ModelFormat f, const ModelIssue& issue) {
  switch (issue.status) {
    case ModelStatus::Malformed: {
      std::string s = " ERROR DE LECTURA EN ARCHIVO DE DATOS : formato ";
      s += formatLabel(f);
      if (issue.line > 0) s += " , línea " + std::to_string(issue.line);
      return s;
    }
    case ModelStatus::Refused: return issue.text;
    case ModelStatus::NoVariables: return " No. DE VARIABLES MENOR QUE 1";
    case ModelStatus::NoRows: return " No. DE RESTRICCIONES MENOR QUE 1";
    case ModelStatus::TooManyVars: return " No. DE VARIABLES MAYOR AL MAXIMO";
    case ModelStatus::TooManyRows: return " No. DE RESTRICCIONES MAYOR AL MAXIMO";
    case ModelStatus::Ok: break;
  }
  return "";
}

ReadEnd LEEMOD(const FileName& data, LpProblem& p, SolverParams& sp, ProblemLimits& lim) {
  Channel& s = scr();
  lim.ICONT = 1;
  const ModelFormat f = modelFormatOf(data.trimmed());
  const char* path = data.path();
  // The smaller of the program's own limit and the size of the arrays applies, so a limit set too
  // high cannot lead past them.
  int maxVars = lim.NMAX < kMaxVars ? lim.NMAX : kMaxVars;
  int maxRows = lim.MMAX < kMaxRows ? lim.MMAX : kMaxRows;
  // One row of A is kept free of constraints: with ldt 21 at most 20 rows are accepted.
  if (maxRows > p.A.ldt() - 1) maxRows = p.A.ldt() - 1;
  ModelIssue issue;
  ModelNames names;
  const ModelStatus st = readModel(path, f, maxVars, maxRows, p, names, issue);
  // Cleared before the outcome is examined, so that after a failed read no name table is written
  // from an earlier file.
  lastFile.setBlank();
  if (st == ModelStatus::Malformed || st == ModelStatus::Refused) {
    s.bell();
    s.plain(issueMessage(f, issue));
    return st == ModelStatus::Refused ? ReadEnd::WrongItem : ReadEnd::InputError;
  }
  for (const std::string& w : issue.warnings) s.ff(w);
  // Shown for counts outside the limits as well, ahead of the message that rejects them.
  s.put(" Vo. Bo. lectura de archivo ").put(formatLabel(f)).put(" :").put(fmtInt(p.n, 4));
  s.put(" variables ,").put(fmtInt(p.m, 4)).put(" restricciones").end();
  if (st != ModelStatus::Ok) {
    // The limit messages of the data file readers, between two blank lines.
    s.blank();
    s.ff(issueMessage(f, issue));
    s.blank();
    // Too many rows or columns clear ICONT; a file with no variables or no rows is an input error
    // and leaves it at 1.
    if (st == ModelStatus::TooManyVars || st == ModelStatus::TooManyRows) {
      lim.ICONT = 0;
      return ReadEnd::LimitExceeded;
    }
    return ReadEnd::InputError;
  }
  // These are set here because the model read from the file brings no solver parameters. The
  // iteration limit follows the converted row count: 8 rows give 24 iterations per phase.
  sp.EPS0 = kEps0Default;
  sp.NMIT = 3 * p.m;
  sp.IRP = 0;
  sp.IP_R_CA = 1;
  // names is moved from and no longer used here; lastFile is set along with it so that the two
  // belong together.
  lastNames = std::move(names);
  lastFile = data;
  s.ff("");
  s.ff(" Fin de lectura de archivo de datos ");
  return ReadEnd::Accepted;
}

void writeNameTable(Channel& IU, const FileName& data) {
  // Nothing is written unless data is the very LP or MPS file last read with success, since
  // lastNames holds the names of that file alone.
  if (data.blank() || !isModelFile(data.trimmed()) || lastFile.trimmed() != data.trimmed()) return;
  IU.put(" NOMBRES DEL ARCHIVO ").put(formatLabel(modelFormatOf(data.trimmed()))).put("  ");
  IU.put(data.trimmed()).end();
  // One blank less from X10 on makes up for the second digit and keeps the names in one column.
  for (size_t j = 0; j < lastNames.cols.size(); ++j)
    IU.put("   X").put(fmtInt(static_cast<int>(j + 1), 1)).put(j + 1 < 10 ? "   " : "  ")
        .put(lastNames.cols[j]).end();
  for (size_t i = 0; i < lastNames.rows.size(); ++i) {
    IU.put("   Restr.").put(fmtInt(static_cast<int>(i + 1), 3)).put("  ").put(lastNames.rows[i]);
    // The note says where a row made by the conversion comes from, such as a range or an upper
    // bound; rows taken over directly have an empty one.
    if (!lastNames.notes[i].empty()) IU.put("   ( ").put(lastNames.notes[i]).put(" )");
    IU.end();
  }
  IU.empty();
}

}  // namespace lp
