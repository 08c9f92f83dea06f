#include "ui/documents/design_file_commands.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "io/bearing_file.h"
#include "model/bending_model.h"
#include "ui/common/changed_file_question.h"
#include "ui/common/error_box.h"
#include "ui/common/file_error_reason.h"
#include "ui/common/status_notice.h"
#include "ui/common/texts.h"
#include "ui/documents/design_file_dialog.h"
#include "ui/documents/recent_files.h"
#include "ui/pages/bearings/bearing_data_editor.h"

namespace {

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The window's bearing values as the grids show them, in the file's order.
std::array<QString, 9> BearingTexts(const kord::BearingFileLines& lines) {
  std::array<QString, 9> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = QString::fromStdString(lines[i]);
  return texts;
}

// A design without a file is compared without its bearing values: those are
// the data file's, and unsaved ones are the data file's question.
kord::Design WithoutBearings(kord::Design design) {
  design.bearings = {};
  return design;
}

}  // namespace

DesignFileCommands::DesignFileCommands(const DesignFileActions& actions, DesignWindow window,
                                       BearingDataEditor& bearings, QObject* parent)
    : QObject(parent), window_(std::move(window)), bearings_(bearings) {
  programTitle_ = window_.window->windowTitle();
  recent_ = new RecentFiles(
      actions.recentMenu, [this](const QString& path) { OpenFile(path); }, this);
  connect(actions.newAct, &QAction::triggered, this, [this] { NewActExecute(); });
  connect(actions.openAct, &QAction::triggered, this, [this] { OpenActExecute(); });
  connect(actions.saveAct, &QAction::triggered, this, [this] { SaveActExecute(); });
  connect(actions.saveAsAct, &QAction::triggered, this, [this] { SaveAsActExecute(); });
}

bool DesignFileCommands::DesignDiffers(const kord::Design& current) const {
  if (savedDesign_) return current != *savedDesign_;
  return WithoutBearings(current) != kord::Design{};
}

bool DesignFileCommands::IsModified() const {
  const kord::Design current = window_.currentDesign();
  return DesignDiffers(current) || (!savedDesign_ && bearings_.Modified());
}

void DesignFileCommands::Follow() { Follow(window_.currentDesign()); }

void DesignFileCommands::Follow(const kord::Design& current) {
  window_.window->setWindowModified(DesignDiffers(current) || (!savedDesign_ && bearings_.Modified()));
}

void DesignFileCommands::ShowTitle() {
  // Qt takes "[*]" in a title for the place of the mark, and "[*][*]" for
  // the characters "[*]": a file's name may hold them.
  QString name = QFileInfo(filePath_).fileName();
  name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  window_.window->setWindowTitle(filePath_.isEmpty() ? programTitle_ + QStringLiteral("[*]")
                                                     : ui_texts::kDesignTitle.arg(name, programTitle_));
}

bool DesignFileCommands::MaybeSave() {
  const bool refusedInEdit = bearings_.SettleOpenEditors();
  const kord::Design current = window_.currentDesign();
  const bool designUnsaved = DesignDiffers(current) || (savedDesign_ && refusedInEdit);
  const bool dataUnsaved = !savedDesign_ && (bearings_.Modified() || refusedInEdit);
  if (!designUnsaved && !dataUnsaved) return true;

  QStringList unsaved;
  if (designUnsaved) {
    unsaved << ui_texts::kUnsavedDesign.arg(filePath_.isEmpty() ? ui_texts::kUntitledDesign
                                                                : QFileInfo(filePath_).fileName());
  }
  if (dataUnsaved) unsaved << ui_texts::kUnsavedBearingData;
  QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), ui_texts::kSaveChangesQuestion,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, window_.window);
  box.setTextFormat(Qt::PlainText);
  box.setInformativeText(unsaved.join(QLatin1Char('\n')));
  box.button(QMessageBox::Yes)->setText(ui_texts::kYes);
  box.button(QMessageBox::No)->setText(ui_texts::kNo);
  box.button(QMessageBox::Cancel)->setText(ui_texts::kCancel);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  box.setAccessibleDescription(box.text() + QLatin1Char(' ') + box.informativeText());
  // The file name in the details is outside text.
  for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  switch (box.exec()) {
    case QMessageBox::Yes: {
      // The data first: a refused value brings back its edit, and the design
      // is not saved without it.
      if (dataUnsaved) {
        bool saved = false;
        RunHandler(window_.window, [&] { saved = bearings_.SaveDataActExecute(); });
        Follow();
        if (!saved) return false;
      }
      return !designUnsaved || SaveActExecute();
    }
    case QMessageBox::No:
      return true;
    default:
      return false;
  }
}

void DesignFileCommands::NewActExecute() {
  if (!MaybeSave()) return;
  RunHandler(window_.window, [this] {
    // The bearing values as the data file holds them now; a file that cannot
    // be read leaves the window as it was.
    const kord::StampedBearingFile file = kord::ReadStampedBearingFile();
    window_.asOneChange([&] {
      window_.showDesign(kord::Design{});
      bearings_.ShowFile(file);
      filePath_.clear();
      fileStamp_ = {};
      savedDesign_.reset();
      ShowTitle();
    });
  });
}

