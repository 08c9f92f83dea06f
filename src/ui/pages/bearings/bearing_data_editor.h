#pragma once
// Changing the bearing data on "Подшипники": the nine stiffness cells (row 1,
// columns 1 to 3 of the three grids) become editable on request, every typed
// value is checked when its cell is left, and the values are saved to the
// data file in its own format or set back to what the file holds.
//
// The values the window calculates with are always what the cells hold; the
// editor only knows which of them differ from the file.

#include <QObject>
#include <QString>
#include <array>

#include "io/bearing_file.h"
#include "ui/common/changed_file_question.h"

class QAction;
class QLabel;
class QTableWidget;
class QWidget;
class QTabWidget;
class BearingCellDelegate;

// Why a typed stiffness cannot be taken, or an empty text when it can: it
// must be a number by ParseNumber with the current decimal separator (one
// written right but beyond the range is said to be so), and greater than 0.
QString RefusalOf(const QString& text);

struct BearingDataControls {
  std::array<QTableWidget*, 3> grids;
  QLabel* message;  // the line beside the grids
  QAction* edit;
  QAction* save;
  QAction* revert;
  QTabWidget* pages;
  QWidget* page;  // the page of the grids
};

class BearingDataEditor : public QObject {
  Q_OBJECT

 public:
  BearingDataEditor(const BearingDataControls& controls, QObject* parent);

  // Puts the file's lines into the cells; they are what the file holds, and
  // the file is the one a save may replace without asking.
  void ShowFile(const kord::StampedBearingFile& file);

  bool Editing() const { return editing_; }
  // Some cell differs from the file.
  bool Modified() const;

  // "Изменить данные": the stiffness cells become editable, and the focus
  // goes to the first of them.
  void EditDataActExecute();
  // Takes the texts typed into open cell editors into their cells. False when
  // one is refused: its cell is then in edit, in view, with the reason.
  bool CommitTypedValues();
  // "Сохранить данные": false when a value was refused (its cell is then in
  // edit with the reason), and when the file was changed or removed by
  // another program since it was read and the user chose not to replace it
  // (or to load its values instead); raises an Error naming the file and why when it
  // cannot be written or read again, and the file then stays as it was.
  bool SaveDataActExecute();
  // "Отменить изменения": the cells take the file's values again.
  void RevertDataActExecute();

  // Before a question about unsaved work: the open cell editors give their
  // texts to their cells, or close when nothing was typed. True when a typed
  // text was refused and stays in its edit with its reason: unsaved work
  // that no file holds.
  bool SettleOpenEditors();

  // Puts a design's values into the cells (in the file's order); the file is
  // still the one read, so cells that differ from it show as changed.
  void ShowValues(const std::array<QString, 9>& texts);

 private:
  // Its cells' editors report what becomes of a typed value.
  friend class BearingCellDelegate;

  // What to do with a data file that is no longer the one read.
  ChangedFileAnswer AskAboutChangedFile();
  // The file's values as it holds them now, in place of the cells'.
  void ReloadFromFile();
  void Refuse(int grid, int column, const QString& text, const QString& reason, bool reopen);
  void Accept();
  void UpdateState();
  bool CheckAllCells();
  // Value i of the nine, in the file's order: grid i / 3, column i % 3 + 1.
  QString ValueText(int i) const;
  void SetValueText(int i, const QString& text);

  BearingDataControls controls_;
  std::array<BearingCellDelegate*, 3> delegates_{};
  std::array<QString, 9> fileTexts_;
  kord::FileStamp fileStamp_;  // of the file that fileTexts_ came from or went to
  QString refusal_;            // why the cell in edit cannot be left; empty when it can
  bool editing_ = false;
};
