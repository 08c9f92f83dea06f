// The program entry: the application, the one main window, the event loop.

#include <QApplication>

#include "app/quit_after_first_paint.h"
#include "ui/MainUnit.h"
#include "ui/decimal_separator_sync.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  ReadDecimalSeparatorFromSystem();
  TMavrenForm form;
  if (form.TerminationRequested()) return 1;  // the bearing data could not be read
  QuitAfterFirstPaint quitAfterFirstPaint;
  quitAfterFirstPaint.WatchIfRequested(&form);
  form.show();
  return app.exec();
}
