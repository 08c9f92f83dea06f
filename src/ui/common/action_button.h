#pragma once

class QAction;
class QPushButton;

// Makes a push button show an action the way its menu item does: the
// action's caption, hint (as tooltip) and enabled state follow to the button,
// and a click executes the action. Qt links actions to menus and tool
// buttons, but not to QPushButton.
void LinkButtonToAction(QPushButton* button, QAction* action);

// Gives a button the close glyph, a cross drawn in the button text colour of
// its palette (the disabled one while it is disabled), and draws it again
// whenever the palette or the style changes. The style's own close icon is
// a picture in fixed dark colours, which a dark colour scheme hides.
void ShowCloseGlyph(QPushButton* button);