void DesignFileCommands::OpenActExecute() {
  if (!MaybeSave()) return;
  const QString start = filePath_.isEmpty() ? QDir::currentPath() : QFileInfo(filePath_).absolutePath();
  const QString path = AskDesignFileName(window_.window, DesignFileQuestion::kOpen, start);
  if (!path.isEmpty()) OpenFile(path, false);
}

void DesignFileCommands::OpenFile(const QString& path, bool ask) {
  if (ask) {
    // A vanished file asks nothing: there is nothing to open.
    // A link that leads nowhere or round in a loop is no vanished file: the
    // open says what is wrong with it.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
      const QString notSaved = recent_->Remove(path);
      ShowErrorBox(window_.window, ui_texts::kRecentFileGone.arg(QDir::toNativeSeparators(path)));
      if (!notSaved.isEmpty()) ShowStatusNotice(window_.window, notSaved);
      return;
    }
    if (!MaybeSave()) return;
  }
  RunHandler(window_.window, [&] {
    // Read whole before anything changes: a bad file leaves the window as it was.
    const kord::StampedDesignDocument read = kord::ReadStampedDesignFile(LocalPath(path));
    const kord::DesignDocument& document = read.document;
    QString notSaved;
    window_.asOneChange([&] {
      window_.showDesign(document.design);
      bearings_.ShowValues(BearingTexts(document.design.bearings));
      window_.showSavedResult(document);
      filePath_ = QFileInfo(path).absoluteFilePath();
      fileStamp_ = read.stamp;
      savedDesign_ = window_.currentDesign();
      notSaved = recent_->Add(filePath_);
      ShowTitle();
    });
    if (!notSaved.isEmpty()) ShowStatusNotice(window_.window, notSaved);
  });
}

bool DesignFileCommands::SaveActExecute() {
  if (filePath_.isEmpty()) return SaveAsActExecute();
  return SaveTo(filePath_, SaveOver::kTheFileAsRead);
}

bool DesignFileCommands::SaveAsActExecute() {
  const QString start = filePath_.isEmpty() ? QDir::current().filePath(ui_texts::kDesignSuggestedName) : filePath_;
  const QString path = AskDesignFileName(window_.window, DesignFileQuestion::kSave, start);
  if (path.isEmpty()) return false;
  // The user has chosen the name, and agreed to replace what it holds.
  return SaveTo(path, SaveOver::kAnything);
}

// What another program has done to the file since it was opened or saved
// here: a save over it asks first.
std::optional<kord::FileStamp> DesignFileCommands::WriteOverTheFileAsRead(const std::string& path,
                                                                          const kord::DesignDocument& document) {
  if (auto written = kord::WriteDesignFileIfUnchanged(path, document, fileStamp_)) return written;
  const bool removed = !kord::CurrentStampOf(path).exists;
  const QString question = removed ? ui_texts::kDesignFileRemovedQuestion : ui_texts::kDesignFileChangedQuestion;
  switch (AskAboutChangedFile(window_.window, question.arg(QFileInfo(filePath_).fileName()), removed)) {
    case ChangedFileAnswer::kReplace:
      return kord::WriteDesignFile(path, document);
    case ChangedFileAnswer::kReload:
      reloadAsked_ = true;
      return std::nullopt;
    case ChangedFileAnswer::kKeep:
      return std::nullopt;
  }
  return std::nullopt;
}

bool DesignFileCommands::SaveTo(const QString& path, SaveOver over) {
  // A value still being typed is part of the design; a refused one is shown
  // for correction instead of being left out.
  if (!bearings_.CommitTypedValues()) return false;
  const kord::DesignDocument document{window_.currentDesign(), window_.shownResult()};
  // A refused modulus is refused again by every open: it is not written.
  if (const auto refusal = kord::ElasticModulusRefusal(document.design.elasticModulus)) {
    ShowErrorBox(window_.window,
                 ui_texts::kDesignSaveFailed.arg(QDir::toNativeSeparators(path), QString::fromStdString(*refusal)));
    return false;
  }
  std::optional<kord::FileStamp> written;
  reloadAsked_ = false;
  RunHandler(window_.window, [&] {
    try {
      written = over == SaveOver::kTheFileAsRead ? WriteOverTheFileAsRead(LocalPath(path), document)
                                                 : kord::WriteDesignFile(LocalPath(path), document);
    } catch (const kord::Error& e) {
      throw kord::Error(
          ui_texts::kDesignSaveFailed.arg(QDir::toNativeSeparators(path), FileErrorReason(e)).toStdString());
    }
  });
  if (reloadAsked_) OpenFile(filePath_, false);
  if (!written) return false;
  fileStamp_ = *written;
  filePath_ = QFileInfo(path).absoluteFilePath();
  savedDesign_ = document.design;
  const QString notSaved = recent_->Add(filePath_);
  ShowTitle();
  Follow();
  // The design is saved whatever became of the recent files: the notice says both.
  const QString notice = ui_texts::kDesignSavedNotice.arg(QDir::toNativeSeparators(filePath_));
  ShowStatusNotice(window_.window, notSaved.isEmpty() ? notice : notice + QStringLiteral(". ") + notSaved);
  return true;
}
