/*
 * Takes the launcher's folder from the environment once and resolves a command-line file name
 * against it.
 */
#include "app/caller_folder.h"

#include <QDir>
#include <QtGlobal>

namespace {

constexpr char kCallerFolderVariable[] = "KORDMAVREN_CALLER_FOLDER";

}  // namespace

QString TakeCallerFolder() {
  const QString folder = qEnvironmentVariable(kCallerFolderVariable);
  qunsetenv(kCallerFolderVariable);
  return folder;
}

QString FileFromCaller(const QString& file, const QString& callerFolder, const QString& currentFolder) {
  // An empty folder is not absolute, so `currentFolder` serves then.
  return QDir(QDir::isAbsolutePath(callerFolder) ? callerFolder : currentFolder).filePath(file);
}
