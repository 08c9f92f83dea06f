// The design as a document in the window: «Новый», «Открыть…», «Сохранить»,
// «Сохранить как…», «Последние файлы», the title's mark, and the one
// question before unsaved work would be lost.

#include "calculation/design_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <filesystem>

#include "io/bearing_file.h"
#include "support/window_fixture.h"
#include "ui/documents/design_file_commands.h"
#include "ui/documents/design_file_dialog.h"
#include "ui/pages/analysis/analysis_page.h"
#include "ui/pages/bearings/bearing_data_editor.h"
#include "ui/pages/bearings/string_grid.h"

namespace {

using kord::testing::ReadBytes;
using kord::testing::WriteBytes;

const QString kProgramTitle = QStringLiteral("Расчет диаметра шпинделя");

class DesignFileTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    SetDesignFileNameAsker([this](DesignFileQuestion question, const QString& start) {
      asked_.push_back({question, start});
      if (answers_.empty()) {
        ADD_FAILURE() << "a file dialog nobody expected";
        return QString();
      }
      const QString answer = answers_.front();
      answers_.pop_front();
      return answer;
    });
  }
  void TearDown() override {
    SetDesignFileNameAsker({});
    EXPECT_TRUE(answers_.empty()) << "an expected file dialog never showed";
    WindowTest::TearDown();
  }

  QString PathOf(const char* name) const { return QString::fromStdString(folder_.File(name)); }
  // The title as the window system shows it: the mark in place of "[*]".
  QString ShownTitle() { return Form().windowHandle()->title(); }
  bool Marked() { return Form().isWindowModified(); }
  QStringList RecentMenuTexts() {
    emit Form().miRecent->aboutToShow();
    QStringList texts;
    for (QAction* action : Form().miRecent->actions()) texts << action->text();
    return texts;
  }

  // A design unlike the start-up one in every input but the solver.
  void TypeOddDesign() {
    TMavrenForm& f = Form();
    SetInputs(f, QStringLiteral("40"), QStringLiteral("0,1"));
    f.ComboBox1->setCurrentIndex(0);
    f.ComboBox2->setCurrentIndex(1);
    f.ComboBox3->setEditText(QStringLiteral("20"));
    f.RadioGroup1Item1->setChecked(true);
    f.RadioGroup2Item0->setChecked(true);
    SetGridCell(f.StringGrid2, 2, 1, QStringLiteral("120"));
  }

  std::deque<QString> answers_;  // the file dialogs' answers, in order
  std::vector<std::pair<DesignFileQuestion, QString>> asked_;
};

// Typed, saved, everything started afresh, opened and run again: the same
// result and the same table file.
TEST_F(DesignFileTest, ADesignSavedAndOpenedAgainCalculatesTheSame) {
  TMavrenForm& f = Form();
  TypeOddDesign();
  ClickRun();
  const QString diameter = f.Edit3->text();
  const QString iterations = f.Edit4->text();
  ASSERT_FALSE(diameter.isEmpty());
  const std::string table = ReadOutput();

  answers_ = {PathOf("spindle.kordmavren")};
  QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
  Settle();
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].first, DesignFileQuestion::kSave);
  EXPECT_EQ(asked_[0].second, PathOf("Проект.kordmavren"));
  const kord::DesignDocument saved = kord::ReadDesignFile(folder_.File("spindle.kordmavren"));
  ASSERT_TRUE(saved.result.has_value());
  EXPECT_EQ(QString::fromStdString(saved.result->diameter), diameter);
  EXPECT_EQ(QString::fromStdString(saved.result->iterations), iterations);
  EXPECT_EQ(saved.design.bearings[4], "120");
  EXPECT_EQ(ShownTitle(), QStringLiteral("spindle.kordmavren — ") + kProgramTitle);
  EXPECT_FALSE(Marked());

  // «Новый» asks nothing (all is saved) and shows the start-up design with
  // the data file's values.
  QTest::keyClick(&f, Qt::Key_N, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(f.Edit1->text(), QString());
  EXPECT_EQ(f.Edit3->text(), QString());
  EXPECT_EQ(f.ComboBox1->currentIndex(), kord::Design{}.rear);
  EXPECT_EQ(f.ComboBox3->currentText(), QStringLiteral("0"));
  EXPECT_EQ(GridCell(f.StringGrid2, 2, 1), QString::fromStdString(kord::ReadBearingFile()[4]));
  EXPECT_EQ(ShownTitle(), kProgramTitle);
  std::filesystem::remove(OutputPath());

  answers_ = {PathOf("spindle.kordmavren")};
  QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(asked_.back().first, DesignFileQuestion::kOpen);
  // The file's result is its inputs' result: it shows with them, nothing is calculated.
  EXPECT_EQ(f.Edit3->text(), diameter);
  EXPECT_EQ(f.Edit4->text(), iterations);
  EXPECT_FALSE(std::filesystem::exists(OutputPath()));
  EXPECT_EQ(GridCell(f.StringGrid2, 2, 1), QStringLiteral("120"));
  EXPECT_EQ(f.Label12->text(), QStringLiteral("Данные изменены и не сохранены в файле."));
  EXPECT_FALSE(Marked());
  ClickRun();
  EXPECT_EQ(f.Edit3->text(), diameter);
  EXPECT_EQ(f.Edit4->text(), iterations);
  EXPECT_EQ(ReadOutput(), table);
  EXPECT_EQ(ReadBytes(folder_.File("KordMavren.con")), ShippedData());  // saving the data stays the user's choice
}

