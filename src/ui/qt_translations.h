#pragma once
// Qt's own dialogs and menus (the save and print dialogs, the context menu
// of a field, the buttons of a message box) speak the window's language.

class QCoreApplication;

// Installs Qt's Russian texts, whatever the system's language: the window
// is Russian throughout. False where Debian's qt6-translations-l10n is not
// installed; Qt then keeps its English.
bool InstallQtTranslations(QCoreApplication& application);
