#pragma once
// The program's icon in every size it is rendered to, for the window's
// title bar and task switcher.

#include <QIcon>

QIcon ProgramIcon();
