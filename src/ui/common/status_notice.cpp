#include "ui/common/status_notice.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QString>

namespace {

QStatusBar* StatusBarOf(QWidget* widget) {
  auto* window = qobject_cast<QMainWindow*>(widget->window());
  return window ? window->statusBar() : nullptr;
}

}  // namespace

// QStatusBar's temporary message is exactly this: it hides the bar's normal
// widgets, the status text among them, until it times out or is cleared.
void ShowStatusNotice(QWidget* widget, const QString& text) {
  if (QStatusBar* bar = StatusBarOf(widget)) bar->showMessage(text, kStatusNoticeTime);
}

QString StatusNotice(QWidget* widget) {
  QStatusBar* bar = StatusBarOf(widget);
  return bar ? bar->currentMessage() : QString();
}

void EndStatusNotice(QWidget* widget) {
  if (QStatusBar* bar = StatusBarOf(widget)) bar->clearMessage();
}
