/*
 * Converts text to and from windows-1251, or Latin-1 without that codec.
 */
#include "ui/cp1251_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

QString DecodeCp1251(const QByteArray& bytes) {
  QStringDecoder decoder("windows-1251");
  if (!decoder.isValid()) return QString::fromLatin1(bytes);  // Qt built without ICU
  return decoder.decode(bytes);
}

QByteArray EncodeCp1251(const QString& text) {
  QStringEncoder encoder("windows-1251");
  // Bytes decoded by the Latin-1 fallback come back unchanged here.
  if (!encoder.isValid()) return text.toLatin1();
  return encoder.encode(text);
}
