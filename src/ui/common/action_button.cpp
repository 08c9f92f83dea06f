/*
 * Serves push buttons in two ways: mirroring an action, and showing a cross drawn in the palette's
 * own colours. The mirror works through signal connections; the cross is kept up to date by a
 * small event filter object that lives as long as its button.
 */
#include "ui/common/action_button.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

// The cross in `colour`, `size` device-independent pixels square, for
// screens of scale 1 to 3.
void AddCross(QIcon& icon, const QColor& colour, int size, QIcon::Mode mode) {
  for (int scale = 1; scale <= 3; ++scale) {
    QPixmap pixmap(size * scale, size * scale);
    // Lets the drawing below use the same coordinates at each scale: with size 16 and scale 2 the
    // pixmap has 32 pixels a side, yet the lines still run from 3.52 to 12.48.
    pixmap.setDevicePixelRatio(scale);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, size / 7.0, Qt::SolidLine, Qt::RoundCap));
    const qreal inset = size * 0.22;
    painter.drawLine(QPointF(inset, inset), QPointF(size - inset, size - inset));
    painter.drawLine(QPointF(size - inset, inset), QPointF(inset, size - inset));
    // The painter must release the pixmap before the icon takes it.
    painter.end();
    icon.addPixmap(pixmap, mode);
  }
}

QIcon CloseGlyph(const QPushButton& button) {
  const QPalette& palette = button.palette();
  // Read again at each drawing, since a new style can bring another default icon size.
  const int size = button.iconSize().height();
  QIcon icon;
  // The colour group is named explicitly, so the glyph does not depend on whether the button is
  // enabled or its window active at this moment.
  AddCross(icon, palette.color(QPalette::Active, QPalette::ButtonText), size, QIcon::Normal);
  AddCross(icon, palette.color(QPalette::Active, QPalette::ButtonText), size, QIcon::Active);
  AddCross(icon, palette.color(QPalette::Disabled, QPalette::ButtonText), size, QIcon::Disabled);
  return icon;
}

// Draws the glyph again when the button's colours change.
class CloseGlyphPainter : public QObject {
 public:
  explicit CloseGlyphPainter(QPushButton* button) : QObject(button), button_(button) {
    button_->setIcon(CloseGlyph(*button_));
    button_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == button_ && (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)) {
      button_->setIcon(CloseGlyph(*button_));
    }
    // The event is only observed; the button must still receive it to update itself.
    return false;
  }

 private:
  QPushButton* button_;
};

}  // namespace

void LinkButtonToAction(QPushButton* button, QAction* action) {
  const auto mirror = [button, action] {
    button->setText(action->text());
    button->setToolTip(action->toolTip());
    button->setEnabled(action->isEnabled());
  };
  mirror();
  QObject::connect(action, &QAction::changed, button, mirror);
  QObject::connect(action, &QAction::enabledChanged, button, mirror);
  QObject::connect(button, &QPushButton::clicked, action, [action] { action->trigger(); });
}

// The button is the painter's parent and deletes it, so no pointer is kept.
void ShowCloseGlyph(QPushButton* button) { new CloseGlyphPainter(button); }
