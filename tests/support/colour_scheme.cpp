/*
 * Turns an INI colour scheme into a palette: QSettings splits each group's comma-separated value
 * into a list, and a colour's position in that list picks the role it sets.
 */
#include "support/colour_scheme.h"

#include <QColor>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

QPalette ColourSchemePalette(const QString& path, bool* ok) {
  QPalette palette;
  *ok = QFileInfo(path).isReadable();
  if (!*ok) return palette;
  const QSettings scheme(path, QSettings::IniFormat);
  const struct {
    const char* key;
    QPalette::ColorGroup group;
  } groups[] = {{"ColorScheme/active_colors", QPalette::Active},
                {"ColorScheme/inactive_colors", QPalette::Inactive},
                {"ColorScheme/disabled_colors", QPalette::Disabled}};
  for (const auto& [key, group] : groups) {
    const QStringList colours = scheme.value(QLatin1String(key)).toStringList();
    // Older schemes stop before the last roles, which keep their defaults.
    if (colours.size() < QPalette::NColorRoles - 1) *ok = false;
    for (int role = 0; role < colours.size() && role < QPalette::NColorRoles; ++role) {
      const QColor colour = QColor::fromString(colours[role].trimmed());
      // A bad entry or a short list only clears the flag; reading goes on, so the caller can get a
      // partly filled palette together with a false result.
      if (!colour.isValid()) *ok = false;
      palette.setColor(group, static_cast<QPalette::ColorRole>(role), colour);
    }
  }
  return palette;
}
