// Qt's own dialogs and menus, which the window opens but does not build,
// speak Russian as the window does: the print dialog, the save dialog and a
// field's context menu. The set-up installs Qt's translations; without them
// these read in English.

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <memory>

namespace {

std::string WithoutMnemonic(QString text) { return text.remove(QLatin1Char('&')).toStdString(); }

QStringList ActionTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    if (!action->isSeparator()) texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
  }
  return texts;
}

TEST(QtTextsTest, DialogsTheWindowOpensAreInRussian) {
  QPrinter printer;
  QPrintDialog print(&printer);
  const auto* printButtons = print.findChild<QDialogButtonBox*>();
  ASSERT_NE(printButtons, nullptr);
  EXPECT_EQ(WithoutMnemonic(printButtons->button(QDialogButtonBox::Ok)->text()), "Печать");
  EXPECT_EQ(WithoutMnemonic(printButtons->button(QDialogButtonBox::Cancel)->text()), "Отмена");

  // Qt's own save dialog, as on a desktop without a dialog of its own.
  QFileDialog save;
  save.setOption(QFileDialog::DontUseNativeDialog);
  save.setAcceptMode(QFileDialog::AcceptSave);
  const auto* saveButtons = save.findChild<QDialogButtonBox*>();
  ASSERT_NE(saveButtons, nullptr);
  EXPECT_EQ(WithoutMnemonic(saveButtons->button(QDialogButtonBox::Save)->text()), "Сохранить");

  QLineEdit field;
  const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  EXPECT_TRUE(ActionTexts(*menu).contains(QStringLiteral("Копировать"))) << ActionTexts(*menu).join(u'|').toStdString();
  EXPECT_TRUE(ActionTexts(*menu).contains(QStringLiteral("Вставить"))) << ActionTexts(*menu).join(u'|').toStdString();
}

}  // namespace
