// Which language the window speaks: the system's first UI language, unless
// «Язык» has chosen one, which the settings keep and the next start takes.

#include "ui/window/window_language.h"

#include <gtest/gtest.h>

#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <memory>

#include "support/scoped_language.h"
#include "support/settings_file.h"
#include "support/window_fixture.h"
#include "ui/common/texts.h"

namespace {

// Feeds made-up system lists straight to LanguageOfSystem, so the machine's own locale plays no
// part. Both sides are compared by name, which makes a mismatch print as a word.
TEST(WindowLanguage, FollowsTheFirstOfTheSystemsLanguages) {
  const struct {
    QStringList system;
    // Only the first entry counts: "en-US, ru-RU" gives English although Russian stands second.
    // Region, script and separator don't matter, so ru_RU and ru-Cyrl-KZ are both Russian.
    // Anything else, the empty list included, gives English.
    UiLanguage expected;
  } cases[] = {
      {{QStringLiteral("ru")}, UiLanguage::kRussian},
      {{QStringLiteral("ru-RU")}, UiLanguage::kRussian},
      {{QStringLiteral("ru_RU")}, UiLanguage::kRussian},
      {{QStringLiteral("ru-UA"), QStringLiteral("uk-UA")}, UiLanguage::kRussian},
      {{QStringLiteral("ru-Cyrl-KZ")}, UiLanguage::kRussian},
      {{QStringLiteral("en-US"), QStringLiteral("ru-RU")}, UiLanguage::kEnglish},
      {{QStringLiteral("en-GB")}, UiLanguage::kEnglish},
      {{QStringLiteral("de-DE")}, UiLanguage::kEnglish},
      {{QStringLiteral("uk-UA"), QStringLiteral("ru-RU")}, UiLanguage::kEnglish},
      {{QStringLiteral("be-BY")}, UiLanguage::kEnglish},
      {{QStringLiteral("C")}, UiLanguage::kEnglish},
      {{}, UiLanguage::kEnglish},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system.join(QLatin1Char(',')).toStdString());
    EXPECT_STREQ(LanguageName(LanguageOfSystem(c.system)), LanguageName(c.expected));
  }
}

// The settings outlive a single test, so they are emptied on both sides: a choice left over would
// override the system list here or in a later test.
class StoredLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearSettings(); }
  void TearDown() override { ClearSettings(); }
};

TEST_F(StoredLanguageTest, TheChoiceMadeInTheWindowBeatsTheSystem) {
  const QStringList russianSystem = {QStringLiteral("ru-RU")};
  const QStringList germanSystem = {QStringLiteral("de-DE")};
  EXPECT_FALSE(StoredLanguage().has_value());
  EXPECT_STREQ(LanguageName(ChosenLanguage(russianSystem)), "Russian");
  EXPECT_STREQ(LanguageName(ChosenLanguage(germanSystem)), "English");

  // Each stored choice is the opposite of what the system list alone gives, so a pass can't come
  // from the fallback.
  StoreLanguage(UiLanguage::kEnglish);
  EXPECT_STREQ(LanguageName(ChosenLanguage(russianSystem)), "English");
  StoreLanguage(UiLanguage::kRussian);
  EXPECT_STREQ(LanguageName(ChosenLanguage(germanSystem)), "Russian");

  // A value the program never writes (edited by hand) is no choice.
  SetSetting(QStringLiteral("language"), QStringLiteral("fr"));
  // The key is present now, yet reads as no choice, so ChosenLanguage falls back to the system
  // list: ru-RU gives Russian.
  EXPECT_FALSE(StoredLanguage().has_value());
  EXPECT_STREQ(LanguageName(ChosenLanguage(russianSystem)), "Russian");
}

// The window's texts and Qt's own switch together, and back.
TEST(WindowLanguage, InstallsTheWindowsAndQtsTextsTogether) {
  // Probes Qt's own translation through the context menu of a line edit. Field and menu are made
  // anew on each call, so their texts come from the language installed at that moment. The caller
  // owns the menu, hence the unique_ptr.
  const auto copyOffered = [] {
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
      // Drops the mnemonic mark and the shortcut after the tab: "&Copy\tCtrl+C" becomes "Copy".
      texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    }
    return texts;
  };
  ASSERT_STREQ(LanguageName(InstalledLanguage()), "Russian");
  {
    // Holds only to the closing brace; the checks after it expect Russian to be back.
    const ScopedLanguage english(UiLanguage::kEnglish);
    EXPECT_EQ(QString(ui_texts::kRunCaption), QStringLiteral("Calculate"));
    EXPECT_EQ(ui_texts::kBearingCellName.arg(QStringLiteral("jb"), QStringLiteral("50")),
              QStringLiteral("jb at d = 50 mm"));
    EXPECT_TRUE(copyOffered().contains(QStringLiteral("Copy"))) << copyOffered().join(u'|').toStdString();
  }
  EXPECT_STREQ(LanguageName(InstalledLanguage()), "Russian");
  EXPECT_EQ(QString(ui_texts::kRunCaption), QStringLiteral("Расчет"));
  EXPECT_TRUE(copyOffered().contains(QStringLiteral("Копировать"))) << copyOffered().join(u'|').toStdString();
}

