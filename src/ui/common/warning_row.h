#pragma once
// A row of a table that shows something not met: its value is marked in
// words (the core's marker), drawn in the palette's red and described for a
// screen reader, so that colour is never the only sign.

#include <QString>
#include <string>

class QTableWidget;

// The value's text with the marker before it.
std::string WarningText(const std::string& value);

// Colours row `row` of `table` (filled already) and gives its cells the
// warning's description.
void MarkWarningRow(QTableWidget* table, int row);
