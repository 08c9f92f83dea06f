// What a screen reader or a test tool reads through Qt's accessibility
// interfaces: the names of the fields, lists and grids, the status text and
// the two dialogs. Qt serves the same interfaces on the accessibility bus.

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "support/window_fixture.h"
#include "ui/window/AboutUnit.h"

namespace {

class AccessibilityTest : public WindowTest {};

QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  EXPECT_NE(iface, nullptr) << object->objectName().toStdString();
  return iface;
}

QString NameOf(QObject* object) {
  QAccessibleInterface* iface = Accessible(object);
  return iface ? iface->text(QAccessible::Name) : QString();
}

// The names of the labels that label an object ("labelled by" on the bus).
QStringList LabelsOf(QObject* object) {
  QStringList names;
  QAccessibleInterface* iface = Accessible(object);
  if (!iface) return names;
  for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
    names << label->text(QAccessible::Name);
  }
  return names;
}

// What the status bar's simple-text panel reads.
QString StatusBarReads(TMavrenForm& f) {
  QAccessibleInterface* bar = Accessible(f.StatusBar1);
  if (!bar) return QStringLiteral("<no status bar>");
  EXPECT_EQ(bar->role(), QAccessible::StatusBar);
  QStringList texts;
  for (int i = 0; i < bar->childCount(); ++i) {
    QAccessibleInterface* child = bar->child(i);
    if (child->role() == QAccessible::StaticText) texts << child->text(QAccessible::Name);
  }
  EXPECT_EQ(texts.size(), 1) << texts.join(QLatin1Char('|')).toStdString();
  return texts.value(0, QStringLiteral("<no text panel>"));
}

TEST_F(AccessibilityTest, FieldsListsAndGridsReadTheLabelsBesideThem) {
  TMavrenForm& f = Form();
  const struct {
    QWidget* control;
    const char* label;
  } cases[] = {
      {f.Edit1, "Заданная жесткость ШУ (даН/мкм)"},
      {f.Edit2, "Точность расчета"},
      {f.Edit3, "Расчитанный диаметр (мм)"},
      {f.Edit4, "Количество итераций"},
      {f.ComboBox1, "Задняя опора"},
      {f.ComboBox2, "Передняя опора"},
      {f.ComboBox3, "Диаметр отверстия в шпинделе"},
      {f.StringGrid1, "1. Шариковые радиально-упорные подшипники типа 41100"},
      {f.StringGrid2, "2. Роликоподшипники конические однорядные типа 2007100"},
      {f.StringGrid3, "3. Роликоподшипники радиальные двухрядные с короткими цилиндрическими роликами типа 3182100"},
      {f.Comparison1->Table(), "Диаметр шпинделя для каждой компоновки опор"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control->objectName().toStdString());
    const QString label = QString::fromUtf8(c.label);
    if (qobject_cast<QComboBox*>(c.control)) {
      // On Linux Qt names a drop-down list by the item it shows, as AT-SPI
      // expects, and gives its label through the "labelled by" relation.
      EXPECT_EQ(LabelsOf(c.control), QStringList{label});
    } else {
      EXPECT_EQ(NameOf(c.control), label);
    }
    if (qobject_cast<QLineEdit*>(c.control)) {
      EXPECT_EQ(LabelsOf(c.control), QStringList{label});
    }
  }
  // The bore is typed into the editable list's own text field.
  EXPECT_EQ(NameOf(f.ComboBox3->lineEdit()), QStringLiteral("Диаметр отверстия в шпинделе"));
  // The input fields keep their hints as descriptions.
  EXPECT_EQ(Accessible(f.Edit1)->text(QAccessible::Description), QStringLiteral("Введите заданую жесткость ШУ"));
}

TEST_F(AccessibilityTest, StatusBarReadsTheStatusTextAsItChanges) {
  TMavrenForm& f = Form();
  EXPECT_EQ(StatusBarReads(f), QString());

  // Read every 20 ms during a run and stopped once it has read three
  // different reports: a few times a second the status reads anew.
  StartEndlessIteration(f);
  QStringList readWhileRunning;
  QTimer reader;
  QObject::connect(&reader, &QTimer::timeout, [&] {
    const QString text = StatusBarReads(f);
    if (readWhileRunning.isEmpty() || readWhileRunning.back() != text) readWhileRunning << text;
    if (readWhileRunning.size() == 3) QTest::mouseClick(f.RunBtn, Qt::LeftButton);
  });
  reader.start(20);
  QTimer giveUp;  // should the reading never change
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, [&] { QTest::mouseClick(f.RunBtn, Qt::LeftButton); });
  giveUp.start(5000);
  ClickRun();
  reader.stop();
  giveUp.stop();
  ASSERT_EQ(readWhileRunning.size(), 3);
  for (const QString& text : readWhileRunning) {
    EXPECT_TRUE(text.startsWith(QStringLiteral("Расчет... Итерация "))) << text.toStdString();
  }
  // After the stop the last report stays, and reads as it shows.
  EXPECT_EQ(StatusBarReads(f), f.StatusText());
  EXPECT_TRUE(f.StatusText().startsWith(QStringLiteral("Расчет... Итерация ") + f.Edit4->text()));

  // Clear reads "Очистка..." while it works, then nothing.
  QString readDuringClear;
  QObject::connect(f.Edit1, &QLineEdit::textChanged, [&] { readDuringClear = StatusBarReads(f); });
  f.ClearAct->trigger();
  EXPECT_EQ(readDuringClear, QStringLiteral("Очистка..."));
  EXPECT_EQ(StatusBarReads(f), QString());

  // A completed run empties it again.
  f.RadioGroup1Item0->setChecked(true);
  f.RadioGroup2Item0->setChecked(true);
  SetInputs(f, "100", "0,1");
  ClickRun();
  ASSERT_FALSE(f.Edit3->text().isEmpty());
  EXPECT_EQ(StatusBarReads(f), QString());
}

TEST_F(AccessibilityTest, DialogsReadTheirCaptionAndMessage) {
  TMavrenForm& f = Form();
  QAccessible::Role role = QAccessible::NoRole;
  QString name, value, description;
  watcher_->Expect([&](QWidget* box) {
    QAccessibleInterface* iface = Accessible(box);
    role = iface->role();
    name = iface->text(QAccessible::Name);
    value = iface->text(QAccessible::Value);
    description = iface->text(QAccessible::Description);
    static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
  });
  ClickRun();  // both fields empty
  Settle();
  const QString message = QStringLiteral("'' is not a valid floating point value.");
  EXPECT_EQ(role, QAccessible::AlertMessage);
  EXPECT_EQ(name, QStringLiteral("Расчет диаметра шпинделя"));
  EXPECT_EQ(value, message);
  EXPECT_EQ(description, message);

  QStringList shown;
  watcher_->Expect([&](QWidget* dialog) {
    QAccessibleInterface* iface = Accessible(dialog);
    role = iface->role();
    name = iface->text(QAccessible::Name);
    description = iface->text(QAccessible::Description);
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      if (!label->text().isEmpty()) shown << label->text();
    }
    QTest::keyClick(dialog, Qt::Key_Return);
  });
  f.miAbout->trigger();
  EXPECT_EQ(role, QAccessible::Dialog);
  EXPECT_EQ(name, QStringLiteral("О программе"));
  ASSERT_EQ(shown.size(), 6);  // description, version, author, two links, comments
  for (const QString& text : shown) EXPECT_TRUE(description.contains(text)) << text.toStdString();
}

}  // namespace
