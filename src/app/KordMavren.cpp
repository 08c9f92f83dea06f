// The program entry: the command line, the application, the one main
// window, the event loop.

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <csignal>
#include <optional>

#include "app/caller_folder.h"
#include "app/command_line.h"
#include "app/quit_after_first_paint.h"
#include "program_version.h"
#include "ui/pages/calculation/decimal_separator_sync.h"
#include "ui/window/MainUnit.h"
#include "ui/window/program_icon.h"
#include "ui/window/window_language.h"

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
  const QString callerFolder = TakeCallerFolder();
  // The name --version gives; the settings file (ui/program_settings.h) is
  // ~/.config/KordMavren/KordMavren.conf whatever the names.
  QCoreApplication::setApplicationName(QStringLiteral("KordMavren"));
  QCoreApplication::setOrganizationName(QStringLiteral("KordMavren"));
  QCoreApplication::setApplicationVersion(QLatin1String(kord::kProgramVersion));
  const QStringList arguments = ArgumentsOf(argc, argv);
  if (const auto status = AnswerInformationOptions(arguments)) return *status;
  if (const auto status = RejectUnknownArgumentsBeforeQt(arguments)) return *status;
  std::optional<QString> designFile = DesignFileArgument(arguments);
  if (designFile) designFile = FileFromCaller(*designFile, callerFolder, QDir::currentPath());
  int argumentCountForQt = ArgumentCountForQt(argc, argv);
  QApplication app(argumentCountForQt, argv);
  if (const auto status = RejectUnknownArguments(app.arguments())) return *status;
  QApplication::setWindowIcon(ProgramIcon());
  InstallTranslations(ChosenLanguage());
  ReadDecimalSeparatorFromSystem();
  TMavrenForm form;
  if (form.TerminationRequested()) return 1;  // no bearing data; the error box has said why
  QuitAfterFirstPaint quitAfterFirstPaint;
  quitAfterFirstPaint.WatchIfRequested(&form);
  form.show();
  // Opened once the event loop runs, so that a file that cannot be opened
  // is reported over the window like any command's failure.
  if (designFile) QTimer::singleShot(0, &form, [&form, path = *designFile] { form.OpenDesignFile(path); });
  return app.exec();
}
