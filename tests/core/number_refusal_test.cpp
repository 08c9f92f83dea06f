// Why a typed number text is refused, in the words the window's bearing
// cells and the command line's options share.

#include "calculation/number_refusal.h"

#include <gtest/gtest.h>

#include <string>

#include "support/process_wide_values_guard.h"

namespace kord {
namespace {

const std::string kBeyond = "Число вне допустимого диапазона: по модулю от 1E-4932 до 1E4932.";

TEST(NumberRefusal, ANumberIsTaken) {
  const testing::ProcessWideValuesGuard separator;
  DecimalSeparator = ',';
  for (const char* text : {"45,5", "-1", "0", "1E4932", "1E-4932"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(NumberRefusal(text, "45,5"), std::nullopt);
    EXPECT_EQ(NumberRefusal(text, "45,5", TypedNumber{"--stiffness", text}), std::nullopt);
  }
}

// No number, or one written right but beyond the program's numbers; with a
// name, the sentence names the field and quotes the text as typed.
TEST(NumberRefusal, SaysWhyWithOrWithoutAName) {
  const testing::ProcessWideValuesGuard separator;
  DecimalSeparator = ',';
  const struct {
    const char* text;
    std::string alone, named;
  } cases[] = {
      {"12x", "Не число. Пример записи: 0,001.", "--precision: «1.2x» не число. Пример записи: 0,001."},
      {"", "Не число. Пример записи: 0,001.", "--precision: «1.2x» не число. Пример записи: 0,001."},
      {"1.5", "Не число. Пример записи: 0,001.", "--precision: «1.2x» не число. Пример записи: 0,001."},
      {"1E5000", kBeyond, "--precision: число «1.2x» вне допустимого диапазона: по модулю от 1E-4932 до 1E4932."},
      {"-1E-5000", kBeyond, "--precision: число «1.2x» вне допустимого диапазона: по модулю от 1E-4932 до 1E4932."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberRefusal(c.text, NumberExample("0", "001")), c.alone);
    EXPECT_EQ(NumberRefusal(c.text, NumberExample("0", "001"), TypedNumber{"--precision", "1.2x"}), c.named);
  }
}

TEST(NumberRefusal, TheExampleHasTheSeparatorOfNow) {
  const testing::ProcessWideValuesGuard separator;
  for (const char now : {',', '.'}) {
    DecimalSeparator = now;
    EXPECT_EQ(NumberExample("45", "5"), std::string("45") + now + "5");
  }
}

}  // namespace
}  // namespace kord
