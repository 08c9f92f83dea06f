#pragma once
// «Сохранить отчет…» and «Печать…»: the calculation report of the last
// completed run, saved as PDF or printed. Both are offered once a run has
// completed; a stopped or failed run and whatever is typed since leave the
// report as it was.

#include <QObject>
#include <optional>

#include "calculation/calculation_record.h"

class QAction;
class QWidget;

class ReportCommands : public QObject {
 public:
  // `window` parents the dialogs.
  ReportCommands(QAction* reportAct, QAction* printAct, QWidget* window);

  // A run completed: its record is what the report says from now on.
  void Remember(kord::CalculationRecord record);
  // The last completed run's record; none before the first.
  const std::optional<kord::CalculationRecord>& LastCalculation() const { return lastCalculation_; }

  // Raise the file's or the printer's error.
  void ReportActExecute();
  void PrintActExecute();

 private:
  QAction* reportAct_;
  QAction* printAct_;
  QWidget* window_;
  std::optional<kord::CalculationRecord> lastCalculation_;
};
