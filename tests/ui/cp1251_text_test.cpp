// The data file's code page: every kind of byte decodes as Windows decodes it,
// in the window and in the core's decoder of the command line alike.

#include "ui/pages/bearings/cp1251_text.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "io/cp1251_text.h"

namespace {

TEST(Cp1251Text, DecodesAsWindowsCodePage1251) {
  const struct {
    const char* bytes;
    const char16_t* text;
  } cases[] = {
      {"", u""},
      {" 25,5 ", u" 25,5 "},               // ASCII as it is
      {"\xc4\xe0\xff\xa8\xb8", u"ДаяЁё"},  // Cyrillic
      {"\x88 \xb9 \x96", u"€ № –"},        // signs outside Latin-1, three bytes in UTF-8
      {"1\x98"
       "2",
       u"1\u0098"
       "2"},  // the undefined byte stands for itself
      {"\x98\x98\x98", u"\u0098\u0098\u0098"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(DecodeCp1251(QByteArray(c.bytes)), QString::fromUtf16(c.text));
  }
}

// kordmavren-calc names the data file's texts as the window shows them.
TEST(Cp1251Text, TheCoreDecodesEveryByteAsTheWindowDoes) {
  QByteArray all;
  for (int byte = 0; byte < 256; ++byte) {
    const QByteArray one(1, static_cast<char>(byte));
    all += one;
    EXPECT_EQ(QString::fromStdString(kord::Cp1251ToUtf8(one.toStdString())), DecodeCp1251(one)) << byte;
  }
  EXPECT_EQ(QString::fromStdString(kord::Cp1251ToUtf8(all.toStdString())), DecodeCp1251(all));
}

}  // namespace
