#include "ui/pages/calculation/stale_result_mark.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "ui/common/texts.h"

StaleResultMark::StaleResultMark(QLineEdit* diameter, QLineEdit* iterations, QLabel* status)
    : diameter_(diameter), iterations_(iterations), status_(status) {
  for (QLineEdit* field : {diameter_, iterations_}) field->parentWidget()->installEventFilter(this);
  Paint();
}

void StaleResultMark::Remember(kord::Design inputs) {
  resultInputs_ = std::move(inputs);
  Show(false);
}

void StaleResultMark::Forget() {
  resultInputs_.reset();
  Show(false);
}

// The accepted diameter is the analysis' alone: the run never reads it.
void StaleResultMark::Follow(const kord::Design& current) {
  if (!resultInputs_) return Show(false);
  kord::Design runInputs = current;
  runInputs.acceptedDiameter = resultInputs_->acceptedDiameter;
  Show(!(*resultInputs_ == runInputs));
}

void StaleResultMark::Show(bool stale) {
  if (stale == stale_) return;
  stale_ = stale;
  Paint();
  for (QLineEdit* field : {diameter_, iterations_}) {
    field->setToolTip(stale ? ui_texts::kStaleResult : QString());
    field->setAccessibleDescription(stale ? ui_texts::kStaleResult : QString());
  }
  if (stale) {
    status_->setText(ui_texts::kStaleResult);
  } else if (status_->text() == ui_texts::kStaleResult) {
    status_->clear();
  }
}

// The palette the fields would inherit, with the buttons' background and,
// for a stale result, the desktop's own colour for text that is only a hint.
// Made again from the surrounding palette each time that changes, so that
// no colour of an earlier palette stays behind.
void StaleResultMark::Paint() {
  for (QLineEdit* field : {diameter_, iterations_}) {
    QPalette palette = field->parentWidget()->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Button));
    }
    if (stale_) {
      for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, palette.color(group, QPalette::PlaceholderText));
      }
    }
    field->setPalette(palette);
  }
}

bool StaleResultMark::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::PaletteChange) Paint();
  return QObject::eventFilter(watched, event);
}
