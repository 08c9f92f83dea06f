// The window in each of its languages. Russian is the language the program
// is written in: under it every text is the source, as written. English
// comes from translations/kordmavren_en.ts: under it no text the window
// shows, on any page, in its menus, its About box or the boxes it asks and
// warns with, is left in Russian.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <optional>

#include "number/number_text.h"
#include "support/scoped_language.h"
#include "support/translation_file.h"
#include "support/window_fixture.h"
#include "support/window_texts.h"
#include "ui/common/texts.h"
#include "ui/documents/design_file_commands.h"
#include "ui/documents/design_file_dialog.h"
#include "ui/pages/analysis/analysis_page.h"
#include "ui/pages/bearings/bearing_data_editor.h"
#include "ui/window/AboutUnit.h"

#ifndef KORD_TS_FILE
#error "KORD_TS_FILE must name translations/kordmavren_en.ts"
#endif

namespace {

struct Message {
  QString context;
  QString source;
  QString translation;
};

// The entries of the English translation source.
std::vector<Message> EnglishMessages() {
  std::vector<Message> messages;
  for (const auto& [key, message] : kord::testing::ReadTranslationFile(KORD_TS_FILE)) {
    messages.push_back({QString::fromStdString(key.first), QString::fromStdString(key.second),
                        QString::fromStdString(message.translation)});
  }
  EXPECT_FALSE(messages.empty());
  return messages;
}

// The forms' texts, which the window and its About box show as they are.
bool IsFormText(const Message& message) { return message.context == u"TMavrenForm" || message.context == u"TAboutBox"; }

std::string Listed(const QStringList& texts) { return texts.join(QStringLiteral("\n")).toStdString(); }

void Append(std::vector<ShownText>& to, const std::vector<ShownText>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

class TranslatedWindowTest : public WindowTest {
 protected:
  // The window after a completed run, with every page shown once (the
  // analysis page is built when first shown), and the About box.
  std::vector<ShownText> EveryPageAndAbout() {
    TMavrenForm& f = Form();
    SetInputs(f, "100", "0,01");
    ClickRun();
    Settle();
    EXPECT_FALSE(f.Edit3->text().isEmpty()) << "the run did not complete";
    for (int page = 0; page < f.PageControl1->count(); ++page) {
      f.PageControl1->setCurrentIndex(page);
      Settle();
    }
    EXPECT_NE(f.AnalysisView(), nullptr);
    std::vector<ShownText> texts = ShownTexts(f);
    about_ = std::make_unique<TAboutBox>(nullptr);
    Append(texts, ShownTexts(*about_));
    // The program's title, which the error boxes and the desktop show.
    texts.push_back({nullptr, QStringLiteral("application title"), QGuiApplication::applicationDisplayName()});
    return texts;
  }

  // What a modal box showed; `close` then answers it.
  ModalWatcher::Handler ReadBox(std::vector<ShownText>* texts, ModalWatcher::Handler close) {
    return [texts, close](QWidget* dialog) {
      Append(*texts, ShownTexts(*dialog));
      close(dialog);
    };
  }

  // The boxes the window words itself: the refusal of a bearing value
  // (shown beside the grids), the question before unsaved work is lost, and
  // a failed save of the design.
  std::vector<ShownText> RefusalQuestionAndFailure() {
    TMavrenForm& f = Form();
    std::vector<ShownText> texts;

    f.PageControl1->setCurrentWidget(f.TabSheet2);
    f.EditDataAct->trigger();
    Settle();
    f.StringGrid2->setFocus();
    f.StringGrid2->setCurrentCell(1, 2);
    QTest::keyClick(f.StringGrid2, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(f.StringGrid2->indexWidget(f.StringGrid2->model()->index(1, 2)));
    EXPECT_NE(editor, nullptr) << "F2 opened no editor";
    if (editor) {
      editor->setText(QStringLiteral("x"));
      QTest::keyClick(editor, Qt::Key_Return);
      Settle();
    }
    EXPECT_FALSE(f.Label12->text().isEmpty());
    Append(texts, ShownTexts(f));
    if (editor) QTest::keyClick(editor, Qt::Key_Escape);
    Settle();

    f.Edit1->setText(QStringLiteral("77"));
    QuestionSeen question;
    watcher_->Expect(ReadBox(&texts, AnswerQuestion(QMessageBox::Cancel, &question)));
    f.close();
    Settle();
    EXPECT_FALSE(question.text.isEmpty()) << "no question before closing";

    const std::string taken = folder_.File("taken.kordmavren");
    std::filesystem::create_directory(taken);
    SetDesignFileNameAsker([&](DesignFileQuestion, const QString&) { return QString::fromStdString(taken); });
    ErrorBoxSeen failure;
    watcher_->Expect(ReadBox(&texts, ReadErrorBox(&failure)));
    f.DesignFiles().SaveAsActExecute();
    Settle();
    SetDesignFileNameAsker({});
    EXPECT_FALSE(failure.text.isEmpty()) << "the save did not fail";
    QApplication::setActiveWindow(&f);
    return texts;
  }

  std::unique_ptr<TAboutBox> about_;  // its texts are read after it was built
};

using RussianWindowTest = TranslatedWindowTest;

// No translator loaded for Russian knows the window's texts: each reads as
// written, and the forms' texts all show, none in their English.
TEST_F(RussianWindowTest, EveryTextIsItsSource) {
  const std::vector<Message> messages = EnglishMessages();
  for (const Message& m : messages) {
    EXPECT_EQ(QCoreApplication::translate(m.context.toUtf8().constData(), m.source.toUtf8().constData()), m.source)
        << m.context.toStdString();
  }
  const std::vector<ShownText> shown = EveryPageAndAbout();
  QStringList missing, english;
  for (const Message& m : messages) {
    if (IsFormText(m) && !Shows(shown, m.source)) missing << m.source;
    if (m.translation != m.source && Shows(shown, m.translation)) english << m.translation;
  }
  EXPECT_TRUE(missing.isEmpty()) << Listed(missing);
  EXPECT_TRUE(english.isEmpty()) << Listed(english);
}

class EnglishWindowTest : public TranslatedWindowTest {
 protected:
  void SetUp() override {
    language_.emplace(UiLanguage::kEnglish);
    TranslatedWindowTest::SetUp();
  }
  void TearDown() override {
    TranslatedWindowTest::TearDown();
    language_.reset();
  }

  // The texts in Cyrillic, the window's own words and the core's alike (the
  // Russian choice of «Язык» is named in its own language on purpose).
  QStringList Cyrillic(std::vector<ShownText> shown) {
    std::erase_if(shown, [this](const ShownText& text) { return text.object == Form().LanguageRussianAct; });
    return CyrillicTexts(shown);
  }

  std::optional<ScopedLanguage> language_;
};

// Every page after a completed run (the core's words on «Анализ» and
// «Сравнение» among them, through the translator the window hands the
// core), the menus, the About box: English throughout, and every text of
// the forms in its translation.
TEST_F(EnglishWindowTest, NoTextIsLeftInRussian) {
  const std::vector<ShownText> shown = EveryPageAndAbout();
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Spindle Diameter"));
  const QStringList cyrillic = Cyrillic(shown);
  EXPECT_TRUE(cyrillic.isEmpty()) << Listed(cyrillic);
  QStringList missing;
  for (const Message& m : EnglishMessages()) {
    if (IsFormText(m) && !Shows(shown, m.translation)) missing << m.translation;
  }
  EXPECT_TRUE(missing.isEmpty()) << Listed(missing);
}

TEST_F(EnglishWindowTest, TheWindowsOwnBoxesAreInEnglish) {
  const QStringList cyrillic = Cyrillic(RefusalQuestionAndFailure());
  EXPECT_TRUE(cyrillic.isEmpty()) << Listed(cyrillic);
}

// «Анализ» and E on «Выбор методов» refuse a setting in English, naming
// the field and saying why, also before any run.
TEST_F(EnglishWindowTest, TheAnalysisRefusesASettingInEnglish) {
  TMavrenForm& f = Form();
  f.PageControl1->setCurrentWidget(f.TabSheet6);
  Settle();
  AnalysisPage* page = f.AnalysisView();
  ASSERT_NE(page, nullptr);
  const QString example = QStringLiteral("97") + QLatin1Char(kord::DecimalSeparator) + QStringLiteral("5");
  const struct {
    bool accepted;  // which field
    const char* text;
    QString message;
  } cases[] = {
      {true, "105 mm", QStringLiteral("The accepted diameter “105 mm” is not a number. Example: %1.").arg(example)},
      {true, "1E300", QStringLiteral("The accepted diameter must be greater than 0 and at most 1000 mm.")},
      {false, "x", QStringLiteral("The elastic modulus E “x” is not a number. Example: 210000.")},
      {false, "1E-4000", QStringLiteral("The elastic modulus E must be from 1 to 10000000 MPa.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    QLineEdit* field = c.accepted ? page->AcceptedField() : f.Edit5;
    const QString old = field->text();
    field->setText(QString::fromUtf8(c.text));
    EXPECT_EQ(c.accepted ? page->AcceptedRefusal() : f.ModulusRefusal->text(), c.message);
    field->setText(old);
  }
}

// The words the window takes from the core are its English: «Сравнение»
// after a run, and a bearing value refused.
TEST_F(EnglishWindowTest, TheCoresWordsAreTheWindowsEnglish) {
  TMavrenForm& f = Form();
  SetInputs(f, "100", "0,01");
  ClickRun();
  ASSERT_TRUE(f.Comparison1->HasTable());
  EXPECT_EQ(f.Comparison1->HeaderText(), QStringLiteral("Last completed calculation: J = 100 daN/µm, Eps = 0,01."));
  const QLabel* note = f.Comparison1->findChild<QLabel*>(QStringLiteral("ComparisonNote"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), QStringLiteral("Diameters found by bisection."));
  QStringList titles;
  const QTableWidget& table = *f.Comparison1->Table();
  for (int column = 0; column < table.columnCount(); ++column) titles << table.horizontalHeaderItem(column)->text();
  EXPECT_EQ(titles, (QStringList{QStringLiteral("Rear"), QStringLiteral("Front"), QStringLiteral("D, mm"),
                                 QStringLiteral("Iterations")}));
  EXPECT_EQ(RefusalOf(QStringLiteral("x")), QStringLiteral("Not a number. Example: 45,5."));
  EXPECT_EQ(RefusalOf(QStringLiteral("1E5000")),
            QStringLiteral("Number out of range: its magnitude must be between 1E-4932 and 1E4932."));
}

// While a run is on, the command reads Stop, the status line gives the
// core's progress in English, and so does every other text.
TEST_F(EnglishWindowTest, TheCommandSaysStopDuringARun) {
  TMavrenForm& f = Form();
  StartEndlessIteration(f);
  QString runButton, runAction, status;
  QStringList cyrillic;
  QTimer::singleShot(50, &f, [&] {
    runButton = f.RunBtn->text();
    runAction = f.RunAct->text();
    status = f.StatusText();
    cyrillic = Cyrillic(ShownTexts(f));
    f.RunAct->trigger();
  });
  ClickRun();
  Settle();
  EXPECT_EQ(runButton, QStringLiteral("Stop"));
  EXPECT_EQ(runAction, QStringLiteral("Stop"));
  EXPECT_FALSE(status.isEmpty());
  EXPECT_TRUE(cyrillic.isEmpty()) << Listed(cyrillic);
  EXPECT_EQ(f.RunBtn->text(), QStringLiteral("Calculate"));
}

}  // namespace
