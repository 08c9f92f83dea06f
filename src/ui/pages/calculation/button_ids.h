#pragma once
// The form gives each radio button of a choice the number of what it stands
// for, as its "buttonId" property; the button group then answers with that
// number, whatever order the buttons were created or laid out in.

class QButtonGroup;

// Sets each button's id in the group from its "buttonId" property.
void TakeButtonIdsFromForm(QButtonGroup* group);
