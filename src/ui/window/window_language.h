#pragma once
// The window's language: Russian, in which the program is written, or
// English. Qt's own dialogs and menus (the file and print dialogs, a field's
// context menu, a message box's buttons) follow it.

#include <QLocale>
#include <QStringList>
#include <optional>

#include "ui/common/translated_text.h"

class QCoreApplication;

enum class UiLanguage { kRussian, kEnglish };

// Russian when the first of the system's UI languages is Russian, whatever
// its country; English for any other and when the system names none.
UiLanguage LanguageOfSystem(const QStringList& uiLanguages);

// The language chosen in the window («Язык»), kept in the settings.
std::optional<UiLanguage> StoredLanguage();
// Returns the status notice that says why the choice was not saved; empty
// when it was.
QString StoreLanguage(UiLanguage language);

// The stored choice, else the system's.
UiLanguage ChosenLanguage(const QStringList& systemUiLanguages = QLocale::system().uiLanguages());

// Replaces the translators this function installed before with those of
// `language`: the window's English, or Qt's Russian (from Debian's
// qt6-translations-l10n; without it Qt keeps its English). A window shows
// the language it is built under.
void InstallTranslations(UiLanguage language);
// The language last installed; Russian before any.
UiLanguage InstalledLanguage();

// A window text in the chosen language also before the application exists,
// when Qt's translate() has no translators to ask: the command line's answers
// to --help and to arguments it does not take.
QString TextBeforeStart(const UiText& text);
