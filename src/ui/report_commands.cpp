// The window's part in the calculation report: the captions its record
// names things by, and the two commands that save it as PDF and print it.

#include "ui/MainUnit.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>

#include "io/replace_file.h"
#include "ui/calculation_report.h"
#include "ui/report_file_dialog.h"
#include "ui/report_print_dialog.h"
#include "ui/texts.h"

// The record itself is made from the design and its outcome; the window
// only names what the indices mean, by its own captions.
kord::RecordCaptions TMavrenForm::RecordCaptions() const {
  kord::RecordCaptions captions;
  const QLabel* titles[] = {Label1, Label2, Label3};
  for (std::size_t type = 0; type < 3; ++type) captions.bearingTitles[type] = titles[type]->text().toStdString();
  const auto itemsOf = [](const QComboBox* list) {
    std::vector<std::string> names;
    for (int i = 0; i < list->count(); ++i) names.push_back(list->itemText(i).toStdString());
    return names;
  };
  const auto buttonsOf = [](const QButtonGroup* group) {
    std::vector<std::string> names;
    for (int id = 0; group->button(id); ++id) names.push_back(group->button(id)->text().toStdString());
    return names;
  };
  captions.rearNames = itemsOf(ComboBox1);
  captions.frontNames = itemsOf(ComboBox2);
  captions.methodNames = buttonsOf(RadioGroup1Buttons);
  captions.solverNames = buttonsOf(RadioGroup2Buttons);
  return captions;
}

namespace {

// The report goes to a temporary file beside `path`, which replaces it once
// complete: a failure leaves nothing half-written under its name, and the old
// file as it was.
void WriteReport(const QString& path, const kord::CalculationRecord& record) {
  const QByteArray pdf = CalculationReportPdf(record);
  kord::ReplaceFileWith(QFile::encodeName(path).toStdString(),
                        std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

}  // namespace

void TMavrenForm::ReportActExecute() {
  if (!lastCalculation_) return;
  const kord::CalculationRecord record = *lastCalculation_;
  const QString path = AskReportFileName(this, QDir::current().absoluteFilePath(ui_texts::kReportFileName));
  if (path.isEmpty()) return;
  WriteReport(path, record);
}

void TMavrenForm::PrintActExecute() {
  if (!lastCalculation_) return;
  const kord::CalculationRecord record = *lastCalculation_;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(ui_texts::kReportPdfTitle);
  // With no printer the dialog can only print to a file: it proposes the one
  // the save dialog would, not a file in the home folder.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    printer.setOutputFileName(QDir::current().absoluteFilePath(ui_texts::kReportFileName));
  }
  if (!AskPrintSettings(this, printer)) return;
  // Printing to a file is saving the report there.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    WriteReport(printer.outputFileName(), record);
    return;
  }
  if (!DrawCalculationReport(printer, record)) throw kord::Error(ui_texts::kPrintFailed.toStdString());
}
