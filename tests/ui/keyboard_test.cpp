// The window driven from the keyboard alone: the tab order of each page, the
// focus only ever on a control that can be seen, and every command reached
// with keys. Key strokes go where the platform sends them: to an open menu,
// else to the focused control.

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <functional>

#include "support/window_fixture.h"
#include "support/window_plots.h"
#include "ui/window/AboutUnit.h"

namespace {

class KeyboardTest : public WindowTest {};

QWidget* KeyTarget() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  return QApplication::focusWidget();
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = KeyTarget();
  ASSERT_NE(target, nullptr) << "no control takes the key";
  QTest::keyClick(target, key, modifiers);
}

void PressTimes(Qt::Key key, int times, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  for (int i = 0; i < times; ++i) Press(key, modifiers);
}

void TypeKeys(const char* text) {
  for (const char* c = text; *c; ++c) {
    QWidget* target = KeyTarget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, *c);
  }
}

// Alt pressed and released on its own puts the menu bar into keyboard mode.
void PressAlt() {
  QWidget* target = KeyTarget();
  ASSERT_NE(target, nullptr);
  QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(target, Qt::Key_Alt, Qt::NoModifier);
}

// Alt, then arrows and Enter in the menus. The offscreen platform leaves the
// closed menu as the application's active window, where a window system
// hands the activation back to the main window; the test does that part.
void ChooseFromMenu(TMavrenForm& f, std::initializer_list<Qt::Key> keys) {
  PressAlt();
  for (Qt::Key key : keys) Press(key);
  Press(Qt::Key_Return);
  QApplication::setActiveWindow(&f);
}

std::string Describe(const QWidget* w) {
  return w->objectName().toStdString() + '(' + w->metaObject()->className() + ')';
}

void ExpectFocusSeen() {
  const QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(focus->isVisible()) << Describe(focus) << " has the focus but cannot be seen";
  EXPECT_TRUE(focus->isEnabled()) << Describe(focus) << " has the focus but is disabled";
}

QTabBar* PageTabs(TMavrenForm& f) { return f.PageControl1->findChild<QTabBar*>(); }

TEST_F(KeyboardTest, TabVisitsEachPageInItsOrderBothWays) {
  TMavrenForm& f = Form();
  QWidget* chartView = nullptr;
  const struct {
    const char* name;
    QWidget* page;
    std::function<void()> prepare;
    QList<QWidget*> order;            // after the page tabs, which start and end the round
    QWidget* const* built = nullptr;  // then a control that `prepare` builds
  } cases[] = {
      {"calculation page",
       f.TabSheet1,
       [] {},
       {f.ComboBox1, f.ComboBox2, f.ComboBox3, f.RunBtn, f.ClearBtn, f.Edit1, f.Edit2, f.BitBtn1}},
      {"bearing page", f.TabSheet2, [] {}, {f.StringGrid1, f.StringGrid2, f.StringGrid3, f.EditDataBtn}},
      {"bearing page, a value changed",
       f.TabSheet2,
       [&] {
         f.EditDataAct->trigger();
         f.StringGrid1->setFocus();
         Press(Qt::Key_F2);
         TypeKeys("7");
         Press(Qt::Key_Return);
         Settle();  // Qt commits on Enter from the event loop
         ASSERT_TRUE(f.SaveDataAct->isEnabled());
         ASSERT_EQ(f.StringGrid1->item(1, 1)->text(), QStringLiteral("7"));
       },
       {f.StringGrid1, f.StringGrid2, f.StringGrid3, f.SaveDataBtn, f.RevertDataBtn}},
      {"methods page", f.TabSheet3, [] {}, {f.RadioGroup1Item0, f.RadioGroup2Item0, f.RadioGroup3Item0, f.Edit5}},
      {"methods page, other methods chosen with the arrows",
       f.TabSheet3,
       [&] {
         f.RadioGroup1Item0->setFocus();
         PressTimes(Qt::Key_Down, 2);
         f.RadioGroup2Item0->setFocus();
         Press(Qt::Key_Down);
         ASSERT_TRUE(f.RadioGroup1Item2->isChecked() && f.RadioGroup2Item1->isChecked());
       },
       {f.RadioGroup1Item2, f.RadioGroup2Item1, f.RadioGroup3Item0, f.Edit5}},
      // Without a curve nothing on the chart page takes input: Tab stays on
      // the page tabs.
      {"chart page", f.TabSheet4, [] {}, {}},
      // The comparison's table appears with the first completed run.
      {"comparison page", f.TabSheet5, [] {}, {}},
      // The curve takes the focus for Ctrl+C, which copies its points.
      {"chart page with a curve",
       f.TabSheet4,
       [&] {
         SetInputs(f, "100", "0,1");
         f.RunAct->trigger();
         ASSERT_TRUE(Chart1(f)->HasCurve());
         chartView = Chart1(f)->findChild<QWidget*>(QStringLiteral("ChartView"));
       },
       {},
       &chartView},
      {"comparison page after a run",
       f.TabSheet5,
       [&] {
         SetInputs(f, "100", "0,1");
         f.RunAct->trigger();
         ASSERT_TRUE(f.Comparison1->HasTable());
       },
       {f.Comparison1->Table()}},
      {"calculation page, Clear disabled",
       f.TabSheet1,
       [&] { f.ClearAct->trigger(); },
       {f.ComboBox1, f.ComboBox2, f.ComboBox3, f.RunBtn, f.Edit1, f.Edit2, f.BitBtn1}},
  };
  QTabBar* tabs = PageTabs(f);
  ASSERT_NE(tabs, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.PageControl1->setCurrentWidget(c.page);
    c.prepare();
    tabs->setFocus();
    Settle();
    QList<QWidget*> order = c.order;
    if (c.built) order << *c.built;
    const QList<QWidget*> round = QList<QWidget*>(order) << tabs;
    QList<QWidget*> forward, backward;
    for (int i = 0; i < round.size(); ++i) {
      Press(Qt::Key_Tab);
      ExpectFocusSeen();
      forward << QApplication::focusWidget();
    }
    for (int i = 0; i < round.size(); ++i) {
      Press(Qt::Key_Tab, Qt::ShiftModifier);
      ExpectFocusSeen();
      backward.prepend(QApplication::focusWidget());
    }
    EXPECT_EQ(forward, round);
    EXPECT_EQ(backward, QList<QWidget*>{tabs} << order);
  }
}

