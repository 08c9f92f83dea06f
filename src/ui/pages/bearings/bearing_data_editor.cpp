#include "ui/pages/bearings/bearing_data_editor.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <optional>

#include "calculation/number_refusal.h"
#include "io/bearing_file_writer.h"
#include "number/number_text.h"
#include "ui/common/changed_file_question.h"
#include "ui/common/file_error_reason.h"
#include "ui/common/status_notice.h"
#include "ui/common/texts.h"
#include "ui/pages/bearings/cp1251_text.h"
#include "ui/pages/bearings/string_grid.h"

namespace {
constexpr int kValueRow = 1;
constexpr int kCellsPerGrid = 3;

bool IsLeavingKey(const QKeyEvent* key) {
  switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return true;
    default:
      return false;
  }
}
}  // namespace

QString RefusalOf(const QString& text) {
  const std::string bytes = text.toStdString();
  // Shown beside the cell it refuses: the sentence need not name it.
  if (const std::optional<std::string> refusal = kord::NumberRefusal(bytes, kord::NumberExample("45", "5"))) {
    return QString::fromStdString(*refusal);
  }
  if (!(kord::ParseNumber(bytes) > 0)) return ui_texts::kBearingValueNotPositive;
  return QString();
}

// The cells' editor: a line edit with the cell's whole text (the cell shows
// only the start of a long one). A value is checked whenever the cell would
// be left; a refused one is never written into the cell, and the cell stays
// in edit with the refused text. The delegate tells the data editor that
// owns it of every value refused, taken or given up, and writes a taken one
// through the model the view hands it.
class BearingCellDelegate : public QStyledItemDelegate {
 public:
  BearingCellDelegate(QTableWidget* grid, int gridIndex, BearingDataEditor* owner)
      : QStyledItemDelegate(grid), grid_(grid), gridIndex_(gridIndex), owner_(owner) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(kOpenEditorName);
    editor->setProperty(kColumnProperty, index.column());
    editor->setFrame(false);
    editor->setAccessibleName(
        ui_texts::kBearingCellName.arg(GridCell(grid_, 0, kValueRow), GridCell(grid_, index.column(), 0)));
    BearingDataEditor* owner = owner_;
    connect(editor, &QLineEdit::textChanged, owner, [owner] { owner->UpdateState(); });
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    static_cast<QLineEdit*>(editor)->setText(CellText(index));
  }

  // Every way of committing ends here; a refused value is not written, and
  // the cell is opened again with it once the view has closed the editor.
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    const QString text = static_cast<QLineEdit*>(editor)->text();
    const QString reason = RefusalOf(text);
    if (!reason.isEmpty()) {
      owner_->Refuse(gridIndex_, index.column(), text, reason, true);
      return;
    }
    SetCellText(model, index, text.trimmed());
    owner_->Accept();
  }

  void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
    editor->setObjectName(QString());  // closed: deleted later, no longer the open one
    QStyledItemDelegate::destroyEditor(editor, index);
    owner_->UpdateState();
  }

  QLineEdit* OpenEditor() const { return grid_->findChild<QLineEdit*>(kOpenEditorName); }
  // The open editor holds a text that is not its cell's.
  bool EditorDiffers() const {
    const QLineEdit* editor = OpenEditor();
    return editor && editor->text() != GridCell(grid_, OpenColumn(editor), kValueRow);
  }

  // The open editor's value goes into its cell; false when it is refused.
  bool CommitOpenEditor() {
    QLineEdit* editor = OpenEditor();
    if (!editor) return true;
    const QString reason = RefusalOf(editor->text());
    if (!reason.isEmpty()) {
      owner_->Refuse(gridIndex_, OpenColumn(editor), editor->text(), reason, false);
      return false;
    }
    emit commitData(editor);
    emit closeEditor(editor, NoHint);
    return true;
  }

  void DropOpenEditor() {
    if (QLineEdit* editor = OpenEditor()) emit closeEditor(editor, RevertModelCache);
  }

 protected:
  // The keys that leave the cell, and the focus going elsewhere, commit the
  // value: a refused one keeps the editor open and the focus where it goes.
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (editor && editor == OpenEditor()) {
      const bool leaving = event->type() == QEvent::FocusOut ||
                           (event->type() == QEvent::KeyPress && IsLeavingKey(static_cast<QKeyEvent*>(event)));
      if (leaving) {
        const QString reason = RefusalOf(editor->text());
        if (!reason.isEmpty()) {
          owner_->Refuse(gridIndex_, OpenColumn(editor), editor->text(), reason, false);
          return event->type() == QEvent::KeyPress;  // the editor still learns that it lost the focus
        }
      }
      if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        owner_->Accept();  // given up: nothing is refused any more
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  static constexpr char kColumnProperty[] = "bearingColumn";
  inline static const QString kOpenEditorName = QStringLiteral("OpenBearingCellEditor");

  static int OpenColumn(const QLineEdit* editor) { return editor->property(kColumnProperty).toInt(); }

  QTableWidget* grid_;
  int gridIndex_;
  BearingDataEditor* owner_;
};

