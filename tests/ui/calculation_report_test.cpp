// The calculation report of «Файл»: offered once a calculation has completed,
// saved as a PDF whose text holds every input and the result and whose page
// renders, never left half-written, and printed through the print dialog,
// where printing to a file saves the report the same way.
// The PDF is read back with poppler's tools, as a user's viewer would.

#include "ui/report/calculation_report.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>

#include "analysis/analysis_rows.h"
#include "number/number_text.h"
#include "support/unprivileged_file_access.h"
#include "support/window_fixture.h"
#include "ui/common/save_file_dialog.h"
#include "ui/common/texts.h"
#include "ui/pages/bearings/string_grid.h"
#include "ui/report/report_print_dialog.h"

namespace {

// The error box of a report that could not be written: the file and why, in
// the program's words.
std::string ReportSaveFailure(const std::string& path, const char* reason) {
  return "Отчет не сохранен в файл «" + path + "»: " + reason + ".";
}

namespace fs = std::filesystem;

// Runs one of poppler's tools and returns its standard output. The set-up
// installs them: a missing tool fails the test, it does not skip it.
QByteArray RunTool(const QString& tool, const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) {
    ADD_FAILURE() << tool.toStdString() << " is missing: scripts/install-deps.sh installs it (poppler-utils)";
    return {};
  }
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    ADD_FAILURE() << tool.toStdString() << " failed: " << process.readAllStandardError().toStdString();
  }
  return process.readAllStandardOutput();
}

// The text of a PDF with its lines laid out as on the page. Columns are set
// apart by runs of spaces, whose length depends on the resolution: one space
// stands for any run.
QString PdfText(const std::string& path) {
  QString text = QString::fromUtf8(RunTool(
      QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(path), QStringLiteral("-")}));
  return text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

// The text of one page of a PDF, laid out as PdfText does.
QString PdfPageText(const std::string& path, int page) {
  const QString number = QString::number(page);
  QString text = QString::fromUtf8(RunTool(
      QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), number, QStringLiteral("-l"),
                                    number, QString::fromStdString(path), QStringLiteral("-")}));
  return text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" ")).trimmed();
}

// The text of a PDF in the order it was drawn, each cell's lines one after
// the other, joined: a value wrapped over several lines reads whole.
QString DrawnText(const std::string& path) {
  return QString::fromUtf8(RunTool(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-raw"), QString::fromStdString(path), QStringLiteral("-")}))
      .remove(QLatin1Char('\n'));
}

// A record of a completed run with no more in it than the page needs: the
// residual falling straight from `first` to `last` over the diameters.
kord::CalculationRecord RecordWithResiduals(long double first, long double last) {
  kord::CalculationRecord record;
  for (int i = 0; i < kord::kTabulationPoints; ++i) {
    record.tabulation[static_cast<std::size_t>(i)] = {kord::TabulationDiameter(i),
                                                      first + (last - first) * i / (kord::kTabulationPoints - 1)};
  }
  record.diameter = "200";
  record.diameterValue = 200;
  return record;
}

// Saves the report of `record` as `path`; its size.
std::size_t SaveReport(const kord::CalculationRecord& record, const std::string& path) {
  const QByteArray pdf = CalculationReportPdf(record);
  kord::testing::WriteBytes(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  return static_cast<std::size_t>(pdf.size());
}

class CalculationReportTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    SetReportFileNameAsker([this](const QString& suggested) {
      suggestions_ << suggested;
      return answer_;
    });
  }
  void TearDown() override {
    SetReportFileNameAsker({});
    SetPrintSettingsAsker({});
    WindowTest::TearDown();
  }

  // «Сохранить отчет…» with `path` chosen in the save dialog.
  void SaveReportAs(const std::string& path) {
    answer_ = QString::fromStdString(path);
    Form().ReportAct->trigger();
    Settle();
  }

  // «Печать…» with printing to the PDF file `path` chosen in the print dialog.
  void PrintToFile(const std::string& path) {
    SetPrintSettingsAsker([path](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(path));
      return true;
    });
    Form().PrintAct->trigger();
    Settle();
  }

  QStringList suggestions_;
  QString answer_;
};

