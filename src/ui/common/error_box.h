#pragma once
// The error box every command's failure ends in, and the guard that keeps
// exceptions from unwinding through Qt's event loop.

#include <QString>
#include <exception>
#include <utility>

#include "number/errors.h"

class QWidget;

// The message as the box shows it: a full stop is appended when the text is
// not empty and its last character sorts after ".". A message too long for a
// screen (a conversion error quotes its whole text, and a data file line can
// be megabytes long) keeps its beginning and end around an ellipsis.
QString ErrorBoxText(const QString& message);

// What «Подробнее...» shows: the message with its full stop, whole up to a
// few pages; a longer one by its beginning and end with its length between,
// so that the box stays responsive for a quoted line of any size.
QString ErrorBoxDetails(const QString& message);

// Stop icon, one OK button, the application title as caption; modal. The box
// stays within its screen: a word too wide for it (a long number quoted
// whole) is shown by its beginning and end around an ellipsis. Whenever the
// box shows less than the whole message, the details show it, which the user
// can open, select and copy. Both show the message as plain text.
void ShowErrorBox(QWidget* parent, const QString& message);

// Runs a command handler; any exception it raises is shown in the error box
// and the program goes on.
template <typename Handler>
void RunHandler(QWidget* parent, Handler&& handler) {
  QString message;
  try {
    std::forward<Handler>(handler)();
    return;
  } catch (const kord::Error& e) {
    message = QString::fromStdString(e.Message());
  } catch (const std::exception& e) {
    message = QString::fromUtf8(e.what());
  }
  ShowErrorBox(parent, message);
}
