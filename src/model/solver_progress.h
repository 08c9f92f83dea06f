#pragma once
// How a solver talks to the window after every iteration. The solver writes
// the texts itself, the count and "Расчет... Итерация N... x=..." in the
// decimal separator and the language of the moment, so that the core suites
// check them exactly as they are shown; the window only puts them on screen.

#include <string>

namespace kord {

class SolverProgress {
 public:
  virtual ~SolverProgress() = default;
  virtual void ShowIterationCount(const std::string& text) = 0;
  virtual void ShowStatusText(const std::string& text) = 0;
  // Lets queued user commands run; a Stop command sets StopRequested here.
  virtual void ProcessPendingEvents() = 0;
  // The solver saw the stop request and is about to return 0.
  virtual void StopAccepted() = 0;
};

}  // namespace kord
