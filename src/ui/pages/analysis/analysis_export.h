#pragma once
// «Экспорт CSV…»: the analysis on show, sections 1 to 6, as one CSV file.

#include "analysis/design_analysis.h"

class QWidget;

// Asks for the file (the working folder's KordMavren-analysis.csv proposed)
// and writes the tables there whole or not at all. Raises the failure with
// the file's path, for the error box; `window` parents the dialog.
void ExportAnalysisCsv(QWidget* window, const kord::DesignAnalysis& analysis);
