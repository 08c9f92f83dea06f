#pragma once
// The arrangement lists show codes ("1,1", "2,2", "3"): how many bearings of
// which type a support holds. Each item's tooltip says it in words.

class QComboBox;

// Gives each item of `list` whose text is a known code the tooltip that
// explains it.
void ExplainArrangementCodes(QComboBox* list);
