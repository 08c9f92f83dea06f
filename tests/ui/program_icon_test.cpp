// The program's icon, rendered from its drawing at build time, is there in
// every size the window and the menus use, and the window shows it.

#include "ui/window/program_icon.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>

namespace {

TEST(ProgramIcon, EverySizeIsRenderedFromTheDrawing) {
  const QIcon icon = ProgramIcon();
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage image(QStringLiteral(":/icons/kordmavren-%1.png").arg(size));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(size, size));
    // The teal ground of the drawing fills the picture's middle left.
    EXPECT_EQ(image.pixelColor(size / 10, size / 2 + size / 4).name(), QStringLiteral("#008080"));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
  }
  // On a screen scaled 2x the window asks for twice the pixels, and gets them.
  EXPECT_EQ(icon.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
}

}  // namespace
