#pragma once
// «Печать…»: the print dialog, then the report drawn on the printer chosen.

#include "calculation/calculation_record.h"
#include "ui/common/plots.h"

// `proposedFile` is the file offered when there is no printer to print on.
// Printing to a PDF file is left to the caller (it saves the report there).
// Raises kord::Error when the printer refuses.
ReportPrinting PrintCalculationReport(QWidget* window, const kord::CalculationRecord& record,
                                      const QString& proposedFile);
