#pragma once
// The "Сравнение" page: the diameter every pair of rear and front support
// arrangements needs for the last completed calculation, smallest first.
// Until a calculation has completed it shows one line of text instead. The
// pair the window is set to is marked; Enter or a double click on a row asks
// the window to take that pair.

#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "calculation/comparison_rows.h"
#include "model/arrangement_comparison.h"

class QLabel;
class QTableWidget;

class ComparisonPage : public QWidget {
  Q_OBJECT

 public:
  explicit ComparisonPage(QWidget* parent = nullptr);

  // The names the rear and front support lists give their arrangements.
  void SetArrangementNames(const QStringList& rear, const QStringList& front);
  // The rows of a completed calculation with its required stiffness and
  // precision, as their texts for the header line.
  void ShowComparison(const std::vector<kord::ArrangementOutcome>& outcomes, const QString& stiffness,
                      const QString& precision);
  // Marks the row of the pair the window is set to.
  void MarkPair(int rear, int front);

  // What the page shows, for the window's tests.
  QString HeaderText() const;
  bool HasTable() const;
  const QTableWidget* Table() const { return table_; }
  QTableWidget* Table() { return table_; }
  int MarkedRow() const { return markedRow_; }

 signals:
  void PairChosen(int rear, int front);

 private:
  void SetRowMarked(int row, bool marked);

  QLabel* header_ = nullptr;
  QLabel* note_ = nullptr;
  QTableWidget* table_ = nullptr;
  std::vector<std::string> rearNames_, frontNames_;
  std::vector<kord::ComparisonRow> rows_;  // in the core's words (calculation/comparison_rows.h)
  int markedRear_ = -1, markedFront_ = -1;
  int markedRow_ = -1;
};