bool Enabled(TMavrenForm& f) { return f.ReportAct->isEnabled() && f.PrintAct->isEnabled(); }

TEST_F(CalculationReportTest, OfferedInTheFileMenuOnceACalculationHasCompleted) {
  TMavrenForm& f = Form();
  ASSERT_TRUE(f.miFile->actions().contains(f.ReportAct));
  ASSERT_TRUE(f.miFile->actions().contains(f.PrintAct));
  EXPECT_EQ(f.ReportAct->text(), QStringLiteral("Сохранить отчет…"));
  EXPECT_EQ(f.PrintAct->text(), QStringLiteral("Печать…"));
  EXPECT_FALSE(f.ReportAct->isEnabled());
  EXPECT_FALSE(f.PrintAct->isEnabled());

  {
    SCOPED_TRACE("a stopped run");
    StartEndlessIteration(f);
    QTimer::singleShot(50, [&] { QTest::mouseClick(f.RunBtn, Qt::LeftButton); });
    ClickRun();
    EXPECT_FALSE(f.ReportAct->isEnabled());
    EXPECT_FALSE(f.PrintAct->isEnabled());
  }
  {
    SCOPED_TRACE("a failed run");
    f.RadioGroup2Item0->click();
    SetInputs(f, "1000", "0,1");
    RunExpectingErrorBox();
    EXPECT_FALSE(f.ReportAct->isEnabled());
    EXPECT_FALSE(f.PrintAct->isEnabled());
  }
  // A disabled command does nothing, from the keyboard either.
  QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier);
  f.ReportAct->trigger();
  EXPECT_TRUE(suggestions_.isEmpty());

  SetInputs(f, "100", "0,01");
  ClickRun();
  EXPECT_TRUE(Enabled(f));
  // Clear and inputs typed since leave the report of that run on offer.
  f.ClearAct->trigger();
  SetInputs(f, "7", "");
  EXPECT_TRUE(Enabled(f));
}

struct SavedCase {
  const char* name;
  char separator;
  const char* stiffness;
  const char* precision;
  int rear, front;
  const char* bore;
  int method, solver;    // ids in their button groups
  QStringList supports;  // as the report names the arrangements
};

