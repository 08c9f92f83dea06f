#pragma once
// Hands a "mailto:" target or a web address to the desktop, which opens the
// user's mail program or browser. Tests replace the opener.

#include <QString>
#include <functional>

void ShellOpen(const QString& target);

// Replaces the opener; an empty function restores the desktop's.
void SetShellOpener(std::function<void(const QString&)> opener);
