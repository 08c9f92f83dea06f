// The About dialog: one instance, modal, links handed to the desktop.

#include <QTest>

#include "support/window_fixture.h"
#include "ui/window/AboutUnit.h"

namespace {

class AboutTest : public WindowTest {};

// Opens the dialog twice and compares both widgets with the global AboutBox, which shows that the
// second opening reuses the first instance.
TEST_F(AboutTest, AboutDialogIsCreatedOnceAndShownModally) {
  TMavrenForm& f = Form();
  EXPECT_EQ(AboutBox, nullptr);
  QWidget* first = nullptr;
  QWidget* second = nullptr;
  bool modal = false;
  // The handler has to be registered before the action is triggered, as it runs while the dialog
  // is open and is what closes it.
  watcher_->Expect([&](QWidget* dialog) {
    first = dialog;
    modal = dialog->isModal();
    QTest::mouseClick(static_cast<TAboutBox*>(dialog)->OKButton, Qt::LeftButton);
  });
  f.miAbout->trigger();
  watcher_->Expect([&](QWidget* dialog) {
    second = dialog;
    QTest::keyClick(dialog, Qt::Key_Return);  // OK is the default button
  });
  f.miAbout->trigger();
  EXPECT_EQ(first, AboutBox);
  EXPECT_EQ(second, AboutBox);
  EXPECT_TRUE(modal);
  EXPECT_EQ(AboutBox->windowTitle(), QStringLiteral("О программе"));
  EXPECT_FALSE(AboutBox->isVisible());
}

TEST_F(AboutTest, AboutLinksOpenOnDoubleClickOnly) {
  TMavrenForm& f = Form();
  watcher_->Expect([&](QWidget* dialog) {
    auto* about = static_cast<TAboutBox*>(dialog);
    QTest::mouseClick(about->Label1, Qt::LeftButton);
    // Checked between the clicks, so a target opened by the single click cannot be mistaken for
    // one from the double clicks.
    EXPECT_TRUE(shellTargets_.empty());
    QTest::mouseDClick(about->Label1, Qt::LeftButton);
    QTest::mouseDClick(about->Label2, Qt::LeftButton);
    QTest::keyClick(dialog, Qt::Key_Escape);  // does nothing
    EXPECT_TRUE(dialog->isVisible());
    // Escape has left the dialog open, so the handler must close it itself to let the modal call
    // end.
    about->reject();  // the close box
  });
  f.miAbout->trigger();
  // An assertion that stops the test, since the lines below index both entries.
  ASSERT_EQ(shellTargets_.size(), 2u);
  EXPECT_EQ(shellTargets_[0], QStringLiteral("mailto:") + AboutBox->Label1->text());
  EXPECT_TRUE(AboutBox->Label1->text().contains(QLatin1Char('@')));
  EXPECT_EQ(shellTargets_[1], AboutBox->Label2->text());
  EXPECT_FALSE(AboutBox->Label2->text().contains(QLatin1Char('@')));
}

}  // namespace
