// Preloaded into the installed program by the package and launcher tests,
// and into the built one for the accessibility test's expected result: once
// the main window shows, it types a required stiffness and a precision,
// presses "Расчет", prints what the four fields show and closes the window,
// ending the program. Every message box that shows on the way, the window or
// not, is printed and answered with OK; the question whether to save the
// typed design is answered with No. With the window it prints its layout
// direction, and the folder the launcher passed on: as the program started,
// and whether the program kept it in its environment.
// It finds the controls by their names only, like a user finds them by eye.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char* const kCallerFolderVariable = "KORDMAVREN_CALLER_FOLDER";

// Read as the library loads, before the program's main() runs.
const std::string kCallerFolderAtStart = [] {
  const char* value = std::getenv(kCallerFolderVariable);
  return std::string(value ? value : "");
}();

void PrintLine(const QString& name, const QString& value) {
  std::printf("%s=%s\n", qPrintable(name), qPrintable(value));
  std::fflush(stdout);
}

void DriveWindow(QWidget* window) {
  window->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("100"));
  window->findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(QStringLiteral("0.1"));
  window->findChild<QPushButton*>(QStringLiteral("RunBtn"))->click();
  for (const char* field : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
    PrintLine(QLatin1String(field), window->findChild<QLineEdit*>(QLatin1String(field))->text());
  }
  window->close();
}

void AnswerMessageBoxes() {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    // The typed design is offered for saving when the window closes: it is
    // not kept.
    if (QAbstractButton* no = box->button(QMessageBox::No)) {
      PrintLine(QStringLiteral("question"), box->text());
      no->click();
      return;
    }
    PrintLine(QStringLiteral("box.caption"), box->windowTitle());
    PrintLine(QStringLiteral("box.icon"),
              box->icon() == QMessageBox::Critical ? QStringLiteral("stop") : QStringLiteral("other"));
    PrintLine(QStringLiteral("box.buttons"), QString::number(box->buttons().size()));
    PrintLine(QStringLiteral("box.text"), box->text());
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      ok->click();
    } else {
      box->reject();
    }
  });
  poll->start(20);
}

void StartDriving() {
  AnswerMessageBoxes();
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, [poll] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() != QStringLiteral("MavrenForm") || !window->isVisible()) continue;
      poll->stop();
      PrintLine(QStringLiteral("window"), window->windowHandle()->title());  // as the window system shows it
      PrintLine(QStringLiteral("layout"), window->isRightToLeft() ? QStringLiteral("rtl") : QStringLiteral("ltr"));
      PrintLine(QStringLiteral("caller_folder.at_start"), QString::fromStdString(kCallerFolderAtStart));
      PrintLine(QStringLiteral("caller_folder.kept"),
                std::getenv(kCallerFolderVariable) ? QStringLiteral("yes") : QStringLiteral("no"));
      DriveWindow(window);
      return;
    }
  });
  // From the event loop's first pass on: what the program does as the loop
  // starts (opening the file its command line names) comes first.
  QTimer::singleShot(0, poll, [poll] { poll->start(20); });
  // Never leave a stuck program behind.
  QTimer::singleShot(30000, qApp, [] {
    PrintLine(QStringLiteral("timeout"), QStringLiteral("no window"));
    QCoreApplication::exit(3);
  });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)
