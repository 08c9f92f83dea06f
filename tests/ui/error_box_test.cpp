// The error box's text: the full stop, and a box that stays within its
// screen however long the message, with the whole message kept for the user.
// Suites named ErrorBox also run on a screen scaled 2x.

#include "ui/common/error_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "support/modal_watcher.h"
#include "ui/common/texts.h"

namespace {

TEST(ErrorBoxText, AppendsFullStopAfterCharactersSortingAfterIt) {
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"Disk full", "Disk full."},
      {"'' is not a valid floating point value", "'' is not a valid floating point value."},
      {"Заданная жесткость не достигается при диаметре до 150 мм",
       "Заданная жесткость не достигается при диаметре до 150 мм."},
      {"I/O error 5", "I/O error 5."},
      {"done.", "done."},
      {"(x)", "(x)"},
      {"ends with -", "ends with -"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown)) << c.message;
  }
}

}  // namespace

struct BoxOnScreen {
  QString text;
  QString detailedText;
  QStringList detailsCaptions;  // before and after a click, when there are details
  QRect frame;
  QRect screen;
  bool shown = false;
};

// Shows the error box for `message` and records how it stood on its screen.
BoxOnScreen ShowAndMeasure(const QString& message) {
  BoxOnScreen seen;
  ModalWatcher watcher;
  watcher.Expect([&seen](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    seen.shown = box != nullptr;
    if (!box) return;
    seen.text = box->text();
    seen.detailedText = box->detailedText();
    seen.frame = box->frameGeometry();
    seen.screen = box->screen()->availableGeometry();
    for (QAbstractButton* button : box->buttons()) {
      if (box->buttonRole(button) != QMessageBox::ActionRole) continue;
      seen.detailsCaptions << button->text();
      button->click();
      QCoreApplication::processEvents();
      seen.detailsCaptions << button->text();
    }
    box->button(QMessageBox::Ok)->click();
  });
  ShowErrorBox(nullptr, message);
  EXPECT_EQ(watcher.PendingExpectations(), 0);
  return seen;
}

TEST(ErrorBox, LongUnbrokenTextIsShortenedToFitTheScreenAndKeptWhole) {
  const QString digits = QString(10000, QLatin1Char('7')).replace(0, 5, QStringLiteral("12345"));
  const QString path =
      QStringLiteral("/home/user/") + QString(300, QLatin1Char('d')) + QStringLiteral("/KordMavren.con");
  const struct {
    const char* name;
    QString message;
    QString start;  // of the text shown
    QString end;
  } cases[] = {
      {"10,000 digits pasted", QStringLiteral("'%1' is not a valid floating point value").arg(digits),
       QStringLiteral("'12345"), QStringLiteral("' is not a valid floating point value.")},
      {"a long path", QStringLiteral("cannot read \"%1\": File not found").arg(path),
       QStringLiteral("cannot read \"/home/"), QStringLiteral(".con\": File not found.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BoxOnScreen seen = ShowAndMeasure(c.message);
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(seen.screen.contains(seen.frame))
        << "box " << seen.frame.width() << "x" << seen.frame.height() << " on a screen of " << seen.screen.width()
        << "x" << seen.screen.height();
    EXPECT_TRUE(seen.text.startsWith(c.start)) << seen.text.left(80).toStdString();
    EXPECT_TRUE(seen.text.endsWith(c.end)) << seen.text.right(80).toStdString();
    EXPECT_TRUE(seen.text.contains(QStringLiteral("…")));
    EXPECT_EQ(seen.detailedText, c.message + QLatin1Char('.'));
    EXPECT_EQ(seen.detailsCaptions, QStringList({ui_texts::kErrorDetailsShow, ui_texts::kErrorDetailsHide}));
  }
}

TEST(ErrorBox, ShortTextIsShownWholeWithNothingHidden) {
  const BoxOnScreen seen = ShowAndMeasure(QStringLiteral("'abc' is not a valid floating point value"));
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.text, QStringLiteral("'abc' is not a valid floating point value."));
  EXPECT_EQ(seen.detailedText, QString());
  EXPECT_EQ(seen.detailsCaptions, QStringList());
  EXPECT_TRUE(seen.screen.contains(seen.frame));
}

// The details hold a long message whole up to a few pages, and a longer one
// (a data line of megabytes, quoted) by its beginning and end with its
// length, so that opening them never lays out megabytes of text.
TEST(ErrorBox, DetailsOfAHugeMessageKeepItsBeginningEndAndLength) {
  const auto quoted = [](qsizetype length) {
    return QStringLiteral("'") + QString(length, QLatin1Char('5')) +
           QStringLiteral("' is not a valid floating point value");
  };
  const struct {
    const char* name;
    QString message;
    bool whole;
  } cases[] = {
      {"a page", quoted(3000), true},
      {"just whole", quoted(20000 - 39), true},
      {"just cut", quoted(20000 - 38), false},
      {"a megabyte", quoted(1 << 20), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString whole = c.message + QLatin1Char('.');
    const QString details = ErrorBoxDetails(c.message);
    if (c.whole) {
      EXPECT_EQ(details, whole);
      continue;
    }
    EXPECT_LE(details.size(), 20000);
    EXPECT_TRUE(details.startsWith(whole.left(10000)));
    EXPECT_TRUE(details.endsWith(whole.right(2000)));
    EXPECT_TRUE(details.contains(ui_texts::kErrorDetailsCut.arg(whole.size())));
  }

  const BoxOnScreen seen = ShowAndMeasure(quoted(1 << 20));
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.detailedText, ErrorBoxDetails(quoted(1 << 20)));
  EXPECT_TRUE(seen.screen.contains(seen.frame));
}
