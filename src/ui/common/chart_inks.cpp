/*
 * Blends two colours channel by channel and gives a hue a lightness weighted between the palette's
 * text and base.
 */
#include "ui/common/chart_inks.h"

#include <QPalette>
#include <cmath>

QColor Mix(const QColor& a, const QColor& b, double shareOfA) {
  const auto channel = [shareOfA](int x, int y) {
    return static_cast<int>(std::lround(x * shareOfA + y * (1 - shareOfA)));
  };
  return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

QColor InkOfHue(int hue, const QPalette& palette) {
  const int text = palette.color(QPalette::Text).lightness();
  const int base = palette.color(QPalette::Base).lightness();
  // Text 20 on base 240 gives 14 + 72 = 86; swapped, 168 + 6 = 174.
  return QColor::fromHsl(hue, 255, static_cast<int>(std::lround(0.7 * text + 0.3 * base)));
}
