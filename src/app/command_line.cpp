#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

#include "ui/common/texts.h"
#include "ui/window/window_language.h"

namespace {

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toUtf8().constData(), stream);
  std::fflush(stream);
}

// The parser with the program's options. Single-dash words are options of
// their own, as Qt's are, so "-reverse" is never read as "-r -e -v ...".
class ProgramCommandLine {
 public:
  explicit ProgramCommandLine(const QStringList& arguments) {
    parser_.setApplicationDescription(TextBeforeStart(ui_texts::kCommandLineDescription));
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOption(help_);
    parser_.addOption(version_);
    parser_.addPositionalArgument(QStringLiteral("FILE"), TextBeforeStart(ui_texts::kFileArgument),
                                  QStringLiteral("[FILE]"));
    parsed_ = parser_.parse(arguments);
  }

  bool AsksForHelp() const { return parser_.isSet(help_); }
  bool AsksForVersion() const { return parser_.isSet(version_); }
  std::optional<QString> File() const {
    if (parser_.positionalArguments().isEmpty()) return std::nullopt;
    return parser_.positionalArguments().constFirst();
  }

  // Qt writes "<executable_name>" while no application object exists; the
  // user typed the command by its own name.
  QString HelpText(const QString& program) const {
    QString text = parser_.helpText();
    text.replace(QStringLiteral("<executable_name>"), QFileInfo(program).fileName());
    return text;
  }

  // What is wrong with the first thing on the command line that is not the
  // program's, named as the user typed it.
  QString FirstStranger(const QStringList& arguments) const {
    if (!parser_.unknownOptionNames().isEmpty()) {
      const QString name = parser_.unknownOptionNames().constFirst();
      QString typed = name;
      for (const QString& argument : arguments.mid(1)) {
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        const qsizetype dashes = option.startsWith(QLatin1String("--")) ? 2 : 1;
        if (option.startsWith(QLatin1Char('-')) && QStringView(option).mid(dashes) == name) {
          typed = option;
          break;
        }
      }
      return TextBeforeStart(ui_texts::kUnknownOption).arg(typed);
    }
    if (!parsed_) return parser_.errorText();  // a value given to an option that takes none
    if (parser_.positionalArguments().size() > 1) {
      return TextBeforeStart(ui_texts::kUnexpectedArgument).arg(parser_.positionalArguments().at(1));
    }
    return QString();
  }

 private:
  QCommandLineParser parser_;
  QCommandLineOption help_{{QStringLiteral("h"), QStringLiteral("help")}, TextBeforeStart(ui_texts::kHelpOption)};
  QCommandLineOption version_{{QStringLiteral("v"), QStringLiteral("version")},
                              TextBeforeStart(ui_texts::kVersionOption)};
  bool parsed_ = false;
};

// Qt's own options, as QGuiApplication and QApplication document them for
// X11 and Wayland, with one dash or two; those in the first list take the
// next word as their value unless written as -option=value.
QStringList WithoutQtOptions(const QStringList& arguments) {
  static const QStringList withValue = {QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
                                        QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
                                        QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
                                        QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
                                        QStringLiteral("display"),         QStringLiteral("geometry"),
                                        QStringLiteral("style"),           QStringLiteral("stylesheet"),
                                        QStringLiteral("qmljsdebugger")};
  static const QStringList flags = {QStringLiteral("reverse"), QStringLiteral("widgetcount")};
  QStringList left = arguments.mid(0, 1);
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--")) {  // the rest is not options
      left += arguments.mid(i);
      break;
    }
    const qsizetype dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
    const QString word = argument.startsWith(QLatin1Char('-')) ? argument.mid(dashes) : QString();
    const QString name = word.section(QLatin1Char('='), 0, 0);
    if (flags.contains(word)) continue;
    if (withValue.contains(name)) {
      if (!word.contains(QLatin1Char('='))) ++i;  // its value is the next word
      continue;
    }
    left << argument;
  }
  return left;
}

}  // namespace

std::optional<int> RejectUnknownArgumentsBeforeQt(const QStringList& arguments) {
  return RejectUnknownArguments(WithoutQtOptions(arguments));
}

std::optional<int> AnswerInformationOptions(const QStringList& arguments) {
  const ProgramCommandLine commandLine(arguments);
  if (commandLine.AsksForHelp()) {
    Print(stdout, commandLine.HelpText(arguments.value(0, QCoreApplication::applicationName())));
    return 0;
  }
  if (commandLine.AsksForVersion()) {
    Print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
                      QLatin1Char('\n'));
    return 0;
  }
  return std::nullopt;
}

std::optional<QString> DesignFileArgument(const QStringList& arguments) {
  return ProgramCommandLine(WithoutQtOptions(arguments)).File();
}

int ArgumentCountForQt(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) return i;
  }
  return argc;
}

std::optional<int> RejectUnknownArguments(const QStringList& arguments) {
  const QString stranger = ProgramCommandLine(arguments).FirstStranger(arguments);
  if (stranger.isEmpty()) return std::nullopt;
  Print(stderr, QStringLiteral("KordMavren: ") + stranger + QLatin1Char('\n') + TextBeforeStart(ui_texts::kSeeHelp) +
                    QLatin1Char('\n'));
  return kUsageErrorStatus;
}