// Every input marks the title once it differs from the design as saved, and
// the mark goes when it is set back.
TEST_F(DesignFileTest, EveryChangeOfAnInputMarksTheTitle) {
  TMavrenForm& f = Form();
  EXPECT_FALSE(Marked());
  TypeOddDesign();
  EXPECT_TRUE(Marked());
  answers_ = {PathOf("a.kordmavren")};
  f.SaveAct->trigger();
  Settle();
  ASSERT_FALSE(Marked());

  const struct {
    const char* name;
    std::function<void(bool change)> edit;
  } inputs[] = {
      {"stiffness", [&](bool c) { f.Edit1->setText(c ? QStringLiteral("41") : QStringLiteral("40")); }},
      {"precision", [&](bool c) { f.Edit2->setText(c ? QStringLiteral("0,01") : QStringLiteral("0,1")); }},
      {"rear", [&](bool c) { f.ComboBox1->setCurrentIndex(c ? 2 : 0); }},
      {"front", [&](bool c) { f.ComboBox2->setCurrentIndex(c ? 3 : 1); }},
      {"bore", [&](bool c) { f.ComboBox3->setEditText(c ? QStringLiteral("25") : QStringLiteral("20")); }},
      {"method", [&](bool c) { (c ? f.RadioGroup1Item2 : f.RadioGroup1Item1)->setChecked(true); }},
      {"solver", [&](bool c) { (c ? f.RadioGroup2Item1 : f.RadioGroup2Item0)->setChecked(true); }},
      {"bearing value",
       [&](bool c) { SetGridCell(f.StringGrid3, 3, 1, c ? QStringLiteral("1") : QStringLiteral("330")); }},
      {"bending", [&](bool c) { (c ? f.RadioGroup3Item1 : f.RadioGroup3Item0)->setChecked(true); }},
      {"elastic modulus", [&](bool c) { f.Edit5->setText(c ? QStringLiteral("70000") : QStringLiteral("210000")); }},
      {"accepted diameter",
       [&](bool c) { f.AnalysisView()->AcceptedField()->setText(c ? QStringLiteral("105") : QString()); }},
  };
  SetGridCell(f.StringGrid3, 3, 1, QStringLiteral("330"));
  f.PageControl1->setCurrentWidget(f.TabSheet6);  // builds «Анализ», which holds the accepted diameter
  Settle();
  f.SaveAct->trigger();
  Settle();
  for (const auto& input : inputs) {
    SCOPED_TRACE(input.name);
    input.edit(true);
    EXPECT_TRUE(Marked());
    EXPECT_EQ(ShownTitle(), QStringLiteral("a.kordmavren* — ") + kProgramTitle);
    input.edit(false);
    EXPECT_FALSE(Marked());
  }

  // Saved and opened again, the design brings its bending, E and accepted
  // diameter back, also to a page built since.
  for (const auto& input : inputs) input.edit(true);
  f.SaveAct->trigger();
  Settle();
  f.NewAct->trigger();
  Settle();
  EXPECT_TRUE(f.RadioGroup3Item0->isChecked());
  EXPECT_EQ(f.Edit5->text(), QStringLiteral("210000"));
  EXPECT_TRUE(f.AnalysisView()->AcceptedField()->text().isEmpty());
  f.OpenDesignFile(PathOf("a.kordmavren"));
  Settle();
  EXPECT_TRUE(f.RadioGroup3Item1->isChecked());
  EXPECT_EQ(f.Edit5->text(), QStringLiteral("70000"));
  EXPECT_EQ(f.AnalysisView()->AcceptedField()->text(), QStringLiteral("105"));
  EXPECT_FALSE(Marked());
}

