// The program entry: the application, the one main window, the event loop.

#include <QApplication>
#include <QTimer>

#include "ui/MainUnit.h"
#include "ui/decimal_separator_sync.h"

namespace {

// For the start-up benchmark (bench/): with KORD_QUIT_AFTER_FIRST_PAINT set,
// the program ends as soon as the window has painted once.
class QuitAfterFirstPaint : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  ReadDecimalSeparatorFromSystem();
  TMavrenForm form;
  if (form.TerminationRequested()) return 1;  // the bearing data could not be read
  QuitAfterFirstPaint quitAfterFirstPaint;
  if (qEnvironmentVariableIsSet("KORD_QUIT_AFTER_FIRST_PAINT")) form.installEventFilter(&quitAfterFirstPaint);
  form.show();
  return app.exec();
}
