#pragma once
// The window's and Qt's translations of one language for a test's scope; the
// language installed before comes back at its end. Windows show the
// language they are built under: build them within the scope.

#include "ui/window/window_language.h"

// The language's name, for test messages and case names.
inline const char* LanguageName(UiLanguage language) {
  return language == UiLanguage::kRussian ? "Russian" : "English";
}

class ScopedLanguage {
 public:
  explicit ScopedLanguage(UiLanguage language) : previous_(InstalledLanguage()) { InstallTranslations(language); }
  ~ScopedLanguage() { InstallTranslations(previous_); }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  UiLanguage previous_;
};
