#include "ui/window_place.h"

#include <QTabWidget>
#include <QWidget>

#include "ui/program_settings.h"

namespace {

const QString kGeometryKey = QStringLiteral("Window/Geometry");
const QString kPageKey = QStringLiteral("Window/Page");

}  // namespace

void RememberWindowPlace(const QWidget& window, const QTabWidget& pages) {
  ProgramSettings settings;
  settings.SetValue(kGeometryKey, window.saveGeometry());
  settings.SetValue(kPageKey, pages.currentIndex());
  // The window is closing: there is no status bar left to say that the
  // place was not saved.
  settings.Save();
}

void RestoreWindowPlace(QWidget& window, QTabWidget& pages) {
  const ProgramSettings settings;
  // Qt moves a geometry that lies off the screens back onto one, and takes
  // nothing from bytes it cannot read.
  const QByteArray geometry = settings.Value(kGeometryKey).toByteArray();
  if (!geometry.isEmpty()) window.restoreGeometry(geometry);
  bool isNumber = false;
  const int page = settings.Value(kPageKey).toInt(&isNumber);
  if (isNumber && page >= 0 && page < pages.count()) pages.setCurrentIndex(page);
}
