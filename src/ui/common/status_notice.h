#pragma once
// A short notice in the status bar that a command has finished: a run, a
// save or an export, and where its file went. It shows over the status
// text (the progress, the stale result) for a while and leaves that text as
// it was; a new status text takes its place at once.

class QString;
class QWidget;

// How long a notice stays, in milliseconds.
inline constexpr int kStatusNoticeTime = 10000;

// `widget`: any widget of the main window.
void ShowStatusNotice(QWidget* widget, const QString& text);
// The notice on show; empty when none.
QString StatusNotice(QWidget* widget);
// Ends the notice, e.g. when the status text changes.
void EndStatusNotice(QWidget* widget);