// The window starts with the start-up design, whatever its form holds, and
// counts it as unchanged.
TEST_F(DesignFileTest, TheWindowStartsWithTheStartUpDesign) {
  TMavrenForm& f = Form();
  const kord::Design startUp;
  EXPECT_EQ(f.Edit1->text(), QString::fromStdString(startUp.stiffness));
  EXPECT_EQ(f.Edit2->text(), QString::fromStdString(startUp.precision));
  EXPECT_EQ(f.ComboBox1->currentIndex(), startUp.rear);
  EXPECT_EQ(f.ComboBox2->currentIndex(), startUp.front);
  EXPECT_EQ(f.ComboBox3->currentText(), QString::fromStdString(startUp.bore));
  EXPECT_EQ(f.RadioGroup1Buttons->checkedId(), startUp.method);
  EXPECT_EQ(f.RadioGroup2Buttons->checkedId(), startUp.solver);
  EXPECT_FALSE(Marked());
}

// A design opened or begun anew is one change of the inputs, followed once
// when all of it is in the controls; the user's next edit is one more.
TEST_F(DesignFileTest, ShowingADesignIsOneChangeOfTheInputs) {
  TMavrenForm& f = Form();
  TypeOddDesign();
  answers_ = {PathOf("odd.kordmavren")};
  f.SaveAct->trigger();
  Settle();
  ASSERT_FALSE(Marked());

  QSignalSpy changes(&f, &TMavrenForm::DesignChanged);
  f.NewAct->trigger();
  Settle();
  EXPECT_EQ(changes.count(), 1);
  EXPECT_FALSE(Marked());
  EXPECT_EQ(ShownTitle(), kProgramTitle);

  // A result that the next edit makes stale, and a design left unsaved.
  SetInputs(f, QStringLiteral("100"), QStringLiteral("0,001"));
  ClickRun();
  ASSERT_FALSE(f.Edit3->text().isEmpty());
  f.Edit1->setText(QStringLiteral("101"));
  ASSERT_TRUE(f.ResultIsStale());
  ASSERT_TRUE(Marked());

  changes.clear();
  f.OpenDesignFile(PathOf("odd.kordmavren"));
  Settle();
  EXPECT_EQ(changes.count(), 1);
  EXPECT_FALSE(Marked());
  EXPECT_FALSE(f.ResultIsStale());
  EXPECT_EQ(f.Edit3->text(), QString());
  EXPECT_EQ(f.Edit1->text(), QStringLiteral("40"));
  EXPECT_EQ(f.ComboBox2->currentIndex(), 1);
  EXPECT_EQ(GridCell(f.StringGrid2, 2, 1), QStringLiteral("120"));
  EXPECT_EQ(ShownTitle(), QStringLiteral("odd.kordmavren — ") + kProgramTitle);

  f.ComboBox1->setCurrentIndex(2);
  EXPECT_EQ(changes.count(), 2);
  EXPECT_TRUE(Marked());
}

