// The Clear command and what enables it again.

#include <QTest>

#include "support/window_fixture.h"

namespace {

// Drives Clear through its button, its action and F5, then checks fields, status, focus and
// whether both controls are enabled. A clear leaves the two disabled; an accepted typed key
// enables them again, but setText from code does not.
class ClearTest : public WindowTest {};

void ExpectClearDisabledEverywhere(TMavrenForm& f) {
  EXPECT_FALSE(f.ClearAct->isEnabled());
  EXPECT_FALSE(f.ClearBtn->isEnabled());
}

TEST_F(ClearTest, ClearAfterRunEmptiesEverythingAndDisablesItself) {
  TMavrenForm& f = Form();
  SetInputs(f, "100", "0,1");
  ClickRun();
  ASSERT_FALSE(f.Edit3->text().isEmpty());

  QString statusDuringClear;
  // The status is blank again once the click returns, so it is sampled while Edit1 changes from
  // "100" to empty.
  QObject::connect(f.Edit1, &QLineEdit::textChanged, [&] { statusDuringClear = f.StatusText(); });
  QTest::mouseClick(f.ClearBtn, Qt::LeftButton);
  for (QLineEdit* field : {f.Edit1, f.Edit2, f.Edit3, f.Edit4}) EXPECT_TRUE(field->text().isEmpty());
  EXPECT_EQ(statusDuringClear, QStringLiteral("Очистка..."));
  EXPECT_TRUE(f.StatusText().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), f.Edit1);
  ExpectClearDisabledEverywhere(f);
  EXPECT_TRUE(f.RunAct->isEnabled());
  EXPECT_EQ(f.RunAct->text(), QStringLiteral("Расчет"));
}

TEST_F(ClearTest, ClearOnEmptyFieldsRunsNoChangeHandler) {
  TMavrenForm& f = Form();
  // Zeroed once the form exists, so that only changes caused by the trigger count.
  changeCount_ = 0;
  f.ClearAct->trigger();
  EXPECT_EQ(changeCount_, 0);
  ExpectClearDisabledEverywhere(f);
  EXPECT_EQ(QApplication::focusWidget(), f.Edit1);
}

TEST_F(ClearTest, F5ClearsOnlyWhileEnabled) {
  TMavrenForm& f = Form();
  f.Edit3->setText(QStringLiteral("86"));
  QTest::keyClick(&f, Qt::Key_F5);
  EXPECT_TRUE(f.Edit3->text().isEmpty());
  ExpectClearDisabledEverywhere(f);

  // Clear is still disabled after this setText, so the second F5 must leave "86" in place.
  f.Edit3->setText(QStringLiteral("86"));
  QTest::keyClick(&f, Qt::Key_F5);
  EXPECT_EQ(f.Edit3->text(), QStringLiteral("86"));
}

TEST_F(ClearTest, AcceptedKeyReenablesClearRefusedKeyDoesNot) {
  TMavrenForm& f = Form();
  f.ClearAct->trigger();
  f.Edit2->setFocus();
  // The refused key goes first: after '7' Clear is already enabled, and 'x' would show nothing.
  QTest::keyClick(f.Edit2, 'x');
  ExpectClearDisabledEverywhere(f);
  QTest::keyClick(f.Edit2, '7');
  EXPECT_TRUE(f.ClearAct->isEnabled());
  EXPECT_TRUE(f.ClearBtn->isEnabled());
}

TEST_F(ClearTest, ClearFromAnotherPageCompletes) {
  TMavrenForm& f = Form();
  f.Edit1->setText(QStringLiteral("100"));
  // Clear must finish without switching pages, so TabSheet2 has to stay current afterwards.
  f.PageControl1->setCurrentWidget(f.TabSheet2);
  QTest::keyClick(&f, Qt::Key_F5);
  EXPECT_TRUE(f.Edit1->text().isEmpty());
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet2);
  ExpectClearDisabledEverywhere(f);
  EXPECT_TRUE(f.StatusText().isEmpty());
}

}  // namespace
