#include "ui/report/calculation_report.h"

#include <QBuffer>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "analysis/analysis_rows.h"
#include "calculation/comparison_rows.h"
#include "model/tabulation.h"
#include "program_version.h"
#include "ui/common/texts.h"
#include "ui/pages/chart/residual_scale.h"

namespace {

constexpr double kMarginMm = 14;
constexpr double kPaddingMm = 1.1;
constexpr double kChartHeightMm = 70;
// The tabulated diameters, as the chart draws them.
constexpr double kFirstDiameter = kord::kTabulationFirstDiameter;
constexpr double kLastDiameter = kord::kTabulationLastDiameter;

// Past this length a text shows its beginning and its end around "…", as the
// bearing grid cuts a long value short: a value of megabytes in the data file
// would otherwise be laid out whole, freezing the window for seconds and
// taking hundreds of megabytes, to be drawn as a few lines anyway.
constexpr qsizetype kLongestShownText = 100;
constexpr qsizetype kShownHead = 60;
constexpr qsizetype kShownTail = kLongestShownText - kShownHead - 1;

QString Text(const std::string& utf8) {
  const QString text = QString::fromStdString(utf8);
  if (text.size() <= kLongestShownText) return text;
  // Neither end keeps half of a character written as two UTF-16 units.
  const qsizetype head = text.at(kShownHead - 1).isHighSurrogate() ? kShownHead - 1 : kShownHead;
  const qsizetype tail = text.at(text.size() - kShownTail).isLowSurrogate() ? kShownTail - 1 : kShownTail;
  return text.left(head) + QChar(0x2026) + text.right(tail);
}

// Fonts the program's package brings along, so that every machine draws the
// same page; Qt falls back to another sans face where they are missing.
QFont ReportFont(double points, bool bold = false) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// A chart axis value as the window writes numbers: up to three significant
// digits, in the run's decimal separator.
QString AxisLabel(double value, char separator) {
  QString text = QString::asprintf("%.3g", value);
  text.replace(QLatin1Char('.'), QLatin1Char(separator));
  return text;
}

struct Cell {
  QString text;
  bool bold = false;
  int span = 1;  // columns this cell takes
  QColor ink = Qt::black;
};

// What is not met is red on paper as on the page, and marked in words too.
const QColor kWarningInk(200, 0, 0);
using Row = std::vector<Cell>;

// Lays the page out from top to bottom in millimetres. Run once to measure,
// and again to draw, scaled down should the content be longer than the page.
class ReportPage {
 public:
  ReportPage(QPainter& painter, double pxPerMm, double widthMm, bool drawing)
      : p_(painter), px_(pxPerMm), width_(widthMm), drawing_(drawing) {}

  double Height() const { return y_; }

  void Paragraph(const QString& text, const QFont& font, double spaceAfterMm = 1) {
    if (drawing_) p_.setPen(Qt::black);
    y_ += TextBlock(QRectF(0, y_, width_, 1000), text, font, Qt::AlignLeft) + spaceAfterMm;
  }

  void Heading(const QString& text) {
    y_ += 2.5;
    Paragraph(text, ReportFont(10.5, true), 1.2);
  }

  // Columns by their widths in millimetres; the first row may be a header.
  void Table(const std::vector<double>& widths, const std::vector<Row>& rows, bool header) {
    const QFont plain = ReportFont(9);
    const QFont bold = ReportFont(9, true);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const Row& row = rows[r];
      std::vector<QRectF> boxes;
      double height = 0;
      std::size_t column = 0;
      double x = 0;
      for (const Cell& cell : row) {
        double w = 0;
        for (int i = 0; i < cell.span && column < widths.size(); ++i) w += widths[column++];
        boxes.emplace_back(x, y_, w, 0);
        const QFont& font = cell.bold || (header && r == 0) ? bold : plain;
        height = std::max(height, Measure(w - 2 * kPaddingMm, cell.text, font));
        x += w;
      }
      height += 2 * kPaddingMm;
      if (drawing_) {
        if (header && r == 0) p_.fillRect(Px(QRectF(0, y_, x, height)), QColor(232, 232, 232));
        p_.setPen(QPen(QColor(110, 110, 110), Px(0.2)));
        for (std::size_t i = 0; i < row.size(); ++i) {
          QRectF box = boxes[i];
          box.setHeight(height);
          p_.drawRect(Px(box));
          const QFont& font = row[i].bold || (header && r == 0) ? bold : plain;
          p_.setPen(row[i].ink);
          TextBlock(box.adjusted(kPaddingMm, kPaddingMm, -kPaddingMm, -kPaddingMm), row[i].text, font, Qt::AlignLeft);
          p_.setPen(QPen(QColor(110, 110, 110), Px(0.2)));
        }
      }
      y_ += height;
    }
    y_ += 1;
  }