// The saved file: a one-page A4 PDF whose text holds every input, the
// bearing data, the result and the comparison, in the run's separator,
// and whose page renders with the chart drawn in lines, not as a picture.
TEST_F(CalculationReportTest, SavedPdfHoldsEveryInputAndTheResult) {
  const SavedCase cases[] = {
      {"comma, bisection, Lagrange",
       ',',
       "100",
       "0,001",
       2,
       3,
       "0",
       0,
       0,
       {QStringLiteral("3: подшипников 1, тип 3"), QStringLiteral("3: подшипников 1, тип 3")}},
      {"point, simple iteration, Newton, a bore",
       '.',
       "60.5",
       "0.0001",
       0,
       2,
       "20",
       1,
       1,
       {QStringLiteral("1,1: подшипников 2, тип 1"), QStringLiteral("2,2: подшипников 2, тип 2")}},
  };
  TMavrenForm& f = Form();
  for (const SavedCase& c : cases) {
    SCOPED_TRACE(c.name);
    kord::DecimalSeparator = c.separator;
    f.ComboBox1->setCurrentIndex(c.rear);
    f.ComboBox2->setCurrentIndex(c.front);
    f.ComboBox3->setEditText(QString::fromUtf8(c.bore));
    f.RadioGroup1Buttons->button(c.method)->click();
    f.RadioGroup2Buttons->button(c.solver)->click();
    SetInputs(f, c.stiffness, c.precision);
    ClickRun();
    ASSERT_FALSE(f.Edit3->text().isEmpty());
    const QString diameter = f.Edit3->text();
    const QString iterations = f.Edit4->text();
    const QString method = f.RadioGroup1Buttons->button(c.method)->text();
    const QString solver = f.RadioGroup2Buttons->button(c.solver)->text();
    // Typed after the run: the report is of the run.
    SetInputs(f, "77", "5");
    f.ComboBox3->setEditText(QStringLiteral("40"));

    suggestions_.clear();
    const std::string path = folder_.File("отчет.pdf");
    SaveReportAs(path);
    ASSERT_EQ(suggestions_, QStringList{QString::fromStdString(folder_.File("KordMavren.pdf"))});
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(kord::testing::ReadBytes(path).substr(0, 5), "%PDF-");

    const QString text = PdfText(path);
    const QString info = QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), {QString::fromStdString(path)}));
    // The run on the first page, «Анализ» on the second.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    const QDateTime completed = QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(f.LastCalculation()->completedAt.time_since_epoch())
            .count());
    QStringList expected = {
        QStringLiteral("Расчет минимального диаметра шпинделя"),
        QStringLiteral("KordMavren, версия 1.0"),
        completed.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" в ") +
            completed.toString(QStringLiteral("HH:mm:ss")),
        QStringLiteral("Заданная жесткость ШУ, даН/мкм ") + QString::fromUtf8(c.stiffness),
        QStringLiteral("Точность расчета ") + QString::fromUtf8(c.precision),
        QStringLiteral("Задняя опора ") + c.supports[0],
        QStringLiteral("Передняя опора ") + c.supports[1],
        QStringLiteral("Диаметр отверстия в шпинделе, мм ") + QString::fromUtf8(c.bore),
        QStringLiteral("Интерполяционный метод ") + method,
        QStringLiteral("Метод решения уравнения ") + solver,
        QStringLiteral("Изгиб шпинделя по методике"),
        QStringLiteral("Модуль упругости E, МПа 210000"),
        QStringLiteral("Расчетный диаметр, мм ") + diameter,
        QStringLiteral("Количество итераций ") + iterations,
        QStringLiteral("D, мм"),
        QStringLiteral("F, мкм/даН"),
        QStringLiteral("Сравнение компоновок опор"),
    };
    // The bearing data as the grids held it.
    for (const QTableWidget* grid : {f.StringGrid1, f.StringGrid2, f.StringGrid3}) {
      for (int row = 0; row < 2; ++row) {
        QStringList cells;
        for (int column = 0; column < 4; ++column) cells << GridCell(grid, column, row);
        expected << cells.join(QLatin1Char(' '));
      }
    }
    for (const QString& line : expected)
      EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\nin:\n" << text.toStdString();
    // Every row of «Сравнение».
    for (const kord::RecordedComparisonRow& row : f.LastCalculation()->comparison) {
      const QString tail = row.solved ? QString::fromStdString(row.diameter + " " + row.iterations)
                                      : QString::fromStdString(row.reason).section(QLatin1Char(' '), 0, 2);
      EXPECT_TRUE(text.contains(QString::fromStdString(row.rear + " " + row.front + " ") + tail))
          << row.rear << " " << row.front << " " << tail.toStdString();
    }

    // «Анализ»: every section's title and value as the record holds them,
    // and the note on the check by E, on the second page alone.
    const QString second = PdfPageText(path, 2);
    ASSERT_EQ(f.LastCalculation()->analysis.size(), 5u);
    EXPECT_TRUE(second.startsWith(QStringLiteral("Анализ"))) << second.toStdString();
    EXPECT_FALSE(PdfPageText(path, 1).contains(QStringLiteral("Оптимальный пролет")));
    const QString drawn = QString(DrawnText(path)).remove(QLatin1Char(' '));
    for (const kord::RecordedAnalysisSection& section : f.LastCalculation()->analysis) {
      EXPECT_TRUE(second.contains(QString::fromStdString(section.title))) << section.title;
      for (const kord::RecordedAnalysisRow& row : section.rows) {
        EXPECT_TRUE(drawn.contains(QString::fromStdString(row.value + row.unit).remove(QLatin1Char(' '))))
            << row.quantity << ": " << row.value;
      }
    }
    EXPECT_TRUE(drawn.contains(QString::fromStdString(f.LastCalculation()->analysis[2].note).remove(QLatin1Char(' '))));

    // The chart is lines and text: no picture is embedded anywhere.
    const QString images = QString::fromUtf8(
        RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QString::fromStdString(path)}));
    EXPECT_EQ(images.count(QLatin1Char('\n')), 2) << "only the list's heading:\n" << images.toStdString();

    // The page renders: at 40 dpi an A4 page, white, with black text, the
    // blue curve and the red marker on it.
    const std::string prefix = folder_.File("page");
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"),
             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
             QString::fromStdString(path), QString::fromStdString(prefix)});
    const QImage page(QString::fromStdString(prefix + ".png"));
    ASSERT_FALSE(page.isNull()) << "pdftoppm rendered no page";
    EXPECT_NEAR(page.width(), 210 / 25.4 * 40, 2);
    EXPECT_NEAR(page.height(), 297 / 25.4 * 40, 2);
    int dark = 0, blue = 0, red = 0;
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        const QColor pixel = page.pixelColor(x, y);
        if (pixel.lightness() < 100) ++dark;
        if (pixel.blue() > 150 && pixel.red() < 120 && pixel.green() < 120) ++blue;
        if (pixel.red() > 150 && pixel.blue() < 120 && pixel.green() < 120) ++red;
      }
    }
    EXPECT_GT(dark, 300) << "no text on the page";
    EXPECT_GT(blue, 40) << "no curve";
    EXPECT_GT(red, 5) << "no marker";
    EXPECT_EQ(page.pixelColor(2, 2), QColor(Qt::white));
    fs::remove(prefix + ".png");
    fs::remove(path);
  }
}

