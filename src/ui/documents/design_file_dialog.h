#pragma once
// Asks which design file to open or where to save one, in the platform's
// file dialogs. Tests replace the dialogs with answers of their own.

#include <QString>
#include <functional>

class QWidget;

enum class DesignFileQuestion { kOpen, kSave };

// The chosen file's path; empty when the user cancelled. `start` names the
// folder to open in (and, for a save, the file to propose).
QString AskDesignFileName(QWidget* parent, DesignFileQuestion question, const QString& start);

// Replaces the dialogs; an empty function restores the platform's.
void SetDesignFileNameAsker(std::function<QString(DesignFileQuestion question, const QString& start)> asker);
