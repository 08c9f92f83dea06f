#include "ui/window/window_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <vector>

#include "model/translatable_text.h"
#include "ui/settings/program_settings.h"

// The window's English lives in the program; the translations resource
// belongs to a static library and is registered by hand, outside any
// namespace.
static void RegisterTranslationsResource() { Q_INIT_RESOURCE(translations); }

namespace {

const QString kSettingsKey = QStringLiteral("language");
const QString kRussianCode = QStringLiteral("ru");
const QString kEnglishCode = QStringLiteral("en");

UiLanguage installedLanguage = UiLanguage::kRussian;
std::vector<QPointer<QTranslator>> installedTranslators;

bool LoadWindowsEnglish(QTranslator& translator) {
  RegisterTranslationsResource();
  return translator.load(QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("kordmavren"),
                         QStringLiteral("_"), QStringLiteral(":/translations"));
}

// qtbase holds the texts of Widgets and Print Support alike.
bool LoadQtsRussian(QTranslator& translator) {
  return translator.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void Install(bool (*load)(QTranslator&)) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!load(*translator) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return;
  }
  installedTranslators.emplace_back(translator);
}

// The core's texts go through the same translators as the window's.
std::string TranslateCoreText(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

UiLanguage LanguageOfSystem(const QStringList& uiLanguages) {
  if (uiLanguages.isEmpty()) return UiLanguage::kEnglish;
  return QLocale(uiLanguages.first()).language() == QLocale::Russian ? UiLanguage::kRussian : UiLanguage::kEnglish;
}

std::optional<UiLanguage> StoredLanguage() {
  const QString code = ProgramSettings().Value(kSettingsKey).toString();
  if (code == kRussianCode) return UiLanguage::kRussian;
  if (code == kEnglishCode) return UiLanguage::kEnglish;
  return std::nullopt;  // none chosen, or a value the program never writes
}

QString StoreLanguage(UiLanguage language) {
  ProgramSettings settings;
  settings.SetValue(kSettingsKey, language == UiLanguage::kRussian ? kRussianCode : kEnglishCode);
  return settings.Save();
}

UiLanguage ChosenLanguage(const QStringList& systemUiLanguages) {
  return StoredLanguage().value_or(LanguageOfSystem(systemUiLanguages));
}

void InstallTranslations(UiLanguage language) {
  for (const QPointer<QTranslator>& translator : installedTranslators) delete translator.get();
  installedTranslators.clear();
  installedLanguage = language;
  if (language == UiLanguage::kRussian) {
    kord::SetTextTranslator(nullptr);  // the core's texts are Russian as written
    Install(&LoadQtsRussian);
  } else {
    kord::SetTextTranslator(&TranslateCoreText);
    Install(&LoadWindowsEnglish);
  }
}

UiLanguage InstalledLanguage() { return installedLanguage; }

QString TextBeforeStart(const UiText& text) {
  if (QCoreApplication::instance()) return text;
  if (ChosenLanguage() == UiLanguage::kRussian) return QString::fromUtf8(text.source);
  // Looked up in the window's English directly, as the application would.
  static QTranslator english;
  static const bool loaded = LoadWindowsEnglish(english);
  const QString translation = loaded ? english.translate(UiText::kContext, text.source) : QString();
  return translation.isEmpty() ? QString::fromUtf8(text.source) : translation;
}
