#include "ui/documents/recent_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "ui/common/texts.h"
#include "ui/settings/program_settings.h"

namespace {
const QString kSettingsKey = QStringLiteral("recentFiles");
}  // namespace

RecentFiles::RecentFiles(QMenu* menu, std::function<void(const QString&)> open, QObject* parent)
    : QObject(parent), menu_(menu), open_(std::move(open)) {
  menu_->setToolTipsVisible(true);
  connect(menu_, &QMenu::aboutToShow, this, [this] { FillMenu(); });
  FillMenu();
}

QStringList RecentFiles::Files() const {
  QStringList files = ProgramSettings().Value(kSettingsKey).toStringList();
  files.removeAll(QString());
  return files.mid(0, kMaxCount);
}

QString RecentFiles::Add(const QString& path) {
  QStringList files = Files();
  const QString absolute = QFileInfo(path).absoluteFilePath();
  files.removeAll(absolute);
  files.prepend(absolute);
  return Store(files);
}

QString RecentFiles::Remove(const QString& path) {
  QStringList files = Files();
  files.removeAll(QFileInfo(path).absoluteFilePath());
  return Store(files);
}

QString RecentFiles::Store(QStringList files) {
  // The menu is filled when it opens: an entry may be what is being
  // triggered now, and must not be deleted under its own signal.
  ProgramSettings settings;
  settings.SetValue(kSettingsKey, files.mid(0, kMaxCount));
  return settings.Save();
}

// Each entry shows its number (a key to press) and the file's name; the
// tooltip gives the whole path, since two folders may hold the same name.
void RecentFiles::FillMenu() {
  menu_->clear();
  const QStringList files = Files();
  if (files.isEmpty()) {
    menu_->addAction(ui_texts::kNoRecentFiles)->setEnabled(false);
    return;
  }
  for (qsizetype i = 0; i < files.size(); ++i) {
    const QString& path = files[i];
    QString name = QFileInfo(path).fileName();
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));  // a name's "&" is no mnemonic
    QAction* entry = menu_->addAction(QStringLiteral("&%1 %2").arg(QString::number(i + 1), name));
    // Qt draws a tooltip that looks like markup as markup: the path goes as
    // rich text made of its characters, so that a folder named like an
    // <img> loads nothing.
    entry->setToolTip(
        QStringLiteral("<p style='white-space:pre'>%1</p>").arg(QDir::toNativeSeparators(path).toHtmlEscaped()));
    connect(entry, &QAction::triggered, this, [this, path] { open_(path); });
  }
}
