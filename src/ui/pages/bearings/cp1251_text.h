#pragma once
// The bearing data file is single-byte text in Windows code page 1251.

#include <QByteArray>
#include <QString>

QString DecodeCp1251(const QByteArray& bytes);

// Back to the file's bytes; a character the code page lacks becomes "?".
QByteArray EncodeCp1251(const QString& text);
