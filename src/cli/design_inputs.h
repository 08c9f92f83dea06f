#pragma once
// The design to calculate: a design file's, or the window's start-up one,
// with the options over it and the bearing data from the file that applies.

#include <string>
#include <vector>

#include "calculation/design.h"
#include "cli/options.h"

namespace cli {

struct DesignInputs {
  kord::Design design;
  // What the user should know before the results (a text the run will read
  // differently than it may look).
  std::vector<std::string> warnings;
  // The files read, as named: the design file and the bearing data file.
  std::vector<std::string> files;
};

// Raises UsageError when a file cannot be read or the stiffness (without a
// sweep) or the precision is given nowhere.
DesignInputs ReadDesignInputs(const Options& options);

}  // namespace cli
