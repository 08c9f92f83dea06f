/*
 * Keeps a push button in step with an action: text, hint and enabled state flow to the button,
 * clicks flow back as triggers.
 */
#include "ui/action_button.h"

#include <QAction>
#include <QPushButton>

void LinkButtonToAction(QPushButton* button, QAction* action) {
  const auto mirror = [button, action] {
    button->setText(action->text());
    button->setToolTip(action->toolTip());
    button->setEnabled(action->isEnabled());
  };
  // The signals report later changes only, so the first copy is made here.
  mirror();
  QObject::connect(action, &QAction::changed, button, mirror);
  QObject::connect(action, &QAction::enabledChanged, button, mirror);
  QObject::connect(button, &QPushButton::clicked, action, [action] { action->trigger(); });
}