TEST_F(KeyboardTest, KeyStrokesNeverGoToAHiddenControl) {
  TMavrenForm& f = Form();
  f.Edit1->setText(QStringLiteral("100"));
  f.PageControl1->setCurrentWidget(f.TabSheet2);
  f.StringGrid2->setFocus();
  Settle();

  // Clear from the bearing page cannot put the focus into Edit1.
  Press(Qt::Key_F5);
  EXPECT_TRUE(f.Edit1->text().isEmpty());
  EXPECT_FALSE(f.ClearAct->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), f.StringGrid2);
  TypeKeys("5");
  EXPECT_TRUE(f.Edit1->text().isEmpty());

  // Ctrl+Tab turns the pages; the focus follows onto the page that shows.
  const int bearingPage = f.PageControl1->indexOf(f.TabSheet2);
  Press(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(f.PageControl1->currentIndex(), bearingPage + 1);
  ExpectFocusSeen();
  Press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
  Press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);
  ExpectFocusSeen();
}

TEST_F(KeyboardTest, EveryCommandIsReachedFromTheKeyboard) {
  TMavrenForm& f = Form();
  QTabBar* tabs = PageTabs(f);
  tabs->setFocus();
  Settle();

  // Inputs: Tab to Edit1 and type, Tab to Edit2 and type.
  PressTimes(Qt::Key_Tab, 6);
  ASSERT_EQ(QApplication::focusWidget(), f.Edit1);
  TypeKeys("100");
  Press(Qt::Key_Tab);
  TypeKeys("0,1");
  EXPECT_EQ(f.Edit1->text(), QStringLiteral("100"));
  EXPECT_EQ(f.Edit2->text(), QStringLiteral("0,1"));

  // "Расчет" by its button: back past Clear to Run, then Space.
  PressTimes(Qt::Key_Tab, 3, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), f.RunBtn);
  Press(Qt::Key_Space);
  EXPECT_EQ(f.Edit4->text(), QStringLiteral("10"));
  const QString diameter = f.Edit3->text();
  EXPECT_FALSE(diameter.isEmpty());
  ExpectFocusSeen();

  // "Очистить" by its button.
  Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), f.ClearBtn);
  Press(Qt::Key_Space);
  EXPECT_TRUE(f.Edit3->text().isEmpty());
  EXPECT_FALSE(f.ClearAct->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), f.Edit1);

  // The menu: Alt, then the arrows and Enter.
  TypeKeys("100");
  Press(Qt::Key_Tab);
  TypeKeys("0,1");
  // "Файл" opens on its first item, "Новый"; "Расчет" follows the design's
  // commands.
  ChooseFromMenu(f, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
  EXPECT_EQ(f.Edit3->text(), diameter);
  ExpectFocusSeen();

  ChooseFromMenu(f, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                     Qt::Key_Down});  // "Очистить"
  EXPECT_TRUE(f.Edit3->text().isEmpty());
  EXPECT_TRUE(f.Edit1->text().isEmpty());
  ExpectFocusSeen();

  bool aboutShown = false;
  watcher_->Expect([&](QWidget* dialog) {
    aboutShown = dialog == AboutBox;
    // The dialog can show a moment before it takes the focus.
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == AboutBox->OKButton; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  ChooseFromMenu(f, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down});  // past "Язык" to "Помощь", "О программе"
  EXPECT_TRUE(aboutShown);
  ExpectFocusSeen();

  // "Выход" by its button.
  tabs->setFocus();
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), f.BitBtn1);
  // Cleared, the typed design is the start-up one again: nothing to ask.
  Press(Qt::Key_Space);
  EXPECT_FALSE(f.isVisible());
}

}  // namespace
