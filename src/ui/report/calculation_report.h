#pragma once
// The calculation report: an A4 page in Russian that shows how a diameter
// was obtained, and a second with the tables of «Анализ» when the record has
// them. Drawn from the record of the last completed calculation alone, in
// vector graphics: text, tables and the residual chart with its marker. The
// same drawing goes to a PDF file and to a printer.

#include <QByteArray>

#include "calculation/calculation_record.h"

class QPagedPaintDevice;
class QPrinter;

// Sets the page up (A4, portrait, margins) and draws the report on it.
// False when the device cannot be painted on (a printer that refused).
bool DrawCalculationReport(QPagedPaintDevice& device, const kord::CalculationRecord& record);

// The bytes of the report as a PDF file.
QByteArray CalculationReportPdf(const kord::CalculationRecord& record);
