#pragma once
// The core's texts in the language of the program's window. The core has no
// Qt, so it cannot ask Qt's translators itself: the program may hand it a
// translator (the window passes one that asks Qt's), and every text of the
// core goes through it when the text is made. With none (the command line,
// the tests) each text is its Russian source, byte for byte.
//
// KORD_TEXT(context, text) marks a source text where it is written, so that
// lupdate finds it when told `-tr-function-alias QT_TRANSLATE_NOOP+=KORD_TEXT`;
// the code asks for it in the same context. A composed message is one text
// with %1, %2, ... where its parts go, so that a translation may put them
// where its language wants them.

#include <initializer_list>
#include <string>
#include <string_view>

#define KORD_TEXT(context, text) text

namespace kord {

// A source text's translation in its context, as Qt's translate() gives it.
using TextTranslator = std::string (*)(const char* context, const char* source);

// The translator from now on, for the whole process; nullptr for none.
void SetTextTranslator(TextTranslator translator);

// `pattern` with %1 to %9 replaced by the arguments, in one pass: what an
// argument brings (a file name with "%2" in it) is never replaced again, and
// a placeholder with no argument stays as it is.
std::string WithArguments(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// The translation of `source`, or `source` itself, with its arguments in place.
std::string TranslatedText(const char* context, const char* source, std::initializer_list<std::string_view> arguments);

template <typename... Arguments>
std::string TranslatedText(const char* context, const char* source, const Arguments&... arguments) {
  return TranslatedText(context, source, {std::string_view(arguments)...});
}

}  // namespace kord
