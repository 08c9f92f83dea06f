// The window's part in the calculation report: the record of each completed
// run, filled from what the window showed, and the two commands that save
// it as PDF and print it.

#include "ui/MainUnit.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>

#include "io/replace_file.h"
#include "model/arrangement_comparison.h"
#include "model/bearing_table.h"
#include "number/number_text.h"
#include "ui/calculation_report.h"
#include "ui/report_file_dialog.h"
#include "ui/report_print_dialog.h"
#include "ui/string_grid.h"
#include "ui/texts.h"

// What the run starts from: the grids just copied into the bearing table, the
// solver, and the selections, to be compared with those at its end.
void TMavrenForm::RecordInputs(kord::CalculationRecord& record) const {
  const QTableWidget* grids[] = {StringGrid1, StringGrid2, StringGrid3};
  const QLabel* titles[] = {Label1, Label2, Label3};
  for (std::size_t type = 0; type < 3; ++type) {
    kord::RecordedBearingType& bearing = record.bearings[type];
    bearing.title = titles[type]->text().toStdString();
    for (int column = 1; column <= 3; ++column) {
      bearing.diameters[static_cast<std::size_t>(column - 1)] = GridCell(grids[type], column, 0).toStdString();
      bearing.stiffness[static_cast<std::size_t>(column - 1)] = GridCell(grids[type], column, 1).toStdString();
    }
  }
  record.rear.listIndex = selections_.RearArrangementIndex();
  record.front.listIndex = selections_.FrontArrangementIndex();
  record.boreText = selections_.BoreText();
  record.method = selections_.InterpolationMethodIndex();
  // Read once, as the run reads it, before the solver starts.
  const QAbstractButton* solver = RadioGroup2Buttons->checkedButton();
  record.solverName = solver ? solver->text().toStdString() : std::string();
}

void TMavrenForm::RecordCompletion(kord::CalculationRecord& record, kord::Extended J, kord::Extended Eps,
                                   kord::Extended result,
                                   const std::vector<kord::ArrangementOutcome>& comparison) const {
  record.completedAt = std::chrono::system_clock::now();
  record.decimalSeparator = kord::DecimalSeparator;
  record.stiffness = kord::FormatNumber(J);
  record.precision = kord::FormatNumber(Eps);

  const int rear = selections_.RearArrangementIndex();
  const int front = selections_.FrontArrangementIndex();
  const int method = selections_.InterpolationMethodIndex();
  record.selectionsChangedDuringRun = record.rear.listIndex != rear || record.front.listIndex != front ||
                                      record.boreText != selections_.BoreText() ||
                                      record.method != method;
  const auto support = [](kord::RecordedSupport& recorded, const QComboBox* list, kord::Support which, int index) {
    recorded.listIndex = index;
    recorded.name = list->itemText(index).toStdString();
    const kord::Arrangement arrangement = kord::SupportArrangement(which, index);
    recorded.bearingType = arrangement.bearingType;
    recorded.bearingCount = arrangement.count;
  };
  support(record.rear, ComboBox1, kord::Support::Rear, rear);
  support(record.front, ComboBox2, kord::Support::Front, front);
  record.boreText = selections_.BoreText();
  record.method = method;
  const QAbstractButton* methodButton = RadioGroup1Buttons->button(method);
  record.methodName = methodButton ? methodButton->text().toStdString() : std::string();

  record.diameter = Edit3->text().toStdString();
  record.diameterValue = result;
  record.iterations = Edit4->text().toStdString();

  // The rows as «Сравнение» shows them, read from its table, so that the
  // report cannot format them otherwise.
  const QTableWidget& table = *Comparison1->Table();
  const auto text = [&table](int row, int column) { return table.item(row, column)->text().toStdString(); };
  for (int row = 0; row < table.rowCount(); ++row) {
    kord::RecordedComparisonRow recorded;
    recorded.rear = text(row, 0);
    recorded.front = text(row, 1);
    recorded.solved = comparison[static_cast<std::size_t>(row)].solved;
    if (recorded.solved) {
      recorded.diameter = text(row, 2);
      recorded.iterations = text(row, 3);
    } else {
      recorded.reason = text(row, 2);
    }
    recorded.windowPair = row == Comparison1->MarkedRow();
    record.comparison.push_back(std::move(recorded));
  }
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
