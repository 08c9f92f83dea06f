#include <gtest/gtest.h>

#include "ui/error_box.h"

namespace {

TEST(ErrorBoxText, AppendsFullStopAfterCharactersSortingAfterIt) {
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"Disk full", "Disk full."},
      {"'' is not a valid floating point value", "'' is not a valid floating point value."},
      {"Заданная жесткость не достигается при диаметре до 150 мм",
       "Заданная жесткость не достигается при диаметре до 150 мм."},
      {"I/O error 5", "I/O error 5."},
      {"done.", "done."},
      {"(x)", "(x)"},
      {"ends with -", "ends with -"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown)) << c.message;
  }
}

}  // namespace
