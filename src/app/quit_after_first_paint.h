#pragma once
// For the start-up benchmark: with KORD_QUIT_AFTER_FIRST_PAINT set in the
// environment, a program ends as soon as its window has painted once. Shared
// by the program and the bare window it is measured against.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

class QuitAfterFirstPaint : public QObject {
 public:
  // Watches `window` when the environment asks for it.
  void WatchIfRequested(QObject* window) {
    if (qEnvironmentVariableIsSet("KORD_QUIT_AFTER_FIRST_PAINT")) window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
  }
};