// The question names what is unsaved: the design, the data file's values
// (which a design without a file uses), or both. Да saves them, Нет goes
// on without, Отмена stays.
TEST_F(DesignFileTest, OneQuestionCoversTheDesignAndTheBearingData) {
  const QString untitled = QStringLiteral("Проект «Без имени»");
  const QString named = QStringLiteral("Проект «a.kordmavren»");
  const QString data = QStringLiteral("Данные подшипников (KordMavren.con)");
  const struct {
    const char* name;
    bool withFile;
    bool typeStiffness;
    bool editBearing;
    QMessageBox::StandardButton answer;
    QString unsaved;
    bool closes;
    bool designSaved;
    bool dataSaved;
  } cases[] = {
      {"typed, no file: Да asks where", false, true, false, QMessageBox::Yes, untitled, true, true, false},
      {"bearing value, no file: Да saves the data", false, false, true, QMessageBox::Yes, data, true, false, true},
      {"both, no file: Нет", false, true, true, QMessageBox::No, untitled + '\n' + data, true, false, false},
      {"both, no file: Да", false, true, true, QMessageBox::Yes, untitled + '\n' + data, true, true, true},
      {"bearing value, with a file: the design holds it", true, false, true, QMessageBox::Yes, named, true, true,
       false},
      {"typed, with a file: Отмена", true, true, false, QMessageBox::Cancel, named, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(folder_.File("KordMavren.con"), ShippedData());
    std::filesystem::remove(folder_.File("a.kordmavren"));
    form_ = std::make_unique<TMavrenForm>();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    TMavrenForm& f = Form();
    if (c.withFile) {
      answers_ = {PathOf("a.kordmavren")};
      f.SaveAsAct->trigger();
    }
    const std::string fileBefore = c.withFile ? ReadBytes(folder_.File("a.kordmavren")) : std::string();
    if (c.typeStiffness) f.Edit1->setText(QStringLiteral("77"));
    if (c.editBearing) SetGridCell(f.StringGrid1, 1, 1, QStringLiteral("26"));
    if (c.answer == QMessageBox::Yes && !c.withFile && c.designSaved) answers_ = {PathOf("a.kordmavren")};

    QuestionSeen seen;
    watcher_->Expect(AnswerQuestion(c.answer, &seen));
    f.close();
    Settle();
    EXPECT_TRUE(seen.questionIcon);
    EXPECT_EQ(seen.text, QStringLiteral("Сохранить изменения?"));
    EXPECT_EQ(seen.details, c.unsaved);
    EXPECT_EQ(seen.buttons.size(), 3);
    for (const char* label : {"Да", "Нет", "Отмена"}) EXPECT_TRUE(seen.buttons.contains(QString::fromUtf8(label)));
    EXPECT_EQ(f.isVisible(), !c.closes);
    EXPECT_EQ(kord::ReadBearingFile(folder_.File("KordMavren.con"))[0], c.dataSaved ? "26" : "25");
    const bool designFileChanged =
        std::filesystem::exists(folder_.File("a.kordmavren")) && ReadBytes(folder_.File("a.kordmavren")) != fileBefore;
    EXPECT_EQ(designFileChanged, c.designSaved);
    if (c.designSaved) {
      const kord::Design design = kord::ReadDesignFile(folder_.File("a.kordmavren")).design;
      EXPECT_EQ(design.stiffness, c.typeStiffness ? "77" : "");
      EXPECT_EQ(design.bearings[0], c.editBearing ? "26" : "25");
    }
  }
}

// «Новый», «Открыть…» and a recent file ask the same question first;
// Отмена leaves the window as it was and opens nothing.
TEST_F(DesignFileTest, ShowingAnotherDesignAsksFirst) {
  TMavrenForm& f = Form();
  answers_ = {PathOf("other.kordmavren")};
  f.SaveAsAct->trigger();
  f.DesignFiles().NewActExecute();
  Settle();
  const struct {
    const char* name;
    std::function<void()> command;
  } commands[] = {
      {"Новый", [&] { f.NewAct->trigger(); }},
      {"Открыть…", [&] { f.OpenAct->trigger(); }},
      {"a recent file", [&] { RecentMenuTexts(), f.miRecent->actions().constFirst()->trigger(); }},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.name);
    f.Edit1->setText(QStringLiteral("55"));
    QuestionSeen seen;
    watcher_->Expect(AnswerQuestion(QMessageBox::Cancel, &seen));
    command.command();
    Settle();
    EXPECT_EQ(seen.details, QStringLiteral("Проект «Без имени»"));
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("55"));
    EXPECT_EQ(f.DesignFiles().FilePath(), QString());
  }
  // Нет goes on: the recent file opens.
  QuestionSeen seen;
  watcher_->Expect(AnswerQuestion(QMessageBox::No, &seen));
  RecentMenuTexts();
  f.miRecent->actions().constFirst()->trigger();
  Settle();
  EXPECT_EQ(f.DesignFiles().FilePath(), PathOf("other.kordmavren"));
  EXPECT_EQ(f.Edit1->text(), QString());
}