using LanguageMenuTest = WindowTest;

// «Язык» sits between «Файл» and «Помощь»; its two choices exclude each
// other, each named in its own language.
TEST_F(LanguageMenuTest, StandsBetweenFileAndHelp) {
  TMavrenForm& f = Form();
  // Compares the whole list, so an extra menu or another order fails too.
  EXPECT_EQ(f.MainMenu1->actions(),
            (QList<QAction*>{f.miFile->menuAction(), f.miLanguage->menuAction(), f.miHelp->menuAction()}));
  EXPECT_EQ(f.miLanguage->title(), QStringLiteral("Язык"));
  EXPECT_EQ(f.miLanguage->actions(), (QList<QAction*>{f.LanguageRussianAct, f.LanguageEnglishAct}));
  EXPECT_EQ(f.LanguageRussianAct->text(), QStringLiteral("Русский"));
  EXPECT_EQ(f.LanguageEnglishAct->text(), QStringLiteral("English"));
  for (QAction* choice : {f.LanguageRussianAct, f.LanguageEnglishAct}) {
    EXPECT_TRUE(choice->isCheckable());
    // Stops here on a missing group, which the next line would dereference.
    ASSERT_NE(choice->actionGroup(), nullptr);
    EXPECT_EQ(choice->actionGroup()->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
  }
  // Two separate exclusive groups would pass the checks above and still let both choices be
  // checked at once.
  EXPECT_EQ(f.LanguageRussianAct->actionGroup(), f.LanguageEnglishAct->actionGroup());
}

// The checked choice is the stored one; without one, the system's.
TEST_F(LanguageMenuTest, ChecksTheLanguageTheProgramStartsIn) {
  const struct {
    std::optional<UiLanguage> stored;
    UiLanguage checked;
  } cases[] = {
      {UiLanguage::kRussian, UiLanguage::kRussian},
      {UiLanguage::kEnglish, UiLanguage::kEnglish},
      {std::nullopt, LanguageOfSystem(QLocale::system().uiLanguages())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? LanguageName(*c.stored) : "none stored");
    // Without this the English stored by the second case would still be there in the third, which
    // needs no choice at all.
    ClearSettings();
    if (c.stored) StoreLanguage(*c.stored);
    // The window is built after the store, because the check marks are expected to reflect the
    // settings at construction.
    form_ = std::make_unique<TMavrenForm>();
    EXPECT_EQ(Form().LanguageRussianAct->isChecked(), c.checked == UiLanguage::kRussian);
    EXPECT_EQ(Form().LanguageEnglishAct->isChecked(), c.checked == UiLanguage::kEnglish);
  }
}

// Choosing stores the language and says, in it, that it applies at the next
// start; the window itself stays in the language it was built in, and the
// status text of the calculation is left alone.
TEST_F(LanguageMenuTest, ChoosingStoresItAndSaysItAppliesAtTheNextStart) {
  StoreLanguage(UiLanguage::kRussian);
  form_ = std::make_unique<TMavrenForm>();
  // Taken only after form_ is replaced; a reference to the earlier window would dangle.
  TMavrenForm& f = Form();
  const struct {
    QAction* choice;
    UiLanguage language;
    QString message;
  } cases[] = {
      {f.LanguageEnglishAct, UiLanguage::kEnglish, QStringLiteral("English will be used from the next start.")},
      {f.LanguageRussianAct, UiLanguage::kRussian, QStringLiteral("Русский язык будет включен при следующем запуске.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(LanguageName(c.language));
    c.choice->trigger();
    EXPECT_TRUE(c.choice->isChecked());
    ASSERT_TRUE(StoredLanguage().has_value());
    EXPECT_STREQ(LanguageName(*StoredLanguage()), LanguageName(c.language));
    // The message is in the language just chosen, while the caption checked below stays Russian
    // even after English is picked.
    EXPECT_EQ(f.StatusBar1->currentMessage(), c.message);
    EXPECT_EQ(f.RunAct->text(), QStringLiteral("Расчет"));
    EXPECT_EQ(f.StatusText(), QString());
  }
  // A new window checks what was chosen last.
  f.LanguageEnglishAct->trigger();
  // The loop ended on Russian, so the trigger above is a real change. This line destroys the
  // window `f` refers to, hence Form() below.
  form_ = std::make_unique<TMavrenForm>();
  EXPECT_TRUE(Form().LanguageEnglishAct->isChecked());
}

}  // namespace
