#pragma once
// Why a typed number text is refused: it is no number, or a number written
// right but beyond what the program's numbers hold. One sentence for the
// window's bearing cells and the command line's options alike, in Russian
// or in the window's language (model/translatable_text.h).

#include <optional>
#include <string>

namespace kord {

// What a refusal names: the field or option the text was typed into, and
// the text as typed.
struct TypedNumber {
  std::string name;
  std::string typed;
};

// Why `text`, with the decimal separator of now, is no number the program
// holds; none when it is one. `example` is a number written right, shown to
// the user. Without `named` the sentence stands beside what it refuses
// («Не число. Пример записи: 45,5.»); with it, it names the field and
// quotes the text as typed («--stiffness: «12x» не число. Пример записи: 0,001.»).
std::optional<std::string> NumberRefusal(const std::string& text, const std::string& example,
                                         const std::optional<TypedNumber>& named = std::nullopt);

// A number written right with the decimal separator of now: `whole`, the
// separator, `fraction`.
std::string NumberExample(const char* whole, const char* fraction);

}  // namespace kord
