#pragma once
// A SolverProgress that shows nothing and never stops the solver: the
// calculation alone, without a window.

#include "model/solver_progress.h"

namespace kord::bench {

class NullProgress : public SolverProgress {
 public:
  void ShowIterationCount(const std::string&) override {}
  void ShowStatusText(const std::string&) override {}
  void ProcessPendingEvents() override {}
  void StopAccepted() override {}
};

}  // namespace kord::bench
