// The run's progress in the window, paced by a clock the test moves one
// millisecond per report: a frame every 20 iterations, and whatever ends the
// run, it leaves exactly the solver's last report on screen.

#include <QStringList>
#include <functional>
#include <string>

#include "model/solvers.h"
#include "number/number_text.h"
#include "support/window_fixture.h"
#include "ui/window/window_selections.h"

namespace {

// The texts of the last report a solver gave before iteration stopAt ended it.
class LastReport : public kord::SolverProgress {
 public:
  explicit LastReport(int stopAt) : stopAt_(std::to_string(stopAt)) {}
  void ShowIterationCount(const std::string& text) override { count = text; }
  void ShowStatusText(const std::string& text) override { status = text; }
  void ProcessPendingEvents() override {
    if (count == stopAt_) kord::StopRequested = 1;
  }
  void StopAccepted() override {}

  std::string count, status;

 private:
  std::string stopAt_;
};

// What the same simple iteration, without the window, reports at iteration
// n, with the window's selections and the bearing table its last run copied.
QString SimpleIterationStatusAt(TMavrenForm& f, int n, const QString& stiffness, const QString& precision) {
  const WindowSelections selections(f);
  LastReport last(n);
  kord::StopRequested = 0;
  kord::SolveSimpleIteration(selections, last, kord::ParseNumber(stiffness.toStdString()),
                             kord::ParseNumber(precision.toStdString()));
  kord::StopRequested = 0;
  return QString::fromStdString(last.status);
}

class ProgressDisplayTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Form().SetProgressClock([this] {
      ++reports_;
      if (atReport_) atReport_(Form(), reports_);
      return WindowProgress::Clock::time_point{} + std::chrono::milliseconds(reports_);
    });
  }

  static constexpr int kActAt = 50;  // between the frames of iterations 41 and 61
  int reports_ = 0;
  std::function<void(TMavrenForm&, int)> atReport_;  // runs during every report, with its number
};

TEST_F(ProgressDisplayTest, ShowsAFrameEveryTwentyIterationsAndTheLastReportHoweverTheRunEnds) {
  TMavrenForm& f = Form();
  const struct {
    const char* name;
    bool bisection;           // else the simple iteration that never settles
    const char* actAtReport;  // "stop", "fault" or nothing
    const char* error;        // the error box's text, or nothing
    QStringList shown;        // Edit4's texts in turn
  } cases[] = {
      {"completed", true, "", "", {"1", "17"}},
      {"stopped", false, "stop", "", {"1", "21", "41", "50"}},
      {"failed", false, "fault", "Floating point overflow.", {"1", "21", "41", "50"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string action = c.actAtReport;
    if (c.bisection) {
      f.RadioGroup1Item0->setChecked(true);
      f.RadioGroup2Item0->setChecked(true);
      SetInputs(f, "100", "0,001");
    } else {
      StartEndlessIteration(f);
    }
    const QString stiffness = f.Edit1->text();
    const QString precision = f.Edit2->text();
    reports_ = 0;
    atReport_ = [&action](TMavrenForm& form, int report) {
      if (report != kActAt) return;
      if (action == "stop") {
        QMetaObject::invokeMethod(
            form.RunBtn, [&form] { form.RunBtn->click(); }, Qt::QueuedConnection);
      } else if (action == "fault") {
        form.ComboBox3->setEditText(QStringLiteral("1E1500"));  // the next evaluation overflows
      }
    };
    QStringList shown;
    const QMetaObject::Connection watch =
        QObject::connect(f.Edit4, &QLineEdit::textChanged, [&shown](const QString& text) { shown << text; });

    ErrorBoxSeen seen;
    if (*c.error) watcher_->Expect(ReadErrorBox(&seen));
    ClickRun();
    Settle();
    QObject::disconnect(watch);
    f.ComboBox3->setEditText(QStringLiteral("0"));

    EXPECT_EQ(shown, c.shown);
    // The run copied the bearing table the replay needs.
    const QString lastReport = c.bisection ? QString() : SimpleIterationStatusAt(f, kActAt, stiffness, precision);
    EXPECT_EQ(f.StatusText(), lastReport);
    EXPECT_EQ(seen.text, QString::fromUtf8(c.error));
    EXPECT_EQ(f.Edit3->text().isEmpty(), !c.bisection);
    ExpectCommandIdle(f);
  }
}

// Clear between two iterations empties the fields and the status text; the
// run goes on with what it read, and the next frame shows its report again.
TEST_F(ProgressDisplayTest, ClearDuringARunIsRefilledByTheNextFrame) {
  TMavrenForm& f = Form();
  StartEndlessIteration(f);
  const QString stiffness = f.Edit1->text();
  const QString precision = f.Edit2->text();
  atReport_ = [](TMavrenForm& form, int report) {
    if (report == kActAt) {
      form.Edit1->setText(QStringLiteral("2000"));  // an edit enables Clear
      QMetaObject::invokeMethod(
          form.ClearAct, [&form] { form.ClearAct->trigger(); }, Qt::QueuedConnection);
    } else if (report == 70) {
      QMetaObject::invokeMethod(
          form.RunBtn, [&form] { form.RunBtn->click(); }, Qt::QueuedConnection);
    }
  };
  QStringList shown;
  QObject::connect(f.Edit4, &QLineEdit::textChanged, [&shown](const QString& text) { shown << text; });
  QString statusAfterClear = QStringLiteral("<not cleared>");
  QObject::connect(f.Edit1, &QLineEdit::textChanged, [&](const QString& text) {
    if (text.isEmpty()) statusAfterClear = f.StatusText();
  });
  ClickRun();

  EXPECT_EQ(shown, (QStringList{"1", "21", "41", "", "61", "70"}));
  EXPECT_EQ(statusAfterClear, QStringLiteral("Очистка..."));
  EXPECT_EQ(f.StatusText(), SimpleIterationStatusAt(f, 70, stiffness, precision));
  EXPECT_TRUE(f.Edit1->text().isEmpty());
  EXPECT_TRUE(f.Edit2->text().isEmpty());
  ExpectCommandIdle(f);
}

}  // namespace
