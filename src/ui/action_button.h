#pragma once

class QAction;
class QPushButton;

// Makes a push button show an action the way its menu item does: the
// action's caption, hint (as tooltip) and enabled state follow to the button,
// and a click executes the action. Qt links actions to menus and tool
// buttons, but not to QPushButton.
void LinkButtonToAction(QPushButton* button, QAction* action);
