// What a screen reader or a test tool reads through Qt's accessibility
// interfaces: the names of the fields, lists and grids. Qt serves the same
// interfaces on the accessibility bus.

#include <QAccessible>
#include <QComboBox>
#include <QLabel>

#include "window_fixture.h"

namespace {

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

TEST_F(WindowTest, FieldsListsAndGridsReadTheLabelsBesideThem) {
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
      {f.StringGrid3,
       "3. Роликоподшипники радиальные двухрядные с короткими цилиндрическими роликами типа 3182100"},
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

}  // namespace
