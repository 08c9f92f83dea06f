#pragma once
// «Язык»: one checkable action per language, each named in its own language;
// the checked one is the language the program starts in. Choosing another
// stores it, and the status bar says, in the language chosen, that it
// applies at the next start: rebuilding every page in place is not worth it.

class QAction;
class QStatusBar;

void ConnectLanguageMenu(QAction* russian, QAction* english, QStatusBar* statusBar);