// A file that cannot be written: the error box with the file error's
// message, and nothing left in the folder, under the chosen name or another.
TEST_F(CalculationReportTest, AnUnwritableTargetShowsTheBoxAndLeavesNothing) {
  TMavrenForm& f = Form();
  SetInputs(f, "100", "0,01");
  ClickRun();
  ASSERT_TRUE(Enabled(f));
  const fs::path target = folder_.Path() / "closed" / "KordMavren.pdf";
  std::unique_ptr<kord::testing::UnprivilegedFileAccess> asNobody;
  const struct {
    const char* name;
    std::function<void()> prepare;
    const char* reason;  // why the report could not be written
  } cases[] = {
      {"a read-only folder",
       [&] {
         fs::create_directory(target.parent_path());
         ASSERT_EQ(::chmod(target.parent_path().c_str(), 0555), 0);
         asNobody = std::make_unique<kord::testing::UnprivilegedFileAccess>();
       },
       "нет доступа к файлу"},
      {"a folder that is not there", [&] {}, "файл не найден"},
      {"a folder under the chosen name",
       [&] {
         fs::create_directories(target);
         fs::create_directory(target / "inside");
       },
       "это папка, а не файл"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare();
    std::vector<fs::path> before;
    if (fs::exists(target.parent_path())) {
      for (const auto& entry : fs::recursive_directory_iterator(target.parent_path())) before.push_back(entry.path());
    }
    ErrorBoxSeen seen;
    watcher_->Expect(ReadErrorBox(&seen));
    SaveReportAs(target.string());
    asNobody.reset();
    EXPECT_EQ(seen.text.toStdString(), ReportSaveFailure(target.string(), c.reason));
    EXPECT_EQ(seen.caption, QStringLiteral("Расчет диаметра шпинделя"));
    EXPECT_TRUE(seen.criticalIcon);
    std::vector<fs::path> after;
    if (fs::exists(target.parent_path())) {
      for (const auto& entry : fs::recursive_directory_iterator(target.parent_path())) after.push_back(entry.path());
    }
    EXPECT_EQ(after, before) << "something was left behind";
    if (fs::exists(target.parent_path())) {
      fs::permissions(target.parent_path(), fs::perms(0755));
      fs::remove_all(target.parent_path());
    }
  }
  // The window goes on: the same report saves where it can.
  SaveReportAs(folder_.File("KordMavren.pdf"));
  EXPECT_TRUE(fs::exists(folder_.File("KordMavren.pdf")));
}

// The save dialog itself (Qt's own on the offscreen platform, as on a desktop
// without one): it opens in the working folder proposing KordMavren.pdf, a
// name typed without an extension gets ".pdf", and an existing file is
// replaced only once the user has agreed.
TEST_F(CalculationReportTest, SaveDialogCompletesTheNameAndAsksBeforeReplacing) {
  SetReportFileNameAsker({});
  TMavrenForm& f = Form();
  SetInputs(f, "100", "0,01");
  ClickRun();
  kord::testing::WriteBytes(folder_.File("старый.pdf"), "an old report");

  // Expects the dialog: types `name` into it and presses its save button.
  // A question the dialog asks then, from within that press, goes to
  // `answer`, which says whether it was asked.
  const auto typeIntoDialog = [&](const QString& name, QString* folder, QString* proposed,
                                  std::function<void(QMessageBox*)> answer = {}) {
    watcher_->Expect([=](QWidget* dialog) {
      auto* files = qobject_cast<QFileDialog*>(dialog);
      ASSERT_NE(files, nullptr);
      EXPECT_EQ(files->windowTitle(), QStringLiteral("Сохранить отчет"));
      if (folder) *folder = files->directory().absolutePath();
      auto* field = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      auto* buttons = files->findChild<QDialogButtonBox*>();
      ASSERT_NE(field, nullptr);
      ASSERT_NE(buttons, nullptr);
      if (proposed) *proposed = field->text();
      field->setText(name);  // keyClicks types Latin letters only
      // The watcher waits for this handler: a timer of its own meets the
      // question.
      if (answer) {
        QTimer::singleShot(100, files,
                           [answer] { answer(qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); });
      }
      buttons->button(QDialogButtonBox::Save)->click();
      // Refused, the dialog stays open for another name: cancelled here.
      if (files->isVisible()) files->reject();
    });
  };
  const auto save = [&] {
    f.ReportAct->trigger();
    Settle();
  };

  QString folder, proposed;
  typeIntoDialog(QStringLiteral("отчет"), &folder, &proposed);
  save();
  EXPECT_EQ(folder.toStdString(), folder_.Path().string());
  EXPECT_EQ(proposed, QStringLiteral("KordMavren.pdf"));
  EXPECT_EQ(kord::testing::ReadBytes(folder_.File("отчет.pdf")).substr(0, 5), "%PDF-");
  EXPECT_FALSE(fs::exists(folder_.File("отчет")));

  // An existing name, typed without its extension: the dialog asks first.
  for (const bool agreed : {false, true}) {
    SCOPED_TRACE(agreed ? "replace agreed" : "replace refused");
    bool asked = false;
    typeIntoDialog(QStringLiteral("старый"), nullptr, nullptr, [&](QMessageBox* question) {
      ASSERT_NE(question, nullptr) << "no question before the file is replaced";
      asked = question->text().contains(QStringLiteral("старый.pdf"));
      question->button(agreed ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    save();
    EXPECT_TRUE(asked);
    EXPECT_EQ(watcher_->PendingExpectations(), 0);
    EXPECT_EQ(kord::testing::ReadBytes(folder_.File("старый.pdf")).substr(0, 5), agreed ? "%PDF-" : "an ol");
  }
}

// A report saved over an existing file replaces it whole; cancelling the
// dialog writes nothing.
TEST_F(CalculationReportTest, SavingReplacesAnOldReportAndCancellingWritesNothing) {
  TMavrenForm& f = Form();
  SetInputs(f, "100", "0,01");
  ClickRun();
  const std::string path = folder_.File("KordMavren.pdf");
  kord::testing::WriteBytes(path, "an old report");
  SaveReportAs("");
  EXPECT_EQ(kord::testing::ReadBytes(path), "an old report");
  SaveReportAs(path);
  EXPECT_EQ(kord::testing::ReadBytes(path).substr(0, 5), "%PDF-");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), {}), 3) << "a temporary file was left";
}

// «Печать…» opens the print dialog; cancelled, it prints nothing. Printed to
// a PDF file, the page says what the saved report says.
TEST_F(CalculationReportTest, PrintOpensThePrintDialogAndPrintsTheSameReport) {
  TMavrenForm& f = Form();
  SetInputs(f, "100", "0,01");
  ClickRun();
  ASSERT_TRUE(Enabled(f));

  bool opened = false;
  watcher_->Expect([&](QWidget* dialog) {
    opened = qobject_cast<QPrintDialog*>(dialog) != nullptr;
    static_cast<QDialog*>(dialog)->reject();
  });
  f.PrintAct->trigger();
  Settle();
  EXPECT_TRUE(opened);

  const std::string printed = folder_.File("printed.pdf");
  watcher_->Expect([&](QWidget* dialog) {
    auto* print = qobject_cast<QPrintDialog*>(dialog);
    ASSERT_NE(print, nullptr);
    print->printer()->setOutputFormat(QPrinter::PdfFormat);
    print->printer()->setOutputFileName(QString::fromStdString(printed));
    // The dialog's own file field, where the platform's dialog has one.
    for (QLineEdit* field : print->findChildren<QLineEdit*>(QStringLiteral("filename"))) {
      field->setText(QString::fromStdString(printed));
    }
    print->accept();
  });
  f.PrintAct->trigger();
  Settle();
  ASSERT_TRUE(fs::exists(printed)) << "nothing was printed to the file";
  const std::string saved = folder_.File("saved.pdf");
  SaveReportAs(saved);
  EXPECT_EQ(PdfText(printed).toStdString(), PdfText(saved).toStdString());
}

// Printing to a file saves the report there as «Сохранить отчет…» does: a
// file that cannot take the report shows the file error and keeps what it
// held, and nothing is opened that would keep the window waiting.
TEST_F(CalculationReportTest, PrintingToAFileFailsAsSavingDoes) {
  TMavrenForm& f = Form();
  SetInputs(f, "100", "0,01");
  ClickRun();
  const std::string path = folder_.File("KordMavren.pdf");
  struct rlimit savedLimit;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &savedLimit), 0);
  int reader = -1;
  const struct {
    const char* name;
    std::function<void()> prepare;
    const char* reason;  // why the report could not be written
    std::function<void()> checkAndRepair;
  } cases[] = {
      // Its reader keeps a fault from hanging the test: the report would
      // arrive in the FIFO instead.
      {"a FIFO",
       [&] {
         ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
         reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
         ASSERT_GE(reader, 0);
       },
       "нет доступа к файлу",
       [&] {
         char byte;
         EXPECT_LE(::read(reader, &byte, 1), 0) << "the report went into the FIFO";
         EXPECT_EQ(fs::status(path).type(), fs::file_type::fifo);
         ::close(reader);
       }},
      {"the disk takes only a part",
       [&] {
         kord::testing::WriteBytes(path, "an old report");
         std::signal(SIGXFSZ, SIG_IGN);
         const rlimit small{8, savedLimit.rlim_max};
         ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
       },
       "файл больше, чем позволяет система",
       [&] {
         ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &savedLimit), 0);
         std::signal(SIGXFSZ, SIG_DFL);
         EXPECT_EQ(kord::testing::ReadBytes(path), "an old report");
       }},
      {"a link to a device", [&] { fs::create_symlink("/dev/full", path); }, "нет доступа к файлу",
       [&] { EXPECT_TRUE(fs::is_symlink(path) && fs::is_character_file(path)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare();
    ErrorBoxSeen seen;
    watcher_->Expect(ReadErrorBox(&seen));
    PrintToFile(path);
    c.checkAndRepair();
    EXPECT_EQ(seen.text.toStdString(), ReportSaveFailure(path, c.reason));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), {}), 3) << "a temporary file was left";
    fs::remove(path);
  }
  // The window goes on: the report prints to a file that can take it.
  PrintToFile(path);
  EXPECT_EQ(kord::testing::ReadBytes(path).substr(0, 5), "%PDF-");
}

