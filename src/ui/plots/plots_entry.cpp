// The plots library's one exported name: the table of what it offers.

#include "program_version.h"
#include "ui/common/plots.h"
#include "ui/pages/analysis/analysis_chart.h"
#include "ui/pages/chart/residual_chart.h"
#include "ui/report/calculation_report.h"
#include "ui/report/report_printing.h"

namespace {

// The chart belongs to `parent` in Qt's ownership, so the caller need not delete it.
ResidualPlot* NewResidualChart(QWidget* parent) { return new ResidualChart(parent); }
AnalysisPlot* NewAnalysisChart(QWidget* parent) { return new AnalysisChart(parent); }

// Filled by position: the entries must keep the order of PlotsLibrary's fields.
constexpr PlotsLibrary kLibrary{kord::kProgramVersion, &NewResidualChart, &NewAnalysisChart, &CalculationReportPdf,
                                &PrintCalculationReport};

}  // namespace

// C linkage keeps the name unmangled for lookup by string, and default visibility exports it even
// when the build hides symbols.
extern "C" __attribute__((visibility("default"))) const PlotsLibrary* KordPlotsLibrary() { return &kLibrary; }
