#pragma once
// The settings file's text: the INI text QSettings writes, which the program
// kept its settings in before it wrote the file itself, for the values it
// keeps (texts, lists of texts, bytes, whole numbers). Either reads what the
// other wrote. An entry the program does not know is kept as written.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

// Each key ("language", "Window/Geometry") with its value as written after
// its "=".
using SettingsEntries = QMap<QString, QByteArray>;

// The entries of a text: keys before any section or under "[General]" have
// no group, those under "[Window]" are "Window/...". Lines that are no entry
// are passed over.
SettingsEntries SettingsFromText(const QByteArray& text);
// The text of the entries, "[General]" first.
QByteArray SettingsText(const SettingsEntries& entries);

// A value as written, and back. A list of one text reads as the text, as in
// QSettings; a value of a kind the program does not keep reads as none.
QVariant SettingsValue(const QByteArray& written);
QByteArray WrittenSettingsValue(const QVariant& value);
