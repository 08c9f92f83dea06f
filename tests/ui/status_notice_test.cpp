// The status bar's notice that a run, a save or an export has finished, and
// where its file went; the status text itself stays as the run left it.

#include "ui/common/status_notice.h"

#include <QDir>
#include <QStatusBar>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include "support/window_fixture.h"
#include "ui/common/save_file_dialog.h"
#include "ui/documents/design_file_commands.h"
#include "ui/documents/design_file_dialog.h"
#include "ui/pages/bearings/bearing_data_editor.h"

namespace {

class StatusNoticeTest : public WindowTest {
 protected:
  void TearDown() override {
    SetDesignFileNameAsker({});
    SetReportFileNameAsker({});
    SetAnalysisFileNameAsker({});
    WindowTest::TearDown();
  }

  QString PathOf(const char* name) const {
    return QDir::toNativeSeparators(QString::fromStdString(folder_.File(name)));
  }
  QString Notice() { return StatusNotice(&Form()); }

  void CompleteRun() {
    SetInputs(Form(), QStringLiteral("100"), QStringLiteral("0,001"));
    ClickRun();
  }
};

TEST_F(StatusNoticeTest, EachFinishedCommandSaysSoAndWhereItsFileWent) {
  TMavrenForm& f = Form();
  EXPECT_EQ(Notice(), QString());
  CompleteRun();
  EXPECT_EQ(Notice(), QStringLiteral("Расчет завершен"));
  EXPECT_EQ(f.StatusText(), QString()) << "the status text is emptied as before";
  EXPECT_TRUE(f.StatusBar1->findChild<QLabel*>(QStringLiteral("SimpleText"))->isHidden())
      << "the notice shows over the status text";

  SetDesignFileNameAsker([&](DesignFileQuestion, const QString&) { return PathOf("a.kordmavren"); });
  SetReportFileNameAsker([&](const QString&) { return PathOf("a.pdf"); });
  SetAnalysisFileNameAsker([&](const QString&) { return PathOf("a.csv"); });
  const struct {
    const char* what;
    std::function<void()> command;
    QString notice;
  } cases[] = {
      {"design saved as", [&] { f.SaveAsAct->trigger(); },
       QStringLiteral("Проект сохранен в файл «%1»").arg(PathOf("a.kordmavren"))},
      {"design saved again", [&] { f.SaveAct->trigger(); },
       QStringLiteral("Проект сохранен в файл «%1»").arg(PathOf("a.kordmavren"))},
      {"report", [&] { f.ReportAct->trigger(); }, QStringLiteral("Отчет сохранен в файл «%1»").arg(PathOf("a.pdf"))},
      {"analysis exported", [&] { f.ExportCsvAct->trigger(); },
       QStringLiteral("Таблицы анализа сохранены в файл «%1»").arg(PathOf("a.csv"))},
      {"bearing data", [&] { f.BearingData().SaveDataActExecute(); },
       QStringLiteral("Данные подшипников сохранены в файл «%1»").arg(PathOf("KordMavren.con"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EndStatusNotice(&f);
    c.command();
    Settle();
    EXPECT_EQ(Notice(), c.notice);
  }
}

TEST_F(StatusNoticeTest, FailureStopAndNewStatusTextLeaveNoFinishedNotice) {
  TMavrenForm& f = Form();
  // A save that fails says so in the error box, not in the status bar.
  std::filesystem::create_directory(folder_.File("taken.kordmavren"));
  SetDesignFileNameAsker([&](DesignFileQuestion, const QString&) { return PathOf("taken.kordmavren"); });
  ErrorBoxSeen seen;
  watcher_->Expect(ReadErrorBox(&seen));
  f.SaveAsAct->trigger();
  Settle();
  EXPECT_FALSE(seen.text.isEmpty());
  EXPECT_EQ(Notice(), QString());

  // The notice of a completed run goes as soon as the status text changes.
  CompleteRun();
  ASSERT_FALSE(Notice().isEmpty());
  f.ClearAct->trigger();
  EXPECT_EQ(Notice(), QString());

  // A stopped run has not finished: its last progress report stays in view.
  CompleteRun();
  ASSERT_FALSE(Notice().isEmpty());
  StartEndlessIteration(f);
  QTimer::singleShot(50, [&] { QTest::mouseClick(f.RunBtn, Qt::LeftButton); });
  ClickRun();
  EXPECT_EQ(Notice(), QString());
  EXPECT_TRUE(f.StatusText().startsWith(QStringLiteral("Расчет... Итерация "))) << f.StatusText().toStdString();
  EXPECT_FALSE(f.StatusBar1->findChild<QLabel*>(QStringLiteral("SimpleText"))->isHidden());
}

}  // namespace