BearingDataEditor::BearingDataEditor(const BearingDataControls& controls, QObject* parent)
    : QObject(parent), controls_(controls) {
  for (int k = 0; k < 3; ++k) {
    QTableWidget* grid = controls_.grids[k];
    auto* delegate = new BearingCellDelegate(grid, k, this);
    delegates_[k] = delegate;
    grid->setItemDelegate(delegate);
    connect(grid, &QTableWidget::itemChanged, this, [this] { UpdateState(); });
  }
  UpdateState();
}

void BearingDataEditor::ShowFile(const kord::StampedBearingFile& file) {
  for (int i = 0; i < 9; ++i) {
    fileTexts_[i] = DecodeCp1251(QByteArray::fromStdString(file.lines[static_cast<std::size_t>(i)]));
    SetValueText(i, fileTexts_[i]);
  }
  fileStamp_ = file.stamp;
  UpdateState();
}

QString BearingDataEditor::ValueText(int i) const {
  return GridCell(controls_.grids[i / kCellsPerGrid], i % kCellsPerGrid + 1, kValueRow);
}

void BearingDataEditor::SetValueText(int i, const QString& text) {
  SetGridCell(controls_.grids[i / kCellsPerGrid], i % kCellsPerGrid + 1, kValueRow, text);
}

bool BearingDataEditor::Modified() const {
  for (int i = 0; i < 9; ++i) {
    if (ValueText(i) != fileTexts_[i]) return true;
  }
  return false;
}

