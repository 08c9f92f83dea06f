// The chart, the close glyph, the About dialog's links and the read-only
// result fields take their colours from the palette, so that a dark colour
// scheme reads as well as a light one: each colour is checked against the
// palette role it comes from, on a light and on a dark palette, set before
// the widget is drawn and changed afterwards.

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QStyle>
#include <QValueAxis>
#include <cstdlib>

#include "model/tabulation.h"
#include "support/window_fixture.h"
#include "ui/common/action_button.h"
#include "ui/pages/chart/residual_chart.h"
#include "ui/window/AboutUnit.h"

namespace {

QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
  dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
  dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
  dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
  dark.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
  dark.setColor(QPalette::Link, QColor(0x5d, 0xb0, 0xff));
  return dark;
}

struct NamedPalette {
  const char* name;
  QPalette palette;
};

std::vector<NamedPalette> Palettes() {
  return {{"light", QApplication::style()->standardPalette()}, {"dark", DarkPalette()}};
}

// A residual falling through zero at 200 mm.
kord::Tabulation FallingCurve() {
  kord::Tabulation tabulation;
  for (int i = 0; i < kord::kTabulationPoints; ++i) {
    tabulation[static_cast<std::size_t>(i)] = {kord::TabulationDiameter(i), kord::Extended(0.01L * (50 - i))};
  }
  return tabulation;
}

// A line or text that must stand out from the plot: lightness far from the
// plot's, the hue of its design kept.
void ExpectInkOnPlot(const QColor& ink, int hue, const QPalette& palette, const char* what) {
  EXPECT_EQ(ink.hslHue(), hue) << what;
  EXPECT_GE(std::abs(ink.lightness() - palette.color(QPalette::Base).lightness()), 100)
      << what << " " << ink.name().toStdString() << " on " << palette.color(QPalette::Base).name().toStdString();
}

void ExpectChartFollows(const ResidualChart& chart, const QPalette& palette) {
  const QChart& c = *chart.Chart();
  EXPECT_EQ(c.backgroundBrush().color(), palette.color(QPalette::Window));
  EXPECT_TRUE(c.isPlotAreaBackgroundVisible());
  EXPECT_EQ(c.plotAreaBackgroundBrush().color(), palette.color(QPalette::Base));
  for (QAbstractAxis* axis : c.axes()) {
    EXPECT_EQ(axis->labelsBrush().color(), palette.color(QPalette::WindowText));
    EXPECT_EQ(axis->titleBrush().color(), palette.color(QPalette::WindowText));
  }
  // The zero line lies halfway between the plot's text and the plot.
  const QColor zero = chart.ZeroLine()->pen().color();
  const QColor text = palette.color(QPalette::Text);
  const QColor base = palette.color(QPalette::Base);
  EXPECT_NEAR(zero.red(), (text.red() + base.red()) / 2.0, 1);
  EXPECT_NEAR(zero.green(), (text.green() + base.green()) / 2.0, 1);
  ExpectInkOnPlot(chart.Curve()->pen().color(), 240, palette, "curve");
  ExpectInkOnPlot(chart.MarkerLine()->pen().color(), 0, palette, "marker");
  EXPECT_EQ(chart.MarkerLabel()->brush().color(), chart.MarkerLine()->pen().color());
}

TEST(PaletteColours, ChartTakesThePaletteItIsBuiltWith) {
  for (const NamedPalette& p : Palettes()) {
    SCOPED_TRACE(p.name);
    ResidualChart chart;
    chart.setPalette(p.palette);
    chart.ShowCurve(FallingCurve());
    chart.ShowResult(kord::Extended(200), QStringLiteral("200"));
    ASSERT_TRUE(chart.HasMarker());
    ExpectChartFollows(chart, p.palette);
  }
}

