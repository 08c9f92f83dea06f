#pragma once
// The desktop launcher starts the program in its working folder, so a file
// named on the command line by a relative path is relative to the folder the
// launcher itself was started in, which the launcher passes on in the
// environment.

#include <QString>

// The launcher's folder, taken out of the environment so that nothing the
// program starts inherits it; empty when the program was started otherwise.
QString TakeCallerFolder();

// Where `file`, as typed on the command line, is: an absolute path as it
// is; a relative one in `callerFolder` when that is an absolute path (the
// launcher's), else in `currentFolder`.
QString FileFromCaller(const QString& file, const QString& callerFolder, const QString& currentFolder);