  // The residual against the diameter as «График» draws it: the curve, a
  // line at zero and a dashed marker at the diameter found, labelled with
  // the result's text.
  void Chart(const kord::CalculationRecord& record) {
    const double top = y_;
    double low = 0, high = 0;
    for (const kord::TabulationPoint& point : record.tabulation) {
      const double residual = static_cast<double>(point.residual);
      if (!std::isfinite(residual)) {
        Paragraph(ui_texts::kChartOutOfRange, ReportFont(9));
        return;
      }
      low = std::min(low, residual);
      high = std::max(high, residual);
    }
    const ResidualScale scale = ScaleResiduals(low, high);
    y_ += kChartHeightMm;
    if (scale.clamped) Paragraph(ui_texts::kChartRangeTooLarge, ReportFont(9));
    if (drawing_) DrawChart(record, scale, top);
  }

 private:
  void DrawChart(const kord::CalculationRecord& record, const ResidualScale& scale, double top) {
    const double low = scale.low;
    const double high = scale.high;
    const QFont font = ReportFont(8);
    const QRectF plot(18, top + 7, width_ - 22, kChartHeightMm - 19);
    const auto at = [&](double diameter, double residual) {
      return QPointF(plot.left() + (diameter - kFirstDiameter) / (kLastDiameter - kFirstDiameter) * plot.width(),
                     plot.bottom() - (residual - low) / (high - low) * plot.height());
    };
    const QPen grid(QColor(215, 215, 215), Px(0.15));
    const QPen axis(QColor(120, 120, 120), Px(0.25));
    p_.setFont(font);
    // Grid and labels of both axes.
    for (double d = kFirstDiameter; d <= kLastDiameter + 1e-9; d += 50) {
      const QPointF bottom = at(d, low);
      p_.setPen(grid);
      p_.drawLine(Px(bottom), Px(at(d, high)));
      p_.setPen(Qt::black);
      TextBlock(QRectF(bottom.x() - 10, plot.bottom() + 1, 20, 4), AxisLabel(d, '.'), font, Qt::AlignHCenter);
    }
    for (const double value : scale.ticks) {
      const QPointF left = at(kFirstDiameter, value);
      p_.setPen(grid);
      p_.drawLine(Px(left), Px(at(kLastDiameter, value)));
      p_.setPen(Qt::black);
      TextBlock(QRectF(0, left.y() - 2, plot.left() - 1.5, 4), AxisLabel(value, record.decimalSeparator), font,
                Qt::AlignRight);
    }
    p_.setPen(axis);
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(Px(plot));
    p_.setPen(Qt::black);
    TextBlock(QRectF(plot.left(), plot.bottom() + 5.5, plot.width(), 4), ui_texts::kChartDiameterTitle, font,
              Qt::AlignHCenter);
    TextBlock(QRectF(0, top + 1, 60, 4), ui_texts::kChartResidualTitle, font, Qt::AlignLeft);

    p_.save();
    p_.setClipRect(Px(plot));
    p_.setPen(QPen(QColor(110, 110, 110), Px(0.3)));
    p_.drawLine(Px(at(kFirstDiameter, 0)), Px(at(kLastDiameter, 0)));
    QPainterPath curve;
    for (std::size_t i = 0; i < record.tabulation.size(); ++i) {
      const QPointF point = Px(at(static_cast<double>(record.tabulation[i].diameter),
                                  scale.Drawn(static_cast<double>(record.tabulation[i].residual))));
      if (i == 0) {
        curve.moveTo(point);
      } else {
        curve.lineTo(point);
      }
    }
    p_.setPen(QPen(QColor(0, 0, 200), Px(0.45), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.drawPath(curve);
    const double marker = static_cast<double>(record.diameterValue);
    QPen dashed(QColor(200, 0, 0), Px(0.3), Qt::DashLine);
    p_.setPen(dashed);
    p_.drawLine(Px(at(marker, low)), Px(at(marker, high)));
    p_.restore();

    // The label above the marker, centred on it but kept over the plot.
    const QFontMetricsF metrics(font, p_.device());
    const double labelWidth = metrics.horizontalAdvance(Text(record.diameter)) / px_ + 1;
    const double left = std::clamp(at(marker, high).x() - labelWidth / 2, plot.left(),
                                   std::max(plot.left(), plot.right() - labelWidth));
    p_.setPen(QColor(200, 0, 0));
    TextBlock(QRectF(left, plot.top() - 4.5, labelWidth, 4), Text(record.diameter), font, Qt::AlignLeft);
  }

  double Px(double mm) const { return mm * px_; }
  QPointF Px(const QPointF& mm) const { return mm * px_; }
  QRectF Px(const QRectF& mm) const { return QRectF(mm.topLeft() * px_, mm.size() * px_); }

  // Text wraps between words; one with a word wider than `widthMm` (a long
  // value) wraps anywhere, so that the box shows all of it instead of
  // cutting it off at its edge.
  int Wrap(double widthMm, const QString& text, const QFont& font) const {
    const QFontMetricsF metrics(font, p_.device());
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (const QString& word : text.split(space, Qt::SkipEmptyParts)) {
      if (metrics.horizontalAdvance(word) > Px(widthMm)) return Qt::TextWrapAnywhere;
    }
    return Qt::TextWordWrap;
  }

  // Height in millimetres of `text` wrapped to `widthMm`.
  double Measure(double widthMm, const QString& text, const QFont& font) const {
    const QFontMetricsF metrics(font, p_.device());
    const QRectF box =
        metrics.boundingRect(QRectF(0, 0, Px(widthMm), 1e6), Qt::AlignLeft | Wrap(widthMm, text, font), text);
    return std::max(box.height(), metrics.height()) / px_;
  }

  // Draws `text` wrapped into `box` when drawing; the height it takes.
  double TextBlock(const QRectF& box, const QString& text, const QFont& font, Qt::Alignment alignment) {
    const double height = Measure(box.width(), text, font);
    if (drawing_) {
      p_.setFont(font);
      QRectF target = Px(box);
      target.setHeight(std::max(target.height(), Px(height)));
      p_.drawText(target, static_cast<int>(alignment | Qt::AlignTop) | Wrap(box.width(), text, font), text);
    }
    return height;
  }

  QPainter& p_;
  double px_;
  double width_;
  bool drawing_;
  double y_ = 0;
};

QString SupportText(const kord::RecordedSupport& support) {
  return ui_texts::kReportSupport.arg(Text(support.name)).arg(support.bearingCount).arg(support.bearingType);
}

void Compose(ReportPage& page, const kord::CalculationRecord& record) {
  const QDateTime completed = QDateTime::fromMSecsSinceEpoch(
      std::chrono::duration_cast<std::chrono::milliseconds>(record.completedAt.time_since_epoch()).count());
  page.Paragraph(ui_texts::kReportTitle, ReportFont(15, true), 0.5);
  page.Paragraph(ui_texts::kReportProgram.arg(QLatin1String(kord::kProgramVersion)) + QStringLiteral(". ") +
                     ui_texts::kReportCompleted.arg(completed.toString(QStringLiteral("dd.MM.yyyy")),
                                                    completed.toString(QStringLiteral("HH:mm:ss"))),
                 ReportFont(9), 0.5);

  page.Heading(ui_texts::kReportInputs);
  const std::vector<double> twoColumns = {75, 107};
  std::vector<Row> inputs = {
      {{ui_texts::kReportStiffness}, {Text(record.stiffness)}},
      {{ui_texts::kReportPrecision}, {Text(record.precision)}},
      {{ui_texts::kReportRear}, {SupportText(record.rear)}},
      {{ui_texts::kReportFront}, {SupportText(record.front)}},
      {{ui_texts::kReportBore}, {Text(record.boreText)}},
      {{ui_texts::kReportMethod}, {Text(record.methodName)}},
      {{ui_texts::kReportSolver}, {Text(record.solverName)}},
      {{ui_texts::kReportBending}, {Text(record.bendingName)}},
      {{ui_texts::kReportModulus}, {Text(record.elasticModulus)}},
  };
  page.Table(twoColumns, inputs, false);
  if (record.selectionsChangedDuringRun) page.Paragraph(ui_texts::kReportSelectionsChanged, ReportFont(9, true));

  page.Heading(ui_texts::kReportBearings);
  std::vector<Row> bearings;
  for (const kord::RecordedBearingType& type : record.bearings) {
    Row diameters = {{Text(type.title), true, 1}, {ui_texts::kGridDiameterTitle}};
    Row stiffness = {{QString()}, {ui_texts::kGridStiffnessTitle}};
    for (std::size_t i = 0; i < 3; ++i) {
      diameters.push_back({Text(type.diameters[i])});
      stiffness.push_back({Text(type.stiffness[i])});
    }
    bearings.push_back(diameters);
    bearings.push_back(stiffness);
  }
  page.Table({96, 26, 20, 20, 20}, bearings, false);

  page.Heading(ui_texts::kReportResult);
  page.Table(twoColumns,
             {{{ui_texts::kReportDiameter, true}, {Text(record.diameter), true}},
              {{ui_texts::kReportIterations}, {Text(record.iterations)}}},
             false);

  page.Heading(ui_texts::kReportChart);
  page.Chart(record);

  if (record.comparison.empty()) return;
  page.Heading(ui_texts::kReportComparison);
  Row titles;
  for (const std::string& title : kord::ComparisonColumnTitles()) titles.push_back({QString::fromStdString(title)});
  std::vector<Row> rows = {titles};
  for (const kord::RecordedComparisonRow& row : record.comparison) {
    const bool bold = row.runPair;
    if (row.solved) {
      rows.push_back(
          {{Text(row.rear), bold}, {Text(row.front), bold}, {Text(row.diameter), bold}, {Text(row.iterations), bold}});
    } else {
      rows.push_back({{Text(row.rear), bold}, {Text(row.front), bold}, {Text(row.reason), bold, 2}});
    }
  }
  page.Table({28, 28, 96, 30}, rows, true);
  page.Paragraph(ui_texts::kReportComparisonNote, ReportFont(8));
}

// The tables of «Анализ» with the page's settings when the run completed,
// or why there were none.
void ComposeAnalysis(ReportPage& page, const kord::CalculationRecord& record) {
  page.Paragraph(ui_texts::kReportAnalysis, ReportFont(15, true), 0.5);
  if (record.analysis.empty()) {
    page.Paragraph(Text(record.analysisReason), ReportFont(9));
    return;
  }
  for (const kord::RecordedAnalysisSection& section : record.analysis) {
    page.Heading(Text(section.title));
    std::vector<Row> rows = {
        {{ui_texts::kAnalysisQuantityTitle}, {ui_texts::kAnalysisValueTitle}, {ui_texts::kAnalysisUnitTitle}}};
    for (const kord::RecordedAnalysisRow& row : section.rows) {
      if (row.warning) {
        const QString marker = QString::fromUtf8(kord::kWarningMarker) + QLatin1Char(' ');
        rows.push_back({{QString::fromStdString(row.quantity), false, 1, kWarningInk},
                        {marker + QString::fromStdString(row.value), false, 1, kWarningInk},
                        {QString::fromStdString(row.unit), false, 1, kWarningInk}});
        continue;
      }
      rows.push_back({{QString::fromStdString(row.quantity)},
                      {QString::fromStdString(row.value)},
                      {QString::fromStdString(row.unit)}});
    }
    page.Table({110, 50, 22}, rows, true);
    if (!section.note.empty()) page.Paragraph(QString::fromStdString(section.note), ReportFont(8));
  }
}

// A page composed, scaled down to the page's height should it be longer.
void DrawPage(QPainter& painter, double pxPerMm, double widthMm, double heightMm,
              const std::function<void(ReportPage&)>& compose) {
  ReportPage measure(painter, pxPerMm, widthMm, false);
  compose(measure);
  const double scale = std::min(1.0, heightMm / measure.Height());
  painter.resetTransform();
  painter.scale(scale, scale);
  ReportPage page(painter, pxPerMm, widthMm / scale, true);
  compose(page);
}

}  // namespace

bool DrawCalculationReport(QPagedPaintDevice& device, const kord::CalculationRecord& record) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  const double pxPerMm = device.logicalDpiY() / 25.4;
  const double widthMm = device.width() / pxPerMm;
  const double heightMm = device.height() / pxPerMm;

  // The run on the first page, always one: a longer content (long reasons
  // in the comparison) is drawn smaller. The analysis has the second.
  DrawPage(painter, pxPerMm, widthMm, heightMm, [&record](ReportPage& page) { Compose(page, record); });
  if (!record.analysis.empty() || !record.analysisReason.empty()) {
    if (!device.newPage()) return false;
    DrawPage(painter, pxPerMm, widthMm, heightMm, [&record](ReportPage& page) { ComposeAnalysis(page, record); });
  }
  return painter.end();
}

QByteArray CalculationReportPdf(const kord::CalculationRecord& record) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(ui_texts::kReportPdfTitle);
    writer.setCreator(QStringLiteral("KordMavren ") + QLatin1String(kord::kProgramVersion));
    writer.setResolution(600);
    DrawCalculationReport(writer, record);
  }
  return bytes;
}
