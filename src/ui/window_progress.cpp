/*
 * Passes a solver's progress texts to the window's widgets, which it does not own.
 */
#include "ui/window_progress.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

void WindowProgress::ShowIterationCount(const std::string& text) {
  iterationField_->setText(QString::fromStdString(text));
}

void WindowProgress::ShowStatusText(const std::string& text) { statusText_->setText(QString::fromStdString(text)); }

// Slots run inside this call, so window state may differ when it returns.
void WindowProgress::ProcessPendingEvents() { QCoreApplication::processEvents(); }

void WindowProgress::StopAccepted() { clearAction_->setEnabled(true); }
