// The program entry: the application, the one main window, the event loop.

#include <QApplication>
#include <csignal>

#include "app/quit_after_first_paint.h"
#include "ui/MainUnit.h"
#include "ui/decimal_separator_sync.h"

int main(int argc, char* argv[]) {
  // KordMavren.out may be a pipe whose reader has gone: the write must fail
  // with its error, shown like any other, instead of the signal ending the
  // program and taking everything typed into the window with it.
  std::signal(SIGPIPE, SIG_IGN);
  QApplication app(argc, argv);
  ReadDecimalSeparatorFromSystem();
  TMavrenForm form;
  if (form.TerminationRequested()) return 1;  // no bearing data; the error box has said why
  QuitAfterFirstPaint quitAfterFirstPaint;
  quitAfterFirstPaint.WatchIfRequested(&form);
  form.show();
  return app.exec();
}
