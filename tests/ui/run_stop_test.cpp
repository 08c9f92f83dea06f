// The Run/Stop command: a complete run, refused inputs, errors, a stop, and
// closing the window while a calculation runs.

#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "model/solvers.h"
#include "number/number_text.h"
#include "support/unprivileged_file_access.h"
#include "support/window_fixture.h"

namespace {

class RunStopTest : public WindowTest {};

TEST_F(RunStopTest, CompleteBisectionRunShowsDiameterAndWritesTheTable) {
  TMavrenForm& f = Form();
  SetInputs(f, "100", "0,001");
  ClickRun();

  const std::string table = ReadOutput();
  EXPECT_EQ(kord::testing::CountCrLfLines(table), 101);
  EXPECT_EQ(table.rfind("0 50 ", 0), 0u);
  // Halving a 100 mm bracket below 0.001 takes 17 iterations.
  EXPECT_EQ(f.Edit4->text(), QStringLiteral("17"));
  const kord::Extended D = kord::ParseNumber(f.Edit3->text().toStdString());
  EXPECT_GT(D, 50);
  EXPECT_LT(D, 150);
  EXPECT_TRUE(f.StatusText().isEmpty());
  ExpectCommandIdle(f);
}

TEST_F(RunStopTest, ZeroInputIsRefusedSilently) {
  TMavrenForm& f = Form();
  f.Edit3->setText(QStringLiteral("old"));
  for (const auto& [j, eps] : {std::pair{"0", "0,1"}, std::pair{"100", "0"}}) {
    SetInputs(f, j, eps);
    ClickRun();
    EXPECT_TRUE(f.Edit3->text().isEmpty());
    EXPECT_FALSE(std::filesystem::exists(OutputPath()));
    ExpectCommandIdle(f);
  }
}

TEST_F(RunStopTest, UnreadableInputShowsConversionErrorAndStaysIdle) {
  TMavrenForm& f = Form();
  f.Edit3->setText(QStringLiteral("86"));
  f.Edit2->setText(QStringLiteral("0,1"));
  const ErrorBoxSeen seen = RunExpectingErrorBox();
  EXPECT_EQ(seen.caption, QStringLiteral("Расчет диаметра шпинделя"));
  EXPECT_EQ(seen.text, QStringLiteral("'' is not a valid floating point value."));
  EXPECT_TRUE(seen.criticalIcon);
  EXPECT_EQ(seen.buttonCount, 1);
  EXPECT_EQ(f.Edit3->text(), QStringLiteral("86"));
  EXPECT_FALSE(std::filesystem::exists(OutputPath()));
  ExpectCommandIdle(f);
}

TEST_F(RunStopTest, FileErrorReturnsTheCommandToIdleBeforeTheBoxShows) {
  TMavrenForm& f = Form();
  kord::testing::WriteBytes(OutputPath(), "old table");
  std::filesystem::permissions(OutputPath(), std::filesystem::perms::owner_read);
  SetInputs(f, "100", "0,1");

  ErrorBoxSeen seen;
  QString captionWhileShown;
  watcher_->Expect([&](QWidget* box) {
    captionWhileShown = f.RunAct->text();
    ReadErrorBox (&seen)(box);
  });
  {
    kord::testing::UnprivilegedFileAccess asUser;
    ClickRun();
    Settle();
  }
  EXPECT_EQ(seen.text, QStringLiteral("File access denied."));
  EXPECT_EQ(captionWhileShown, QStringLiteral("Расчет"));
  EXPECT_EQ(ReadOutput(), "old table");
  EXPECT_TRUE(f.Edit3->text().isEmpty());
  EXPECT_TRUE(f.Edit4->text().isEmpty());  // the solver never ran
  ExpectCommandIdle(f);
}

TEST_F(RunStopTest, RequiredStiffnessOutOfReachIsReportedNotAnswered) {
  TMavrenForm& f = Form();
  SetInputs(f, "1000", "0,1");
  const ErrorBoxSeen seen = RunExpectingErrorBox();
  EXPECT_EQ(seen.text, QStringLiteral("Заданная жесткость не достигается при диаметре до 150 мм."));
  EXPECT_TRUE(f.Edit3->text().isEmpty());
  EXPECT_EQ(kord::testing::CountCrLfLines(ReadOutput()), 101);  // the table was written before the solver
  ExpectCommandIdle(f);
}

TEST_F(RunStopTest, StopDuringSimpleIterationFreezesProgressAndEnablesClear) {
  TMavrenForm& f = Form();
  StartEndlessIteration(f);
  QString captionWhileRunning;
  bool clearEnabledWhileRunning = true;
  QTimer::singleShot(50, [&] {
    captionWhileRunning = f.RunBtn->text();
    clearEnabledWhileRunning = f.ClearAct->isEnabled();
    QTest::mouseClick(f.RunBtn, Qt::LeftButton);
  });
  ClickRun();  // returns once the stop took effect

  EXPECT_EQ(captionWhileRunning, QStringLiteral("Стоп"));
  EXPECT_FALSE(clearEnabledWhileRunning);
  EXPECT_TRUE(f.Edit3->text().isEmpty());
  const QString n = f.Edit4->text();
  EXPECT_GT(n.toInt(), 0);
  EXPECT_TRUE(f.StatusText().startsWith(QStringLiteral("Расчет... Итерация ") + n + QStringLiteral("... x=")))
      << f.StatusText().toStdString();
  EXPECT_EQ(kord::StopRequested, 1);
  ExpectCommandIdle(f);
  EXPECT_EQ(kord::testing::CountCrLfLines(ReadOutput()), 101);

  // The next run starts afresh and completes.
  f.RadioGroup1Item0->setChecked(true);
  f.RadioGroup2Item0->setChecked(true);
  SetInputs(f, "100", "0,1");
  ClickRun();
  EXPECT_EQ(f.Edit4->text(), QStringLiteral("10"));
  EXPECT_FALSE(f.Edit3->text().isEmpty());
  ExpectCommandIdle(f);
}

TEST_F(RunStopTest, ClosingDuringRunStopsItAndThenCloses) {
  TMavrenForm& f = Form();
  StartEndlessIteration(f);
  // Once the run has stopped, the typed design is offered for saving.
  QuestionSeen question;
  watcher_->Expect(AnswerQuestion(QMessageBox::No, &question));
  bool visibleAfterCloseRequest = false;
  QTimer::singleShot(50, [&] {
    f.close();
    visibleAfterCloseRequest = f.isVisible();
  });
  ClickRun();
  Settle();
  EXPECT_TRUE(visibleAfterCloseRequest);  // not while the handler still ran
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(kord::StopRequested, 1);
  EXPECT_EQ(question.text, QStringLiteral("Сохранить изменения?"));
}

// «Стоп» and then «Расчет» handled in one batch of events during a run: the
// second click stops too. No run may start inside the stopped one, the
// stopped one may not go on, and a close that follows is accepted only once
// nothing computes any more.
TEST_F(RunStopTest, RunClickedInTheSameBatchAsStopOnlyStops) {
  const struct {
    const char* name;
    bool chooseBisectionBetweenClicks;  // a run that would end by itself, inside the stopped one
  } cases[] = {{"same methods", false}, {"bisection chosen between the clicks", true}};
  TMavrenForm& f = Form();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartEndlessIteration(f);
    bool batchPosted = false;
    bool stopClicked = false;
    bool runClicked = false;
    int reportsAfterStop = 0;
    int reportsWithoutWindow = 0;
    const QMetaObject::Connection reports = QObject::connect(f.Edit4, &QLineEdit::textChanged, [&](const QString& n) {
      if (stopClicked) ++reportsAfterStop;
      if (!f.isVisible()) ++reportsWithoutWindow;
      // The window shows a report once a frame: the first one shown from
      // iteration 3 on.
      if (batchPosted || n.toInt() < 3) return;
      batchPosted = true;
      // Queued together, so that one pass of the solver's event processing runs them all.
      QMetaObject::invokeMethod(
          &f,
          [&] {
            QTest::mouseClick(f.RunBtn, Qt::LeftButton);  // Стоп
            stopClicked = true;
            QTimer::singleShot(200, &f, [&] { f.close(); });
          },
          Qt::QueuedConnection);
      QMetaObject::invokeMethod(
          &f,
          [&] {
            if (c.chooseBisectionBetweenClicks) {
              f.RadioGroup1Item0->setChecked(true);
              f.RadioGroup2Item0->setChecked(true);
              SetInputs(f, "100", "0,1");
            }
          },
          Qt::QueuedConnection);
      QMetaObject::invokeMethod(
          &f,
          [&] {
            QTest::mouseClick(f.RunBtn, Qt::LeftButton);  // Расчет
            runClicked = true;
          },
          Qt::QueuedConnection);
    });
    // A regression runs on without end: stop whatever still runs after 2 s.
    bool watchdogFired = false;
    QTimer watchdog;
    watchdog.setInterval(100);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
      watchdogFired = true;
      kord::StopRequested = 1;
    });
    QTimer::singleShot(2000, &watchdog, qOverload<>(&QTimer::start));

    QuestionSeen question;
    watcher_->Expect(AnswerQuestion(QMessageBox::No, &question));
    ClickRun();
    for (QDeadlineTimer closing(5000); f.isVisible() && !closing.hasExpired();) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    watchdog.stop();
    QObject::disconnect(reports);

    EXPECT_TRUE(runClicked);
    EXPECT_EQ(reportsAfterStop, 0) << "a run went on after the stop";
    EXPECT_EQ(reportsWithoutWindow, 0) << "a run went on after the window closed";
    EXPECT_FALSE(watchdogFired);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.Edit3->text().isEmpty());
    ExpectCommandIdle(f);

    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  }
}

TEST_F(RunStopTest, ArrangementListReachesTheCalculation) {
  TMavrenForm& f = Form();
  SetInputs(f, "60", "0,1");
  ClickRun();
  const QString withStartUpArrangement = f.Edit3->text();
  f.ComboBox2->setCurrentIndex(0);  // front "1,1": a weaker front support
  ClickRun();
  EXPECT_NE(f.Edit3->text(), withStartUpArrangement);
}

}  // namespace
