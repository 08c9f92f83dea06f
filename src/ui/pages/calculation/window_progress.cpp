#include "ui/pages/calculation/window_progress.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <utility>

WindowProgress::WindowProgress(QLineEdit* iterationField, QLabel* statusText, QAction* clearAction, ClockSource clock)
    : iterationField_(iterationField), statusText_(statusText), clearAction_(clearAction), clock_(std::move(clock)) {}

void WindowProgress::ShowIterationCount(const std::string& text) {
  iterationCount_ = text;
  unshown_ = true;
}

void WindowProgress::ShowStatusText(const std::string& text) {
  status_ = text;
  unshown_ = true;
}

void WindowProgress::ProcessPendingEvents() {
  if (unshown_) {
    const Clock::time_point now = clock_();
    if (!shownOnce_ || now - lastShown_ >= kFrameInterval) Show(now);
  }
  QCoreApplication::processEvents();
}

void WindowProgress::StopAccepted() {
  Finish();
  clearAction_->setEnabled(true);
}

void WindowProgress::Finish() {
  if (unshown_) Show(clock_());
  if (announcing_) {
    // The label's text is the last report: handing the name back to it
    // announces that text once more.
    statusText_->setAccessibleName(QString());
    announcing_ = false;
  }
}

void WindowProgress::Show(Clock::time_point now) {
  const QString status = QString::fromStdString(status_);
  // The name first: with it set, the label's text change that follows
  // announces nothing by itself.
  if (!announcing_ || now - lastAnnounced_ >= kAnnouncementInterval) {
    statusText_->setAccessibleName(status);
    announcing_ = true;
    lastAnnounced_ = now;
  }
  iterationField_->setText(QString::fromStdString(iterationCount_));
  statusText_->setText(status);
  unshown_ = false;
  shownOnce_ = true;
  lastShown_ = now;
}
