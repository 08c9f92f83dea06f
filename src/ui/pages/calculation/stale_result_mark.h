#pragma once
// The result fields belong to the inputs of the run that filled them. Once
// an input differs from those (another stiffness typed, a list changed, a
// bearing value edited, a pair chosen on «Сравнение»), the fields keep what
// they hold but are dimmed and say, in their tooltip and the status line,
// that the result belongs to the earlier inputs; set back, they look as
// before. The fields' colours come from the palette around them whenever it
// changes: read-only, they have the buttons' background.

#include <QObject>
#include <optional>

#include "calculation/design.h"

class QLabel;
class QLineEdit;

class StaleResultMark : public QObject {
  Q_OBJECT

 public:
  StaleResultMark(QLineEdit* diameter, QLineEdit* iterations, QLabel* status);

  // A run completed from `inputs` and filled the fields.
  void Remember(kord::Design inputs);
  // The fields hold no completed run's result any more (a run started, or
  // Clear emptied them).
  void Forget();
  // The inputs as they are now; marks or unmarks the fields.
  void Follow(const kord::Design& current);

  bool IsStale() const { return stale_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show(bool stale);
  void Paint();

  QLineEdit* diameter_;
  QLineEdit* iterations_;
  QLabel* status_;
  std::optional<kord::Design> resultInputs_;
  bool stale_ = false;
};
