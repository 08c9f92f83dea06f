// The input fields' key filter, with both decimal separators.

#include <QTest>

#include "number/number_text.h"
#include "support/window_fixture.h"
#include "ui/common/message_beep.h"

namespace {

class InputFilterTest : public WindowTest {};

// One key stroke: the field before it, the stroke, and the text, beeps and change count it must
// leave.
struct KeyCase {
  const char* name;
  char separator;
  QString before;
  int selectFrom;  // -1: caret at the end, nothing selected
  int selectLength;
  std::function<void(QWidget*)> press;
  QString after;
  // The exact sequence; empty means the key must be silent.
  std::vector<unsigned> beeps;
  int changes;
};

// The closure is called after this function has returned, so it holds the key by value. This
// overload is for characters, the next for keys and shortcuts named by Qt.
std::function<void(QWidget*)> Key(char c) {
  return [c](QWidget* w) { QTest::keyClick(w, c); };
}
std::function<void(QWidget*)> Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return [key, modifiers](QWidget* w) { QTest::keyClick(w, key, modifiers); };
}

TEST_F(InputFilterTest, KeyFilterRules) {
  const unsigned refused = kBeepRefusedChar;
  const unsigned twice = kBeepOk;
  // A separator typed into an empty field gets a leading zero, but one that replaces selected
  // digits stays bare: "12" becomes ",". A second separator is refused even when the selection
  // covers the first, so "1,5" selected whole stays as it is. Enter, Escape and Ctrl+V count as
  // refused characters, while Backspace, Delete and the arrows pass.
  const KeyCase cases[] = {
      {"digit", ',', "1", -1, 0, Key('5'), "15", {}, 1},
      {"comma into empty field", ',', "", -1, 0, Key(','), "0,", {}, 1},
      {"comma after digits", ',', "1", -1, 0, Key(','), "1,", {}, 1},
      {"second comma", ',', "1,5", -1, 0, Key(','), "1,5", {twice}, 0},
      {"second comma over whole selection", ',', "1,5", 0, 3, Key(','), "1,5", {twice}, 0},
      {"comma over selected digits", ',', "12", 0, 2, Key(','), ",", {}, 1},
      {"comma before digits", ',', "12", 0, 0, Key(','), ",12", {}, 1},
      {"point where comma is the separator", ',', "1", -1, 0, Key('.'), "1", {refused}, 0},
      {"minus", ',', "1", -1, 0, Key('-'), "1", {refused}, 0},
      {"plus", ',', "1", -1, 0, Key('+'), "1", {refused}, 0},
      {"exponent letter", ',', "1", -1, 0, Key('E'), "1", {refused}, 0},
      {"small exponent letter", ',', "1", -1, 0, Key('e'), "1", {refused}, 0},
      {"space", ',', "1", -1, 0, Key(' '), "1", {refused}, 0},
      {"enter", ',', "1", -1, 0, Key(Qt::Key_Return), "1", {refused}, 0},
      {"escape", ',', "1", -1, 0, Key(Qt::Key_Escape), "1", {refused}, 0},
      {"ctrl+v paste", ',', "1", -1, 0, Key(Qt::Key_V, Qt::ControlModifier), "1", {refused}, 0},
      {"ctrl+z undo", ',', "12", -1, 0, Key(Qt::Key_Z, Qt::ControlModifier), "12", {refused}, 0},
      {"backspace", ',', "12", -1, 0, Key(Qt::Key_Backspace), "1", {}, 1},
      {"delete", ',', "12", 0, 0, Key(Qt::Key_Delete), "2", {}, 1},
      {"arrow", ',', "12", -1, 0, Key(Qt::Key_Left), "12", {}, 0},
      {"point into empty field, point setting", '.', "", -1, 0, Key('.'), "0.", {}, 1},
      {"comma, point setting", '.', "1", -1, 0, Key(','), "1", {refused}, 0},
      {"second point, point setting", '.', "1.5", -1, 0, Key('.'), "1.5", {twice}, 0},
  };
  TMavrenForm& f = Form();
  for (QLineEdit* field : {f.Edit1, f.Edit2}) {
    for (const KeyCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " in " + field->objectName().toStdString());
      // A global setting, so each case sets it: the last rows leave a point, and the second field
      // starts again with a comma.
      kord::DecimalSeparator = c.separator;
      field->setFocus();
      field->setText(c.before);
      // A start of 0 with length 0 selects nothing and puts the caret before the text, which is
      // how the comma in front of "12" gives ",12".
      if (c.selectFrom >= 0) {
        field->setSelection(c.selectFrom, c.selectLength);
      } else {
        field->end(false);
      }
      // Reset only after the text is set, since that is a change as well; what is counted from
      // here on belongs to the key alone.
      beeps_.clear();
      changeCount_ = 0;
      c.press(field);
      EXPECT_EQ(field->text(), c.after);
      EXPECT_EQ(beeps_, c.beeps);
      EXPECT_EQ(changeCount_, c.changes);
    }
  }
}

TEST_F(InputFilterTest, SeparatorIntoEmptyFieldPutsCaretBehindIt) {
  TMavrenForm& f = Form();
  f.Edit2->setFocus();
  QTest::keyClicks(f.Edit2, QStringLiteral(",5"));
  EXPECT_EQ(f.Edit2->text(), QStringLiteral("0,5"));
  // The comma makes "0," and must leave the caret at 2, so that the 5 lands at the end and moves
  // it to 3. With the caret left at 0 the text would be "50,".
  EXPECT_EQ(f.Edit2->cursorPosition(), 3);
  EXPECT_TRUE(beeps_.empty());
}

TEST_F(InputFilterTest, TypingDigitsCommaDigitRunsChangeHandlerEachTime) {
  TMavrenForm& f = Form();
  f.Edit1->setFocus();
  changeCount_ = 0;
  QTest::keyClicks(f.Edit1, QStringLiteral("1,5"));
  EXPECT_EQ(f.Edit1->text(), QStringLiteral("1,5"));
  // One change for each of the three keys, as the comma follows a digit and adds no zero.
  EXPECT_EQ(changeCount_, 3);
}

TEST_F(InputFilterTest, ResultFieldsTakeNoTyping) {
  TMavrenForm& f = Form();
  // Setting the text from code works on a read-only field, so there is something for the key
  // stroke to spoil.
  f.Edit3->setText(QStringLiteral("86"));
  f.Edit3->setFocus();
  QTest::keyClick(f.Edit3, '5');
  EXPECT_EQ(f.Edit3->text(), QStringLiteral("86"));
  EXPECT_TRUE(f.Edit3->isReadOnly());
  // Only the Tab bit is tested: the field must be no stop in the tab order, whatever else can
  // focus it.
  EXPECT_EQ(f.Edit4->focusPolicy() & Qt::TabFocus, 0);
}

}  // namespace
