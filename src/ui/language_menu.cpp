#include "ui/language_menu.h"

#include <QAction>
#include <QStatusBar>

#include "ui/texts.h"
#include "ui/window_language.h"

namespace {
// How long the status bar says that the choice applies at the next start.
constexpr int kMessageMilliseconds = 10000;
}  // namespace

void ConnectLanguageMenu(QAction* russian, QAction* english, QStatusBar* statusBar) {
  (ChosenLanguage() == UiLanguage::kRussian ? russian : english)->setChecked(true);
  QObject::connect(russian, &QAction::triggered, statusBar, [statusBar] {
    StoreLanguage(UiLanguage::kRussian);
    statusBar->showMessage(ui_texts::kRussianAfterRestart, kMessageMilliseconds);
  });
  QObject::connect(english, &QAction::triggered, statusBar, [statusBar] {
    StoreLanguage(UiLanguage::kEnglish);
    statusBar->showMessage(ui_texts::kEnglishAfterRestart, kMessageMilliseconds);
  });
}
