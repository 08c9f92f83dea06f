#pragma once
// The colour schemes qt6ct offers the desktop (/usr/share/qt6ct/colors),
// read as the palettes a user of them would give the program.

#include <QPalette>
#include <QString>

// The palette of a qt6ct scheme file: its [ColorScheme] lists the colours
// of the roles in QPalette's order, for the active, inactive and disabled
// groups. An unreadable file gives an empty palette's default colours and
// sets `*ok` false.
QPalette ColourSchemePalette(const QString& path, bool* ok);

// qt6ct's light and dark schemes.
inline const QString kLightScheme = QStringLiteral("/usr/share/qt6ct/colors/airy.conf");
inline const QString kDarkScheme = QStringLiteral("/usr/share/qt6ct/colors/darker.conf");
