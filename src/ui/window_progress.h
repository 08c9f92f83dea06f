#pragma once
// Shows a solver's progress in the window and lets the user's commands run
// between two iterations.

#include "model/solver_progress.h"

class QAction;
class QLabel;
class QLineEdit;

class WindowProgress : public kord::SolverProgress {
 public:
  WindowProgress(QLineEdit* iterationField, QLabel* statusText, QAction* clearAction)
      : iterationField_(iterationField), statusText_(statusText), clearAction_(clearAction) {}

  void ShowIterationCount(const std::string& text) override;
  void ShowStatusText(const std::string& text) override;
  void ProcessPendingEvents() override;
  void StopAccepted() override;

 private:
  QLineEdit* iterationField_;
  QLabel* statusText_;
  QAction* clearAction_;
};
