// The full stop a failure's message ends with wherever it is shown as a
// sentence: the window's error box and the command line's standard error.

#include <gtest/gtest.h>

#include "number/errors.h"

namespace kord {
namespace {

// The full stop the error box and the command line end a message with.
TEST(FullStop, AppendedAfterACharacterThatSortsAfterThePoint) {
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"", ""},
      {"Disk full", "Disk full."},
      {"Заданная жесткость не достигается при диаметре до 150 мм",
       "Заданная жесткость не достигается при диаметре до 150 мм."},
      {"не открыт: файл не найден.", "не открыт: файл не найден."},
      {"'2x5' is not a valid floating point value", "'2x5' is not a valid floating point value."},
      {"(5)", "(5)"},
      {"I/O error 5", "I/O error 5."},
      {"end\xFF", "end\xFF."},
  };
  for (const auto& c : cases) EXPECT_EQ(WithFullStop(c.message), c.shown) << c.message;
}

}  // namespace
}  // namespace kord
