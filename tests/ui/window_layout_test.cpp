// The window and the About dialog in layouts: every text shows whole on
// every page, in Russian and in English, in the Fusion and the Windows style,
// with the style's own colours and qt6ct's light and dark schemes (the
// screen's scale comes from
// the ctest entry); the window is an ordinary resizable one whose chart and
// tables take the room it grows by, and it opens again as it was closed.

#include <QApplication>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "analysis/analysis_rows.h"
#include "support/colour_scheme.h"
#include "support/scoped_language.h"
#include "support/settings_file.h"
#include "support/text_fit.h"
#include "support/window_fixture.h"
#include "support/window_plots.h"
#include "ui/pages/analysis/analysis_chart.h"
#include "ui/pages/analysis/analysis_page.h"
#include "ui/window/AboutUnit.h"

namespace {

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += "\n  " + text;
  return joined;
}

// No text of `widget` is cut; `where` names the state in the message.
void ExpectWholeTexts(QWidget* widget, const QString& where) {
  const std::vector<std::string> cut = CutTexts(widget);
  EXPECT_TRUE(cut.empty()) << where.toStdString() << " at " << widget->width() << "×" << widget->height() << ":"
                           << Joined(cut);
}

// A completed run fills the result fields, «Сравнение» and «Анализ».
void CompleteRun(TMavrenForm& form, const std::function<void()>& clickRun) {
  SetInputs(form, QStringLiteral("100"), QStringLiteral("0,001"));
  clickRun();
  ASSERT_FALSE(form.Edit3->text().isEmpty());
}

void ExpectEveryPageWhole(TMavrenForm& form, const QString& where) {
  for (int page = 0; page < form.PageControl1->count(); ++page) {
    form.PageControl1->setCurrentIndex(page);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    ExpectWholeTexts(&form, where + QStringLiteral(", «") + form.PageControl1->tabText(page) + QStringLiteral("»"));
  }
}

struct Look {
  const char* style;
  const char* colours;  // "own": the style's standard palette
};

const Look kLooks[] = {{"Fusion", "own"},  {"Fusion", "light"},  {"Fusion", "dark"},
                       {"Windows", "own"}, {"Windows", "light"}, {"Windows", "dark"}};

// The window is made under the look and in the language, as a desktop with
// that look and language starts it.
class TextFitTest : public WindowTest, public ::testing::WithParamInterface<std::tuple<Look, UiLanguage>> {
 protected:
  static const Look& LookOf() { return std::get<0>(GetParam()); }

  void SetUp() override {
    language_.emplace(std::get<1>(GetParam()));
    savedStyle_ = QApplication::style()->name();
    savedPalette_ = QApplication::palette();
    ASSERT_TRUE(QStyleFactory::keys().contains(QLatin1String(LookOf().style), Qt::CaseInsensitive));
    QApplication::setStyle(QString::fromLatin1(LookOf().style));
    const QString colours = QString::fromLatin1(LookOf().colours);
    QPalette palette = QApplication::style()->standardPalette();
    if (colours != QLatin1String("own")) {
      bool ok = false;
      palette = ColourSchemePalette(colours == QLatin1String("dark") ? kDarkScheme : kLightScheme, &ok);
      ASSERT_TRUE(ok) << "qt6ct's colour scheme is missing or unreadable";
    }
    QApplication::setPalette(palette);
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    QApplication::setStyle(savedStyle_);
    QApplication::setPalette(savedPalette_);
    language_.reset();
  }

  std::optional<ScopedLanguage> language_;
  QString savedStyle_;
  QPalette savedPalette_;
};

TEST_P(TextFitTest, EveryPageAndTheAboutDialogShowTheirTextsWhole) {
  TMavrenForm& f = Form();
  ASSERT_EQ(QApplication::style()->name().compare(QLatin1String(LookOf().style), Qt::CaseInsensitive), 0);
  ASSERT_NO_FATAL_FAILURE(CompleteRun(f, [this] { ClickRun(); }));
  ExpectEveryPageWhole(f, QStringLiteral("default size"));
  f.resize(f.minimumSize());
  ExpectEveryPageWhole(f, QStringLiteral("smallest size"));

  TAboutBox about(&f);
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  ExpectWholeTexts(&about, QStringLiteral("About"));
  about.resize(about.minimumSize());
  Settle();
  ExpectWholeTexts(&about, QStringLiteral("About, smallest size"));
}

