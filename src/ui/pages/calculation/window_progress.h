#pragma once
// Shows a solver's progress in the window and lets the user's commands run
// between two iterations.
//
// A fast solver reports hundreds of thousands of iterations a second, far
// more than a screen can show or a screen reader can say, and painting every
// one of them would make the calculation as slow as the screen. So the
// pending events run after every iteration, as always, but the latest report
// is put on screen at most once a frame, and announced to assistive
// technology only a few times a second. The end of a run (done, stopped or
// failed) always shows and announces exactly the last report.
//
// The announcements go through the status label's accessible name: while a
// run is shown it holds the announced text, so that the label's own text
// changes every frame without a name change on the accessibility bus; at the
// end the name is handed back to the label's text.

#include <chrono>
#include <functional>
#include <string>

#include "model/solver_progress.h"

class QAction;
class QLabel;
class QLineEdit;

class WindowProgress : public kord::SolverProgress {
 public:
  using Clock = std::chrono::steady_clock;
  // Tests pass a clock of their own.
  using ClockSource = std::function<Clock::time_point()>;

  // One frame of a 50 Hz screen: the shown report is never older.
  static constexpr Clock::duration kFrameInterval = std::chrono::milliseconds(20);
  // Four announcements a second at most, which a listener can still follow.
  static constexpr Clock::duration kAnnouncementInterval = std::chrono::milliseconds(250);

  WindowProgress(QLineEdit* iterationField, QLabel* statusText, QAction* clearAction, ClockSource clock = &Clock::now);

  // Both keep the report for the next frame.
  void ShowIterationCount(const std::string& text) override;
  void ShowStatusText(const std::string& text) override;
  // Shows the report when a frame is due, then lets the pending events run.
  void ProcessPendingEvents() override;
  // Shows the last report and enables Clear.
  void StopAccepted() override;

  // Shows and announces the last report, if any, and gives the status label
  // its own accessible name back. Called when the solver returns or fails.
  void Finish();

 private:
  void Show(Clock::time_point now);

  QLineEdit* iterationField_;
  QLabel* statusText_;
  QAction* clearAction_;
  ClockSource clock_;

  std::string iterationCount_;
  std::string status_;
  bool unshown_ = false;  // a report came after the last frame
  bool shownOnce_ = false;
  bool announcing_ = false;  // the label's accessible name holds the announced text
  Clock::time_point lastShown_{};
  Clock::time_point lastAnnounced_{};
};