// The last eight files, newest first; one opened again moves to the top; a
// file that has gone is taken off the list with a message, and the window
// stays as it was.
TEST_F(DesignFileTest, RecentFilesKeepTheLastEightAndDropAVanishedOne) {
  TMavrenForm& f = Form();
  EXPECT_EQ(RecentMenuTexts(), QStringList{QStringLiteral("Нет последних файлов")});
  for (int i = 1; i <= 9; ++i) {
    answers_ = {PathOf(("d" + std::to_string(i) + "&.kordmavren").c_str())};
    f.SaveAsAct->trigger();
  }
  QStringList expected;
  for (int i = 9; i >= 2; --i) expected << QStringLiteral("&%1 d%2&&.kordmavren").arg(10 - i).arg(i);
  EXPECT_EQ(RecentMenuTexts(), expected);
  // The tooltip shows the whole path, as rich text made of its characters.
  QTextDocument tip;
  tip.setHtml(f.miRecent->actions().constFirst()->toolTip());
  EXPECT_EQ(tip.toPlainText(), PathOf("d9&.kordmavren"));

  // A list kept by the settings is the next window's too.
  form_ = std::make_unique<TMavrenForm>();
  EXPECT_EQ(RecentMenuTexts(), expected);

  std::filesystem::remove(folder_.File("d5&.kordmavren"));
  Form().Edit1->setText(QStringLiteral("12"));
  ErrorBoxSeen seen;
  watcher_->Expect(ReadErrorBox(&seen));
  RecentMenuTexts();
  Form().miRecent->actions()[4]->trigger();  // d5
  Settle();
  EXPECT_EQ(seen.text, QStringLiteral("Файла «") + PathOf("d5&.kordmavren") +
                           QStringLiteral("» больше нет; он убран из списка последних файлов."));
  EXPECT_FALSE(RecentMenuTexts().contains(QStringLiteral("&5 d5&&.kordmavren")));
  EXPECT_EQ(RecentMenuTexts().size(), 7);
  EXPECT_EQ(Form().Edit1->text(), QStringLiteral("12"));

  // Opened again, a file is the newest.
  Form().Edit1->setText(QString());
  RecentMenuTexts();
  Form().miRecent->actions()[3]->trigger();  // d6
  Settle();
  EXPECT_EQ(RecentMenuTexts().constFirst(), QStringLiteral("&1 d6&&.kordmavren"));
}

// A file that is no design this program can open says why, naming the file,
// and changes nothing: not the inputs, the title, the bearing values or the
// recent files.
TEST_F(DesignFileTest, AFileThatCannotBeOpenedChangesNothing) {
  TMavrenForm& f = Form();
  const std::string good = kord::DesignFileText({kord::Design{}, std::nullopt});
  std::string newer = good;
  newer.replace(newer.find("\"version\": 2"), 12, "\"version\": 3");
  const struct {
    const char* name;
    std::function<void(const std::string& path)> make;
  } files[] = {
      {"not JSON", [](const std::string& p) { WriteBytes(p, "stiffness = 100\n"); }},
      {"a later version", [&](const std::string& p) { WriteBytes(p, newer); }},
      {"cut short", [&](const std::string& p) { WriteBytes(p, good.substr(0, good.size() / 2)); }},
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"missing", [](const std::string&) {}},
  };
  f.Edit1->setText(QStringLiteral("42"));
  SetGridCell(f.StringGrid1, 2, 1, QStringLiteral("46"));
  int i = 0;
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    const std::string path = folder_.File("bad" + std::to_string(++i) + ".kordmavren");
    file.make(path);
    answers_ = {QString::fromStdString(path)};
    ErrorBoxSeen seen;
    QuestionSeen question;
    watcher_->Expect(AnswerQuestion(QMessageBox::No, &question));
    watcher_->Expect(ReadErrorBox(&seen));
    f.OpenAct->trigger();
    Settle();
    EXPECT_TRUE(seen.text.contains(QString::fromStdString(path))) << seen.text.toStdString();
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("42"));
    EXPECT_EQ(GridCell(f.StringGrid1, 2, 1), QStringLiteral("46"));
    EXPECT_EQ(ShownTitle(), kProgramTitle + QStringLiteral("*"));
    EXPECT_EQ(f.DesignFiles().FilePath(), QString());
    EXPECT_EQ(RecentMenuTexts(), QStringList{QStringLiteral("Нет последних файлов")});
  }
}

