// Changing the bearing data in the window: only the nine stiffness cells
// become editable, a typed value is checked when its cell is left, the
// commands follow whether the cells differ from the file, and Save, Revert
// and the question on closing keep the data file whole whatever happens.

#include <sys/resource.h>
#include <sys/stat.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <functional>

#include "calculation/design_file.h"
#include "io/bearing_file.h"
#include "number/number_text.h"
#include "support/unprivileged_file_access.h"
#include "support/window_fixture.h"
#include "ui/documents/design_file_dialog.h"
#include "ui/pages/bearings/bearing_data_editor.h"
#include "ui/pages/bearings/string_grid.h"

namespace {

using kord::testing::ReadBytes;

const QString kEditHint = QStringLiteral("Жесткости в строке jп можно изменить: F2 или ввод числа.");
const QString kModified = QStringLiteral("Данные изменены и не сохранены в файле.");
const QString kNotPositive = QStringLiteral("Жесткость должна быть больше 0.");
const QString kNotNumber = QStringLiteral("Не число. Пример записи: 45,5.");
const QString kOutOfRange = QStringLiteral("Число вне допустимого диапазона: по модулю от 1E-4932 до 1E4932.");

class BearingDataEditTest : public WindowTest {
 protected:
  std::string DataPath() const { return folder_.File("KordMavren.con"); }
  std::string DataBytes() const { return ReadBytes(DataPath()); }
  QString Message() { return Form().Label12->text(); }

  // The editor open on a stiffness cell, if any.
  static QLineEdit* EditorAt(QTableWidget* grid, int column) {
    return qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(1, column)));
  }

  // F2 on the cell, the text typed over the old one, then the key that leaves.
  QLineEdit* TypeIntoCell(QTableWidget* grid, int column, const QString& text, Qt::Key leave = Qt::Key_Return) {
    grid->setFocus();
    grid->setCurrentCell(1, column);
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit* editor = EditorAt(grid, column);
    EXPECT_NE(editor, nullptr) << "F2 opened no editor";
    if (!editor) return nullptr;
    EXPECT_EQ(QApplication::focusWidget(), editor);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, leave);
    Settle();
    return EditorAt(grid, column);
  }

  void StartEditing() {
    Form().EditDataAct->trigger();
    Settle();
  }

  void ExpectSavedState() {
    EXPECT_FALSE(Form().SaveDataAct->isEnabled());
    EXPECT_FALSE(Form().RevertDataAct->isEnabled());
    EXPECT_FALSE(Form().BearingData().Modified());
  }
};

TEST_F(BearingDataEditTest, OnlyTheStiffnessCellsBecomeEditable) {
  TMavrenForm& f = Form();
  QTableWidget* grids[] = {f.StringGrid1, f.StringGrid2, f.StringGrid3};
  // Read-only until asked: F2 opens nothing.
  f.PageControl1->setCurrentWidget(f.TabSheet2);
  f.StringGrid2->setFocus();
  f.StringGrid2->setCurrentCell(1, 2);
  QTest::keyClick(f.StringGrid2, Qt::Key_F2);
  EXPECT_EQ(EditorAt(f.StringGrid2, 2), nullptr);
  EXPECT_TRUE(f.EditDataAct->isEnabled());
  EXPECT_TRUE(f.EditDataBtn->isEnabled());
  ExpectSavedState();
  EXPECT_EQ(Message(), QString());

  // From another page: the command turns to the grids.
  f.PageControl1->setCurrentWidget(f.TabSheet1);
  StartEditing();
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet2);
  EXPECT_EQ(QApplication::focusWidget(), f.StringGrid1);
  EXPECT_EQ(f.StringGrid1->currentRow(), 1);
  EXPECT_EQ(f.StringGrid1->currentColumn(), 1);
  EXPECT_FALSE(f.EditDataAct->isEnabled());
  EXPECT_FALSE(f.EditDataBtn->isEnabled());
  ExpectSavedState();
  EXPECT_EQ(Message(), kEditHint);
  for (QTableWidget* grid : grids) {
    SCOPED_TRACE(grid->objectName().toStdString());
    for (int row = 0; row < 2; ++row) {
      for (int column = 0; column < 4; ++column) {
        const bool editable = row == 1 && column >= 1;
        EXPECT_EQ(bool(grid->item(row, column)->flags() & Qt::ItemIsEditable), editable) << row << "," << column;
        grid->setFocus();
        grid->setCurrentCell(row, column);
        QTest::keyClick(grid, Qt::Key_F2);
        const bool opened = grid->indexWidget(grid->model()->index(row, column)) != nullptr;
        EXPECT_EQ(opened, editable) << row << "," << column;
        if (opened) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      }
    }
  }
  ExpectSavedState();
}

struct CellCase {
  const char* name;
  char separator;
  const char* typed;
  const char* refusal;  // empty: accepted
  const char* cell;     // what the cell holds afterwards
};

