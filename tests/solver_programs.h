// The four solver programs as tests drive them: a fresh program object of
// each (the objects are big: made on the heap, outside any counted part),
// and the folder of its whole-program cases.
#pragma once

#include <memory>

#include "dual/program.h"
#include "penalty/program.h"
#include "revised/program.h"
#include "tableau/tableau_simplex/program.h"

namespace lptest {

enum class Solver { Tableau, Revised, Penalty, Dual };

inline constexpr Solver kSolvers[] = {Solver::Tableau, Solver::Revised, Solver::Penalty,
                                      Solver::Dual};

inline std::unique_ptr<lp::SolverProgram> makeProgram(Solver s) {
  switch (s) {
    case Solver::Tableau: return std::make_unique<lp::TableauProgram>();
    case Solver::Revised: return std::make_unique<lp::RevisedProgram>();
    case Solver::Penalty: return std::make_unique<lp::PenaltyProgram>();
    case Solver::Dual: return std::make_unique<lp::DualProgram>();
  }
  return nullptr;
}

// The program's name, the folder of its cases under tests/cases/.
inline const char* programName(Solver s) {
  switch (s) {
    case Solver::Tableau: return "tableau_simplex";
    case Solver::Revised: return "revised_simplex";
    case Solver::Penalty: return "penalty_simplex";
    case Solver::Dual: return "dual_simplex";
  }
  return "";
}

}  // namespace lptest
