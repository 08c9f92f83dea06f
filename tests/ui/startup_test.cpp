// The window as it opens: defaults, grids from the data file, commands.

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "support/window_fixture.h"
#include "ui/pages/bearings/string_grid.h"

namespace {

// Checks the window as it stands before any calculation: its selections and empty fields, its
// commands, the focus order and the bearing grids. Each test takes the window from Form() and
// reads its widgets directly. The grids show the lines of the text that DataFile() returns, so a
// fixture that overrides it changes what the same window displays. The two closing tests act
// through a key and a mouse button, then look only at visibility.
class StartupTest : public WindowTest {};

TEST_F(StartupTest, OpensOnCalculationPageWithDefaults) {
  TMavrenForm& f = Form();
  // The window handle holds the title with Qt's [*] modification placeholder already resolved,
  // which windowTitle() would return as set.
  EXPECT_EQ(f.windowHandle()->title(), QStringLiteral("Расчет диаметра шпинделя"));
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), f.windowHandle()->title());
  EXPECT_FALSE(f.isWindowModified());
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);
  for (QLineEdit* field : {f.Edit1, f.Edit2, f.Edit3, f.Edit4}) EXPECT_TRUE(field->text().isEmpty());
  EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("3"));
  EXPECT_EQ(f.ComboBox2->currentText(), QStringLiteral("3"));
  EXPECT_EQ(f.ComboBox3->currentText(), QStringLiteral("0"));
  // Text "0" with index -1 means that the value stands in the edit part with no list item
  // selected. Code that reads this box by index would find no selection at start-up.
  EXPECT_EQ(f.ComboBox3->currentIndex(), -1);
  EXPECT_TRUE(f.RadioGroup1Item0->isChecked());
  EXPECT_TRUE(f.RadioGroup2Item0->isChecked());
  EXPECT_TRUE(f.StatusText().isEmpty());
  // Never smaller than it has always been, nor than its layouts need; the
  // pages fill the window between menu and status bar.
  EXPECT_GE(f.width(), std::max(355, f.minimumWidth()));
  // The menu bar's height depends on font and style, so it is measured here: a 25-pixel bar gives
  // a floor of 328, unless the layouts need more.
  EXPECT_GE(f.height(), std::max(f.MainMenu1->height() + 303, f.minimumHeight()));
  EXPECT_EQ(f.PageControl1->size(), f.centralWidget()->size());
}

// The form's stored texts ("Edit1", "Edit2") never show: nothing is left for
// the fields' own Undo, which their context menus offer, to take back.
TEST_F(StartupTest, UndoInInputFieldsFindsNothingAfterStartUp) {
  TMavrenForm& f = Form();
  for (QLineEdit* field : {f.Edit1, f.Edit2}) {
    SCOPED_TRACE(field->objectName().toStdString());
    // The caller owns the menu. Qt sets the enabled state of its actions while building it, so it
    // reflects the field's undo history at this moment.
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    // Qt 6.4 gives the menu's actions no names: Undo is the one its text
    // gives the undo shortcut, whatever the language.
    const QString undoKey = QLatin1Char('\t') + QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText);
    QAction* undo = nullptr;
    for (QAction* action : menu->actions()) {
      // Qt puts a tab between an action's label and its shortcut, as in "&Undo\tCtrl+Z", so the
      // end of the text identifies the action.
      if (action->text().endsWith(undoKey)) undo = action;
    }
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->isEnabled());
    // The check above does not stop the test. If Undo was enabled, this runs it and the next check
    // reports the text it brought back.
    undo->trigger();
    EXPECT_TRUE(field->text().isEmpty()) << field->text().toStdString();
  }
}

