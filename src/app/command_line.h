#pragma once
// The program's command line, read by Qt's parser. --help and --version are
// answered before QApplication exists, so that they need no display and open
// no window; Qt's own options (-style, -platform, ...) are QApplication's to
// take out; one more word is the design file to open, and whatever is left
// after that is an error.

#include <QStringList>
#include <optional>

// The exit status when the arguments ask for help or the version, which has
// then been printed on standard output; nothing when the program is to start.
std::optional<int> AnswerInformationOptions(const QStringList& arguments);

// The exit status when the arguments QApplication left (its own options
// taken out) are not the program's: the reason has then been printed on
// standard error. Nothing when the program is to start.
std::optional<int> RejectUnknownArguments(const QStringList& arguments);

// The same, before QApplication exists, on the arguments less Qt's own
// documented options: a command line that is not the program's is refused
// even where Qt could not start for want of a display.
std::optional<int> RejectUnknownArgumentsBeforeQt(const QStringList& arguments);

// The design file the command line names, as typed: its one argument that
// is neither an option of the program's nor one of Qt's. Read before
// QApplication exists, which takes its options out even after "--".
std::optional<QString> DesignFileArgument(const QStringList& arguments);

// How many of the arguments QApplication is to see: those before "--", so
// that a file named like one of Qt's options is not taken for it.
int ArgumentCountForQt(int argc, char* argv[]);

// The status of a command line the program does not take, as usual for
// command-line programs.
inline constexpr int kUsageErrorStatus = 2;
