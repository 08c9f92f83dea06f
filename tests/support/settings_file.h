#pragma once
// The program's settings file for the window suites, which keep it in a
// folder of the run's own (gui_test_main.cpp).

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QVariant>
#include <filesystem>

#include "ui/settings/program_settings.h"

// No settings, as at a first start: whatever stands under the file's name
// (a file, a link, a FIFO, a folder) is removed.
inline void ClearSettings() { std::filesystem::remove_all(QFile::encodeName(SettingsFilePath()).toStdString()); }

// One setting as a hand-edited file might hold it.
inline void SetSetting(const QString& key, const QVariant& value) {
  ProgramSettings settings;
  settings.SetValue(key, value);
  EXPECT_EQ(settings.Save(), QString());
}
