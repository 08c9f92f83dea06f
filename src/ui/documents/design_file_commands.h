#pragma once
// «Новый», «Открыть…», «Сохранить», «Сохранить как…» and «Последние файлы»:
// the window's design as a document. The commands know the design's file
// and the design as last saved or opened; the window's title shows the
// file's name and, with "*", that the inputs differ from it.
//
// A design without a file ("Без имени") counts as changed once an input
// differs from the start-up design; its bearing values are the data file's,
// so a changed value there is unsaved bearing data. A design with a file
// holds its own bearing values, and the data file is saved only on request.
// One question before the window closes or shows another design covers
// both.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "calculation/design.h"
#include "calculation/design_file.h"

class QAction;
class QMenu;
class QWidget;
class BearingDataEditor;
class RecentFiles;

// What the commands need of the window.
struct DesignWindow {
  QWidget* window;  // parents the dialogs; its title shows the file
  // The design the controls show.
  std::function<kord::Design()> currentDesign;
  // Puts a design's inputs, all but the bearing values, into the controls,
  // with no result shown.
  std::function<void(const kord::Design&)> showDesign;
  // The result the window shows for the current design; none when it shows
  // none, or one of other inputs.
  std::function<std::optional<kord::DesignResult>()> shownResult;
  // Runs a function that puts another design into the controls as one
  // change of the inputs, which the window follows once, at its end.
  std::function<void(const std::function<void()>&)> asOneChange;
  // After showDesign, for an opened design: the result the file keeps
  // (none when it keeps none), shown as the result of its inputs.
  std::function<void(const kord::DesignDocument&)> showSavedResult;
};

struct DesignFileActions {
  QAction* newAct;
  QAction* openAct;
  QAction* saveAct;
  QAction* saveAsAct;
  QMenu* recentMenu;
};

class DesignFileCommands : public QObject {
 public:
  DesignFileCommands(const DesignFileActions& actions, DesignWindow window, BearingDataEditor& bearings,
                     QObject* parent);

  // The design's file; empty for a design without one.
  const QString& FilePath() const { return filePath_; }
  // The inputs differ from the design as saved or opened.
  bool IsModified() const;

  // Each raises nothing: a failure is shown in the error box.
  void NewActExecute();
  void OpenActExecute();
  // False when nothing was saved (cancelled, refused or failed).
  bool SaveActExecute();
  bool SaveAsActExecute();
  // A file chosen from «Последние файлы», or given on the command line
  // (`ask` false: nothing is unsaved yet).
  void OpenFile(const QString& path, bool ask = true);

  // The one question about unsaved work: true when the caller may go on
  // (nothing unsaved, saved, or «Нет»), false to stay (Cancel, or a save
  // that did not happen).
  bool MaybeSave();

  // An input changed: the title's mark follows.
  void Follow();
  // The same, with the design the controls show.
  void Follow(const kord::Design& current);
  // The title names the design's file, with the place of the mark; the
  // mark follows when the change the title is part of ends.
  void ShowTitle();

 private:
  bool DesignDiffers(const kord::Design& current) const;
  // What a save may replace: the design's own file only while it is as it
  // was opened or saved here, or whatever a save dialog's choice holds.
  enum class SaveOver { kTheFileAsRead, kAnything };
  bool SaveTo(const QString& path, SaveOver over);
  std::optional<kord::FileStamp> WriteOverTheFileAsRead(const std::string& path, const kord::DesignDocument& document);

  DesignWindow window_;
  BearingDataEditor& bearings_;
  RecentFiles* recent_ = nullptr;
  QString programTitle_;                     // the window's title without a file
  QString filePath_;                         // empty without a file
  std::optional<kord::Design> savedDesign_;  // none without a file
  kord::FileStamp fileStamp_;                // of the file as last opened or saved here
  bool reloadAsked_ = false;                 // a save's question chose «Загрузить из файла»
};
