// The checker of cut texts finds a text its widget is too small for, of each
// kind it measures, and passes the same widget at the size it asks for.

#include "support/text_fit.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace {

// Tries CutTexts() from both sides on one widget at a time. Each entry of kCases builds a widget
// showing this text; the test gives it ample room and expects no report, then shrinks it and
// expects exactly one report that quotes the text. The page owns the widget, so every case starts
// from a fresh page.
const QString kText = QStringLiteral("Диаметр отверстия в шпинделе");

struct Case {
  const char* what;
  // Makes a widget that shows kText inside `page`; returns the widget to shrink.
  std::function<QWidget*(QWidget* page)> make;
  // Mostly too narrow, at 60 to 90 pixels. The wrapped label gets 120 by 14 instead, so that its
  // folded lines lack height.
  QSize tooSmall;
};

QWidget* WrappedLabel(QWidget* page) {
  auto* label = new QLabel(kText, page);
  label->setWordWrap(true);
  return label;
}

// Only one place carries the long text and the others hold a single character, so a cut table
// yields one report.
QWidget* Table(QWidget* page, bool inHeader) {
  auto* table = new QTableWidget(1, 2, page);
  table->setHorizontalHeaderLabels({inHeader ? kText : QStringLiteral("A"), QStringLiteral("B")});
  table->setItem(0, 0, new QTableWidgetItem(inHeader ? QStringLiteral("1") : kText));
  // Stretched columns share the table's width, so shrinking the table narrows them: at 90 pixels
  // each gets less than 45. Columns of fixed width would scroll instead.
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  return table;
}

const Case kCases[] = {
    {"label", [](QWidget* page) { return new QLabel(kText, page); }, {60, 20}},
    {"wrapped label, too low", WrappedLabel, {120, 14}},
    {"push button", [](QWidget* page) { return new QPushButton(kText, page); }, {60, 25}},
    {"radio button", [](QWidget* page) { return new QRadioButton(kText, page); }, {60, 20}},
    {"group box title",
     [](QWidget* page) {
       auto* box = new QGroupBox(kText, page);
       new QVBoxLayout(box);
       return box;
     },
     {60, 40}},
    {"drop-down list",
     [](QWidget* page) {
       auto* list = new QComboBox(page);
       // The first item added to an empty list becomes the current one, so the closed box shows
       // it.
       list->addItem(kText);
       return list;
     },
     {60, 22}},
    {"line edit", [](QWidget* page) { return new QLineEdit(kText, page); }, {60, 22}},
    {"table cell", [](QWidget* page) { return Table(page, false); }, {90, 80}},
    {"header section", [](QWidget* page) { return Table(page, true); }, {90, 80}},
    {"tab",
     [](QWidget* page) {
       auto* tabs = new QTabWidget(page);
       tabs->setElideMode(Qt::ElideRight);
       // Without scroll buttons, a narrow tab bar has to shorten its texts instead of scrolling
       // whole tabs.
       tabs->setUsesScrollButtons(false);
       tabs->addTab(new QWidget, kText);
       tabs->addTab(new QWidget, QStringLiteral("B"));
       return tabs;
     },
     {80, 60}},
};

TEST(TextFitChecker, FindsEachKindOfCutTextAndPassesItWhole) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    QWidget page;
    // A fixed font gives the pixel sizes in kCases the same meaning on any desktop; it must be set
    // before sizeHint() is asked for.
    page.setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    QWidget* widget = c.make(&page);
    page.resize(1000, 400);
    // Takes the larger value in each direction: a hint of 170 by 25 becomes 400 by 25. Tables and
    // wrapped labels get explicit sizes below.
    widget->resize(widget->sizeHint().expandedTo(QSize(400, 0)));
    if (qobject_cast<QTableWidget*>(widget)) widget->resize(600, 100);
    if (qobject_cast<QLabel*>(widget) && static_cast<QLabel*>(widget)->wordWrap()) widget->resize(400, 60);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const std::vector<std::string> whole = CutTexts(&page);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(whole.empty()) << whole.front();

    widget->resize(c.tooSmall);
    // Lets layout work posted by the resize finish before the texts are measured again.
    QCoreApplication::processEvents();
    const std::vector<std::string> cut = CutTexts(&page);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_NE(cut.front().find(kText.toStdString()), std::string::npos) << cut.front();
  }
}

}  // namespace