// Qt's print dialog tries the file it is given by opening it, which waits for
// ever on a FIFO with no reader: such a name goes through unopened, to the
// file error. A regular file still gets the dialog's question before it is
// replaced.
TEST_F(CalculationReportTest, PrintDialogOpensNoFifoToTryIt) {
  TMavrenForm& f = Form();
  SetInputs(f, "100", "0,01");
  ClickRun();
  const std::string path = folder_.File("KordMavren.pdf");
  int reader = -1;
  const struct {
    const char* name;
    std::function<void()> prepare;
    bool asked;          // whether the dialog asks before replacing
    const char* reason;  // of the error box that follows, if any
  } cases[] = {
      // With a reader the dialog's opening cannot hang the test: it shows as
      // the question whether to replace the file.
      {"a FIFO",
       [&] {
         ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
         reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
         ASSERT_GE(reader, 0);
       },
       false, "нет доступа к файлу"},
      {"an old report", [&] { kord::testing::WriteBytes(path, "an old report"); }, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare();
    QString question;
    // Picks print to file, types the name and presses «Печать»; a question
    // is refused, and the dialog that stays open for another name cancelled.
    watcher_->Expect([&](QWidget* dialog) {
      auto* print = qobject_cast<QPrintDialog*>(dialog);
      ASSERT_NE(print, nullptr);
      auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers"));
      auto* field = print->findChild<QLineEdit*>(QStringLiteral("filename"));
      auto* buttons = print->findChild<QDialogButtonBox*>();
      ASSERT_NE(printers, nullptr);
      ASSERT_NE(field, nullptr);
      ASSERT_NE(buttons, nullptr);
      printers->setCurrentIndex(printers->count() - 1);  // print to a PDF file
      field->setText(QString::fromStdString(path));
      QTimer::singleShot(100, print, [&question] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          question = box->text();
          box->button(QMessageBox::No)->click();
        }
      });
      buttons->button(QDialogButtonBox::Ok)->click();
      if (print->isVisible()) print->reject();
    });
    ErrorBoxSeen seen;
    if (c.reason) watcher_->Expect(ReadErrorBox(&seen));
    f.PrintAct->trigger();
    Settle();
    EXPECT_EQ(!question.isEmpty(), c.asked) << question.toStdString();
    // The program's own question, with the name as its characters.
    if (c.asked) {
      EXPECT_EQ(question, QStringLiteral("Файл «%1» уже существует. Заменить его?").arg(path.c_str()));
    }
    EXPECT_EQ(seen.text.toStdString(), c.reason ? ReportSaveFailure(path, c.reason) : "");
    if (reader >= 0) {
      char byte;
      EXPECT_LE(::read(reader, &byte, 1), 0) << "the report went into the FIFO";
      ::close(reader);
      reader = -1;
    } else {
      EXPECT_EQ(kord::testing::ReadBytes(path), "an old report");
    }
    fs::remove(path);
  }
}

