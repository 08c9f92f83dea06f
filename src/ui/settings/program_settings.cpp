#include "ui/settings/program_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

#include "calculation/design_file_texts.h"
#include "io/descriptor.h"
#include "io/io_error.h"
#include "io/open_without_waiting.h"
#include "io/replace_file.h"
#include "ui/common/texts.h"

namespace {

// The program's settings are a few short lines; the limit only keeps a
// stray large file from being read.
constexpr qint64 kSettingsSizeLimit = 1024 * 1024;

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Why a file error happened; for a name that is no regular file, what it is.
QString ReasonOf(const QString& path, const kord::EInOutError& error) {
  struct stat status;
  if (::stat(LocalPath(path).c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    return QString::fromStdString(kord::design_file_texts::KindReason(status.st_mode));
  }
  return QString::fromStdString(kord::design_file_texts::ReasonOf(error));
}

// The file's text. A file that is not there is empty; one that cannot be
// read leaves `unreadable` saying why.
QByteArray ReadSettingsFile(const QString& path, QString& unreadable) {
  int fd = -1;
  try {
    fd = kord::OpenWithoutWaiting(LocalPath(path), O_RDONLY);
  } catch (const kord::EInOutError& e) {
    if (e.ErrorCode() != 2) unreadable = ReasonOf(path, e);  // a first start has no file yet
    return {};
  }
  const kord::Descriptor file(fd);  // closed however the reading ends
  struct stat status;
  if (::fstat(file.Get(), &status) != 0) {
    unreadable = ReasonOf(path, kord::InOutErrorFromErrno(errno));
    return {};
  }
  if (!S_ISREG(status.st_mode)) {
    unreadable = QString::fromStdString(kord::design_file_texts::KindReason(status.st_mode));
    return {};
  }
  // The size may grow after the fstat: a byte past the limit is enough to tell.
  QByteArray text;
  char chunk[16 * 1024];
  while (status.st_size <= kSettingsSizeLimit && text.size() <= kSettingsSizeLimit) {
    const ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      unreadable = ReasonOf(path, kord::InOutErrorFromErrno(errno));
      return {};
    }
    if (got == 0) return text;
    text.append(chunk, got);
  }
  unreadable = ui_texts::kSettingsTooLarge;
  return {};
}

QString& SettingsFolder() {
  static QString folder;
  return folder;
}

}  // namespace

QString SettingsFilePath() {
  const QString folder = SettingsFolder().isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                             : SettingsFolder();
  return folder + QStringLiteral("/KordMavren/KordMavren.conf");
}

void KeepSettingsIn(const QString& folder) { SettingsFolder() = folder; }

ProgramSettings::ProgramSettings() { entries_ = SettingsFromText(ReadSettingsFile(SettingsFilePath(), unreadable_)); }

QVariant ProgramSettings::Value(const QString& key) const {
  const auto entry = entries_.constFind(key);
  return entry == entries_.cend() ? QVariant() : SettingsValue(*entry);
}

void ProgramSettings::SetValue(const QString& key, const QVariant& value) {
  entries_.insert(key, WrittenSettingsValue(value));
}

QString ProgramSettings::Save() const {
  const QString path = SettingsFilePath();
  QString reason = unreadable_;
  if (reason.isEmpty()) {
    try {
      QDir().mkpath(QFileInfo(path).absolutePath());
      kord::ReplaceFileWith(LocalPath(path), SettingsText(entries_).toStdString());
      return {};
    } catch (const kord::EInOutError& e) {
      reason = ReasonOf(path, e);
    }
  }
  return ui_texts::kSettingsNotSaved.arg(QDir::toNativeSeparators(path), reason);
}
