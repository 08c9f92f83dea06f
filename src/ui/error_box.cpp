#include "ui/error_box.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace {
constexpr qsizetype kLongestShown = 600;
constexpr qsizetype kShownHead = 400;
constexpr qsizetype kShownTail = 150;
}  // namespace

QString ErrorBoxText(const QString& message) {
  QString shown = message;
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) shown += QLatin1Char('.');
  if (shown.size() > kLongestShown) {
    shown = shown.left(kShownHead) + QStringLiteral(" … ") + shown.right(kShownTail);
  }
  return shown;
}

void ShowErrorBox(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), ErrorBoxText(message),
                  QMessageBox::Ok, parent);
  // Qt reads the box as an alert named by its caption with the message as
  // its value, but AT-SPI carries no value text for it: the message is its
  // description as well, so a screen reader finds it on the box itself.
  box.setAccessibleDescription(box.text());
  box.exec();
}
