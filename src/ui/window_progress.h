#pragma once
// Shows a solver's progress in the window and lets the user's commands run
// between two iterations.

#include <QString>
#include <functional>

#include "model/solver_progress.h"

class QAction;
class QLineEdit;

class WindowProgress : public kord::SolverProgress {
 public:
  WindowProgress(QLineEdit* iterationField, std::function<void(const QString&)> setStatusText,
                 QAction* clearAction)
      : iterationField_(iterationField), setStatusText_(std::move(setStatusText)), clearAction_(clearAction) {}

  void ShowIterationCount(const std::string& text) override;
  void ShowStatusText(const std::string& text) override;
  void ProcessPendingEvents() override;
  void StopAccepted() override;

 private:
  QLineEdit* iterationField_;
  std::function<void(const QString&)> setStatusText_;
  QAction* clearAction_;
};
