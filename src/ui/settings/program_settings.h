#pragma once
// The user's settings: the window's language, place and page, and the recent
// files, kept in KordMavren/KordMavren.conf in the user's configuration
// folder ($XDG_CONFIG_HOME, else ~/.config) as QSettings' INI text.
//
// The program reads and writes the file itself rather than through
// QSettings, which waits on a FIFO under that name for a writer (the window
// never opened) and saves through a link onto whatever it points to (run as
// root, onto /dev/zero). Here the file is read as the data files are: opened
// without waiting, a regular file only, of a sane size. It is saved as they
// are, through ReplaceFileWith, which replaces the regular file a link
// points to (a dotfile manager's link keeps working) and refuses a device, a
// FIFO or a folder. A file that cannot be read is not replaced either: the
// window goes on with its defaults, and a save says why it did not happen.

#include <QString>
#include <QVariant>

#include "ui/settings/settings_text.h"

// The settings file's path.
QString SettingsFilePath();
// Keeps the settings file in `folder` from now on instead, for a run that
// must leave the user's settings alone (the test suites, the screenshots).
void KeepSettingsIn(const QString& folder);

// The settings as the file holds them when the object is made; changed here
// and saved at once, so that two windows share them.
class ProgramSettings {
 public:
  ProgramSettings();

  // None when the key is not set.
  QVariant Value(const QString& key) const;
  void SetValue(const QString& key, const QVariant& value);

  // Writes the settings as they are now. Returns the status notice that
  // says why they were not saved; empty when they were.
  QString Save() const;

 private:
  SettingsEntries entries_;
  QString unreadable_;  // why the file could not be read; empty when it was, or is not there yet
};
