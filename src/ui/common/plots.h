#pragma once
// What the window asks of its plots library: the charts of «График» and
// «Анализ» and the calculation report, which need Qt Charts and Qt Print
// Support. The library is opened when one of them is first needed
// (plots_library.h), so that a start-up that shows neither pays for neither.
//
// The window and the library are built together from one source; the table
// of entry points carries the program's version, and a library of another
// version is refused rather than called.

#include <QByteArray>
#include <QString>

#include "model/tabulation.h"
#include "number/extended.h"

class QWidget;

namespace kord {
struct CalculationRecord;
struct DesignAnalysis;
}  // namespace kord

// The residual chart of «График». Until there is a curve it shows one line of
// text instead, never an old curve.
class ResidualPlot {
 public:
  virtual QWidget* Widget() = 0;
  // No curve: before the first tabulation and after one that failed.
  virtual void ShowNoCurve() = 0;
  // The curve of a complete tabulation, without a marker.
  virtual void ShowCurve(const kord::Tabulation& tabulation) = 0;
  // The marker of a completed calculation, labelled with the result's text.
  virtual void ShowResult(kord::Extended diameter, const QString& text) = 0;
  // Relabels the axes after the decimal separator changed.
  virtual void FollowDecimalSeparator() = 0;

 protected:
  ~ResidualPlot() = default;  // the widget's parent deletes it
};

// The stiffness-diameter curve of «Анализ».
class AnalysisPlot {
 public:
  virtual QWidget* Widget() = 0;
  virtual void ShowAnalysis(const kord::DesignAnalysis& analysis) = 0;
  virtual void ShowNothing() = 0;
  virtual void FollowDecimalSeparator() = 0;

 protected:
  ~AnalysisPlot() = default;
};

// How «Печать…» ended.
struct ReportPrinting {
  enum class Outcome { kCancelled, kToFile, kPrinted };
  Outcome outcome = Outcome::kCancelled;
  QString target;  // the file chosen to print to, or the printer's name
};

struct PlotsLibrary {
  const char* version;  // the program's version the library was built with
  ResidualPlot* (*newResidualChart)(QWidget* parent);
  AnalysisPlot* (*newAnalysisChart)(QWidget* parent);
  // The report as the bytes of a PDF file.
  QByteArray (*reportPdf)(const kord::CalculationRecord& record);
  // Asks how to print, in the print dialog parented by `window`, with
  // `proposedFile` as the file offered when there is no printer, and prints.
  // Printing to a PDF file is left to the caller, as saving the report there.
  // Raises the printer's error.
  ReportPrinting (*printReport)(QWidget* window, const kord::CalculationRecord& record, const QString& proposedFile);
};

// The library's one exported name.
inline constexpr char kPlotsEntryName[] = "KordPlotsLibrary";
using PlotsEntry = const PlotsLibrary* (*)();
