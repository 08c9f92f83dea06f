/*
 * Dims two result fields while the inputs differ from the remembered run's. Remember and Forget
 * set or drop those inputs, and Follow compares the current ones with them. All three end in Show,
 * which returns early when the state is unchanged.
 */
#include "ui/stale_result_mark.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "ui/texts.h"

StaleResultMark::StaleResultMark(QLineEdit* diameter, QLineEdit* iterations, QLabel* status)
    : diameter_(diameter), iterations_(iterations), status_(status) {}

void StaleResultMark::Remember(kord::Design inputs) {
  resultInputs_ = std::move(inputs);
  Show(false);
}

void StaleResultMark::Forget() {
  resultInputs_.reset();
  Show(false);
}

void StaleResultMark::Follow(const kord::Design& current) { Show(resultInputs_ && !(*resultInputs_ == current)); }

void StaleResultMark::Show(bool stale) {
  if (stale == stale_) return;
  stale_ = stale;
  for (QLineEdit* field : {diameter_, iterations_}) {
    // Dimmed in the desktop's own colour for text that is only a hint.
    QPalette palette = field->palette();
    // The field's own palette still holds the dimmed colour, so the normal one comes from the
    // window.
    const QColor text =
        stale ? palette.color(QPalette::PlaceholderText) : field->window()->palette().color(QPalette::Text);
    palette.setColor(QPalette::Active, QPalette::Text, text);
    palette.setColor(QPalette::Inactive, QPalette::Text, text);
    field->setPalette(palette);
    field->setToolTip(stale ? ui_texts::kStaleResult : QString());
    field->setAccessibleDescription(stale ? ui_texts::kStaleResult : QString());
  }
  // The status line is cleared only while it still shows this notice, so a later message stays.
  if (stale) {
    status_->setText(ui_texts::kStaleResult);
  } else if (status_->text() == ui_texts::kStaleResult) {
    status_->clear();
  }
}