TEST_F(StartupTest, CommandsShowTheirActions) {
  TMavrenForm& f = Form();
  EXPECT_EQ(f.RunBtn->text(), QStringLiteral("Расчет"));
  EXPECT_EQ(f.RunBtn->toolTip(), QStringLiteral("Запустить расчет"));
  EXPECT_EQ(f.ClearBtn->text(), QStringLiteral("Очистить"));
  EXPECT_EQ(f.ClearBtn->toolTip(), QStringLiteral("Очисить результаты"));
  EXPECT_TRUE(f.RunAct->isEnabled());
  EXPECT_TRUE(f.ClearAct->isEnabled());
  EXPECT_EQ(f.ClearAct->shortcut(), QKeySequence(Qt::Key_F5));
  EXPECT_EQ(f.miExit->shortcut(), QKeySequence(Qt::Key_F10));
  EXPECT_EQ(f.miExit->text(), QStringLiteral("Вы&ход"));
  const QList<QAction*> fileMenu = f.miFile->actions();
  // Menu order matters: entries are compared by position. A null stands for a separator, as at
  // indexes 5, 8, 12 and 16, and a submenu appears in its parent as its menuAction().
  const QList<QAction*> expected = {f.NewAct,      f.OpenAct,     f.miRecent->menuAction(),
                                    f.SaveAct,     f.SaveAsAct,   nullptr,
                                    f.RunAct,      f.ClearAct,    nullptr,
                                    f.EditDataAct, f.SaveDataAct, f.RevertDataAct,
                                    nullptr,       f.ReportAct,   f.ExportCsvAct,
                                    f.PrintAct,    nullptr,       f.miExit};
  // The loop indexes the menu by the expected count, so a shorter menu must end the test here
  // instead of being read past its end.
  ASSERT_EQ(fileMenu.size(), expected.size());
  for (qsizetype i = 0; i < expected.size(); ++i) {
    if (expected[i]) {
      EXPECT_EQ(fileMenu[i], expected[i]) << i;
    } else {
      EXPECT_TRUE(fileMenu[i]->isSeparator()) << i;
    }
  }
  // The design's commands take the desktop's keys; the bearing data's save
  // has a key of its own.
  const struct {
    QAction* action;
    QKeySequence key;
  } keys[] = {{f.NewAct, QKeySequence(QStringLiteral("Ctrl+N"))},
              {f.OpenAct, QKeySequence(QStringLiteral("Ctrl+O"))},
              {f.SaveAct, QKeySequence(QStringLiteral("Ctrl+S"))},
              {f.SaveAsAct, QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
              {f.SaveDataAct, QKeySequence(QStringLiteral("Ctrl+D"))}};
  for (const auto& k : keys) EXPECT_EQ(k.action->shortcut(), k.key) << k.action->text().toStdString();
  // The bearing data commands, shown by their buttons on "Подшипники".
  const struct {
    QAction* action;
    QPushButton* button;
    const char* caption;
    const char* hint;
    bool enabled;
  } dataCommands[] = {
      {f.EditDataAct, f.EditDataBtn, "Изменить данные", "Изменить жесткости подшипников", true},
      {f.SaveDataAct, f.SaveDataBtn, "Сохранить данные", "Сохранить жесткости в файл KordMavren.con", false},
      {f.RevertDataAct, f.RevertDataBtn, "Отменить изменения", "Вернуть жесткости из файла KordMavren.con", false},
  };
  // A QPushButton does not follow a QAction by itself, so caption and enabled state are checked on
  // both. At start-up editing is available, while saving and reverting are not.
  for (const auto& c : dataCommands) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(c.action->text(), QString::fromUtf8(c.caption));
    EXPECT_EQ(c.button->text(), QString::fromUtf8(c.caption));
    EXPECT_EQ(c.button->toolTip(), QString::fromUtf8(c.hint));
    EXPECT_EQ(c.action->isEnabled(), c.enabled);
    EXPECT_EQ(c.button->isEnabled(), c.enabled);
  }
  EXPECT_EQ(f.miHelp->actions(), QList<QAction*>{f.miAbout});
}

TEST_F(StartupTest, TabOrderOfCalculationPage) {
  TMavrenForm& f = Form();
  const QList<QWidget*> expected = {f.ComboBox1, f.ComboBox2, f.ComboBox3, f.RunBtn,
                                    f.ClearBtn,  f.Edit1,     f.Edit2,     f.BitBtn1};
  f.ComboBox1->setFocus();
  Settle();
  for (int i = 1; i < expected.size(); ++i) {
    // The key goes to whichever widget really has the focus, so the walk follows the actual chain.
    // Step 1 presses Tab in ComboBox1 and expects ComboBox2; Edit3 and Edit4 are not stops on the
    // way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "step " << i;
  }
}

TEST_F(StartupTest, GridsHoldTitlesDiametersAndFileTexts) {
  TMavrenForm& f = Form();
  // One row for each grid, one value for each of the diameters 50, 100 and 150.
  const char* stiffness[3][3] = {{"25", "45", "60"}, {"60", "110", "150"}, {"100", "220", "330"}};
  const QTableWidget* grids[] = {f.StringGrid1, f.StringGrid2, f.StringGrid3};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(GridCell(grids[k], 0, 0), QStringLiteral("d, мм"));
    EXPECT_EQ(GridCell(grids[k], 0, 1), QStringLiteral("jп, даН/мкм"));
    // Index 0 holds the titles, so values start at 1 and the array is read at c - 1. For k = 1 and
    // c = 2, StringGrid2 must show 100 with 110 as its stiffness.
    for (int c = 1; c <= 3; ++c) {
      EXPECT_EQ(GridCell(grids[k], c, 0), QString::number(c * 50));
      EXPECT_EQ(GridCell(grids[k], c, 1), QString::fromLatin1(stiffness[k][c - 1]));
    }
  }
}

class OddDataFileTest : public WindowTest {
  // The bytes C4 E0 are not valid UTF-8, so only a decoder for the code page can turn them into
  // "Да". The last line has no line end and must still count.
  std::string DataFile() const override {
    // Spaces kept, a code page 1251 text, a short file.
    return " 25 \r\n\xc4\xe0\r\n60";
  }
};

TEST_F(OddDataFileTest, CellsShowLinesAsTheyStandInCodePage1251) {
  EXPECT_EQ(GridCell(Form().StringGrid1, 1, 1), QStringLiteral(" 25 "));
  EXPECT_EQ(GridCell(Form().StringGrid1, 2, 1), QStringLiteral("Да"));
  EXPECT_EQ(GridCell(Form().StringGrid1, 3, 1), QStringLiteral("60"));
  // The file ends after three lines, which fill the first grid. A cell without a line is empty,
  // and the window still opens.
  EXPECT_EQ(GridCell(Form().StringGrid3, 3, 1), QString());
}

TEST_F(StartupTest, ExitClosesTheWindow) {
  // Nothing has been entered, so the window is expected to close without first asking about
  // unsaved work.
  QTest::keyClick(&Form(), Qt::Key_F10);
  EXPECT_FALSE(Form().isVisible());
}

TEST_F(StartupTest, CloseButtonClosesTheWindow) {
  QTest::mouseClick(Form().BitBtn1, Qt::LeftButton);
  EXPECT_FALSE(Form().isVisible());
}

}  // namespace