INSTANTIATE_TEST_SUITE_P(Looks, TextFitTest,
                         ::testing::Combine(::testing::ValuesIn(kLooks),
                                            ::testing::Values(UiLanguage::kRussian, UiLanguage::kEnglish)),
                         [](const auto& info) {
                           const Look& look = std::get<0>(info.param);
                           return std::string(look.style) + "_" + look.colours + "_" +
                                  LanguageName(std::get<1>(info.param));
                         });

class WindowLayoutTest : public WindowTest {};

TEST_F(WindowLayoutTest, IsAnOrdinaryWindowThatCanBeResizedAndMaximised) {
  TMavrenForm& f = Form();
  EXPECT_FALSE(f.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
  EXPECT_FALSE(f.windowFlags().testFlag(Qt::CustomizeWindowHint));  // all the usual title bar buttons
  EXPECT_LT(f.minimumWidth(), f.maximumWidth());
  EXPECT_LT(f.minimumHeight(), f.maximumHeight());
  EXPECT_LT(f.StatusBar1->minimumHeight(), f.StatusBar1->maximumHeight());
  // The window opens no smaller than its layouts need, and all six tabs
  // stand in a row without scroll arrows.
  EXPECT_GE(f.width(), f.minimumWidth());
  EXPECT_GE(f.height(), f.minimumHeight());
  EXPECT_FALSE(f.PageControl1->tabBar()->usesScrollButtons());
  const QSize opened = f.size();
  f.showMaximized();
  Settle();
  EXPECT_TRUE(f.isMaximized());
  EXPECT_GT(f.width() * f.height(), opened.width() * opened.height());
}

// What each growing part measures on its page.
struct Sizes {
  QSize chart, comparison, analysisChart, curveTable, stiffnessField, bearingGrid;
};

TEST_F(WindowLayoutTest, ChartAndTablesTakeTheRoomTheWindowGrowsBy) {
  TMavrenForm& f = Form();
  ASSERT_NO_FATAL_FAILURE(CompleteRun(f, [this] { ClickRun(); }));
  const auto measure = [&] {
    Sizes sizes;
    // The part is looked up once its page shows: «Анализ» is built then.
    const auto on = [&](QWidget* page, const std::function<QWidget*()>& part) {
      f.PageControl1->setCurrentWidget(page);
      Settle();
      return part()->size();
    };
    sizes.stiffnessField = on(f.TabSheet1, [&] { return f.Edit1; });
    sizes.bearingGrid = on(f.TabSheet2, [&] { return f.StringGrid1; });
    sizes.chart = on(f.TabSheet4, [&] { return Chart1(f); });
    sizes.comparison = on(f.TabSheet5, [&] { return f.Comparison1->Table(); });
    sizes.analysisChart = on(f.TabSheet6, [&] { return f.AnalysisView()->Chart(); });
    sizes.curveTable = on(f.TabSheet6, [&] { return f.AnalysisView()->Table(kord::AnalysisSection::kCurve); });
    return sizes;
  };
  const Sizes before = measure();
  f.resize(1600, 1000);
  Settle();
  ASSERT_EQ(f.size(), QSize(1600, 1000));
  const Sizes large = measure();
  // «Анализ» scrolls as a whole: its chart and tables take the width.
  for (const auto& [what, was, is, higher] : {std::tuple{"chart", before.chart, large.chart, true},
                                              {"comparison table", before.comparison, large.comparison, true},
                                              {"analysis chart", before.analysisChart, large.analysisChart, false},
                                              {"curve table", before.curveTable, large.curveTable, false}}) {
    EXPECT_GT(is.width(), was.width() + 500) << what;
    if (higher) {
      EXPECT_GT(is.height(), was.height() + 300) << what;
    }
  }
  // Fields and the bearing grids keep their width: spacers take the rest.
  EXPECT_EQ(large.stiffnessField, before.stiffnessField);
  EXPECT_EQ(large.bearingGrid, before.bearingGrid);
  ExpectEveryPageWhole(f, QStringLiteral("large"));

  f.resize(f.minimumSize());
  Settle();
  EXPECT_EQ(f.size(), f.minimumSize());
  ExpectEveryPageWhole(f, QStringLiteral("smallest size"));
}

// The place goes to the settings under this group.
const QString kPlaceGroup = QStringLiteral("Window");

class WindowPlaceTest : public ReopeningWindowTest {};

TEST_F(WindowPlaceTest, ReopensAtTheSizeAndOnThePageItWasClosedWith) {
  TMavrenForm& f = Form();
  const QSize smallest = f.minimumSize();
  const struct {
    int page;
    QSize size;
  } cases[] = {{3, smallest + QSize(90, 60)}, {5, smallest + QSize(20, 110)}, {0, smallest}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    TMavrenForm& closing = second_ ? *second_ : f;
    closing.resize(c.size);
    closing.PageControl1->setCurrentIndex(c.page);
    Settle();
    ASSERT_TRUE(closing.close());
    TMavrenForm& again = Reopen();
    EXPECT_EQ(again.PageControl1->currentIndex(), c.page);
    EXPECT_EQ(again.size(), c.size);
  }
}

TEST_F(WindowPlaceTest, UnusablePlaceFallsBackToTheFirstPageOnTheScreen) {
  TMavrenForm& f = Form();
  const QSize opened = f.size();
  // A geometry with bytes after it: no geometry the program saves is that long.
  f.resize(opened + QSize(40, 30));
  Settle();
  const QByteArray padded = f.saveGeometry() + QByteArray(300, '\0');
  f.resize(opened);
  // A geometry saved far off the screen there is now.
  f.move(20000, 20000);
  Settle();
  const QByteArray offScreen = f.saveGeometry();
  const struct {
    const char* what;
    QVariant geometry, page;
    QSize size;
  } cases[] = {
      {"unreadable", QByteArray("not a geometry"), QStringLiteral("second"), opened},
      {"off-screen", offScreen, 99, opened},
      {"longer than any geometry", padded, 0, opened},
      {"negative page", QVariant(), -1, opened},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetSetting(kPlaceGroup + QStringLiteral("/Geometry"), c.geometry);
    SetSetting(kPlaceGroup + QStringLiteral("/Page"), c.page);
    TMavrenForm& again = Reopen();
    EXPECT_EQ(again.PageControl1->currentWidget(), again.TabSheet1);
    EXPECT_EQ(again.size(), c.size);
    EXPECT_TRUE(again.screen()->availableGeometry().intersects(again.frameGeometry()))
        << again.frameGeometry().x() << "," << again.frameGeometry().y();
  }
}

// A place kept from a larger screen (or edited by hand: 30000x30000 took
// seconds and gigabytes at every start) is fitted to the screen the window
// opens on, so that all of it, the buttons at its bottom too, can be reached.
TEST_F(WindowPlaceTest, APlaceLargerThanTheScreenIsFittedToIt) {
  const QRect available = Form().screen()->availableGeometry();
  const QSize smallest = Form().minimumSize();
  const struct {
    const char* what;
    QSize size;
  } cases[] = {
      {"larger both ways", available.size() * 3},
      {"wider", QSize(available.width() * 3, smallest.height())},
      {"taller", QSize(smallest.width(), available.height() * 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Never shown: a window of that size would take its memory.
    QWidget stored;
    stored.setGeometry(QRect(available.topLeft() + QPoint(10, 40), c.size));
    SetSetting(kPlaceGroup + QStringLiteral("/Geometry"), stored.saveGeometry());
    const TMavrenForm& again = Reopen();
    EXPECT_LE(again.width(), std::max(available.width(), smallest.width()));
    EXPECT_LE(again.height(), std::max(available.height(), smallest.height()));
    if (smallest.width() <= available.width() && smallest.height() <= available.height()) {
      EXPECT_TRUE(available.contains(again.frameGeometry()))
          << again.frameGeometry().x() << "," << again.frameGeometry().y() << " " << again.frameGeometry().width()
          << "x" << again.frameGeometry().height();
    }
  }
}

}  // namespace
