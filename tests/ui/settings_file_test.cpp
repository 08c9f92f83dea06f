// The settings file: the same INI text QSettings reads and writes, read only
// from a regular file without waiting, and saved only onto a regular file
// (also through a link), as the data files are. What cannot be read leaves
// the window with its defaults; what cannot be saved says so in the status
// bar.

#include "support/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "calculation/design_file.h"
#include "io/bearing_file.h"
#include "support/temp_folder.h"
#include "support/window_fixture.h"
#include "ui/settings/program_settings.h"
#include "ui/settings/settings_text.h"

namespace {

namespace fs = std::filesystem;

// A value as the program asks for it: the kind it keeps.
QVariant AsAsked(const QVariant& value, const QVariant& kept) {
  if (kept.typeId() == QMetaType::QStringList) return value.toStringList();
  if (kept.typeId() == QMetaType::QByteArray) return value.toByteArray();
  return value.toString();
}

std::string Printed(const QVariant& value) { return QDebug::toString(value).toStdString(); }

// Each value under a key of [General] and one of a group, written by one
// side and read by the other. QSettings runs on a file of its own each
// time, so that no file it read before is taken from its cache.
TEST(SettingsText, ReadsWhatQSettingsWritesAndWritesWhatItReads) {
  const QVariant values[] = {
      QStringLiteral("en"),
      QString(),
      QStringLiteral("a, b; c = d"),
      QStringLiteral("  spaces around  "),
      QStringLiteral("a \"quote\" and a back\\slash"),
      QStringLiteral("Шпиндель №1 \U0001F529"),
      QStringLiteral("tab\tline\nend\x01"
                     "f then a hex digit"),
      QStringLiteral("@ByteArray(a text, not bytes)"),
      QStringList{QStringLiteral("/home/u/a.kordmavren"), QStringLiteral("/home/u/b, c.kordmavren"),
                  QStringLiteral(" /lead"), QStringLiteral("/home/u/Проект \"1\".kordmavren")},
      QStringList{QStringLiteral("/home/u/only.kordmavren")},
      QStringList{},
      QByteArray("\x01\xd9\xd0\xcb\x00\x03\x00\x00\x00\x00\x06\x8e\xff\x7f"
                 "abc",
                 17),
      QByteArray(" ,;=\"\\\x00"
                 "1 ",
                 10),
      3,
      -1,
  };
  const QStringList keys = {QStringLiteral("value"), QStringLiteral("Window/Value")};
  for (const QVariant& value : values) {
    SCOPED_TRACE(Printed(value));
    const QTemporaryDir byQt;
    const QString qtFile = byQt.filePath(QStringLiteral("qt.conf"));
    {
      QSettings qt(qtFile, QSettings::IniFormat);
      for (const QString& key : keys) qt.setValue(key, value);
    }
    QFile written(qtFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const SettingsEntries read = SettingsFromText(written.readAll());
    SettingsEntries ours;
    for (const QString& key : keys) {
      SCOPED_TRACE(key.toStdString());
      EXPECT_EQ(AsAsked(SettingsValue(read.value(key)), value), AsAsked(value, value)) << read.value(key).toStdString();
      ours.insert(key, WrittenSettingsValue(value));
    }

    const QTemporaryDir byUs;
    const QString ourFile = byUs.filePath(QStringLiteral("ours.conf"));
    kord::testing::WriteBytes(QFile::encodeName(ourFile).toStdString(), SettingsText(ours).toStdString());
    const QSettings qt(ourFile, QSettings::IniFormat);
    EXPECT_EQ(qt.status(), QSettings::NoError);
    for (const QString& key : keys) {
      SCOPED_TRACE(key.toStdString());
      EXPECT_EQ(AsAsked(qt.value(key), value), AsAsked(value, value)) << ours.value(key).toStdString();
    }
  }
}

// What the program does not know (written by QSettings for another kind of
// value, or by hand) is written back as it was.
TEST(SettingsText, KeepsEntriesItDoesNotKnow) {
  const QByteArray text = "[General]\nlanguage=en\n\n[Other]\npoint=@Point(1 2)\n; a comment\n\n[Window]\nPage=3\n";
  SettingsEntries entries = SettingsFromText(text);
  EXPECT_FALSE(SettingsValue(entries.value(QStringLiteral("Other/point"))).isValid());
  entries.insert(QStringLiteral("Window/Page"), WrittenSettingsValue(4));
  EXPECT_EQ(SettingsText(entries), "[General]\nlanguage=en\n\n[Other]\npoint=@Point(1 2)\n\n[Window]\nPage=4\n");
}

std::string SettingsPath() { return QFile::encodeName(SettingsFilePath()).toStdString(); }

// What the settings file's name stands for: its kind, and that of what it
// points to.
std::pair<fs::file_type, fs::file_type> KindsAt(const std::string& path) {
  return {fs::symlink_status(path).type(), fs::status(path).type()};
}

class ProgramSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearSettings();
    fs::create_directories(fs::path(SettingsPath()).parent_path());
  }
  void TearDown() override { ClearSettings(); }

  kord::testing::TempFolder elsewhere_;
};