TEST_F(BearingDataEditTest, ATypedValueIsCheckedWhenItsCellIsLeft) {
  const CellCase cases[] = {
      {"a whole number", ',', "47", "", "47"},
      {"spaces are trimmed", ',', "  47 ", "", "47"},
      {"the decimal comma", ',', "46,5", "", "46,5"},
      {"an exponent", ',', "1E2", "", "1E2"},
      {"the smallest positive step", ',', "0,0001", "", "0,0001"},
      {"a point where the separator is a comma", ',', "46.5", "Не число. Пример записи: 45,5.", "110"},
      {"a comma where the separator is a point", '.', "46,5", "Не число. Пример записи: 45.5.", "110"},
      {"the point where it is the separator", '.', "46.5", "", "46.5"},
      {"an empty text", ',', "", "Не число. Пример записи: 45,5.", "110"},
      {"letters", ',', "abc", "Не число. Пример записи: 45,5.", "110"},
      {"beyond the extended range", ',', "1E5000", "Число вне допустимого диапазона: по модулю от 1E-4932 до 1E4932.",
       "110"},
      {"zero", ',', "0", "Жесткость должна быть больше 0.", "110"},
      {"zero with a fraction", ',', "0,000", "Жесткость должна быть больше 0.", "110"},
      {"a negative value", ',', "-3", "Жесткость должна быть больше 0.", "110"},
  };
  TMavrenForm& f = Form();
  StartEditing();
  const std::string fileBefore = DataBytes();
  for (const CellCase& c : cases) {
    for (Qt::Key leave : {Qt::Key_Return, Qt::Key_Tab}) {
      SCOPED_TRACE(std::string(c.name) + (leave == Qt::Key_Tab ? ", Tab" : ", Enter"));
      kord::DecimalSeparator = c.separator;
      QLineEdit* stillOpen = TypeIntoCell(f.StringGrid2, 2, QString::fromUtf8(c.typed), leave);
      EXPECT_EQ(GridCell(f.StringGrid2, 2, 1), QString::fromUtf8(c.cell));
      if (*c.refusal) {
        ASSERT_NE(stillOpen, nullptr) << "the refused cell left its edit";
        EXPECT_EQ(QApplication::focusWidget(), stillOpen);
        EXPECT_EQ(stillOpen->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(Message().toStdString(), c.refusal);
        EXPECT_TRUE(f.SaveDataAct->isEnabled()) << "a text in edit is a change, if a refused one";
        QTest::keyClick(stillOpen, Qt::Key_Escape);
        EXPECT_EQ(EditorAt(f.StringGrid2, 2), nullptr);
        EXPECT_EQ(Message().toStdString(), kEditHint.toStdString());
        EXPECT_FALSE(f.SaveDataAct->isEnabled());
      } else {
        EXPECT_EQ(stillOpen, nullptr);
        EXPECT_EQ(Message(), kModified);
        EXPECT_TRUE(f.SaveDataAct->isEnabled());
        f.RevertDataAct->trigger();
      }
      EXPECT_EQ(DataBytes(), fileBefore) << "nothing is written before Save";
    }
  }
}

// A number written right but beyond what the program's numbers hold is out
// of range, not "not a number"; the parser refuses it as before.
TEST(BearingValueRefusal, ANumberBeyondTheRangeIsOutOfRange) {
  const kord::testing::ProcessWideValuesGuard separator;
  kord::DecimalSeparator = ',';
  const struct {
    const char* name;
    QString text;
    QString refusal;  // empty: taken
  } cases[] = {
      {"the largest power of ten held", QStringLiteral("1E4932"), QString()},
      {"the next power of ten", QStringLiteral("1E4933"), kOutOfRange},
      {"far beyond", QStringLiteral("1E5000"), kOutOfRange},
      {"ten thousand digits", QString(10000, QLatin1Char('9')), kOutOfRange},
      {"negative and beyond", QStringLiteral("-1E5000"), kOutOfRange},
      {"beyond, with the wrong separator", QStringLiteral("1.5E5000"), kNotNumber},
      {"an exponent of letters", QStringLiteral("1Ex"), kNotNumber},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RefusalOf(c.text), c.refusal);
  }
}

// A refused value stays in its cell's edit also when the focus goes
// elsewhere or another cell is chosen.
TEST_F(BearingDataEditTest, ARefusedValueStaysInEditWhenTheCellIsLeftOtherwise) {
  TMavrenForm& f = Form();
  StartEditing();
  f.StringGrid1->setCurrentCell(1, 3);
  QTest::keyClick(f.StringGrid1, Qt::Key_F2);
  QLineEdit* editor = EditorAt(f.StringGrid1, 3);
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "0");

  // The focus to another grid: the editor stays with its text.
  f.StringGrid3->setFocus();
  Settle();
  EXPECT_EQ(EditorAt(f.StringGrid1, 3), editor);
  EXPECT_EQ(editor->text(), QStringLiteral("0"));
  EXPECT_EQ(Message(), kNotPositive);
  EXPECT_EQ(GridCell(f.StringGrid1, 3, 1), QStringLiteral("60"));

  // Another cell of the same grid chosen: the refused cell opens again.
  f.StringGrid1->setFocus();
  f.StringGrid1->setCurrentCell(1, 1);
  Settle();
  QLineEdit* reopened = EditorAt(f.StringGrid1, 3);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->text(), QStringLiteral("0"));
  EXPECT_EQ(f.StringGrid1->currentColumn(), 3);
  EXPECT_EQ(Message(), kNotPositive);
  EXPECT_EQ(GridCell(f.StringGrid1, 3, 1), QStringLiteral("60"));

  // Corrected, it is taken.
  reopened->setText(QStringLiteral("61"));
  QTest::keyClick(reopened, Qt::Key_Return);
  Settle();
  EXPECT_EQ(GridCell(f.StringGrid1, 3, 1), QStringLiteral("61"));
  EXPECT_EQ(Message(), kModified);
}

