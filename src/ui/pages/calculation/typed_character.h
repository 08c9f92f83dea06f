#pragma once
// The character a key stroke types, as the input filter sees it: Backspace,
// Enter, Esc and Ctrl+letter are control characters; keys that type nothing
// (Delete, arrows, Home, End, Tab) give none.

#include <QChar>

class QKeyEvent;

// True, with the character, when the key stroke types one.
bool TypedCharacter(const QKeyEvent* event, QChar* character);