// Neither read (a FIFO would keep the window from opening) nor replaced (a
// link to a device had the device replaced by a regular file), with the
// reason in the notice. A FIFO stands for a device here: a test writes to
// no real device.
TEST_F(ProgramSettingsTest, OnlyARegularFileIsReadOrReplaced) {
  const std::string conf = SettingsPath();
  const std::string settingsText = "[General]\nlanguage=en\n";
  const struct {
    const char* what;
    std::function<void()> make;
    const char* reason;
  } cases[] = {
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(conf.c_str(), 0600), 0); }, "это канал (FIFO), а не файл"},
      {"a link to a FIFO elsewhere",
       [&] {
         ASSERT_EQ(::mkfifo(elsewhere_.File("fifo").c_str(), 0600), 0);
         fs::create_symlink(elsewhere_.File("fifo"), conf);
       },
       "это канал (FIFO), а не файл"},
      {"a folder", [&] { fs::create_directory(conf); }, "это папка, а не файл"},
      {"a link to a folder elsewhere",
       [&] {
         fs::create_directory(elsewhere_.File("folder"));
         fs::create_symlink(elsewhere_.File("folder"), conf);
       },
       "это папка, а не файл"},
      {"a file over 1 MB",
       [&] {
         kord::testing::WriteBytes(conf, settingsText);
         fs::resize_file(conf, 1024 * 1024 + 1);
       },
       "файл больше 1 МБ, файлы настроек не бывают такими большими"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearSettings();
    c.make();
    const auto kinds = KindsAt(conf);
    ProgramSettings settings;
    EXPECT_FALSE(settings.Value(QStringLiteral("language")).isValid());
    settings.SetValue(QStringLiteral("language"), QStringLiteral("ru"));
    EXPECT_EQ(
        settings.Save(),
        QStringLiteral("Настройки не сохранены в файл «%1»: %2").arg(SettingsFilePath(), QString::fromUtf8(c.reason)));
    EXPECT_EQ(KindsAt(conf), kinds);
    if (kinds.second == fs::file_type::regular) {
      EXPECT_EQ(fs::file_size(conf), 1024 * 1024 + 1);
    }
  }
}

// A dotfile manager's link: read through, and the file it points to is
// replaced as the data file is, keeping its permission bits; the link stays.
TEST_F(ProgramSettingsTest, ALinkToARegularFileIsReadAndWhatItPointsToReplaced) {
  const std::string conf = SettingsPath();
  const std::string target = elsewhere_.File("KordMavren.conf");
  kord::testing::WriteBytes(target, "[General]\nlanguage=en\n");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(target, conf);

  ProgramSettings settings;
  EXPECT_EQ(settings.Value(QStringLiteral("language")), QStringLiteral("en"));
  settings.SetValue(QStringLiteral("Window/Page"), 2);
  EXPECT_EQ(settings.Save(), QString());

  EXPECT_EQ(fs::read_symlink(conf), target);
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(kord::testing::ReadBytes(target), "[General]\nlanguage=en\n\n[Window]\nPage=2\n");
}

// The window over such settings files: it opens with its defaults, says in
// the status bar that what it would keep is not saved, and leaves what
// stands under the name as it was; through a link to a regular file it
// keeps its place there.
class SettingsWindowTest : public ReopeningWindowTest {
 protected:
  kord::testing::TempFolder elsewhere_;
};

TEST_F(SettingsWindowTest, AFifoKeepsNothingFromOpeningAndTakesNothing) {
  const std::string conf = SettingsPath();
  fs::create_directories(fs::path(conf).parent_path());
  ASSERT_EQ(::mkfifo(conf.c_str(), 0600), 0);
  const QString notSaved =
      QStringLiteral("Настройки не сохранены в файл «%1»: это канал (FIFO), а не файл").arg(SettingsFilePath());

  TMavrenForm& f = Reopen();
  EXPECT_EQ(f.size(), Form().size());
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);

  f.LanguageEnglishAct->trigger();
  EXPECT_EQ(f.StatusBar1->currentMessage(), notSaved);

  // A design opened would join the recent files.
  const std::string design = folder_.File("spindle.kordmavren");
  kord::DesignDocument document;
  document.design.bearings = kord::ReadBearingFile();
  kord::WriteDesignFile(design, document);
  f.OpenDesignFile(QString::fromStdString(design));
  Settle();
  EXPECT_EQ(f.StatusBar1->currentMessage(), notSaved);

  ASSERT_TRUE(f.close());
  EXPECT_EQ(fs::symlink_status(conf).type(), fs::file_type::fifo);
}

TEST_F(SettingsWindowTest, ALinkToARegularFileKeepsThePlace) {
  const std::string conf = SettingsPath();
  const std::string target = elsewhere_.File("KordMavren.conf");
  kord::testing::WriteBytes(target, "");
  fs::create_directories(fs::path(conf).parent_path());
  fs::create_symlink(target, conf);

  TMavrenForm& f = Reopen();
  f.PageControl1->setCurrentIndex(3);
  ASSERT_TRUE(f.close());
  EXPECT_EQ(fs::read_symlink(conf), target);
  EXPECT_EQ(Reopen().PageControl1->currentIndex(), 3);
}

}  // namespace
