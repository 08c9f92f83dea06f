// Entry of the window suites: one QApplication on the offscreen platform with
// a pinned locale, so that no desktop setting changes what the tests see, the
// window and Qt's own texts in Russian, and settings of its own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include "ui/settings/program_settings.h"
#include "ui/window/window_language.h"

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_ALL", "C");
  QLocale::setDefault(QLocale::c());
  QApplication app(argc, argv);
  // The window's settings (the recent files) go to a folder of the run's
  // own, never to the user's.
  const QTemporaryDir settings;
  KeepSettingsIn(settings.path());
  // The window in Russian, whatever the settings or the system say: the
  // suites check its texts; English tests switch for their own scope.
  InstallTranslations(UiLanguage::kRussian);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
