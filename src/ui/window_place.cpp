#include "ui/window_place.h"

#include <QSettings>
#include <QTabWidget>
#include <QWidget>

namespace {

const QString kGeometryKey = QStringLiteral("Window/Geometry");
const QString kPageKey = QStringLiteral("Window/Page");

}  // namespace

void RememberWindowPlace(const QWidget& window, const QTabWidget& pages) {
  QSettings settings;
  settings.setValue(kGeometryKey, window.saveGeometry());
  settings.setValue(kPageKey, pages.currentIndex());
}

void RestoreWindowPlace(QWidget& window, QTabWidget& pages) {
  const QSettings settings;
  // Qt moves a geometry that lies off the screens back onto one, and takes
  // nothing from bytes it cannot read.
  const QByteArray geometry = settings.value(kGeometryKey).toByteArray();
  if (!geometry.isEmpty()) window.restoreGeometry(geometry);
  bool isNumber = false;
  const int page = settings.value(kPageKey).toInt(&isNumber);
  if (isNumber && page >= 0 && page < pages.count()) pages.setCurrentIndex(page);
}
