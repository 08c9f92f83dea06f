/*
 * Keeps the record of the last completed run and turns it into a PDF file or a print job on
 * request. Remember stores the record and enables both actions; until then the commands return at
 * once. The plots library makes the PDF and runs the printing, while files are written here,
 * through WriteReport, for saving and for printing to a file alike. A status notice follows only
 * when nothing was thrown.
 */
#include "ui/report/report_commands.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QWidget>

#include "io/replace_file.h"
#include "ui/common/file_error_reason.h"
#include "ui/common/plots_library.h"
#include "ui/common/save_file_dialog.h"
#include "ui/common/status_notice.h"
#include "ui/common/texts.h"

ReportCommands::ReportCommands(QAction* reportAct, QAction* printAct, QWidget* window)
    : QObject(window), reportAct_(reportAct), printAct_(printAct), window_(window) {}

void ReportCommands::Remember(kord::CalculationRecord record) {
  lastCalculation_ = std::move(record);
  reportAct_->setEnabled(true);
  printAct_->setEnabled(true);
}

namespace {

// The report goes to a temporary file beside `path`, which replaces it once
// complete: a failure leaves nothing half-written under its name, and the old
// file as it was.
void WriteReport(const QString& path, const kord::CalculationRecord& record) {
  // The PDF is complete in memory before the file system is touched.
  const QByteArray pdf = Plots().reportPdf(record);
  try {
    kord::ReplaceFileWith(QFile::encodeName(path).toStdString(),
                          std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  } catch (const kord::Error& e) {
    // Rethrown with the path and the reason in the message; other exception types pass through
    // unchanged.
    throw kord::Error(
        ui_texts::kReportSaveFailed.arg(QDir::toNativeSeparators(path), FileErrorReason(e)).toStdString());
  }
}

}  // namespace

void ReportCommands::ReportActExecute() {
  if (!lastCalculation_) return;
  // A copy, so that a Remember call while the dialog is open cannot change the report being saved.
  const kord::CalculationRecord record = *lastCalculation_;
  const QString path = AskReportFileName(window_, QDir::current().absoluteFilePath(ui_texts::kReportFileName));
  if (path.isEmpty()) return;
  WriteReport(path, record);
  ShowStatusNotice(window_, ui_texts::kReportSavedNotice.arg(QDir::toNativeSeparators(path)));
}

void ReportCommands::PrintActExecute() {
  if (!lastCalculation_) return;
  const kord::CalculationRecord record = *lastCalculation_;
  const ReportPrinting printed =
      Plots().printReport(window_, record, QDir::current().absoluteFilePath(ui_texts::kReportFileName));
  // `target` depends on the outcome: a file path for kToFile, where nothing has been drawn yet,
  // and a printer's name for kPrinted.
  switch (printed.outcome) {
    case ReportPrinting::Outcome::kCancelled:
      return;
    case ReportPrinting::Outcome::kToFile:  // printing to a file is saving the report there
      WriteReport(printed.target, record);
      ShowStatusNotice(window_, ui_texts::kReportSavedNotice.arg(QDir::toNativeSeparators(printed.target)));
      return;
    case ReportPrinting::Outcome::kPrinted:
      ShowStatusNotice(window_, ui_texts::kReportPrintedNotice.arg(printed.target));
      return;
  }
}