// With no printer installed the print dialog can only print to a file: it
// proposes the report's file in the working folder, as the save dialog does,
// not one in the home folder.
TEST_F(CalculationReportTest, WithNoPrinterThePrintDialogProposesTheReportsFile) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has a printer";
  TMavrenForm& f = Form();
  SetInputs(f, "100", "0,01");
  ClickRun();
  QString proposed;
  watcher_->Expect([&](QWidget* dialog) {
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(field, nullptr);
    proposed = field->text();
    static_cast<QDialog*>(dialog)->reject();
  });
  f.PrintAct->trigger();
  Settle();
  EXPECT_EQ(proposed.toStdString(), folder_.File("KordMavren.pdf"));
}

// A text of any length, a bearing value of 10 MB in the data file or the
// longest bore the field takes, shows its beginning and its end around "…",
// wrapped within its cell; the page costs no more than with a short value.
TEST(CalculationReportPage, ALongTextShowsItsBeginningAndEnd) {
  const struct {
    const char* name;
    std::function<void(kord::CalculationRecord&, const std::string&)> put;
    std::string text;
    const char* shown;  // the beginning, "…" and the end
  } cases[] = {
      {"a bearing value of 10 MB",
       [](kord::CalculationRecord& r, const std::string& text) { r.bearings[1].stiffness[2] = text; },
       "25," + std::string(10'000'000, '0') + "1234", "25,0+…0+1234"},
      {"a bore as long as the field takes",
       [](kord::CalculationRecord& r, const std::string& text) { r.boreText = text; },
       "5" + std::string(32765, '0') + "9", "50+…0+9"},
  };
  const kord::testing::TempFolder folder;
  const std::string plainPath = folder.File("plain.pdf");
  const std::size_t plainSize = SaveReport(RecordWithResiduals(0.03L, -0.01L), plainPath);
  const QString plainText = DrawnText(plainPath);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kord::CalculationRecord record = RecordWithResiduals(0.03L, -0.01L);
    c.put(record, c.text);
    const std::string path = folder.File("long.pdf");
    EXPECT_LT(SaveReport(record, path), 2 * plainSize);
    const QString text = DrawnText(path);
    EXPECT_LT(text.size(), plainText.size() + 200) << "more of the text than a cell shows";
    EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(c.shown)))) << text.left(2000).toStdString();
  }
}

