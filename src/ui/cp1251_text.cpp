#include "ui/cp1251_text.h"

#include <QStringDecoder>

QString DecodeCp1251(const QByteArray& bytes) {
  QStringDecoder decoder("windows-1251");
  if (!decoder.isValid()) return QString::fromLatin1(bytes);  // Qt built without ICU
  return decoder.decode(bytes);
}
