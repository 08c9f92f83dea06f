// The run's progress in the window, paced by a clock the test moves one
// millisecond per report: a frame every 20 iterations, and whatever ends the
// run, it leaves exactly the solver's last report on screen.

#include <QStringList>
#include <functional>
#include <string>

#include "model/solvers.h"
#include "number/number_text.h"
#include "ui/window_selections.h"
#include "window_fixture.h"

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

// What the same simple iteration, without the window, reports at iteration n.
std::string SimpleIterationStatusAt(TMavrenForm& f, int n) {
  const WindowSelections selections(f);
  LastReport last(n);
  kord::StopRequested = 0;
  kord::SolveSimpleIteration(selections, last, kord::ParseNumber(f.Edit1->text().toStdString()),
                             kord::ParseNumber(f.Edit2->text().toStdString()));
  kord::StopRequested = 0;
  return last.status;
}

class ProgressDisplayTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Form().SetProgressClock([this] {
      ++reports_;
      if (reports_ == kActAt && atReport_) atReport_(Form());
      return WindowProgress::Clock::time_point{} + std::chrono::milliseconds(reports_);
    });
  }

  static constexpr int kActAt = 50;  // between the frames of iterations 41 and 61
  int reports_ = 0;
  std::function<void(TMavrenForm&)> atReport_;  // runs during report kActAt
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
    const QString expectedStatus =
        c.bisection ? QString() : QString::fromStdString(SimpleIterationStatusAt(f, kActAt));
    reports_ = 0;
    atReport_ = [&action](TMavrenForm& form) {
      if (action == "stop") {
        QMetaObject::invokeMethod(form.RunBtn, [&form] { form.RunBtn->click(); }, Qt::QueuedConnection);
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
    EXPECT_EQ(f.StatusText(), expectedStatus);
    EXPECT_EQ(seen.text, QString::fromUtf8(c.error));
    EXPECT_EQ(f.Edit3->text().isEmpty(), !c.bisection);
    ExpectCommandIdle(f);
  }
}

}  // namespace