TEST_F(BearingDataEditTest, ChangedValuesAreCalculatedWithSavedAndReverted) {
  TMavrenForm& f = Form();
  SetInputs(f, "100", "0,1");
  ClickRun();
  const QString withFileValues = f.Edit3->text();
  ASSERT_FALSE(withFileValues.isEmpty());

  StartEditing();
  TypeIntoCell(f.StringGrid3, 1, QStringLiteral("110"));
  TypeIntoCell(f.StringGrid3, 2, QStringLiteral("240"));
  TypeIntoCell(f.StringGrid3, 3, QStringLiteral("360"));
  EXPECT_TRUE(f.SaveDataAct->isEnabled());
  EXPECT_TRUE(f.SaveDataBtn->isEnabled());
  EXPECT_TRUE(f.RevertDataAct->isEnabled());
  EXPECT_TRUE(f.RevertDataBtn->isEnabled());
  EXPECT_EQ(Message(), kModified);

  // "Расчет" takes what the cells hold: stiffer front bearings, a thinner spindle.
  ClickRun();
  const QString withTypedValues = f.Edit3->text();
  EXPECT_FALSE(withTypedValues.isEmpty());
  EXPECT_NE(withTypedValues, withFileValues);

  // Revert: the file's values again, and the calculation with them.
  f.RevertDataBtn->click();
  EXPECT_EQ(GridCell(f.StringGrid3, 1, 1), QStringLiteral("100"));
  EXPECT_EQ(GridCell(f.StringGrid3, 3, 1), QStringLiteral("330"));
  ExpectSavedState();
  EXPECT_EQ(Message(), kEditHint);
  ClickRun();
  EXPECT_EQ(f.Edit3->text(), withFileValues);

  // A value typed back to the file's text is no change.
  TypeIntoCell(f.StringGrid1, 1, QStringLiteral("26"));
  EXPECT_TRUE(f.SaveDataAct->isEnabled());
  TypeIntoCell(f.StringGrid1, 1, QStringLiteral("25"));
  ExpectSavedState();

  // Save: the file in its own format, read back by the loader.
  TypeIntoCell(f.StringGrid3, 2, QStringLiteral(" 240,5 "));
  f.SaveDataBtn->click();
  Settle();
  EXPECT_EQ(DataBytes(), "25\r\n45\r\n60\r\n60\r\n110\r\n150\r\n100\r\n240,5\r\n330\r\n");
  ExpectSavedState();
  EXPECT_EQ(Message(), kEditHint);
  ClickRun();
  EXPECT_NE(f.Edit3->text(), withFileValues);

  // Revert after a save goes back to what was saved.
  TypeIntoCell(f.StringGrid3, 2, QStringLiteral("1"));
  f.RevertDataAct->trigger();
  EXPECT_EQ(GridCell(f.StringGrid3, 2, 1), QStringLiteral("240,5"));
}

