#pragma once
// Asks where «Экспорт CSV…» writes the analysis' tables, in the platform's
// save dialog. Tests replace the dialog with an answer of their own.

#include <QString>
#include <functional>

class QWidget;

// The chosen file's path; empty when the user cancelled.
QString AskAnalysisFileName(QWidget* parent, const QString& suggested);

// Replaces the dialog; an empty function restores the platform's.
void SetAnalysisFileNameAsker(std::function<QString(const QString& suggested)> asker);
