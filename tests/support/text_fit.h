#pragma once
// Finds the texts a window cannot show whole: each visible label, button,
// tab, group box title, drop-down list, line edit, header section and table
// cell is measured with its own font against the room its style gives the
// text. Independent of the language the texts are in.

#include <QWidget>
#include <string>
#include <vector>

// Each text of `root` and the widgets in it that its widget cuts, named by
// the widget ("Label3: …"); empty when every text shows whole.
std::vector<std::string> CutTexts(QWidget* root);
