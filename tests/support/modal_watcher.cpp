/*
 * A repeating timer polls for the active modal widget, which still works while a dialog's own
 * event loop holds up the test. A visible dialog goes to the handler at the front of the queue, or
 * is recorded and closed when the queue is empty. The handler makers copy what a message box shows
 * into the caller's variables, then press a button to end it. Those variables must outlive the
 * handler.
 */
#include "support/modal_watcher.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>

ModalWatcher::ModalWatcher() {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start(5);
}

void ModalWatcher::Poll() {
  QWidget* dialog = QApplication::activeModalWidget();
  if (!dialog || !dialog->isVisible()) return;
  if (!expected_.empty()) {
    // Taken off the queue before it runs, so the handler may itself call Expect without disturbing
    // the entry being used.
    Handler handler = std::move(expected_.front());
    expected_.pop_front();
    handler(dialog);
    return;
  }
  auto* box = qobject_cast<QMessageBox*>(dialog);
  unexpected_ << dialog->windowTitle() + QStringLiteral(": ") + (box ? box->text() : QString());
  if (auto* modal = qobject_cast<QDialog*>(dialog)) {
    modal->reject();
  } else {
    dialog->close();
  }
}

namespace {

// The dialog as a message box; any other dialog is rejected, and the caption
// says it was none.
QMessageBox* MessageBoxOrReject(QWidget* dialog, QString* caption) {
  auto* box = qobject_cast<QMessageBox*>(dialog);
  if (!box) {
    *caption = QStringLiteral("<not a message box>");
    static_cast<QDialog*>(dialog)->reject();
  }
  return box;
}

}  // namespace

ModalWatcher::Handler ReadErrorBox(ErrorBoxSeen* seen) {
  return [seen](QWidget* dialog) {
    QMessageBox* box = MessageBoxOrReject(dialog, &seen->caption);
    if (!box) return;
    seen->caption = box->windowTitle();
    seen->text = box->text();
    seen->criticalIcon = box->icon() == QMessageBox::Critical;
    seen->buttonCount = box->buttons().size();
    // Qt gives the label that holds the text this object name; if no such label is found,
    // textFormat keeps its earlier value.
    if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      seen->textFormat = label->textFormat();
    }
    box->button(QMessageBox::Ok)->click();
  };
}

ModalWatcher::Handler AnswerQuestion(QMessageBox::StandardButton answer, QuestionSeen* seen) {
  return [answer, seen](QWidget* dialog) {
    QMessageBox* box = MessageBoxOrReject(dialog, &seen->caption);
    if (!box) return;
    seen->caption = box->windowTitle();
    seen->text = box->text();
    seen->details = box->informativeText();
    seen->questionIcon = box->icon() == QMessageBox::Question;
    for (QAbstractButton* button : box->buttons()) seen->buttons << button->text();
    box->button(answer)->click();
  };
}

ModalWatcher::Handler AnswerFileQuestion(const QString& label, QString* text, QStringList* buttons) {
  return [=](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    // A failed assertion returns from the lambda with the dialog still open, so the next tick
    // hands it to the next handler or closes it as unexpected.
    ASSERT_NE(box, nullptr);
    *text = box->windowTitle() + QStringLiteral(": ") + box->text();
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    QAbstractButton* chosen = nullptr;
    for (QAbstractButton* button : box->buttons()) {
      *buttons << button->text();
      if (button->text() == label) chosen = button;
    }
    // Sorted so that the expected list does not depend on the platform's button order.
    buttons->sort();
    if (!chosen) {
      ADD_FAILURE() << "no button " << label.toStdString();
      box->reject();
      return;
    }
    chosen->click();
  };
}