// Residuals near the limits of a double: the report's chart is drawn on a
// finite axis labelled in numbers, the curve across it, and says that the
// range is too large to draw; an ordinary range says nothing of the kind.
TEST(CalculationReportPage, ExtremeResidualsGetAFiniteAxisAndTheNote) {
  const struct {
    const char* name;
    long double first, last;  // the residual at 50 and at 350 mm
    bool tooLarge;
  } cases[] = {
      {"from 1E308 to -1E308", 1e308L, -1e308L, true},
      {"from 0 to -1.797E308", 0, -1.797e308L, true},
      {"from 1.7E308 to 0", 1.7e308L, 0, true},
      {"from 0.03 to -0.01", 0.03L, -0.01L, false},
  };
  const kord::testing::TempFolder folder;
  const std::string path = folder.File("report.pdf");
  const std::string prefix = folder.File("page");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SaveReport(RecordWithResiduals(c.first, c.last), path);
    const QString text = DrawnText(path);
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("inf|nan")))) << text.toStdString();
    EXPECT_EQ(text.contains(ui_texts::kChartRangeTooLarge), c.tooLarge);

    // The curve crosses the plot: blue in many rows of the page, not in one.
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-singlefile"),
             QString::fromStdString(path), QString::fromStdString(prefix)});
    const QImage page(QString::fromStdString(prefix + ".png"));
    ASSERT_FALSE(page.isNull()) << "pdftoppm rendered no page";
    int blueRows = 0;
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        const QColor pixel = page.pixelColor(x, y);
        if (pixel.blue() > 150 && pixel.red() < 120 && pixel.green() < 120) {
          ++blueRows;
          break;
        }
      }
    }
    EXPECT_GT(blueRows, 40) << "the curve collapsed";
  }
}

}  // namespace