// A save that fails says why and leaves the old file whole; the design stays
// unsaved, so closing still asks.
TEST_F(DesignFileTest, AFailedSaveLeavesTheOldFileWhole) {
  TMavrenForm& f = Form();
  answers_ = {PathOf("a.kordmavren")};
  f.SaveAsAct->trigger();
  const std::string old = ReadBytes(folder_.File("a.kordmavren"));
  f.Edit1->setText(QStringLiteral("90"));

  std::filesystem::create_directory(folder_.File("taken.kordmavren"));
  answers_ = {PathOf("taken.kordmavren")};
  ErrorBoxSeen seen;
  watcher_->Expect(ReadErrorBox(&seen));
  EXPECT_FALSE(f.DesignFiles().SaveAsActExecute());
  Settle();
  EXPECT_TRUE(seen.text.startsWith(QStringLiteral("Проект не сохранен в файл «") + PathOf("taken.kordmavren") +
                                   QStringLiteral("»: ")))
      << seen.text.toStdString();
  EXPECT_TRUE(std::filesystem::is_directory(folder_.File("taken.kordmavren")));
  EXPECT_EQ(ReadBytes(folder_.File("a.kordmavren")), old);
  EXPECT_EQ(f.DesignFiles().FilePath(), PathOf("a.kordmavren"));
  EXPECT_TRUE(Marked());
}

// Another program changes, removes or renames the design's file after it
// was opened: «Сохранить» asks before it replaces or makes it again, even
// when the change kept the size and set the modification time back (as
// touch -r, cp -p and unzip do). Заменить and Создать write the window's
// design; Загрузить из файла shows the file's; Отмена leaves the file and
// the window as they are, the design unsaved.
TEST_F(DesignFileTest, SavingOverADesignChangedOutsideAsksFirst) {
  const QString changedQuestion = QStringLiteral(
      "Расчет диаметра шпинделя: Файл проекта «a.kordmavren» изменен другой программой после открытия. Заменить его "
      "проектом из окна или загрузить проект из файла?");
  const QString removedQuestion = QStringLiteral(
      "Расчет диаметра шпинделя: Файла проекта «a.kordmavren» больше нет: его удалили или переименовали после "
      "открытия. Создать его заново с проектом из окна?");
  const QStringList changedButtons = {QStringLiteral("Загрузить из файла"), QStringLiteral("Заменить"),
                                      QStringLiteral("Отмена")};
  const QStringList removedButtons = {QStringLiteral("Отмена"), QStringLiteral("Создать")};
  const std::string path = folder_.File("a.kordmavren");
  // The same size as the window's design with J = 100 and a time set back.
  const auto changeInPlace = [&] {
    struct stat before;
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    std::string text = ReadBytes(path);
    text.replace(text.find("\"stiffness\": \"100\""), 18, "\"stiffness\": \"300\"");
    // The file system's clock moves in steps of a few milliseconds.
    QTest::qWait(20);
    WriteBytes(path, text);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  };
  const struct {
    const char* name;
    std::function<void()> change;
    bool gone;  // removed or renamed, rather than changed
    const char* answer;
    const char* stiffnessInFile;  // afterwards; nullptr: no file
    const char* stiffnessShown;
    bool unsaved;
  } cases[] = {
      {"changed: Заменить", changeInPlace, false, "Заменить", "150", "150", false},
      {"changed: Загрузить из файла", changeInPlace, false, "Загрузить из файла", "300", "300", false},
      {"changed: Отмена", changeInPlace, false, "Отмена", "300", "150", true},
      {"removed: Создать", [&] { std::filesystem::remove(path); }, true, "Создать", "150", "150", false},
      {"renamed: Отмена", [&] { std::filesystem::rename(path, path + ".old"); }, true, "Отмена", nullptr, "150", true},
  };
  TMavrenForm& f = Form();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetInputs(f, QStringLiteral("100"), QStringLiteral("0,01"));
    answers_ = {PathOf("a.kordmavren")};
    ASSERT_TRUE(f.DesignFiles().SaveAsActExecute());
    c.change();
    f.Edit1->setText(QStringLiteral("150"));

    QString text;
    QStringList buttons;
    watcher_->Expect(AnswerFileQuestion(QString::fromUtf8(c.answer), &text, &buttons));
    f.SaveAct->trigger();
    Settle();
    EXPECT_EQ(text, c.gone ? removedQuestion : changedQuestion);
    EXPECT_EQ(buttons, c.gone ? removedButtons : changedButtons);
    if (c.stiffnessInFile) {
      EXPECT_EQ(kord::ReadDesignFile(path).design.stiffness, c.stiffnessInFile);
    } else {
      EXPECT_FALSE(std::filesystem::exists(path));
    }
    EXPECT_EQ(f.Edit1->text(), QString::fromUtf8(c.stiffnessShown));
    EXPECT_EQ(Marked(), c.unsaved);
    std::filesystem::remove(path);
    std::filesystem::remove(path + ".old");
  }
}

