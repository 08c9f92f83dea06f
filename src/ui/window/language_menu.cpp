/*
 * Checks the action of the chosen language, then has each action store its language when triggered
 * and report the outcome in the status bar.
 */
#include "ui/window/language_menu.h"

#include <QAction>
#include <QStatusBar>

#include "ui/common/status_notice.h"
#include "ui/common/texts.h"
#include "ui/window/window_language.h"

// setChecked does not emit triggered, so marking the current language stores nothing and shows no
// notice.
void ConnectLanguageMenu(QAction* russian, QAction* english, QStatusBar* statusBar) {
  (ChosenLanguage() == UiLanguage::kRussian ? russian : english)->setChecked(true);
  // A choice that could not be saved applies at no start: the notice says why instead.
  QObject::connect(russian, &QAction::triggered, statusBar, [statusBar] {
    const QString notSaved = StoreLanguage(UiLanguage::kRussian);
    ShowStatusNotice(statusBar, notSaved.isEmpty() ? ui_texts::kRussianAfterRestart : notSaved);
  });
  QObject::connect(english, &QAction::triggered, statusBar, [statusBar] {
    const QString notSaved = StoreLanguage(UiLanguage::kEnglish);
    ShowStatusNotice(statusBar, notSaved.isEmpty() ? ui_texts::kEnglishAfterRestart : notSaved);
  });
}