TEST_F(BearingDataEditTest, SavedValuesShowAfterARestart) {
  TMavrenForm& f = Form();
  StartEditing();
  TypeIntoCell(f.StringGrid2, 3, QStringLiteral("155"));
  QTest::keyClick(f.StringGrid2, Qt::Key_D, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(kord::ReadBearingFile(DataPath())[5], "155");

  form_.reset();
  form_ = std::make_unique<TMavrenForm>();
  ASSERT_FALSE(form_->TerminationRequested());
  EXPECT_EQ(GridCell(form_->StringGrid2, 3, 1), QStringLiteral("155"));
  EXPECT_EQ(GridCell(form_->StringGrid1, 1, 1), QStringLiteral("25"));
  ExpectSavedState();
}

// Ctrl+D while a value is still being typed saves that value too; a
// refused one is not saved, and nothing else is.
TEST_F(BearingDataEditTest, SaveTakesTheValueInEdit) {
  TMavrenForm& f = Form();
  StartEditing();
  const std::string fileBefore = DataBytes();
  f.StringGrid1->setCurrentCell(1, 2);
  QTest::keyClick(f.StringGrid1, Qt::Key_F2);
  QLineEdit* editor = EditorAt(f.StringGrid1, 2);
  ASSERT_NE(editor, nullptr);
  editor->setText(QStringLiteral("-45"));
  QTest::keyClick(editor, Qt::Key_D, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(DataBytes(), fileBefore);
  EXPECT_EQ(EditorAt(f.StringGrid1, 2), editor);
  EXPECT_EQ(Message(), kNotPositive);

  // Saved from the menu on another page: the page and the editor come back.
  f.PageControl1->setCurrentWidget(f.TabSheet1);
  f.SaveDataAct->trigger();
  Settle();
  EXPECT_EQ(DataBytes(), fileBefore);
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet2);
  EXPECT_EQ(QApplication::focusWidget(), editor);

  editor->setText(QStringLiteral("44"));
  QTest::keyClick(editor, Qt::Key_D, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(EditorAt(f.StringGrid1, 2), nullptr);
  EXPECT_EQ(kord::ReadBearingFile(DataPath())[1], "44");
  ExpectSavedState();
}

// A file that was never right (here: saved with LF line ends, so that it
// reads as one line) is not saved as it stands: Save opens the first value
// that is no stiffness.
class WrongLineEndsTest : public BearingDataEditTest {
  std::string DataFile() const override { return "25\n45\n60\n60\n110\n150\n100\n220\n330\n"; }
};

TEST_F(WrongLineEndsTest, SaveOpensEachCellThatIsNoStiffness) {
  TMavrenForm& f = Form();
  const std::string fileBefore = DataBytes();
  StartEditing();
  TypeIntoCell(f.StringGrid1, 2, QStringLiteral("45"));
  f.PageControl1->setCurrentWidget(f.TabSheet1);
  f.SaveDataAct->trigger();
  Settle();
  EXPECT_EQ(DataBytes(), fileBefore);
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet2);
  QLineEdit* editor = EditorAt(f.StringGrid1, 1);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), editor);
  EXPECT_EQ(editor->text(), QStringLiteral("25\n45\n60\n60\n110\n150\n100\n220\n330\n"));
  EXPECT_EQ(Message(), kNotNumber);

  // The first value typed: Save now stops at the first empty cell.
  editor->setText(QStringLiteral("25"));
  QTest::keyClick(editor, Qt::Key_Return);
  Settle();  // Qt commits on Enter from the event loop
  f.SaveDataAct->trigger();
  Settle();
  EXPECT_EQ(DataBytes(), fileBefore);
  ASSERT_NE(EditorAt(f.StringGrid1, 3), nullptr);
  QTest::keyClick(EditorAt(f.StringGrid1, 3), Qt::Key_Escape);

  // Every value typed: Save writes a file that reads right.
  const char* values[3][3] = {{"25", "45", "60"}, {"60", "110", "150"}, {"100", "220", "330"}};
  QTableWidget* grids[] = {f.StringGrid1, f.StringGrid2, f.StringGrid3};
  for (int k = 0; k < 3; ++k) {
    for (int c = 1; c <= 3; ++c) {
      if (k > 0 || c == 3) TypeIntoCell(grids[k], c, QString::fromLatin1(values[k][c - 1]));
    }
  }
  f.SaveDataAct->trigger();
  Settle();
  EXPECT_EQ(DataBytes(), ShippedData());
  ExpectSavedState();
}

// What the close question shows, and the answer given to it.
ModalWatcher::Handler AnswerCloseQuestion(QMessageBox::StandardButton answer, QString* text, QStringList* buttons) {
  return [=](QWidget* dialog) {
    QuestionSeen seen;
    AnswerQuestion(answer, &seen)(dialog);
    EXPECT_TRUE(seen.questionIcon);
    *text = seen.caption + QStringLiteral(": ") + seen.text;
    *buttons = seen.buttons;
  };
}

