// Text from outside the program (a data file line, a pasted input, a
// design's path) reaches the error box, the menus, the title and the
// questions. Each shows it as the characters it is: markup in it is never
// followed, so an <img> opens no file.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <string>

#include "support/window_fixture.h"
#include "ui/documents/design_file_commands.h"
#include "ui/documents/design_file_dialog.h"

namespace {

// A picture the markup could load: the box must not show it.
std::string MarkupNaming(const std::string& picture) { return "<img src=\"" + picture + "\">"; }

class DataLineMarkupTest : public WindowTest {
 protected:
  std::string DataFile() const override {
    return MarkupNaming(Picture()) + "\r\n" + ShippedData().substr(std::string("25\r\n").size());
  }
  std::string Picture() const { return folder_.File("picture.png"); }
};

TEST_F(DataLineMarkupTest, ADataLineIsShownAsItsCharacters) {
  const QString line = QString::fromStdString(MarkupNaming(Picture()));
  SetInputs(Form(), QStringLiteral("100"), QStringLiteral("0,1"));
  const ErrorBoxSeen seen = RunExpectingErrorBox();
  EXPECT_EQ(seen.text, QStringLiteral("'%1' is not a valid floating point value.").arg(line));
  EXPECT_EQ(seen.textFormat, Qt::PlainText);
}

class PastedMarkupTest : public WindowTest {};

TEST_F(PastedMarkupTest, PastedInputIsShownAsItsCharacters) {
  // A real picture at the named place, which rich text would draw.
  QImage picture(64, 64, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(QString::fromStdString(folder_.File("picture.png"))));
  const struct {
    const char* name;
    QString pasted;
  } cases[] = {
      {"a picture", QString::fromStdString(MarkupNaming(folder_.File("picture.png")))},
      {"bold markup", QStringLiteral("<b>100</b>")},
      {"an entity", QStringLiteral("1&lt;2")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TMavrenForm& f = Form();
    SetInputs(f, QString(), QStringLiteral("0,1"));
    QApplication::clipboard()->setText(c.pasted);
    f.Edit1->paste();
    ASSERT_EQ(f.Edit1->text(), c.pasted);
    const ErrorBoxSeen seen = RunExpectingErrorBox();
    EXPECT_EQ(seen.text, QStringLiteral("'%1' is not a valid floating point value.").arg(c.pasted));
    EXPECT_EQ(seen.textFormat, Qt::PlainText);
  }
}

}  // namespace

namespace {

class WindowLabelsTest : public WindowTest {};

// Every label of the window, on every page, shows its text as characters.
TEST_F(WindowLabelsTest, EveryLabelShowsPlainText) {
  const QList<QLabel*> labels = Form().findChildren<QLabel*>();
  ASSERT_FALSE(labels.isEmpty());
  for (const QLabel* label : labels) {
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
  }
}

}  // namespace

namespace {

// A design kept under folders whose names spell markup, as an archive or a
// share may bring them.
class MarkupFolderTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(folder_.File("x.png"))));
    std::filesystem::create_directories(folder_.Path() / kFolder);
  }
  void TearDown() override {
    SetDesignFileNameAsker({});
    WindowTest::TearDown();
  }

  QString PathIn(const char* name) const { return QString::fromStdString((folder_.Path() / kFolder / name).string()); }

  static constexpr const char* kFolder = "<img src=x.png><b>bold</b>";
};

// Whether Qt draws `text` in a tooltip or What's This as rich text while
// it quotes markup from outside.
bool DrawnAsMarkup(const QString& text) { return text.contains(QStringLiteral("<img")) && Qt::mightBeRichText(text); }