// Qt takes "[*]" in a title for the place of the modified mark: a file
// named with it shows its whole name, and the mark still goes where it
// belongs.
TEST_F(DesignFileTest, TheTitleShowsAFileNameWithTheMarksPlaceholder) {
  TMavrenForm& f = Form();
  for (const char* name : {"[*].kordmavren", "a[*][*]b.kordmavren", "[*"}) {
    SCOPED_TRACE(name);
    answers_ = {PathOf(name)};
    ASSERT_TRUE(f.DesignFiles().SaveAsActExecute());
    const QString shown = QFileInfo(PathOf(name)).fileName();
    EXPECT_EQ(ShownTitle(), shown + QStringLiteral(" — ") + kProgramTitle);
    f.Edit1->setText(f.Edit1->text() + QStringLiteral("1"));
    EXPECT_EQ(ShownTitle(), shown + QStringLiteral("* — ") + kProgramTitle);
  }
}

// A run on the stack keeps its design: «Новый», «Открыть…» and the recent
// files wait until it has ended, stopped too.
TEST_F(DesignFileTest, NoOtherDesignWhileARunGoesOn) {
  TMavrenForm& f = Form();
  StartEndlessIteration(f);
  QList<bool> enabledDuringRun;
  QTimer::singleShot(50, &f, [&] {
    for (QAction* command : {f.NewAct, f.OpenAct, f.miRecent->menuAction()}) enabledDuringRun << command->isEnabled();
    f.RunAct->trigger();  // Стоп
  });
  ClickRun();
  Settle();
  EXPECT_EQ(enabledDuringRun, QList<bool>({false, false, false}));
  for (QAction* command : {f.NewAct, f.OpenAct, f.miRecent->menuAction()}) EXPECT_TRUE(command->isEnabled());
}

// The command line's file opens without a question, with the result it
// keeps and that result's analysis, and no file written; a change of an
// input makes that result stale, as a run's.
TEST_F(DesignFileTest, TheCommandLinesFileOpensAtOnce) {
  kord::DesignDocument document;
  document.design.stiffness = "120";
  document.design.precision = "0,001";
  document.design.solver = kord::kSimpleIteration;
  document.design.bearings = kord::ReadBearingFile();
  document.result = kord::DesignResult{"99", "9"};
  kord::WriteDesignFile(folder_.File("cli.kordmavren"), document);
  Form().OpenDesignFile(PathOf("cli.kordmavren"));
  Settle();
  EXPECT_EQ(Form().Edit1->text(), QStringLiteral("120"));
  EXPECT_TRUE(Form().RadioGroup2Item1->isChecked());
  EXPECT_EQ(Form().Edit3->text(), QStringLiteral("99"));
  EXPECT_EQ(Form().Edit4->text(), QStringLiteral("9"));
  EXPECT_TRUE(Form().Edit3->toolTip().isEmpty());
  EXPECT_EQ(ShownTitle(), QStringLiteral("cli.kordmavren — ") + kProgramTitle);
  EXPECT_FALSE(Marked());
  EXPECT_FALSE(std::filesystem::exists(OutputPath()));

  const AnalysisState& analysis = Form().Analysis();
  ASSERT_TRUE(analysis.Analysis().has_value()) << analysis.Heading().toStdString();
  EXPECT_EQ(analysis.Heading(),
            QStringLiteral("Анализ результата, сохраненного в проекте: J = 120 даН/мкм, Eps = 0,001."));
  EXPECT_EQ(analysis.Analysis()->input.diameter, 99);
  EXPECT_EQ(analysis.Analysis()->input.J, 120);

  // Saved again, the result stays in the file.
  QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
  Settle();
  const kord::DesignDocument saved = kord::ReadDesignFile(folder_.File("cli.kordmavren"));
  ASSERT_TRUE(saved.result.has_value());
  EXPECT_EQ(saved.result->diameter, "99");

  Form().Edit1->setText(QStringLiteral("130"));
  EXPECT_FALSE(Form().Edit3->toolTip().isEmpty()) << "the result is of other inputs now";
}

}  // namespace
