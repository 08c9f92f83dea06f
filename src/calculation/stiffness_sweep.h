#pragma once
// One design solved for one required stiffness after another: a design
// study's sweep, many thousand stiffnesses a second. The bearing texts and
// the precision are read once. Each stiffness then gives the outcome that
// RunDesign gives for the design with that stiffness text — the same
// ending, diameter text, iterations and message — except that the residual
// is not tabulated, nothing is compared and nothing is reported. So a design
// whose residual table alone faults (a bore on a tabulated diameter beyond
// the solver's reach) gets a diameter here that RunDesign refuses.

#include <string>

#include "calculation/design.h"
#include "calculation/run_design.h"
#include "calculation/run_steps.h"

namespace kord {

class StiffnessSweep {
 public:
  // Reads the design's bearing texts and precision with the decimal
  // separator of the moment, which the runs then use too. Its stiffness is
  // not read. Texts that are no numbers fail every run, as in RunDesign.
  explicit StiffnessSweep(const Design& design);
  // The selections point into the object's own design.
  StiffnessSweep(const StiffnessSweep&) = delete;
  StiffnessSweep& operator=(const StiffnessSweep&) = delete;

  // The design run with `stiffness` as its stiffness text. StopRequested is
  // not reset: a stop request ends the solver as stopped, and every later
  // run at its first step. Fills BearingTable, as a run does.
  DesignOutcome Run(const std::string& stiffness);

 private:
  Design design_;
  DesignSelections selections_{design_};
  RunInputs inputs_{design_};
};

}  // namespace kord