// Opened from such a folder and listed among the recent files, the design's
// path reaches no widget, action or label as markup: every text that Qt
// would read as rich text quotes the path as its characters.
TEST_F(MarkupFolderTest, NoOutsideTextReachesAWidgetAsMarkup) {
  TMavrenForm& f = Form();
  SetInputs(f, QStringLiteral("100"), QStringLiteral("0,01"));
  const QString path = PathIn("<img src=x.png>[*].kordmavren");
  SetDesignFileNameAsker([&](DesignFileQuestion, const QString&) { return path; });
  ASSERT_TRUE(f.DesignFiles().SaveAsActExecute());
  f.DesignFiles().OpenFile(path, false);
  ClickRun();
  emit f.miRecent->aboutToShow();  // the menu is filled when it opens

  QStringList markup;
  const auto check = [&](const QString& where, const QString& text) {
    if (DrawnAsMarkup(text)) markup << where + QStringLiteral(": ") + text;
  };
  for (QWidget* widget : QApplication::allWidgets()) {
    const QString name =
        QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
    check(name + QStringLiteral(" tooltip"), widget->toolTip());
    check(name + QStringLiteral(" what's this"), widget->whatsThis());
    if (const auto* label = qobject_cast<QLabel*>(widget)) {
      const bool rich = label->textFormat() == Qt::RichText ||
                        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
      if (rich && label->text().contains(QStringLiteral("<img"))) markup << name + QStringLiteral(": ") + label->text();
    }
    for (const QAction* action : widget->actions()) {
      check(name + QStringLiteral(" action ") + action->text() + QStringLiteral(" tooltip"), action->toolTip());
      check(name + QStringLiteral(" action ") + action->text() + QStringLiteral(" what's this"), action->whatsThis());
    }
  }
  EXPECT_TRUE(markup.isEmpty()) << markup.join(QLatin1Char('\n')).toStdString();

  // The path is there to be seen, as its characters.
  QTextDocument tip;
  tip.setHtml(f.miRecent->actions().constFirst()->toolTip());
  EXPECT_EQ(tip.toPlainText(), path);
  EXPECT_EQ(f.windowHandle()->title(), QStringLiteral("<img src=x.png>[*].kordmavren — Расчет диаметра шпинделя"));
}

// Saved over a file whose name spells markup, in the real save dialog: the
// question before replacing it is the program's own, in plain text, and the
// file is replaced only when the user agrees.
TEST_F(MarkupFolderTest, TheQuestionBeforeReplacingShowsTheNameAsItsCharacters) {
  SetDesignFileNameAsker({});
  TMavrenForm& f = Form();
  const QString path = PathIn("<img src=x.png>.kordmavren");
  kord::testing::WriteBytes(path.toStdString(), "old");
  for (const bool agreed : {false, true}) {
    SCOPED_TRACE(agreed ? "replace agreed" : "replace refused");
    QString text;
    QStringList buttons;
    Qt::TextFormat format = Qt::AutoText;
    watcher_->Expect([&](QWidget* dialog) {
      auto* files = qobject_cast<QFileDialog*>(dialog);
      ASSERT_NE(files, nullptr);
      auto* field = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      auto* buttonBox = files->findChild<QDialogButtonBox*>();
      ASSERT_NE(field, nullptr);
      ASSERT_NE(buttonBox, nullptr);
      field->setText(path);
      // The question comes from within the press: a timer of its own meets it.
      QTimer::singleShot(100, files, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        text = box->text();
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
          format = label->textFormat();
        }
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        buttons.sort();
        box->button(agreed ? QMessageBox::Yes : QMessageBox::No)->click();
      });
      buttonBox->button(QDialogButtonBox::Save)->click();
      // Refused, the dialog stays open for another name: cancelled here.
      if (files->isVisible()) files->reject();
    });
    f.DesignFiles().SaveAsActExecute();
    Settle();
    EXPECT_EQ(text, QStringLiteral("Файл «%1» уже существует. Заменить его?").arg(path));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(buttons, QStringList({QStringLiteral("Заменить"), QStringLiteral("Отмена")}));
    EXPECT_EQ(kord::testing::ReadBytes(path.toStdString()).substr(0, 3), agreed ? "{\n " : "old");
  }
}

}  // namespace
