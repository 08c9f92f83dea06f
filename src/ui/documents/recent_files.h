#pragma once
// «Последние файлы»: the design files last opened or saved, newest first,
// kept in the program's settings so that the next start offers them too.
// The list is read from the settings each time the menu opens, so that two
// windows (or two programs) share it.

#include <QObject>
#include <QStringList>
#include <functional>

class QMenu;

class RecentFiles : public QObject {
 public:
  static constexpr int kMaxCount = 8;

  // `open` is called with the path of the entry chosen in `menu`.
  RecentFiles(QMenu* menu, std::function<void(const QString&)> open, QObject* parent);

  QStringList Files() const;
  // The file becomes the newest entry. Each returns the status notice that
  // says why the list was not saved; empty when it was.
  QString Add(const QString& path);
  QString Remove(const QString& path);

 private:
  QString Store(QStringList files);
  void FillMenu();

  QMenu* menu_;
  std::function<void(const QString&)> open_;
};
