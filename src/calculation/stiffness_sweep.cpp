#include "calculation/stiffness_sweep.h"

namespace kord {

StiffnessSweep::StiffnessSweep(const Design& design) : design_(design) {}

// RunDesign's steps without the tabulation, the comparison and the reports.
DesignOutcome StiffnessSweep::Run(const std::string& stiffness) {
  return OutcomeOfSteps(selections_, [this, &stiffness](DesignOutcome& outcome) {
    if (inputs_.Read(stiffness, selections_, outcome)) SolveStep(design_.solver, selections_, nullptr, outcome);
  });
}

}  // namespace kord
