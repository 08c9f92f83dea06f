/*
 * Builds messages in two steps: the installed translator, if any, supplies the pattern, then the
 * arguments replace its placeholders, so the translator is given placeholders and not values.
 */
#include "model/translatable_text.h"

#include <atomic>

namespace kord {

namespace {

std::atomic<TextTranslator> currentTranslator{nullptr};

}  // namespace

void SetTextTranslator(TextTranslator translator) { currentTranslator = translator; }

std::string WithArguments(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // One digit is read, so "%12" is argument 1 followed by "2"; a "%" at the very end is copied
    // as it is.
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const std::size_t number = pattern[i + 1] - '0';
      if (number <= arguments.size()) {
        text += arguments.begin()[number - 1];
        ++i;
        continue;
      }
    }
    text += pattern[i];
  }
  return text;
}

std::string TranslatedText(const char* context, const char* source, std::initializer_list<std::string_view> arguments) {
  // Loaded once, so the null test and the call use the same pointer even if another thread
  // replaces it in between.
  const TextTranslator translator = currentTranslator;
  if (!translator) return WithArguments(source, arguments);
  // An empty translation is a missing one: the source says more than nothing.
  const std::string translation = translator(context, source);
  return WithArguments(translation.empty() ? std::string_view(source) : std::string_view(translation), arguments);
}

}  // namespace kord