TEST_F(BearingDataEditTest, ClosingWithUnsavedValuesAsksWhatToDo) {
  const struct {
    const char* name;
    QMessageBox::StandardButton answer;
    bool closes;
    const char* fileLine8;
  } cases[] = {
      {"Да saves and closes", QMessageBox::Yes, true, "221"},
      {"Нет closes without saving", QMessageBox::No, true, "220"},
      {"Отмена keeps the window", QMessageBox::Cancel, false, "220"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kord::testing::WriteBytes(DataPath(), ShippedData());
    form_ = std::make_unique<TMavrenForm>();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    StartEditing();
    TypeIntoCell(Form().StringGrid3, 2, QStringLiteral("221"));

    QString text;
    QStringList buttons;
    watcher_->Expect(AnswerCloseQuestion(c.answer, &text, &buttons));
    QTest::keyClick(&Form(), Qt::Key_F10);
    Settle();
    EXPECT_EQ(text, QStringLiteral("Расчет диаметра шпинделя: Сохранить изменения?"));
    EXPECT_EQ(buttons.size(), 3);
    for (const char* label : {"Да", "Нет", "Отмена"}) EXPECT_TRUE(buttons.contains(QString::fromUtf8(label)));
    EXPECT_EQ(Form().isVisible(), !c.closes);
    EXPECT_EQ(kord::ReadBearingFile(DataPath())[7], c.fileLine8);
    if (!c.closes) {
      EXPECT_EQ(GridCell(Form().StringGrid3, 2, 1), QStringLiteral("221"));
      EXPECT_TRUE(Form().SaveDataAct->isEnabled());
    }
  }
}

// Closed during a run: the run stops first, and the question comes once it
// has returned.
TEST_F(BearingDataEditTest, ClosingDuringARunAsksOnceTheRunHasStopped) {
  TMavrenForm& f = Form();
  StartEditing();
  TypeIntoCell(f.StringGrid1, 1, QStringLiteral("26"));
  StartEndlessIteration(f);
  QString text;
  QStringList buttons;
  QString commandWhenAsked;
  const ModalWatcher::Handler answer = AnswerCloseQuestion(QMessageBox::Yes, &text, &buttons);
  watcher_->Expect([&](QWidget* dialog) {
    commandWhenAsked = f.RunAct->text();
    answer(dialog);
  });
  // The typed inputs are an unsaved design too: Да saves it where asked.
  const std::string designPath = folder_.File("run.kordmavren");
  SetDesignFileNameAsker([&](DesignFileQuestion, const QString&) { return QString::fromStdString(designPath); });
  QTimer::singleShot(50, &f, [&] { f.close(); });
  ClickRun();
  Settle();
  SetDesignFileNameAsker({});
  EXPECT_EQ(kord::StopRequested, 1);
  EXPECT_EQ(commandWhenAsked, QStringLiteral("Расчет"));
  EXPECT_EQ(text, QStringLiteral("Расчет диаметра шпинделя: Сохранить изменения?"));
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(kord::ReadBearingFile(DataPath())[0], "26");
  EXPECT_EQ(kord::ReadDesignFile(designPath).design.stiffness, "200");
}

TEST_F(BearingDataEditTest, ClosingWithoutChangesAsksNothing) {
  TMavrenForm& f = Form();
  StartEditing();
  TypeIntoCell(f.StringGrid1, 1, QStringLiteral("26"));
  f.SaveDataAct->trigger();
  // A cell open in edit with nothing typed loses nothing with the window.
  f.StringGrid1->setCurrentCell(1, 2);
  QTest::keyClick(f.StringGrid1, Qt::Key_F2);
  ASSERT_NE(EditorAt(f.StringGrid1, 2), nullptr);
  QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
  Settle();
  EXPECT_FALSE(f.isVisible());  // the watcher fails the test on any dialog
  EXPECT_EQ(kord::ReadBearingFile(DataPath())[1], "45");
}

// A file whose value was never a stiffness (saved with LF line ends) opened
// in edit and left as it is: nothing was typed, nothing is asked.
TEST_F(WrongLineEndsTest, ClosingWithTheFilesOwnRefusedValueInEditAsksNothing) {
  TMavrenForm& f = Form();
  StartEditing();
  f.StringGrid1->setCurrentCell(1, 1);
  QTest::keyClick(f.StringGrid1, Qt::Key_F2);
  ASSERT_NE(EditorAt(f.StringGrid1, 1), nullptr);
  QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
  Settle();
  EXPECT_FALSE(f.isVisible());
}

// A refused text typed into a cell is not dropped unasked: closing asks as
// for any unsaved value. Да cannot save it, so the window stays with the
// cell in edit and its page in view; Нет closes; Отмена keeps the edit.
TEST_F(BearingDataEditTest, ClosingWithARefusedValueInEditAsksWhatToDo) {
  const struct {
    const char* name;
    QMessageBox::StandardButton answer;
    bool closes;
  } cases[] = {
      {"Да brings back the edit", QMessageBox::Yes, false},
      {"Нет closes without saving", QMessageBox::No, true},
      {"Отмена keeps the window", QMessageBox::Cancel, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form_ = std::make_unique<TMavrenForm>();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    QApplication::setActiveWindow(form_.get());
    TMavrenForm& f = Form();
    StartEditing();
    ASSERT_NE(TypeIntoCell(f.StringGrid2, 2, QStringLiteral("x")), nullptr);
    f.PageControl1->setCurrentWidget(f.TabSheet1);

    QString text;
    QStringList buttons;
    watcher_->Expect(AnswerCloseQuestion(c.answer, &text, &buttons));
    QTest::keyClick(&f, Qt::Key_F10);
    Settle();
    EXPECT_EQ(text, QStringLiteral("Расчет диаметра шпинделя: Сохранить изменения?"));
    EXPECT_EQ(f.isVisible(), !c.closes);
    EXPECT_EQ(DataBytes(), ShippedData());
    if (!c.closes) {
      QLineEdit* editor = EditorAt(f.StringGrid2, 2);
      ASSERT_NE(editor, nullptr);
      EXPECT_EQ(editor->text(), QStringLiteral("x"));
      EXPECT_EQ(Message(), kNotNumber);
      EXPECT_EQ(GridCell(f.StringGrid2, 2, 1), QStringLiteral("110"));
    }
    if (c.answer == QMessageBox::Yes) {
      QApplication::setActiveWindow(&f);  // as the window system does once the box has gone
      EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet2);
      EXPECT_EQ(QApplication::focusWidget(), EditorAt(f.StringGrid2, 2));
    }
  }
}

// The question asked when the data file is no longer the one read, and
// the button pressed in it.
// Another program changes or removes the data file while the window has it
// loaded: a save asks before it replaces or makes it again. Заменить and
// Создать write the window's values; Загрузить из файла shows the file's
// values as at start-up, with nothing unsaved; Отмена leaves the file and
// the cells as they are, and the next save asks again.
TEST_F(BearingDataEditTest, SavingOverAFileChangedOutsideAsksFirst) {
  const std::string outside = "25\r\n45\r\n60\r\n60\r\n110\r\n150\r\n100\r\n2222\r\n330\r\n";
  const std::string typed = "25\r\n45\r\n60\r\n60\r\n110\r\n150\r\n100\r\n221\r\n330\r\n";
  const QString changedQuestion = QStringLiteral(
      "Расчет диаметра шпинделя: Файл KordMavren.con изменен другой программой после загрузки. Заменить его "
      "значениями из окна или загрузить значения из файла?");
  const QString removedQuestion = QStringLiteral(
      "Расчет диаметра шпинделя: Файл KordMavren.con удален другой программой после загрузки. Создать его заново "
      "со значениями из окна?");
  const QStringList changedButtons = {QStringLiteral("Загрузить из файла"), QStringLiteral("Заменить"),
                                      QStringLiteral("Отмена")};
  const QStringList removedButtons = {QStringLiteral("Отмена"), QStringLiteral("Создать")};
  const struct {
    const char* name;
    bool removed;
    bool onClosing;  // saved by Да to the close question rather than by Save
    const char* answer;
    const char* file;  // afterwards; nullptr: no file
    const char* cell;  // the changed cell afterwards
    bool unsaved;
    bool closes;
  } cases[] = {
      {"changed: Заменить", false, false, "Заменить", typed.c_str(), "221", false, false},
      {"changed: Загрузить из файла", false, false, "Загрузить из файла", outside.c_str(), "2222", false, false},
      {"changed: Отмена", false, false, "Отмена", outside.c_str(), "221", true, false},
      {"removed: Создать", true, false, "Создать", typed.c_str(), "221", false, false},
      {"removed: Отмена", true, false, "Отмена", nullptr, "221", true, false},
      {"changed, on closing: Заменить", false, true, "Заменить", typed.c_str(), "221", false, true},
      {"changed, on closing: Загрузить из файла", false, true, "Загрузить из файла", outside.c_str(), "2222", false,
       false},
      {"changed, on closing: Отмена", false, true, "Отмена", outside.c_str(), "221", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kord::testing::WriteBytes(DataPath(), ShippedData());
    form_ = std::make_unique<TMavrenForm>();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    QApplication::setActiveWindow(form_.get());
    TMavrenForm& f = Form();
    StartEditing();
    TypeIntoCell(f.StringGrid3, 2, QStringLiteral("221"));
    if (c.removed) {
      std::filesystem::remove(DataPath());
    } else {
      kord::testing::WriteBytes(DataPath(), outside);
    }

    QString text, closeText;
    QStringList buttons, closeButtons;
    if (c.onClosing) watcher_->Expect(AnswerCloseQuestion(QMessageBox::Yes, &closeText, &closeButtons));
    watcher_->Expect(AnswerFileQuestion(QString::fromUtf8(c.answer), &text, &buttons));
    if (c.onClosing) {
      f.close();
    } else {
      f.SaveDataAct->trigger();
    }
    Settle();
    EXPECT_EQ(text, c.removed ? removedQuestion : changedQuestion);
    EXPECT_EQ(buttons, c.removed ? removedButtons : changedButtons);
    EXPECT_EQ(std::filesystem::exists(DataPath()), c.file != nullptr);
    if (c.file) {
      EXPECT_EQ(DataBytes(), c.file);
    }
    EXPECT_EQ(f.isVisible(), !c.closes);
    if (c.closes) continue;
    QApplication::setActiveWindow(&f);  // as the window system does once the box has gone
    EXPECT_EQ(GridCell(f.StringGrid3, 2, 1), QString::fromUtf8(c.cell));
    EXPECT_EQ(f.BearingData().Modified(), c.unsaved);
    EXPECT_EQ(f.SaveDataAct->isEnabled(), c.unsaved);
    EXPECT_EQ(Message(), c.unsaved ? kModified : kEditHint);

    // The next save asks only while the file is still not the one the
    // window read or wrote last.
    TypeIntoCell(f.StringGrid1, 1, QStringLiteral("27"));
    QString again;
    QStringList againButtons;
    if (c.unsaved) watcher_->Expect(AnswerFileQuestion(QStringLiteral("Отмена"), &again, &againButtons));
    f.SaveDataAct->trigger();
    Settle();
    EXPECT_EQ(again, c.unsaved ? text : QString());
    EXPECT_EQ(std::filesystem::exists(DataPath()), c.file != nullptr);
    if (c.file) {
      EXPECT_EQ(kord::ReadBearingFile(DataPath())[0], c.unsaved ? "25" : "27");
    }
  }
}

// Save faults with real files. Each leaves the old file whole, shows the
// error box with the file error's message, keeps the typed values unsaved,
// and a Save after the fault has gone writes them.
class SaveFaultTest : public BearingDataEditTest {
 public:
  const std::filesystem::path& Folder() const { return folder_.Path(); }
  // The error box of a failed save: the file and why, in the program's words.
  QString SaveFailure(const char* reason) const {
    return QStringLiteral("Данные подшипников не сохранены в файл «KordMavren.con»: %1.")
        .arg(QString::fromUtf8(reason));
  }
};

struct SaveFaultCase {
  const char* name;
  std::function<void(SaveFaultTest&)> prepare;
  const char* reason;
  std::function<void(SaveFaultTest&)> repair;
  // A file moved away and back is another program's change: the next save
  // asks first.
  bool askedAfterRepair = false;
};

TEST_F(SaveFaultTest, AFailedSaveLeavesTheFileWholeAndTheWindowWorking) {
  struct rlimit savedLimit;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &savedLimit), 0);
  std::unique_ptr<kord::testing::UnprivilegedFileAccess> asNobody;
  const SaveFaultCase cases[] = {
      {"read-only folder",
       [&](SaveFaultTest& t) {
         ASSERT_EQ(::chmod(t.Folder().c_str(), 0555), 0);
         asNobody = std::make_unique<kord::testing::UnprivilegedFileAccess>();
       },
       "нет доступа к файлу",
       [&](SaveFaultTest& t) {
         asNobody.reset();
         ASSERT_EQ(::chmod(t.Folder().c_str(), 0755), 0);
       }},
      {"the disk takes only a part",
       [&](SaveFaultTest&) {
         std::signal(SIGXFSZ, SIG_IGN);
         const rlimit small{8, savedLimit.rlim_max};
         ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
       },
       "файл больше, чем позволяет система",
       [&](SaveFaultTest&) {
         ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &savedLimit), 0);
         std::signal(SIGXFSZ, SIG_DFL);
       }},
      {"the data file replaced by a link to a device",
       [&](SaveFaultTest& t) {
         std::filesystem::rename(t.Folder() / "KordMavren.con", t.Folder() / "kept.con");
         std::filesystem::create_symlink("/dev/full", t.Folder() / "KordMavren.con");
       },
       "нет доступа к файлу",
       [&](SaveFaultTest& t) {
         std::filesystem::remove(t.Folder() / "KordMavren.con");
         std::filesystem::rename(t.Folder() / "kept.con", t.Folder() / "KordMavren.con");
       },
       true},
  };
  TMavrenForm& f = Form();
  StartEditing();
  int value = 500;
  for (const SaveFaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string fileBefore = DataBytes();
    const QString typed = QString::number(++value);
    TypeIntoCell(f.StringGrid2, 1, typed);
    c.prepare(*this);
    ErrorBoxSeen seen;
    watcher_->Expect(ReadErrorBox(&seen));
    f.SaveDataAct->trigger();
    Settle();
    QApplication::setActiveWindow(&f);  // as the window system does once the box has gone
    c.repair(*this);
    EXPECT_EQ(seen.text.toStdString(), SaveFailure(c.reason).toStdString());
    EXPECT_EQ(seen.caption, QStringLiteral("Расчет диаметра шпинделя"));
    EXPECT_EQ(DataBytes(), fileBefore);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 1) << "a temporary file was left";
    EXPECT_EQ(GridCell(f.StringGrid2, 1, 1), typed);
    EXPECT_TRUE(f.SaveDataAct->isEnabled());
    EXPECT_EQ(Message(), kModified);

    QString question;
    QStringList buttons;
    if (c.askedAfterRepair) watcher_->Expect(AnswerFileQuestion(QStringLiteral("Заменить"), &question, &buttons));
    f.SaveDataAct->trigger();
    Settle();
    EXPECT_EQ(question.contains(QStringLiteral("изменен другой программой")), c.askedAfterRepair);
    EXPECT_EQ(kord::ReadBearingFile(DataPath())[3], typed.toStdString());
    ExpectSavedState();
  }
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

