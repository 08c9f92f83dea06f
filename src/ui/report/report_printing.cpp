#include "ui/report/report_printing.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "number/errors.h"
#include "ui/common/texts.h"
#include "ui/report/calculation_report.h"
#include "ui/report/report_print_dialog.h"

ReportPrinting PrintCalculationReport(QWidget* window, const kord::CalculationRecord& record,
                                      const QString& proposedFile) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(ui_texts::kReportPdfTitle);
  // With no printer the dialog can only print to a file: it proposes the one
  // the save dialog would, not a file in the home folder.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) printer.setOutputFileName(proposedFile);
  if (!AskPrintSettings(window, printer)) return {};
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    return {ReportPrinting::Outcome::kToFile, printer.outputFileName()};
  }
  if (!DrawCalculationReport(printer, record)) throw kord::Error(ui_texts::kPrintFailed.toStdString());
  return {ReportPrinting::Outcome::kPrinted, printer.printerName()};
}
