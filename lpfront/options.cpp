// Command-line options: the table of options, the parser, the usage text.
#include "options.h"

#include "input.h"

#ifndef LPS_VERSION
// This default holds only when the build does not define LPS_VERSION itself. A definition given
// there must also be a string literal, quotes included, because suiteVersion returns it as text.
#define LPS_VERSION "1.0"
#endif

namespace lp {
namespace {

// These ids tie a row of kOptions to the code that stores it. A new flag needs a case in the flag
// switch of parseOptions, since its default branch ignores unknown ids; a new value option needs
// one in takeValue, which otherwise refuses it, and one in expected.
enum class Opt { Help, Version, Irp, Eps0, Nmit, Priority, Sensitivity, Bland, Fractions, Graphic, From, To };

// Which programs take an option.
constexpr unsigned kTableau = 1, kRevised = 2, kPenalty = 4, kDual = 8, kConvert = 16;
// Each program owns one bit, so a set of programs is an OR of bits and membership is an AND.
constexpr unsigned kSolvers = kTableau | kRevised | kPenalty | kDual;
constexpr unsigned kAll = kSolvers | kConvert;

unsigned bitOf(Tool t) {
  switch (t) {
    case Tool::Tableau: return kTableau;
    case Tool::Revised: return kRevised;
    case Tool::Penalty: return kPenalty;
    case Tool::Dual: return kDual;
    case Tool::Convert: return kConvert;
  }
  // With 0 no row matches, so such a tool would have every option refused and an empty option list
  // in its usage text.
  return 0;
}

// One option: its names (the first is the one messages use), the name of its
// value (nullptr for a flag), the programs that take it and its help line.
struct OptionRow {
  Opt id;
  // Unused places hold nullptr, which findOption skips.
  const char* names[3];
  // Also decides the parsing: nullptr makes parseOptions refuse an inline "=value", anything else
  // makes it demand a value.
  const char* value;
  unsigned tools;
  const char* help;
};

// The order of the rows is the order of the help listing. The tools mask decides both what is
// listed and what is accepted: --irp has 1 + 2 + 4 + 16 = 23, so dual_simplex (8) neither shows
// nor takes it.
constexpr OptionRow kOptions[] = {
    {Opt::Help, {"--ayuda", "--help", "-h"}, nullptr, kAll, "muestra esta ayuda y termina"},
    {Opt::Version, {"--version", nullptr, nullptr}, nullptr, kAll,
     "muestra el programa y la versión de la suite"},
    {Opt::From, {"--de", nullptr, nullptr}, "FORMATO", kConvert,
     "formato de la entrada: plano, etiquetado, lp o mps"},
    {Opt::To, {"--a", nullptr, nullptr}, "FORMATO", kConvert,
     "formato de la salida: plano, etiquetado, lp o mps"},
    {Opt::Irp, {"--irp", nullptr, nullptr}, "N", kTableau | kRevised | kPenalty | kConvert,
     "IRP, nivel de detalle del informe, de 0 a 3"},
    {Opt::Eps0, {"--eps0", nullptr, nullptr}, "X", kAll,
     "EPS0, mayor valor absoluto tomado por cero (X > 0)"},
    {Opt::Nmit, {"--nmit", nullptr, nullptr}, "N", kAll,
     "NMIT, máximo de iteraciones de cada fase (N >= 1)"},
    {Opt::Priority, {"--prioridad", nullptr, nullptr}, "0|1", kPenalty | kConvert,
     "IP_R_CA, prioridad: 0 absoluta, 1 relativa"},
    {Opt::Sensitivity, {"--sensibilidad", nullptr, nullptr}, nullptr, kSolvers,
     "análisis de sensibilidad después de un óptimo"},
    {Opt::Bland, {"--bland", nullptr, nullptr}, nullptr, kSolvers,
     "regla de Bland: entra y sale el menor índice posible"},
    {Opt::Fractions, {"--fracciones", nullptr, nullptr}, nullptr, kTableau | kPenalty | kDual,
     "aritmética exacta, todo número como p/q (sin EPS0)"},
    {Opt::Graphic, {"--grafico", nullptr, nullptr}, "FICHERO.svg", kSolvers,
     "dibujo SVG de un problema de dos variables"},
};

// Names match whole and with exact case; abbreviations are not recognised. The pointer returned
// leads into the constant table, so it stays valid.
const OptionRow* findOption(std::string_view name) {
  for (const OptionRow& r : kOptions)
    for (const char* n : r.names)
      if (n && name == n) return &r;
  return nullptr;
}

// The two lines of a refused command line.
OptStatus refuse(Channel& s, std::string_view text) {
  s.put(" ERROR: opción ").put(text).end();
  s.plain(" use --ayuda");
  s.flush();
  return OptStatus::Error;
}

// Stores the value of a value option; false when it is not acceptable.
bool takeValue(Opt id, std::string_view v, Options& o) {
  // Values are parsed into these locals and checked before anything is stored, so a refused value
  // leaves o as it was.
  int k = 0;
  double x = 0.0;
  switch (id) {
    case Opt::Irp:
      if (!parseInt(v, k) || k < 0 || k > 3) return false;
      o.hasIRP = true;
      o.IRP = k;
      return true;
    case Opt::Eps0:
      // Written as !(x > 0.0) rather than x <= 0.0 so that a NaN is refused too.
      if (!parseReal(v, x) || !(x > 0.0)) return false;
      o.hasEPS0 = true;
      o.EPS0 = x;
      return true;
    case Opt::Nmit:
      if (!parseInt(v, k) || k < 1) return false;
      o.hasNMIT = true;
      o.NMIT = k;
      return true;
    case Opt::Priority:
      if (!parseInt(v, k) || k < 0 || k > 1) return false;
      o.hasPriority = true;
      o.IP_R_CA = k;
      return true;
    case Opt::Graphic:
      // An empty name can come from "--grafico=" or from an empty argument.
      if (v.empty()) return false;
      o.graphic.assign(v);
      return true;
    case Opt::From:
    case Opt::To:
      if (v != "plano" && v != "etiquetado" && v != "lp" && v != "mps") return false;
      (id == Opt::From ? o.from : o.to).assign(v);
      return true;
    default:
      return false;
  }
}

// What a bad value of an option should have been.
std::string_view expected(Opt id) {
  switch (id) {
    case Opt::Irp: return "un entero de 0 a 3";
    case Opt::Eps0: return "un número mayor que 0";
    case Opt::Nmit: return "un entero mayor o igual a 1";
    case Opt::Priority: return "0 o 1";
    case Opt::Graphic: return "un nombre de archivo";
    // Serves --de and --a, which accept the same four words; keep it in step with the test in
    // takeValue.
    default: return "plano, etiquetado, lp o mps";
  }
}

// The positional part of the synopsis and the example of each program.
struct ToolText {
  const char* positional;
  const char* what;
  const char* example;
};

ToolText textOf(Tool t) {
  switch (t) {
    case Tool::Tableau:
      return {"[archivo-de-datos [archivo-de-resultados]]",
              "Método simplex en dos fases sobre la tabla completa.",
              "tableau_simplex --irp 1 ejemplo.lp ejemplo.res"};
    case Tool::Revised:
      return {"[archivo-de-datos [archivo-de-resultados]]",
              "Método simplex revisado en dos fases, con la inversa de la base.",
              "revised_simplex --nmit 20 ejemplo.dat"};
    case Tool::Penalty:
      return {"[archivo-de-datos [archivo-de-resultados]]",
              "Método de penalización con dos filas de costos.",
              "penalty_simplex --prioridad 0 --irp 2 ejemplo.mps ejemplo.res"};
    case Tool::Dual:
      // The line break marks where writeUsage splits the synopsis; the blanks after it are the
      // indent of the second line.
      return {"[archivo-de-datos\n        [modificar [parciales [nombre [parámetros [tabla]]]]]]",
              "Método simplex dual, cuando el problema lo permite.",
              "dual_simplex --eps0 1e-8 ejdual.dat N N S S S"};
    case Tool::Convert:
      return {"ENTRADA SALIDA",
              "Convierte un problema entre los formatos plano, etiquetado, LP y MPS.",
              "lp_convert --a etiquetado ejemplo.lp ejdual.dat"};
  }
  return {"", "", ""};
}

}  // namespace

std::string_view toolName(Tool tool) {
  switch (tool) {
    case Tool::Tableau: return "tableau_simplex";
    case Tool::Revised: return "revised_simplex";
    case Tool::Penalty: return "penalty_simplex";
    case Tool::Dual: return "dual_simplex";
    case Tool::Convert: return "lp_convert";
  }
  return "";
}

std::string_view suiteVersion() { return LPS_VERSION; }

void writeUsage(Tool tool, Channel& s) {
  const ToolText tx = textOf(tool);
  std::string_view pos = tx.positional;
  // Without a line break nl is npos, and substr(0, npos) is then the whole text.
  const size_t nl = pos.find('\n');
  s.put(" Uso: ").put(toolName(tool)).put(" [opciones] ").put(pos.substr(0, nl)).end();
  if (nl != std::string_view::npos) s.put(pos.substr(nl + 1)).end();
  s.put(" ").put(tx.what).end();
  if (tool == Tool::Convert) {
    s.plain(" El formato sale de la terminación del nombre: .lp es LP, .mps es MPS y");
    s.plain(" cualquier otro nombre es el formato plano, salvo que --de o --a digan otra");
    s.plain(" cosa.  Las opciones de parámetros dan las líneas de parámetros del formato");
    s.plain(" plano que se escribe (sin ellas: las leídas o los valores por defecto).");
  } else {
    s.plain(" Un archivo de datos terminado en .lp (formato LP de CPLEX) o en .mps (MPS,");
    s.plain(" libre o fijo) se lee con GLPK; cualquier otro, en el formato de este programa.");
    if (tool != Tool::Dual)
      s.plain(" Las opciones de parámetros mandan sobre el archivo de datos y el teclado.");
    else
      s.plain(" Las opciones de parámetros mandan sobre los valores propuestos y tecleados.");
  }
  s.plain("");
  s.plain(" Opciones:");
  const unsigned bit = bitOf(tool);
  // The help text of an option starts in column 27.
  auto line = [&](std::string left, std::string_view help) {
    while (left.size() < 25) left += ' ';
    // Two blanks plus a left part padded to 25. A longer left part would not be cut but would run
    // straight into its help; the longest now, "--grafico FICHERO.svg", has 21 characters.
    s.put("  ").put(left).put(help).end();
  };
  for (const OptionRow& r : kOptions) {
    if (!(r.tools & bit)) continue;
    // Only the help row shows its aliases, spelled out here by hand; other rows print names[0]
    // alone.
    if (r.id == Opt::Help)
      line("-h, --help, --ayuda", r.help);
    else
      line(std::string(r.names[0]) + (r.value ? std::string(" ") + r.value : ""), r.help);
  }
  // Listed by hand because it has no row in kOptions: parseOptions handles it before looking names
  // up.
  line("--", "fin de las opciones");
  s.plain("");
  s.plain(" Ejemplo:");
  s.put("  ").put(tx.example).end();
  s.flush();
}

OptStatus parseOptions(Tool tool, int argc, char** argv, Options& o, Channel& s) {
  o = Options{};
  const unsigned bit = bitOf(tool);
  int k = 1;
  for (; k < argc; ++k) {
    std::string_view a = argv[k];
    // Tested before the lookup, which would refuse it as unknown. Stepping over it lets a file
    // name that begins with '-' follow.
    if (a == "--") {
      ++k;
      break;
    }
    // The first argument that is not an option ends the options, so one written after a file name
    // is left among the positional arguments. A lone "-" and an empty argument count as
    // positional.
    if (a.size() < 2 || a[0] != '-') break;
    std::string_view name = a, inlineValue;
    bool hasInline = false;
    // Only the first '=' splits, so "--grafico=a=b.svg" gives the value "a=b.svg". A short form
    // such as "-h=1" is not split and ends up unknown.
    if (size_t eq = a.find('='); a.substr(0, 2) == "--" && eq != std::string_view::npos) {
      name = a.substr(0, eq);
      inlineValue = a.substr(eq + 1);
      hasInline = true;
    }
    const OptionRow* r = findOption(name);
    if (!r) return refuse(s, std::string(a) + " desconocida");
    if (!(r->tools & bit))
      return refuse(s, std::string(name) + " no válida en " + std::string(toolName(tool)));
    if (!r->value) {
      if (hasInline) return refuse(s, std::string(name) + " no lleva valor");
      // Flags are only recorded, and parsing goes on: a bad option after --ayuda still ends in an
      // error.
      switch (r->id) {
        case Opt::Help: o.help = true; break;
        case Opt::Version: o.version = true; break;
        case Opt::Sensitivity: o.sensitivity = true; break;
        case Opt::Bland: o.bland = true; break;
        case Opt::Fractions: o.fractions = true; break;
        default: break;
      }
      continue;
    }
    std::string_view v;
    if (hasInline) {
      v = inlineValue;
    } else {
      if (k + 1 >= argc) return refuse(s, std::string(name) + " : falta el valor");
      // The next argument is taken whatever it looks like: "--nmit --bland" tries "--bland" as the
      // number and is refused. When an option is repeated, the last value wins.
      v = argv[++k];
    }
    if (!takeValue(r->id, v, o))
      return refuse(s, std::string(name) + " : valor erróneo " + std::string(v) + " (se espera " +
                           std::string(expected(r->id)) + ")");
  }
  // Index in argv of the first positional argument, or argc when there is none. For "--irp 1
  // ejemplo.lp ejemplo.res" it is 3.
  o.first = k;
  // Help is tested first, so with both flags given only the usage text is written.
  if (o.help) {
    writeUsage(tool, s);
    return OptStatus::Help;
  }
  if (o.version) {
    s.put(toolName(tool)).put(" (suite lpsuite) ").put(suiteVersion()).end();
    s.flush();
    return OptStatus::Version;
  }
  return OptStatus::Run;
}

// Turns the parser's result into an exit status: 0 after help or version, 1 after a refused line,
// and -1 when the program should go on.
int optionsEndStatus(Tool tool, int argc, char** argv, Options& o, Channel& s) {
  switch (parseOptions(tool, argc, argv, o, s)) {
    case OptStatus::Help:
    case OptStatus::Version: return 0;
    case OptStatus::Error: return 1;
    case OptStatus::Run: break;
  }
  return -1;
}

// Overwrites only what the command line gave, so it has to run after sp has received its defaults
// or the values read, or those would replace the options. The last three settings are only
// switched on here, never off.
void applyParamOptions(const Options& o, SolverParams& sp, bool penalty) {
  if (o.hasEPS0) sp.EPS0 = o.EPS0;
  if (o.hasNMIT) sp.NMIT = o.NMIT;
  if (o.hasIRP) sp.IRP = o.IRP;
  if (penalty && o.hasPriority) sp.IP_R_CA = o.IP_R_CA;
  if (o.bland) sp.rule = PivotRule::Bland;
  if (o.sensitivity) sp.sensitivity = true;
  if (o.fractions) sp.exact = true;
}

}  // namespace lp
