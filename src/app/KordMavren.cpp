// The program entry: the command line, the application, the one main
// window, the event loop.

#include <QApplication>
#include <csignal>

#include "app/command_line.h"
#include "app/quit_after_first_paint.h"
#include "ui/MainUnit.h"
#include "ui/decimal_separator_sync.h"
#include "ui/program_icon.h"
#include "ui/qt_translations.h"

namespace {

QStringList ArgumentsOf(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
  // KordMavren.out may be a pipe whose reader has gone: the write must fail
  // with its error, shown like any other, instead of the signal ending the
  // program and taking everything typed into the window with it.
  std::signal(SIGPIPE, SIG_IGN);
  QCoreApplication::setApplicationName(QStringLiteral("KordMavren"));
  // The settings (the recent files) live in ~/.config/KordMavren/.
  QCoreApplication::setOrganizationName(QStringLiteral("KordMavren"));
  QCoreApplication::setApplicationVersion(QStringLiteral(KORD_VERSION));
  if (const auto status = AnswerInformationOptions(ArgumentsOf(argc, argv))) return *status;
  if (const auto status = RejectUnknownArgumentsBeforeQt(ArgumentsOf(argc, argv))) return *status;
  QApplication app(argc, argv);
  if (const auto status = RejectUnknownArguments(app.arguments())) return *status;
  QApplication::setWindowIcon(ProgramIcon());
  InstallQtTranslations(app);
  ReadDecimalSeparatorFromSystem();
  TMavrenForm form;
  if (form.TerminationRequested()) return 1;  // no bearing data; the error box has said why
  QuitAfterFirstPaint quitAfterFirstPaint;
  quitAfterFirstPaint.WatchIfRequested(&form);
  form.show();
  return app.exec();
}
