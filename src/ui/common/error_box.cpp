#include "ui/common/error_box.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

#include "number/errors.h"
#include "ui/common/texts.h"

namespace {
constexpr qsizetype kLongestShown = 600;
constexpr qsizetype kShownHead = 400;
constexpr qsizetype kShownTail = 150;
// The details show a long message whole up to a size a text field lays out
// at once; beyond it, its beginning and end with the length between.
constexpr qsizetype kLongestDetails = 20000;
constexpr qsizetype kDetailsHead = 15000;
constexpr qsizetype kDetailsTail = 4000;

// The widest a word of the message may be. A message box wraps its text
// between words but cannot break one, so a word as wide as the screen would
// widen the box past it; a file's path, though, should stay whole where it
// fits. Room is left for the icon and the margins.
int WidestWord(const QWidget& box) {
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  const int screenWidth = screen ? screen->availableGeometry().width() : 640;
  return std::clamp(screenWidth - 200, 120, 800);
}

// `text` with every word wider than `widest` shown by its beginning and end.
QString ElideWideWords(const QString& text, const QFontMetrics& metrics, int widest) {
  static const QRegularExpression word(QStringLiteral("\\S+"));
  QString shown;
  qsizetype done = 0;
  for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
    shown += text.mid(done, match.capturedStart() - done);
    const QString captured = match.captured();
    shown +=
        metrics.horizontalAdvance(captured) > widest ? metrics.elidedText(captured, Qt::ElideMiddle, widest) : captured;
    done = match.capturedEnd();
  }
  return shown + text.mid(done);
}

// Qt's button that opens the detailed text speaks English; the program's
// own words replace its two captions. The details start hidden, and Qt sets
// its caption when it has handled a click, so ours follows on the next turn.
void SpeakRussianOnDetailsButton(QMessageBox& box) {
  const auto* details = box.findChild<QTextEdit*>();
  for (QAbstractButton* button : box.buttons()) {
    if (box.buttonRole(button) != QMessageBox::ActionRole || !details) continue;
    button->setText(ui_texts::kErrorDetailsShow);
    QObject::connect(button, &QAbstractButton::clicked, button, [button, details] {
      QTimer::singleShot(0, button, [button, details] {
        button->setText(details->isHidden() ? ui_texts::kErrorDetailsShow : ui_texts::kErrorDetailsHide);
      });
    });
  }
}

QString WithFullStop(const QString& message) {
  if (!message.isEmpty() && kord::FullStopFollows(message.back().unicode())) return message + QLatin1Char('.');
  return message;
}

}  // namespace

QString ErrorBoxDetails(const QString& message) {
  const QString whole = WithFullStop(message);
  if (whole.size() <= kLongestDetails) return whole;
  return whole.left(kDetailsHead) + ui_texts::kErrorDetailsCut.arg(whole.size()) + whole.right(kDetailsTail);
}

QString ErrorBoxText(const QString& message) {
  QString shown = WithFullStop(message);
  if (shown.size() > kLongestShown) {
    shown = shown.left(kShownHead) + QStringLiteral(" … ") + shown.right(kShownTail);
  }
  return shown;
}

void ShowErrorBox(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), QString(), QMessageBox::Ok, parent);
  const QLabel* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  const QFontMetrics metrics = label ? label->fontMetrics() : box.fontMetrics();
  // The message quotes files and typed text: never read as markup, which
  // could load pictures from anywhere.
  box.setTextFormat(Qt::PlainText);
  box.setText(ElideWideWords(ErrorBoxText(message), metrics, WidestWord(box)));
  if (box.text() != WithFullStop(message)) {
    box.setDetailedText(ErrorBoxDetails(message));
    SpeakRussianOnDetailsButton(box);
  }
  // Qt reads the box as an alert named by its caption with the message as
  // its value, but AT-SPI carries no value text for it: the message is its
  // description as well, so a screen reader finds it on the box itself.
  box.setAccessibleDescription(box.text());
  box.exec();
}
