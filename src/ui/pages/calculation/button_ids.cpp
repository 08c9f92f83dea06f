/*
 * Copies the number in each button's property into its group id; a missing or negative one stops a
 * debug build.
 */
#include "ui/pages/calculation/button_ids.h"

#include <QAbstractButton>
#include <QButtonGroup>

void TakeButtonIdsFromForm(QButtonGroup* group) {
  for (QAbstractButton* button : group->buttons()) {
    bool isNumber = false;
    const int id = button->property("buttonId").toInt(&isNumber);
    Q_ASSERT_X(isNumber && id >= 0, "TakeButtonIdsFromForm", "every grouped button names its choice");
    group->setId(button, id);
  }
}