TEST(PaletteColours, ChartFollowsAPaletteChangedWhileItShows) {
  ResidualChart chart;
  chart.ShowCurve(FallingCurve());
  chart.ShowResult(kord::Extended(200), QStringLiteral("200"));
  chart.show();
  QColor lastCurve;
  for (const NamedPalette& p : Palettes()) {
    SCOPED_TRACE(p.name);
    chart.setPalette(p.palette);
    ExpectChartFollows(chart, p.palette);
    EXPECT_NE(chart.Curve()->pen().color(), lastCurve);
    lastCurve = chart.Curve()->pen().color();
  }
}

// The colour of the glyph's fully drawn strokes (its edges are blended).
QColor StrokeColour(const QIcon& icon, QIcon::Mode mode) {
  const QImage image = icon.pixmap(QSize(16, 16), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
  QColor best(Qt::transparent);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel.alpha() > best.alpha()) best = pixel;
    }
  }
  EXPECT_EQ(best.alpha(), 255) << "no stroke drawn";
  return best;
}

TEST(PaletteColours, CloseGlyphIsDrawnInTheButtonTextColour) {
  QPushButton button;
  ShowCloseGlyph(&button);
  button.show();
  for (const NamedPalette& p : Palettes()) {
    SCOPED_TRACE(p.name);
    button.setPalette(p.palette);  // a change after the glyph was first drawn
    EXPECT_EQ(StrokeColour(button.icon(), QIcon::Normal), p.palette.color(QPalette::Active, QPalette::ButtonText));
    EXPECT_EQ(StrokeColour(button.icon(), QIcon::Disabled), p.palette.color(QPalette::Disabled, QPalette::ButtonText));
  }
}

// Whether any pixel of the label, as drawn now, has the colour: the
// links' underline is a solid line of their text colour.
bool DrawnIn(QLabel* label, const QColor& colour) {
  const QImage image = label->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

TEST(PaletteColours, AboutLinksAreDrawnInThePalettesLinkColour) {
  TAboutBox about(nullptr);
  about.show();
  for (const NamedPalette& p : Palettes()) {
    SCOPED_TRACE(p.name);
    about.setPalette(p.palette);  // a change after the dialog was first drawn
    for (QLabel* link : {about.Label1, about.Label2}) {
      SCOPED_TRACE(link->objectName().toStdString());
      EXPECT_TRUE(link->styleSheet().isEmpty());
      const QPalette::ColorGroup group = link->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
      EXPECT_TRUE(DrawnIn(link, p.palette.color(group, QPalette::Link)));
      EXPECT_FALSE(DrawnIn(link, p.palette.color(group, QPalette::WindowText)));
    }
  }
}

class ResultFieldPaletteTest : public WindowTest {};

// The read-only result fields have the buttons' background, and a stale
// result the colour for hints, of whatever palette the window has now.
TEST_F(ResultFieldPaletteTest, ResultFieldsFollowTheWindowsPalette) {
  TMavrenForm& f = Form();
  SetInputs(f, QStringLiteral("100"), QStringLiteral("0,001"));
  ClickRun();
  ASSERT_FALSE(f.Edit3->text().isEmpty());
  for (const bool stale : {false, true}) {
    if (stale) f.Edit1->setText(QStringLiteral("101"));
    for (const NamedPalette& p : Palettes()) {
      SCOPED_TRACE(std::string(p.name) + (stale ? ", stale" : ", current"));
      f.setPalette(p.palette);
      for (const QLineEdit* field : {f.Edit3, f.Edit4}) {
        const QPalette shown = field->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
          EXPECT_EQ(shown.color(group, QPalette::Base), p.palette.color(group, QPalette::Button));
          EXPECT_EQ(shown.color(group, QPalette::Text),
                    p.palette.color(group, stale ? QPalette::PlaceholderText : QPalette::Text));
        }
      }
    }
  }
  // Set back, the result looks current again in the palette of now.
  f.Edit1->setText(QStringLiteral("100"));
  EXPECT_EQ(f.Edit3->palette().color(QPalette::Active, QPalette::Text),
            Palettes().back().palette.color(QPalette::Active, QPalette::Text));
}

}  // namespace
