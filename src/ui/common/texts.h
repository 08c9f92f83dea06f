#pragma once
// The window's texts that are not part of a form: captions the code switches
// between, status texts, and the reasons of a failed start-up. Written in
// Russian and translated where they are shown (translated_text.h).

#include <QString>

#include "ui/common/translated_text.h"

namespace ui_texts {

inline constexpr UiText kRunCaption{QT_TRANSLATE_NOOP("ui_texts", "Расчет")};
inline constexpr UiText kStopCaption{QT_TRANSLATE_NOOP("ui_texts", "Стоп")};
inline constexpr UiText kClearingStatus{QT_TRANSLATE_NOOP("ui_texts", "Очистка...")};
// The result fields' tooltip and the status line while the inputs differ
// from those of the run that filled the fields.
inline constexpr UiText kStaleResult{QT_TRANSLATE_NOOP("ui_texts", "Результат относится к предыдущим исходным данным")};
inline constexpr UiText kGridDiameterTitle{QT_TRANSLATE_NOOP("ui_texts", "d, мм")};
inline constexpr UiText kGridStiffnessTitle{QT_TRANSLATE_NOOP("ui_texts", "jп, даН/мкм")};

// Changing the bearing data on "Подшипники"; a text that is no number is
// refused in the core's words (calculation/number_refusal.h). %1 and %2 of
// the cell's name: the row title and the diameter.
inline constexpr UiText kBearingValueNotPositive{QT_TRANSLATE_NOOP("ui_texts", "Жесткость должна быть больше 0.")};
inline constexpr UiText kBearingDataModified{QT_TRANSLATE_NOOP("ui_texts", "Данные изменены и не сохранены в файле.")};
inline constexpr UiText kBearingDataEditHint{
    QT_TRANSLATE_NOOP("ui_texts", "Жесткости в строке jп можно изменить: F2 или ввод числа.")};
inline constexpr UiText kBearingCellName{QT_TRANSLATE_NOOP("ui_texts", "%1 при d = %2 мм")};
inline constexpr UiText kYes{QT_TRANSLATE_NOOP("ui_texts", "Да")};
inline constexpr UiText kNo{QT_TRANSLATE_NOOP("ui_texts", "Нет")};
inline constexpr UiText kCancel{QT_TRANSLATE_NOOP("ui_texts", "Отмена")};
// Asked on saving when another program has changed or removed the data file
// since it was read. %1: the file's name.
inline constexpr UiText kBearingFileChangedQuestion{
    QT_TRANSLATE_NOOP("ui_texts",
                      "Файл %1 изменен другой программой после загрузки. Заменить его значениями из окна "
                      "или загрузить значения из файла?")};
inline constexpr UiText kBearingFileRemovedQuestion{QT_TRANSLATE_NOOP(
    "ui_texts", "Файл %1 удален другой программой после загрузки. Создать его заново со значениями из окна?")};
// %1 the data file's name, %2 why it could not be written.
inline constexpr UiText kBearingDataSaveFailed{
    QT_TRANSLATE_NOOP("ui_texts", "Данные подшипников не сохранены в файл «%1»: %2")};
inline constexpr UiText kReplaceFile{QT_TRANSLATE_NOOP("ui_texts", "Заменить")};
inline constexpr UiText kReloadFromFile{QT_TRANSLATE_NOOP("ui_texts", "Загрузить из файла")};
inline constexpr UiText kCreateFileAgain{QT_TRANSLATE_NOOP("ui_texts", "Создать")};
// Asked before a save dialog's choice replaces a file; %1 its path.
inline constexpr UiText kReplaceExistingQuestion{
    QT_TRANSLATE_NOOP("ui_texts", "Файл «%1» уже существует. Заменить его?")};

// The "График" page.
inline constexpr UiText kChartNoCurve{QT_TRANSLATE_NOOP("ui_texts", "Кривой пока нет: выполните расчет.")};
inline constexpr UiText kChartOutOfRange{
    QT_TRANSLATE_NOOP("ui_texts", "Невязка вышла за пределы, которые может показать график.")};
inline constexpr UiText kChartRangeTooLarge{
    QT_TRANSLATE_NOOP("ui_texts", "Диапазон значений слишком велик для графика.")};
inline constexpr UiText kChartAccessibleName{
    QT_TRANSLATE_NOOP("ui_texts", "Кривая невязки F (мкм/даН) по диаметру D (мм)")};
inline constexpr UiText kChartDiameterTitle{QT_TRANSLATE_NOOP("ui_texts", "D, мм")};
inline constexpr UiText kChartResidualTitle{QT_TRANSLATE_NOOP("ui_texts", "F, мкм/даН")};

// The "Сравнение" page; its note, columns and rows are the core's words
// (calculation/comparison_rows.h). %1 of the header: the run compared, as
// the core words it.
inline constexpr UiText kComparisonNothingYet{
    QT_TRANSLATE_NOOP("ui_texts", "Сравнивать пока нечего: выполните расчет.")};
inline constexpr UiText kComparisonHeader{QT_TRANSLATE_NOOP("ui_texts", "Последний завершенный расчет: %1")};
inline constexpr UiText kComparisonAccessibleName{
    QT_TRANSLATE_NOOP("ui_texts", "Диаметр шпинделя для каждой компоновки опор")};
inline constexpr UiText kComparisonMarkedPair{QT_TRANSLATE_NOOP("ui_texts", "выбрана в окне")};

// The "Анализ" page. %1 and %2 of the header: the required stiffness and
// the precision of the run analysed.
inline constexpr UiText kAnalysisNothingYet{
    QT_TRANSLATE_NOOP("ui_texts", "Анализ появится после завершенного расчета.")};
inline constexpr UiText kAnalysisRunning{
    QT_TRANSLATE_NOOP("ui_texts", "Идет расчет: анализ появится после его завершения.")};
inline constexpr UiText kAnalysisNotCompleted{QT_TRANSLATE_NOOP("ui_texts", "Расчет не завершен: анализа нет.")};
inline constexpr UiText kAnalysisHeader{
    QT_TRANSLATE_NOOP("ui_texts", "Анализ последнего завершенного расчета: J = %1 даН/мкм, Eps = %2.")};
inline constexpr UiText kAnalysisSavedHeader{
    QT_TRANSLATE_NOOP("ui_texts", "Анализ результата, сохраненного в проекте: J = %1 даН/мкм, Eps = %2.")};
inline constexpr UiText kAnalysisAcceptedLabel{QT_TRANSLATE_NOOP("ui_texts", "Принятый диаметр, мм")};
inline constexpr UiText kAnalysisQuantityTitle{QT_TRANSLATE_NOOP("ui_texts", "Величина")};
inline constexpr UiText kAnalysisValueTitle{QT_TRANSLATE_NOOP("ui_texts", "Значение")};
inline constexpr UiText kAnalysisUnitTitle{QT_TRANSLATE_NOOP("ui_texts", "Единица")};
inline constexpr UiText kAnalysisChartAccessibleName{
    QT_TRANSLATE_NOOP("ui_texts", "Жесткость J (даН/мкм) по диаметру D (мм)")};
inline constexpr UiText kAnalysisChartStiffnessTitle{QT_TRANSLATE_NOOP("ui_texts", "J, даН/мкм")};
inline constexpr UiText kAnalysisChartKey{
    QT_TRANSLATE_NOOP("ui_texts",
                      "Синяя сплошная — J, штриховая — J с изгибом по E; зеленая — заданная J; красная — найденный D, "
                      "оранжевая — принятый D.")};
inline const QString kAnalysisChartStiffness = QStringLiteral("J");
inline constexpr UiText kAnalysisChartWithModulus{QT_TRANSLATE_NOOP("ui_texts", "J с изгибом по E")};
inline constexpr UiText kAnalysisChartRequired{QT_TRANSLATE_NOOP("ui_texts", "Заданная J")};
inline constexpr UiText kAnalysisChartFound{QT_TRANSLATE_NOOP("ui_texts", "Найденный D")};
inline constexpr UiText kAnalysisChartAccepted{QT_TRANSLATE_NOOP("ui_texts", "Принятый D")};
// «Файл» → «Экспорт CSV…». %1 the path, %2 the reason the write raised.
inline const QString kAnalysisFileName = QStringLiteral("KordMavren-analysis.csv");
inline constexpr UiText kAnalysisSaveCaption{QT_TRANSLATE_NOOP("ui_texts", "Экспорт таблиц анализа")};
inline constexpr UiText kAnalysisFileFilter{QT_TRANSLATE_NOOP("ui_texts", "Таблица CSV (*.csv)")};
inline constexpr UiText kAnalysisSaveFailed{
    QT_TRANSLATE_NOOP("ui_texts", "Таблицы анализа не сохранены в файл «%1»: %2")};
// The report's section of the analysis.
inline constexpr UiText kReportAnalysis{QT_TRANSLATE_NOOP("ui_texts", "Анализ")};

// The About box's version line. %1: the program's version.
inline constexpr UiText kAboutVersion{QT_TRANSLATE_NOOP("ui_texts", "Версия %1")};

// The calculation report. %1 of the headline: the program's version; of the
// time line: the date and the time of the run's end.
inline constexpr UiText kReportTitle{QT_TRANSLATE_NOOP("ui_texts", "Расчет минимального диаметра шпинделя")};
inline constexpr UiText kReportProgram{QT_TRANSLATE_NOOP("ui_texts", "KordMavren, версия %1")};
inline constexpr UiText kReportCompleted{QT_TRANSLATE_NOOP("ui_texts", "Расчет завершен %1 в %2")};
inline constexpr UiText kReportInputs{QT_TRANSLATE_NOOP("ui_texts", "Исходные данные")};
inline constexpr UiText kReportStiffness{QT_TRANSLATE_NOOP("ui_texts", "Заданная жесткость ШУ, даН/мкм")};
inline constexpr UiText kReportPrecision{QT_TRANSLATE_NOOP("ui_texts", "Точность расчета")};
inline constexpr UiText kReportRear{QT_TRANSLATE_NOOP("ui_texts", "Задняя опора")};
inline constexpr UiText kReportFront{QT_TRANSLATE_NOOP("ui_texts", "Передняя опора")};
// %1 the list's name of the arrangement, %2 the count, %3 the bearing type.
inline constexpr UiText kReportSupport{QT_TRANSLATE_NOOP("ui_texts", "%1: подшипников %2, тип %3")};
inline constexpr UiText kReportBore{QT_TRANSLATE_NOOP("ui_texts", "Диаметр отверстия в шпинделе, мм")};
inline constexpr UiText kReportMethod{QT_TRANSLATE_NOOP("ui_texts", "Интерполяционный метод")};
inline constexpr UiText kReportSolver{QT_TRANSLATE_NOOP("ui_texts", "Метод решения уравнения")};
inline constexpr UiText kReportBending{QT_TRANSLATE_NOOP("ui_texts", "Изгиб шпинделя")};
inline constexpr UiText kReportModulus{QT_TRANSLATE_NOOP("ui_texts", "Модуль упругости E, МПа")};
inline constexpr UiText kReportSelectionsChanged{QT_TRANSLATE_NOOP(
    "ui_texts",
    "Выбор компоновки, отверстия или метода изменен во время расчета; показан выбор на момент завершения.")};
inline constexpr UiText kReportBearings{
    QT_TRANSLATE_NOOP("ui_texts", "Данные подшипников (KordMavren.con, как использованы)")};
inline constexpr UiText kReportResult{QT_TRANSLATE_NOOP("ui_texts", "Результат")};
inline constexpr UiText kReportDiameter{QT_TRANSLATE_NOOP("ui_texts", "Расчетный диаметр, мм")};
inline constexpr UiText kReportIterations{QT_TRANSLATE_NOOP("ui_texts", "Количество итераций")};
inline constexpr UiText kReportChart{QT_TRANSLATE_NOOP("ui_texts", "Невязка уравнения жесткости (KordMavren.out)")};
inline constexpr UiText kReportComparison{
    QT_TRANSLATE_NOOP("ui_texts", "Сравнение компоновок опор (метод половинного деления)")};
inline constexpr UiText kReportComparisonNote{
    QT_TRANSLATE_NOOP("ui_texts", "Жирным выделена компоновка этого расчета.")};
inline constexpr UiText kReportPdfTitle{QT_TRANSLATE_NOOP("ui_texts", "Отчет о расчете диаметра шпинделя")};

// «Файл» → «Сохранить отчет…» and «Печать…».
inline const QString kReportFileName = QStringLiteral("KordMavren.pdf");
inline constexpr UiText kReportSaveCaption{QT_TRANSLATE_NOOP("ui_texts", "Сохранить отчет")};
// %1 the path, %2 why the report could not be written.
inline constexpr UiText kReportSaveFailed{QT_TRANSLATE_NOOP("ui_texts", "Отчет не сохранен в файл «%1»: %2")};
inline constexpr UiText kReportFileFilter{QT_TRANSLATE_NOOP("ui_texts", "Документ PDF (*.pdf)")};
// The print dialog's file to print to is a folder; %1 its path.
inline constexpr UiText kPrintFileIsFolder{
    QT_TRANSLATE_NOOP("ui_texts", "«%1» — это папка. Выберите другое имя файла")};
inline constexpr UiText kPrintFailed{QT_TRANSLATE_NOOP("ui_texts", "Не удалось начать печать на выбранном принтере")};
// The charts and the report come from a library of the program's own, opened
// when first needed. %1 its path; %2 why it could not be opened, or the
// library's version and %3 the program's.
inline constexpr UiText kPlotsLibraryFailed{
    QT_TRANSLATE_NOOP("ui_texts", "Не удалось загрузить библиотеку графиков и отчета «%1»: %2")};
inline constexpr UiText kPlotsLibraryOtherVersion{QT_TRANSLATE_NOOP(
    "ui_texts", "Библиотека графиков и отчета «%1» от другой версии программы (%2, а программа — %3)")};

// Design files. %1 of the title: the file's name.
inline const QString kDesignTitle = QStringLiteral("%1[*] — %2");
inline constexpr UiText kUntitledDesign{QT_TRANSLATE_NOOP("ui_texts", "Без имени")};
inline constexpr UiText kDesignOpenCaption{QT_TRANSLATE_NOOP("ui_texts", "Открыть проект")};
inline constexpr UiText kDesignSaveCaption{QT_TRANSLATE_NOOP("ui_texts", "Сохранить проект")};
inline constexpr UiText kDesignFileFilter{QT_TRANSLATE_NOOP("ui_texts", "Проекты KordMavren (*.kordmavren)")};
inline constexpr UiText kDesignSuggestedName{QT_TRANSLATE_NOOP("ui_texts", "Проект.kordmavren")};
// Asked before the window closes or shows another design. The details list
// what would be lost: %1 the design's file name.
inline constexpr UiText kSaveChangesQuestion{QT_TRANSLATE_NOOP("ui_texts", "Сохранить изменения?")};
inline constexpr UiText kUnsavedDesign{QT_TRANSLATE_NOOP("ui_texts", "Проект «%1»")};
inline constexpr UiText kUnsavedBearingData{QT_TRANSLATE_NOOP("ui_texts", "Данные подшипников (KordMavren.con)")};
// %1 the path, %2 the reason the save raised.
inline constexpr UiText kDesignSaveFailed{QT_TRANSLATE_NOOP("ui_texts", "Проект не сохранен в файл «%1»: %2")};
// Asked on saving when another program has changed, or removed or renamed,
// the design's file since it was opened or saved. %1: the file's name.
inline constexpr UiText kDesignFileChangedQuestion{
    QT_TRANSLATE_NOOP("ui_texts",
                      "Файл проекта «%1» изменен другой программой после открытия. Заменить его проектом из окна "
                      "или загрузить проект из файла?")};
inline constexpr UiText kDesignFileRemovedQuestion{
    QT_TRANSLATE_NOOP("ui_texts",
                      "Файла проекта «%1» больше нет: его удалили или переименовали после открытия. Создать его "
                      "заново с проектом из окна?")};
// A recent file that is gone; %1 its path.
inline constexpr UiText kRecentFileGone{
    QT_TRANSLATE_NOOP("ui_texts", "Файла «%1» больше нет; он убран из списка последних файлов")};
inline constexpr UiText kNoRecentFiles{QT_TRANSLATE_NOOP("ui_texts", "Нет последних файлов")};

// The tooltips of the arrangement lists' codes.
inline constexpr UiText kArrangement11{QT_TRANSLATE_NOOP("ui_texts", "1,1 — два подшипника типа 1")};
inline constexpr UiText kArrangement111{QT_TRANSLATE_NOOP("ui_texts", "1,1,1 — три подшипника типа 1")};
inline constexpr UiText kArrangement22{QT_TRANSLATE_NOOP("ui_texts", "2,2 — два подшипника типа 2")};
inline constexpr UiText kArrangement2{QT_TRANSLATE_NOOP("ui_texts", "2 — один подшипник типа 2")};
inline constexpr UiText kArrangement3{QT_TRANSLATE_NOOP("ui_texts", "3 — один подшипник типа 3")};

// The status bar's notices that a command has finished; %1 the file's path.
inline constexpr UiText kRunFinishedNotice{QT_TRANSLATE_NOOP("ui_texts", "Расчет завершен")};
inline constexpr UiText kDesignSavedNotice{QT_TRANSLATE_NOOP("ui_texts", "Проект сохранен в файл «%1»")};
inline constexpr UiText kBearingDataSavedNotice{
    QT_TRANSLATE_NOOP("ui_texts", "Данные подшипников сохранены в файл «%1»")};
inline constexpr UiText kReportSavedNotice{QT_TRANSLATE_NOOP("ui_texts", "Отчет сохранен в файл «%1»")};
inline constexpr UiText kReportPrintedNotice{QT_TRANSLATE_NOOP("ui_texts", "Отчет отправлен на принтер «%1»")};
inline constexpr UiText kAnalysisExportedNotice{QT_TRANSLATE_NOOP("ui_texts", "Таблицы анализа сохранены в файл «%1»")};
// The settings (the language, the window's place, the recent files) were
// not saved: %1 the settings file, %2 why (the core's words for a file).
inline constexpr UiText kSettingsNotSaved{QT_TRANSLATE_NOOP("ui_texts", "Настройки не сохранены в файл «%1»: %2")};
inline constexpr UiText kSettingsTooLarge{
    QT_TRANSLATE_NOOP("ui_texts", "файл больше 1 МБ, файлы настроек не бывают такими большими")};

// Why start-up failed, on standard error and in the error box. When the
// bearing data cannot be read: %1 the file name, %2 the reason.
inline const QString kDataFileFailure = QStringLiteral("KordMavren: cannot read \"%1\": %2");
// When the desktop launcher could not prepare the working folder: %1 its reason.
inline const QString kLaunchFailure = QStringLiteral("KordMavren: cannot prepare the working folder: %1");

// The error box's button for the whole message when the box shows less.
inline constexpr UiText kErrorDetailsShow{QT_TRANSLATE_NOOP("ui_texts", "Подробнее...")};
inline constexpr UiText kErrorDetailsHide{QT_TRANSLATE_NOOP("ui_texts", "Скрыть подробности")};
// Between the beginning and the end of a message too long to show whole; %1
// is its length.
inline constexpr UiText kErrorDetailsCut{
    QT_TRANSLATE_NOOP("ui_texts", "\n… всего знаков в сообщении: %1, показаны начало и конец …\n")};

// The command line: --help and --version, the design file it opens, and a
// command line the program does not take (%1 the option or argument as
// typed). Mostly answered before the application and its translators exist:
// worded with TextBeforeStart (window_language.h).
inline constexpr UiText kCommandLineDescription{
    QT_TRANSLATE_NOOP("ui_texts",
                      "Расчет минимального диаметра шпинделя при заданной жесткости шпиндельного узла.\n"
                      "Из меню программа запускается в рабочей папке ~/.local/share/KordMavren/: там\n"
                      "данные подшипников KordMavren.con и таблица невязки KordMavren.out.")};
inline constexpr UiText kHelpOption{QT_TRANSLATE_NOOP("ui_texts", "Показать эту справку и завершить работу.")};
inline constexpr UiText kVersionOption{QT_TRANSLATE_NOOP("ui_texts", "Показать версию программы и завершить работу.")};
inline constexpr UiText kFileArgument{QT_TRANSLATE_NOOP(
    "ui_texts",
    "Открыть проект из файла (*.kordmavren). Относительный путь отсчитывается от папки, в которой запущена "
    "команда.")};
inline constexpr UiText kUnknownOption{QT_TRANSLATE_NOOP("ui_texts", "неизвестный параметр «%1».")};
inline constexpr UiText kUnexpectedArgument{
    QT_TRANSLATE_NOOP("ui_texts", "лишний аргумент «%1»: программа открывает только один файл.")};
inline constexpr UiText kSeeHelp{QT_TRANSLATE_NOOP("ui_texts", "Список параметров: --help")};

// «Язык» / «Language»: the choice applies at the next start, which the
// status bar says in the language chosen, hence in no translation.
inline const QString kRussianAfterRestart = QStringLiteral("Русский язык будет включен при следующем запуске.");
inline const QString kEnglishAfterRestart = QStringLiteral("English will be used from the next start.");

}  // namespace ui_texts