TEST_F(SaveFaultTest, FolderRemovedWhileTheWindowIsOpen) {
  TMavrenForm& f = Form();
  StartEditing();
  TypeIntoCell(f.StringGrid1, 3, QStringLiteral("66"));
  std::filesystem::remove_all(Folder());

  // Closing offers to save; the save fails, and the window stays open.
  ErrorBoxSeen seen;
  QString text;
  QStringList buttons;
  watcher_->Expect(AnswerCloseQuestion(QMessageBox::Yes, &text, &buttons));
  watcher_->Expect(ReadErrorBox(&seen));
  f.close();
  Settle();
  EXPECT_EQ(seen.text.toStdString(), SaveFailure("файл не найден").toStdString());
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(GridCell(f.StringGrid1, 3, 1), QStringLiteral("66"));
  EXPECT_TRUE(f.SaveDataAct->isEnabled());

  // The calculation goes on with the typed values; its own file fails alike.
  SetInputs(f, "100", "0,1");
  EXPECT_EQ(RunExpectingErrorBox().text, QStringLiteral("File not found."));

  // A new folder of the same name is not the program's working folder: Save
  // still fails, and writes nothing there.
  std::filesystem::create_directory(Folder());
  ErrorBoxSeen again;
  watcher_->Expect(ReadErrorBox(&again));
  f.SaveDataAct->trigger();
  Settle();
  EXPECT_EQ(again.text.toStdString(), SaveFailure("файл не найден").toStdString());
  EXPECT_TRUE(std::filesystem::is_empty(Folder()));

  // "Нет" lets the window close.
  watcher_->Expect(AnswerCloseQuestion(QMessageBox::No, &text, &buttons));
  f.close();
  Settle();
  EXPECT_FALSE(f.isVisible());
}

