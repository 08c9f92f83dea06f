#pragma once
// Every text a window or dialog shows or lends to a screen reader, each with
// where it was found, for tests that check a window's language as a whole.

#include <QString>
#include <vector>

class QObject;
class QWidget;

struct ShownText {
  const QObject* object;  // the widget or action that shows it
  QString where;          // the object's class and name, and what of it the text is
  QString text;
};

// The texts of `root` and of everything in it: titles, captions, labels,
// buttons, group boxes, tab captions and tooltips, fields and their
// placeholders, list items and their tooltips, table headers and cells,
// menus and actions (texts and tooltips), tooltips and accessible names and
// descriptions of every widget, and the titles, names and captions of
// charts. Hidden widgets count too: a page not shown is still the window's.
std::vector<ShownText> ShownTexts(const QWidget& root);

// The texts written in Cyrillic, one "where: text" each.
QStringList CyrillicTexts(const std::vector<ShownText>& texts);

// Whether any of `texts` is exactly `text`.
bool Shows(const std::vector<ShownText>& texts, const QString& text);
