#pragma once
// Asks where a calculation report or the analysis' tables go, in the
// platform's save dialog. Tests replace a dialog with an answer of their own.

#include <QString>
#include <functional>

class QWidget;

// The chosen file's path; empty when the user cancelled. `suggested` names
// the folder to open and the file to propose.
QString AskReportFileName(QWidget* parent, const QString& suggested);
QString AskAnalysisFileName(QWidget* parent, const QString& suggested);

// Replaces a dialog; an empty function restores the platform's.
using SaveFileAsker = std::function<QString(const QString& suggested)>;
void SetReportFileNameAsker(SaveFileAsker asker);
void SetAnalysisFileNameAsker(SaveFileAsker asker);