// Tab reaches the grids and the commands, the arrows the cells; F2 or a
// typed digit opens a stiffness cell.
TEST_F(BearingDataEditTest, TheCellsAreEditedFromTheKeyboard) {
  TMavrenForm& f = Form();
  StartEditing();
  QTabBar* tabs = f.PageControl1->findChild<QTabBar*>();
  tabs->setFocus();
  QTest::keyClick(tabs, Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), f.StringGrid2);
  EXPECT_EQ(f.StringGrid2->currentRow(), 1);
  EXPECT_EQ(f.StringGrid2->currentColumn(), 1);

  // A digit typed on the cell starts its edit.
  QTest::keyClick(f.StringGrid2, Qt::Key_Right);
  QTest::keyClicks(f.StringGrid2, "9");
  QLineEdit* editor = EditorAt(f.StringGrid2, 2);
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "5");
  QTest::keyClick(editor, Qt::Key_Return);
  Settle();
  EXPECT_EQ(GridCell(f.StringGrid2, 2, 1), QStringLiteral("95"));

  // F2 opens it with its text.
  QTest::keyClick(f.StringGrid2, Qt::Key_F2);
  editor = EditorAt(f.StringGrid2, 2);
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_End);
  QTest::keyClicks(editor, "0");
  QTest::keyClick(editor, Qt::Key_Return);
  Settle();
  EXPECT_EQ(GridCell(f.StringGrid2, 2, 1), QStringLiteral("950"));

  // On to the commands: the grid after, then Save and Revert.
  QTest::keyClick(f.StringGrid2, Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), f.SaveDataBtn);
  QTest::keyClick(f.SaveDataBtn, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), f.RevertDataBtn);
  QTest::keyClick(f.RevertDataBtn, Qt::Key_Space);
  EXPECT_EQ(GridCell(f.StringGrid2, 2, 1), QStringLiteral("110"));
  EXPECT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_TRUE(QApplication::focusWidget()->isEnabled());
}

