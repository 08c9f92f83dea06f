#include "ui/pages/bearings/cp1251_text.h"

#include <iconv.h>

#include <QStringEncoder>
#include <string>

// Through the C library's converter, a small module of its own: Qt's
// decoder would load ICU's converters and tables for these few lines, about
// a megabyte of the program's memory from its start.
QString DecodeCp1251(const QByteArray& bytes) {
  const iconv_t converter = iconv_open("UTF-8", "CP1251");
  if (converter == reinterpret_cast<iconv_t>(-1)) return QString::fromLatin1(bytes);
  std::string utf8(bytes.size() * 3, '\0');  // one to three bytes a character
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = static_cast<std::size_t>(bytes.size());
  char* out = utf8.data();
  std::size_t outLeft = utf8.size();
  while (inLeft > 0 && iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
    // 0x98, the one byte code page 1251 leaves undefined, stands for
    // itself, U+0098, as in Windows' own table.
    const auto byte = static_cast<unsigned char>(*in++);
    --inLeft;
    *out++ = static_cast<char>(0xC0 | byte >> 6);
    *out++ = static_cast<char>(0x80 | (byte & 0x3F));
    outLeft -= 2;
  }
  iconv_close(converter);
  return QString::fromUtf8(utf8.data(), out - utf8.data());
}

// Only a save encodes, long after start-up, so Qt's encoder costs nothing
// there; the values it meets have passed the number check and are plain ASCII.
QByteArray EncodeCp1251(const QString& text) {
  QStringEncoder encoder("windows-1251");
  if (!encoder.isValid()) return text.toLatin1();
  return encoder.encode(text);
}
