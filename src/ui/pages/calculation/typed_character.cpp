/*
 * Resolves a key press in stages: fixed answers for special keys, then Ctrl+letter, then the
 * event's own text.
 */
#include "ui/pages/calculation/typed_character.h"

#include <QKeyEvent>

bool TypedCharacter(const QKeyEvent* event, QChar* character) {
  const int key = event->key();
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return false;
    case Qt::Key_Backspace:
      *character = QChar(8);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      *character = QChar(13);
      return true;
    case Qt::Key_Escape:
      *character = QChar(27);
      return true;
    default:
      break;
  }
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  // Ctrl+Alt is how AltGr can arrive, so those strokes go on to their text. Ctrl+C gives 67 - 65 +
  // 1 = 3.
  if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
    *character = QChar(key - Qt::Key_A + 1);
    return true;
  }
  const QString text = event->text();
  if (text.isEmpty() || text.at(0).unicode() == 127) return false;
  *character = text.at(0);
  return true;
}
