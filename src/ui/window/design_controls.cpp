/*
 * Runs the bindings in the order they were added, to fill a design from the controls, put one into
 * them or subscribe to their changes. The functions a binding gets from the header's template call
 * the ReadControl, ShowControl and ConnectChange overloads below. They hold bare pointers, so the
 * controls must outlive every such call.
 */
#include "ui/window/design_controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include "ui/pages/bearings/string_grid.h"

// An input without a binding keeps the value a new Design starts with.
kord::Design DesignControls::Read() const {
  kord::Design design;
  for (const Binding& binding : bindings_) binding.read(design);
  return design;
}

void DesignControls::Show(const kord::Design& design) const {
  for (const Binding& binding : bindings_) binding.show(design);
}

void DesignControls::ConnectChanges(QObject* context, const std::function<void()>& changed) const {
  for (const Binding& binding : bindings_) binding.connect(context, changed);
}

void DesignControls::ReadControl(const QLineEdit& field, std::string& text) { text = field.text().toStdString(); }
void DesignControls::ReadControl(const QComboBox& list, std::string& text) { text = list.currentText().toStdString(); }
// -1 when no entry is chosen.
void DesignControls::ReadControl(const QComboBox& list, int& index) { index = list.currentIndex(); }
void DesignControls::ReadControl(const QButtonGroup& choice, int& id) { id = choice.checkedId(); }

// The grids' first row holds the diameters, the second the values.
void DesignControls::ReadControl(const BearingGrids& grids, kord::BearingFileLines& lines) {
  for (std::size_t type = 0; type < grids.size(); ++type) {
    for (int column = 1; column <= 3; ++column) {
      // Column 0 is skipped and each grid fills three lines: the second grid's column 2 goes to 3
      // * 1 + 1 = 4.
      lines[3 * type + static_cast<std::size_t>(column - 1)] = GridCell(grids[type], column, 1).toStdString();
    }
  }
}

void DesignControls::ShowControl(QLineEdit& field, const std::string& text) {
  field.setText(QString::fromStdString(text));
}

// An editable list's text with no entry chosen, as typed.
void DesignControls::ShowControl(QComboBox& list, const std::string& text) {
  // This also clears the edit text, so it must come before the new text is set.
  list.setCurrentIndex(-1);
  list.setEditText(QString::fromStdString(text));
}

void DesignControls::ShowControl(QComboBox& list, int index) { list.setCurrentIndex(index); }

void DesignControls::ShowControl(QButtonGroup& choice, int id) {
  // An id the group does not have, such as -1, leaves the choice as it is.
  if (QAbstractButton* button = choice.button(id)) button->setChecked(true);
}

// The unnamed pointer only selects the overload. textChanged also fires for setText, so Show calls
// `changed` too when the text differs.
void DesignControls::ConnectChange(QLineEdit& field, const std::string*, QObject* context,
                                   std::function<void()> changed) {
  QObject::connect(&field, &QLineEdit::textChanged, context, std::move(changed));
}

void DesignControls::ConnectChange(QComboBox& list, const std::string*, QObject* context,
                                   std::function<void()> changed) {
  QObject::connect(&list, &QComboBox::currentTextChanged, context, std::move(changed));
}

void DesignControls::ConnectChange(QComboBox& list, const int*, QObject* context, std::function<void()> changed) {
  QObject::connect(&list, &QComboBox::currentIndexChanged, context, std::move(changed));
}

// In an exclusive group a switch calls `changed` twice, for the button released and the one
// checked.
void DesignControls::ConnectChange(QButtonGroup& choice, const int*, QObject* context, std::function<void()> changed) {
  QObject::connect(&choice, &QButtonGroup::idToggled, context, std::move(changed));
}

void DesignControls::ConnectChange(const BearingGrids& grids, const kord::BearingFileLines*, QObject* context,
                                   std::function<void()> changed) {
  // Copied, not moved: each grid needs its own callback.
  for (QTableWidget* grid : grids) QObject::connect(grid, &QTableWidget::itemChanged, context, changed);
}
