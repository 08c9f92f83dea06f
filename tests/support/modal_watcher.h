#pragma once
// Watches for modal dialogs while a test drives the window. A test says which
// dialogs it expects, in order, with a handler that reads and closes each; a
// dialog nobody expected is closed and recorded, and fails the test.
// A dialog that opens from within a handler (a question asked by the dialog
// the handler closes) is not seen: the watcher's timer waits for the
// handler to return. The handler meets such a dialog with a timer of its own.

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <Qt>
#include <deque>
#include <functional>

class QWidget;

class ModalWatcher {
 public:
  using Handler = std::function<void(QWidget* dialog)>;

  ModalWatcher();
  void Expect(Handler handler) { expected_.push_back(std::move(handler)); }
  int PendingExpectations() const { return static_cast<int>(expected_.size()); }
  const QStringList& Unexpected() const { return unexpected_; }

 private:
  void Poll();

  QTimer timer_;
  std::deque<Handler> expected_;
  QStringList unexpected_;
};

// What an error box showed.
struct ErrorBoxSeen {
  QString caption;
  QString text;
  bool criticalIcon = false;
  int buttonCount = 0;
  Qt::TextFormat textFormat = Qt::AutoText;  // of the label that shows the text
};

// A handler that records the error box and presses its OK button.
ModalWatcher::Handler ReadErrorBox(ErrorBoxSeen* seen);

// What a question box showed.
struct QuestionSeen {
  QString caption;
  QString text;
  QString details;  // the informative text below the question
  QStringList buttons;
  bool questionIcon = false;
};

// A handler that records a question box and presses `answer`.
ModalWatcher::Handler AnswerQuestion(QMessageBox::StandardButton answer, QuestionSeen* seen);

// A handler for a question with buttons of its own (Заменить, Отмена, ...):
// records the caption and text as "caption: text" and the buttons' texts,
// sorted, and presses the one labelled `label`.
ModalWatcher::Handler AnswerFileQuestion(const QString& label, QString* text, QStringList* buttons);
