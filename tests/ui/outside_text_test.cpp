// Text from outside the program (a data file line, a pasted input) reaches
// the error box quoted in its message. The box shows it as the characters it
// is: markup in it is never followed, so an <img> opens no file.

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <string>

#include "support/window_fixture.h"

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
