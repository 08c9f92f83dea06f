#pragma once
// The question before a save would replace a file that another program has
// changed or removed since the window read or wrote it: what that program
// did is never overwritten unasked.

#include <QString>

class QWidget;

enum class ChangedFileAnswer { kReplace, kReload, kKeep };

// «Заменить» / «Загрузить из файла» / «Отмена» for a changed file, and
// «Создать» / «Отмена» for a removed one (`removed`: nothing to load).
// `question` is the whole text, shown as plain text.
ChangedFileAnswer AskAboutChangedFile(QWidget* parent, const QString& question, bool removed);