void BearingDataEditor::EditDataActExecute() {
  editing_ = true;
  for (QTableWidget* grid : controls_.grids) {
    for (int column = 1; column <= kCellsPerGrid; ++column) {
      QTableWidgetItem* item = grid->item(kValueRow, column);
      item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    // The first value cell is where Tab into the grid lands; only the grid
    // with the focus marks it.
    grid->selectionModel()->setCurrentIndex(grid->model()->index(kValueRow, 1), QItemSelectionModel::NoUpdate);
  }
  controls_.pages->setCurrentWidget(controls_.page);
  controls_.grids[0]->setFocus();
  UpdateState();
}

bool BearingDataEditor::CommitTypedValues() {
  for (BearingCellDelegate* delegate : delegates_) {
    if (!delegate->CommitOpenEditor()) {
      controls_.pages->setCurrentWidget(controls_.page);
      delegate->OpenEditor()->setFocus();
      return false;
    }
  }
  return true;
}

bool BearingDataEditor::SaveDataActExecute() {
  if (!CommitTypedValues()) return false;
  if (!CheckAllCells()) return false;
  kord::BearingFileLines lines;
  std::array<QString, 9> texts;
  for (int i = 0; i < 9; ++i) {
    texts[i] = ValueText(i);
    lines[static_cast<std::size_t>(i)] = EncodeCp1251(texts[i]).toStdString();
  }
  // A failure names the file and says why in the program's own words. The
  // file is named as the questions about it name it: a working folder
  // removed meanwhile has no path to show.
  const auto saving = [](const auto& write) {
    try {
      return write();
    } catch (const kord::Error& e) {
      throw kord::Error(
          ui_texts::kBearingDataSaveFailed.arg(QString::fromLatin1(kord::kBearingFileName), FileErrorReason(e))
              .toStdString());
    }
  };
  std::optional<kord::FileStamp> written = saving([&] { return kord::WriteBearingFileIfUnchanged(lines, fileStamp_); });
  if (!written) {
    // Another program has changed or removed the file since it was read:
    // what it did is not overwritten unasked.
    switch (AskAboutChangedFile()) {
      case ChangedFileAnswer::kReplace:
        written = saving([&] { return kord::WriteBearingFile(lines); });
        break;
      case ChangedFileAnswer::kReload:
        ReloadFromFile();
        return false;
      case ChangedFileAnswer::kKeep:
        return false;
    }
  }
  fileStamp_ = *written;
  fileTexts_ = texts;
  UpdateState();
  ShowStatusNotice(controls_.page, ui_texts::kBearingDataSavedNotice.arg(QDir::toNativeSeparators(
                                       QDir::current().absoluteFilePath(QString::fromLatin1(kord::kBearingFileName)))));
  return true;
}

ChangedFileAnswer BearingDataEditor::AskAboutChangedFile() {
  const bool removed = !kord::CurrentStampOf(kord::kBearingFileName).exists;
  const QString question = removed ? ui_texts::kBearingFileRemovedQuestion : ui_texts::kBearingFileChangedQuestion;
  return ::AskAboutChangedFile(controls_.page->window(), question.arg(QString::fromLatin1(kord::kBearingFileName)),
                               removed);
}

// As at start-up: the cells hold what the file holds, and nothing differs.
// A file that cannot be read leaves the cells as they were.
void BearingDataEditor::ReloadFromFile() {
  const kord::StampedBearingFile file = kord::ReadStampedBearingFile();
  for (BearingCellDelegate* delegate : delegates_) delegate->DropOpenEditor();
  refusal_.clear();
  ShowFile(file);
}

// Values the file held before are saved as they stand only when they pass
// the same check as a typed one: a text that is no stiffness (or that holds
// a line end of a file saved with the wrong line ends) opens for correction.
bool BearingDataEditor::CheckAllCells() {
  for (int i = 0; i < 9; ++i) {
    const QString text = ValueText(i);
    const QString reason = RefusalOf(text);
    if (!reason.isEmpty()) {
      if (!editing_) EditDataActExecute();
      Refuse(i / kCellsPerGrid, i % kCellsPerGrid + 1, text, reason, true);
      return false;
    }
  }
  return true;
}

void BearingDataEditor::RevertDataActExecute() {
  for (BearingCellDelegate* delegate : delegates_) delegate->DropOpenEditor();
  for (int i = 0; i < 9; ++i) SetValueText(i, fileTexts_[i]);
  refusal_.clear();
  UpdateState();
}

bool BearingDataEditor::SettleOpenEditors() {
  // A text typed into a cell is unsaved whether or not it can be taken: a
  // refused one stays in its edit, with its reason, while the question is
  // asked. One the cell held already loses nothing with the window.
  bool refusedInEdit = false;
  for (BearingCellDelegate* delegate : delegates_) {
    const bool typed = delegate->EditorDiffers();
    if (delegate->CommitOpenEditor()) continue;
    if (typed) {
      refusedInEdit = true;
    } else {
      delegate->DropOpenEditor();
    }
  }
  if (!refusedInEdit) refusal_.clear();
  UpdateState();
  return refusedInEdit;
}

void BearingDataEditor::ShowValues(const std::array<QString, 9>& texts) {
  for (BearingCellDelegate* delegate : delegates_) delegate->DropOpenEditor();
  refusal_.clear();
  for (int i = 0; i < 9; ++i) SetValueText(i, texts[static_cast<std::size_t>(i)]);
  UpdateState();
}

void BearingDataEditor::Refuse(int grid, int column, const QString& text, const QString& reason, bool reopen) {
  refusal_ = reason;
  UpdateState();
  BearingCellDelegate* delegate = delegates_[grid];
  if (QLineEdit* editor = delegate->OpenEditor()) editor->setAccessibleDescription(reason);
  if (!reopen) return;
  // The view closes the editor after a refused commit: open the cell again,
  // with the refused text, once it has.
  QTableWidget* table = controls_.grids[grid];
  QTimer::singleShot(0, this, [this, table, delegate, column, text, reason] {
    if (delegate->OpenEditor()) delegate->DropOpenEditor();
    controls_.pages->setCurrentWidget(controls_.page);
    table->setFocus();
    table->setCurrentCell(kValueRow, column);
    table->edit(table->model()->index(kValueRow, column));
    if (QLineEdit* editor = delegate->OpenEditor()) {
      editor->setText(text);
      editor->setAccessibleDescription(reason);
    }
    refusal_ = reason;
    UpdateState();
  });
}

void BearingDataEditor::Accept() {
  refusal_.clear();
  UpdateState();
}

// A value being typed counts as a change already, so that Ctrl+S saves it
// without leaving the cell first.
void BearingDataEditor::UpdateState() {
  bool modified = Modified();
  for (const BearingCellDelegate* delegate : delegates_) modified = modified || (delegate && delegate->EditorDiffers());
  controls_.edit->setEnabled(!editing_);
  controls_.save->setEnabled(modified);
  controls_.revert->setEnabled(modified);
  QString message;
  if (!refusal_.isEmpty()) {
    message = refusal_;
  } else if (modified) {
    message = ui_texts::kBearingDataModified;
  } else if (editing_) {
    message = ui_texts::kBearingDataEditHint;
  }
  if (controls_.message->text() != message) controls_.message->setText(message);
}
