#pragma once
// A file dialog that asks where to save, with the program's own question
// before an existing file is replaced. Qt's own question builds its text
// from the file's name as rich text: a name that spells an <img> would load
// a picture from wherever it points, and one beside a FIFO would wait for it
// for ever. Ours shows the name as its characters.

#include <QFileDialog>
#include <QString>

class SaveFileDialog : public QFileDialog {
 public:
  SaveFileDialog(QWidget* parent, const QString& caption, const QString& start, const QString& filter);

  // Shows the dialog until a name is chosen that is new or may be replaced;
  // the chosen path (as completed with the default suffix), or an empty one
  // when the user cancelled.
  QString Ask();

 protected:
  // Qt's own dialog asks from its save button and stays open for another
  // name when the answer is no, as it does with its own question.
  void accept() override;

 private:
  QString agreed_;  // the name the question was answered for, yes
};

// «Файл «…» уже существует. Заменить его?» when `path` names anything; true
// when it names nothing or the user agreed.
bool MayReplaceExistingFile(QWidget* parent, const QString& path);
