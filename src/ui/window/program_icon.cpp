#include "ui/window/program_icon.h"

namespace {
// The sizes src/ui/CMakeLists.txt renders the drawing to.
constexpr int kRenderedSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : kRenderedSizes) {
    icon.addFile(QStringLiteral(":/icons/kordmavren-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}