// A screen reader learns the refusal where the user is, as the description
// of the cell's editor that keeps the focus, and from the note beside the
// grids, which names itself by its text.
TEST_F(BearingDataEditTest, TheRefusalIsReadOut) {
  TMavrenForm& f = Form();
  StartEditing();
  QLineEdit* editor = TypeIntoCell(f.StringGrid1, 2, QStringLiteral("0"));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), editor);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(editor);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::EditableText);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("jп, даН/мкм при d = 100 мм"));
  EXPECT_EQ(iface->text(QAccessible::Description), kNotPositive);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(f.Label12)->text(QAccessible::Name), kNotPositive);

  // Another refusal replaces it.
  editor->setText(QStringLiteral("x"));
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(iface->text(QAccessible::Description), kNotNumber);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(f.Label12)->text(QAccessible::Name), kNotNumber);
}

// The page holds the grids, the note and the three buttons in the fixed
// window: nothing is cut or overlaps, and every note fits its line.
TEST_F(BearingDataEditTest, EverythingOnThePageFits) {
  TMavrenForm& f = Form();
  f.PageControl1->setCurrentWidget(f.TabSheet2);
  Settle();
  const QRect page = f.TabSheet2->rect();
  QList<QWidget*> controls;
  for (QWidget* w : f.TabSheet2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!w->isWindow()) controls << w;
  }
  for (QWidget* w : controls) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_TRUE(page.contains(w->geometry())) << "outside the page";
    for (QWidget* other : controls) {
      if (other != w) {
        EXPECT_FALSE(w->geometry().intersects(other->geometry())) << other->objectName().toStdString();
      }
    }
  }
  for (QPushButton* button : {f.EditDataBtn, f.SaveDataBtn, f.RevertDataBtn}) {
    EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
    EXPECT_LE(button->sizeHint().height(), button->height()) << button->text().toStdString();
  }
  for (const QString& note : {kEditHint, kModified, kNotPositive, kNotNumber, kOutOfRange}) {
    EXPECT_LE(
        f.Label12->fontMetrics().boundingRect(QRect(0, 0, f.Label12->width(), 1000), Qt::TextWordWrap, note).height(),
        f.Label12->height())
        << note.toStdString();
  }
  for (QTableWidget* grid : {f.StringGrid1, f.StringGrid2, f.StringGrid3}) {
    EXPECT_LE(grid->rowViewportPosition(1) + grid->rowHeight(1), grid->viewport()->height());
    EXPECT_LE(grid->rowHeight(1), grid->viewport()->height());
    EXPECT_GE(grid->rowHeight(1), grid->fontMetrics().height() + 2);
  }
  // An editor fits its row.
  StartEditing();
  QTest::keyClick(f.StringGrid1, Qt::Key_F2);
  QLineEdit* editor = EditorAt(f.StringGrid1, 1);
  ASSERT_NE(editor, nullptr);
  EXPECT_GE(editor->height(), editor->fontMetrics().height());
}

}  // namespace
