/*
 * Loads the Russian qtbase catalogue from Qt's own translations folder and installs it for the
 * application, which owns the translator.
 */
#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallQtTranslations(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  // qtbase holds the texts of Widgets and Print Support alike.
  if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // Otherwise the unused translator would stay the application's child until exit.
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}
