#pragma once
// The colours the charts draw with, taken from the page's palette so that a
// dark colour scheme reads as well as a light one.

#include <QColor>

class QPalette;

// `a` and `b` mixed, `shareOfA` of the way from `b` to `a`.
QColor Mix(const QColor& a, const QColor& b, double shareOfA);

// A fully saturated colour of `hue` whose lightness stands as far from the
// plot's background as most of the text's does: dark on a light plot, light
// on a dark one.
QColor InkOfHue(int hue, const QPalette& palette);
