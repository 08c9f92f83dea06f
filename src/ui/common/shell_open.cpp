#include "ui/common/shell_open.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
std::function<void(const QString&)>& Opener() {
  static std::function<void(const QString&)> opener;
  return opener;
}
}  // namespace

void ShellOpen(const QString& target) {
  if (Opener()) {
    Opener()(target);
    return;
  }
  // fromUserInput gives "www.example.org" its http scheme and keeps "mailto:".
  // Whether a program could be started is not reported.
  QDesktopServices::openUrl(QUrl::fromUserInput(target));
}

void SetShellOpener(std::function<void(const QString&)> opener) { Opener() = std::move(opener); }
