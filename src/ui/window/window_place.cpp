#include "ui/window/window_place.h"

#include <QScreen>
#include <QTabWidget>
#include <QWidget>

#include "ui/settings/program_settings.h"

namespace {

const QString kGeometryKey = QStringLiteral("Window/Geometry");
const QString kPageKey = QStringLiteral("Window/Page");

// saveGeometry() writes well under 100 bytes; anything much longer is no
// geometry of this program's.
constexpr qsizetype kGeometrySizeLimit = 256;

// A window larger than the screen it opens on (kept from a larger monitor,
// or edited by hand: 30000x30000 took 20 s and 3.5 GB at every start) opens
// maximised, before it is first shown: the one size at which the platform
// fits the window and its frame, whatever that is, into the screen's
// available area, so that the buttons at its bottom stay reachable. Its
// normal size is that area too, so that it fits when it is restored.
void FitToScreen(QWidget& window) {
  const QRect available = window.screen()->availableGeometry();
  if (window.width() <= available.width() && window.height() <= available.height()) return;
  window.setGeometry(available);
  window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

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
  if (!geometry.isEmpty() && geometry.size() <= kGeometrySizeLimit && window.restoreGeometry(geometry)) {
    FitToScreen(window);
  }
  bool isNumber = false;
  const int page = settings.Value(kPageKey).toInt(&isNumber);
  if (isNumber && page >= 0 && page < pages.count()) pages.setCurrentIndex(page);
}
