#include "ui/common/plots_library.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <cstring>

#include "number/errors.h"
#include "program_version.h"
#include "ui/common/texts.h"

namespace {

const PlotsLibrary* loaded = nullptr;

// A program that links the library (the tests, the screenshot tool) already
// has its entry; QLibrary can only open files, so the process itself is asked.
PlotsEntry LinkedEntry() { return reinterpret_cast<PlotsEntry>(dlsym(RTLD_DEFAULT, kPlotsEntryName)); }

QString InstalledPath() {
  return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QStringLiteral(KORD_PLOTS_FILE);
}

const PlotsLibrary& Open() {
  PlotsEntry entry = LinkedEntry();
  QString path = QStringLiteral("(linked)");
  if (!entry) {
    path = InstalledPath();
    // Never unloaded: the widgets it made live as long as the window.
    static QLibrary library;
    library.setFileName(path);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    entry = reinterpret_cast<PlotsEntry>(library.resolve(kPlotsEntryName));
    if (!entry) {
      throw kord::Error(
          ui_texts::kPlotsLibraryFailed.arg(QDir::toNativeSeparators(path), library.errorString()).toStdString());
    }
  }
  const PlotsLibrary* plots = entry();
  if (!plots || std::strcmp(plots->version, kord::kProgramVersion) != 0) {
    throw kord::Error(ui_texts::kPlotsLibraryOtherVersion
                          .arg(QDir::toNativeSeparators(path), QString::fromUtf8(plots ? plots->version : "?"),
                               QString::fromUtf8(kord::kProgramVersion))
                          .toStdString());
  }
  return *plots;
}

}  // namespace

const PlotsLibrary& Plots() {
  if (!loaded) loaded = &Open();
  return *loaded;
}

bool PlotsLoaded() { return loaded != nullptr; }
