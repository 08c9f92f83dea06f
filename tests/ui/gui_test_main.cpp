// Entry of the window suites: one QApplication on the offscreen platform with
// a pinned locale, so that no desktop setting changes what the tests see, and
// Qt's own texts in Russian, as the program has them, and settings of its own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include "ui/qt_translations.h"

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_ALL", "C");
  QLocale::setDefault(QLocale::c());
  QApplication app(argc, argv);
  // The window's settings (the recent files) go to a folder of the run's
  // own, never to the user's.
  QCoreApplication::setOrganizationName(QStringLiteral("KordMavren"));
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  InstallQtTranslations(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
