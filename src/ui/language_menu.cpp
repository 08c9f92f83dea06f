/*
 * Ticks the action of the chosen language, and when either one is triggered stores that language
 * and shows a notice; no text is changed here.
 */
#include "ui/language_menu.h"

#include <QAction>
#include <QStatusBar>

#include "ui/status_notice.h"
#include "ui/texts.h"
#include "ui/window_language.h"

void ConnectLanguageMenu(QAction* russian, QAction* english, QStatusBar* statusBar) {
  (ChosenLanguage() == UiLanguage::kRussian ? russian : english)->setChecked(true);
  // With the status bar as context, the connection ends when the bar is destroyed.
  QObject::connect(russian, &QAction::triggered, statusBar, [statusBar] {
    StoreLanguage(UiLanguage::kRussian);
    ShowStatusNotice(statusBar, ui_texts::kRussianAfterRestart);
  });
  QObject::connect(english, &QAction::triggered, statusBar, [statusBar] {
    StoreLanguage(UiLanguage::kEnglish);
    ShowStatusNotice(statusBar, ui_texts::kEnglishAfterRestart);
  });
}
