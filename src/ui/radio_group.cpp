/*
 * Finds the checked radio button by scanning the group box's own children in order.
 */
#include "radio_group.h"

#include <QGroupBox>
#include <QRadioButton>

int RadioGroupIndex(const QGroupBox* group) {
  // Buttons nested in inner widgets are left out, so they cannot shift the index.
  const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  for (int i = 0; i < buttons.size(); ++i) {
    if (buttons[i]->isChecked()) return i;
  }
  return -1;
}
