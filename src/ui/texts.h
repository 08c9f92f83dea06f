#pragma once
// The window's texts that are not part of a form: captions the code switches
// between, status texts, and the reasons of a failed start-up.

#include <QString>

namespace ui_texts {

inline const QString kRunCaption = QStringLiteral("Расчет");
inline const QString kStopCaption = QStringLiteral("Стоп");
inline const QString kClearingStatus = QStringLiteral("Очистка...");
// The result fields' tooltip and the status line while the inputs differ
// from those of the run that filled the fields.
inline const QString kStaleResult = QStringLiteral("Результат относится к предыдущим исходным данным");
inline const QString kGridDiameterTitle = QStringLiteral("d, мм");
inline const QString kGridStiffnessTitle = QStringLiteral("jп, даН/мкм");

// Changing the bearing data on "Подшипники". %1 of the number refusal: an
// example with the decimal separator; of the cell's name: the row title and
// the diameter.
inline const QString kBearingValueNotNumber = QStringLiteral("Не число. Пример записи: %1.");
// A number written right but too large or too small for the program's numbers.
inline const QString kBearingValueOutOfRange =
    QStringLiteral("Число вне допустимого диапазона: по модулю от 1E-4932 до 1E4932.");
inline const QString kBearingValueNotPositive = QStringLiteral("Жесткость должна быть больше 0.");
inline const QString kBearingDataModified = QStringLiteral("Данные изменены и не сохранены в файле.");
inline const QString kBearingDataEditHint = QStringLiteral("Жесткости в строке jп можно изменить: F2 или ввод числа.");
inline const QString kBearingCellName = QStringLiteral("%1 при d = %2 мм");
inline const QString kYes = QStringLiteral("Да");
inline const QString kNo = QStringLiteral("Нет");
inline const QString kCancel = QStringLiteral("Отмена");
// Asked on saving when another program has changed or removed the data file
// since it was read. %1: the file's name.
inline const QString kBearingFileChangedQuestion = QStringLiteral(
    "Файл %1 изменен другой программой после загрузки. Заменить его значениями из окна "
    "или загрузить значения из файла?");
inline const QString kBearingFileRemovedQuestion =
    QStringLiteral("Файл %1 удален другой программой после загрузки. Создать его заново со значениями из окна?");
inline const QString kReplaceFile = QStringLiteral("Заменить");
inline const QString kReloadFromFile = QStringLiteral("Загрузить из файла");
inline const QString kCreateFileAgain = QStringLiteral("Создать");

// The "График" page.
inline const QString kChartNoCurve = QStringLiteral("Кривой пока нет: выполните расчет.");
inline const QString kChartOutOfRange = QStringLiteral("Невязка вышла за пределы, которые может показать график.");
inline const QString kChartRangeTooLarge = QStringLiteral("Диапазон значений слишком велик для графика.");
inline const QString kChartAccessibleName = QStringLiteral("Кривая невязки F (мкм/даН) по диаметру D (мм)");
inline const QString kChartDiameterTitle = QStringLiteral("D, мм");
inline const QString kChartResidualTitle = QStringLiteral("F, мкм/даН");

// The "Сравнение" page. %1 and %2: the required stiffness and the precision.
inline const QString kComparisonNothingYet = QStringLiteral("Сравнивать пока нечего: выполните расчет.");
inline const QString kComparisonHeader = QStringLiteral("Последний завершенный расчет: J = %1 даН/мкм, Eps = %2.");
inline const QString kComparisonSolverNote = QStringLiteral("Диаметры найдены методом половинного деления.");
inline const QString kComparisonAccessibleName = QStringLiteral("Диаметр шпинделя для каждой компоновки опор");
inline const QString kComparisonRearTitle = QStringLiteral("Задняя");
inline const QString kComparisonFrontTitle = QStringLiteral("Передняя");
inline const QString kComparisonDiameterTitle = QStringLiteral("D, мм");
inline const QString kComparisonIterationsTitle = QStringLiteral("Итераций");
inline const QString kComparisonMarkedPair = QStringLiteral("выбрана в окне");

// The "Анализ" page. %1 and %2 of the header: the required stiffness and
// the precision of the run analysed.
inline const QString kAnalysisNothingYet = QStringLiteral("Анализ появится после завершенного расчета.");
inline const QString kAnalysisRunning = QStringLiteral("Идет расчет: анализ появится после его завершения.");
inline const QString kAnalysisNotCompleted = QStringLiteral("Расчет не завершен: анализа нет.");
inline const QString kAnalysisHeader =
    QStringLiteral("Анализ последнего завершенного расчета: J = %1 даН/мкм, Eps = %2.");
inline const QString kAnalysisAcceptedLabel = QStringLiteral("Принятый диаметр, мм");
inline const QString kAnalysisModulusLabel = QStringLiteral("Модуль упругости E, МПа");
inline const QString kAnalysisModulusDefault = QStringLiteral("210000");
inline const QString kAnalysisQuantityTitle = QStringLiteral("Величина");
inline const QString kAnalysisValueTitle = QStringLiteral("Значение");
inline const QString kAnalysisUnitTitle = QStringLiteral("Единица");
inline const QString kAnalysisChartAccessibleName = QStringLiteral("Жесткость J (даН/мкм) по диаметру D (мм)");
inline const QString kAnalysisChartStiffnessTitle = QStringLiteral("J, даН/мкм");
inline const QString kAnalysisChartKey = QStringLiteral(
    "Синяя сплошная — J, штриховая — J с изгибом по E; зеленая — заданная J; красная — найденный D, "
    "оранжевая — принятый D.");
inline const QString kAnalysisChartStiffness = QStringLiteral("J");
inline const QString kAnalysisChartWithModulus = QStringLiteral("J с изгибом по E");
inline const QString kAnalysisChartRequired = QStringLiteral("Заданная J");
inline const QString kAnalysisChartFound = QStringLiteral("Найденный D");
inline const QString kAnalysisChartAccepted = QStringLiteral("Принятый D");
// «Файл» → «Экспорт CSV…». %1 the path, %2 the reason the write raised.
inline const QString kAnalysisFileName = QStringLiteral("KordMavren-analysis.csv");
inline const QString kAnalysisSaveCaption = QStringLiteral("Экспорт таблиц анализа");
inline const QString kAnalysisFileFilter = QStringLiteral("Таблица CSV (*.csv)");
inline const QString kAnalysisSaveFailed = QStringLiteral("Таблицы анализа не сохранены в файл «%1»: %2");
// The report's section of the analysis.
inline const QString kReportAnalysis = QStringLiteral("Анализ");

// The calculation report. %1 of the headline: the program's version; of the
// time line: the date and the time of the run's end.
inline const QString kReportTitle = QStringLiteral("Расчет минимального диаметра шпинделя");
inline const QString kReportProgram = QStringLiteral("KordMavren, версия %1");
inline const QString kReportCompleted = QStringLiteral("Расчет завершен %1 в %2");
inline const QString kReportInputs = QStringLiteral("Исходные данные");
inline const QString kReportStiffness = QStringLiteral("Заданная жесткость ШУ, даН/мкм");
inline const QString kReportPrecision = QStringLiteral("Точность расчета");
inline const QString kReportRear = QStringLiteral("Задняя опора");
inline const QString kReportFront = QStringLiteral("Передняя опора");
// %1 the list's name of the arrangement, %2 the count, %3 the bearing type.
inline const QString kReportSupport = QStringLiteral("%1: подшипников %2, тип %3");
inline const QString kReportBore = QStringLiteral("Диаметр отверстия в шпинделе, мм");
inline const QString kReportMethod = QStringLiteral("Интерполяционный метод");
inline const QString kReportSolver = QStringLiteral("Метод решения уравнения");
inline const QString kReportSelectionsChanged = QStringLiteral(
    "Выбор компоновки, отверстия или метода изменен во время расчета; показан выбор на момент завершения.");
inline const QString kReportBearings = QStringLiteral("Данные подшипников (KordMavren.con, как использованы)");
inline const QString kReportResult = QStringLiteral("Результат");
inline const QString kReportDiameter = QStringLiteral("Расчетный диаметр, мм");
inline const QString kReportIterations = QStringLiteral("Количество итераций");
inline const QString kReportChart = QStringLiteral("Невязка уравнения жесткости (KordMavren.out)");
inline const QString kReportComparison = QStringLiteral("Сравнение компоновок опор (метод половинного деления)");
inline const QString kReportComparisonNote = QStringLiteral("Жирным выделена компоновка этого расчета.");
inline const QString kReportPdfTitle = QStringLiteral("Отчет о расчете диаметра шпинделя");

// «Файл» → «Сохранить отчет…» and «Печать…».
inline const QString kReportFileName = QStringLiteral("KordMavren.pdf");
inline const QString kReportSaveCaption = QStringLiteral("Сохранить отчет");
inline const QString kReportFileFilter = QStringLiteral("Документ PDF (*.pdf)");
inline const QString kPrintFailed = QStringLiteral("Не удалось начать печать на выбранном принтере");

// Design files. %1 of the title: the file's name.
inline const QString kDesignTitle = QStringLiteral("%1[*] — %2");
inline const QString kUntitledDesign = QStringLiteral("Без имени");
inline const QString kDesignOpenCaption = QStringLiteral("Открыть проект");
inline const QString kDesignSaveCaption = QStringLiteral("Сохранить проект");
inline const QString kDesignFileFilter = QStringLiteral("Проекты KordMavren (*.kordmavren)");
inline const QString kDesignSuggestedName = QStringLiteral("Проект.kordmavren");
// Asked before the window closes or shows another design. The details list
// what would be lost: %1 the design's file name.
inline const QString kSaveChangesQuestion = QStringLiteral("Сохранить изменения?");
inline const QString kUnsavedDesign = QStringLiteral("Проект «%1»");
inline const QString kUnsavedBearingData = QStringLiteral("Данные подшипников (KordMavren.con)");
// %1 the path, %2 the reason the save raised.
inline const QString kDesignSaveFailed = QStringLiteral("Проект не сохранен в файл «%1»: %2");
// A recent file that is gone; %1 its path.
inline const QString kRecentFileGone = QStringLiteral("Файла «%1» больше нет; он убран из списка последних файлов");
inline const QString kNoRecentFiles = QStringLiteral("Нет последних файлов");

// Why start-up failed, on standard error and in the error box. When the
// bearing data cannot be read: %1 the file name, %2 the reason.
inline const QString kDataFileFailure = QStringLiteral("KordMavren: cannot read \"%1\": %2");
// When the desktop launcher could not prepare the working folder: %1 its reason.
inline const QString kLaunchFailure = QStringLiteral("KordMavren: cannot prepare the working folder: %1");

// The error box's button for the whole message when the box shows less.
inline const QString kErrorDetailsShow = QStringLiteral("Подробнее...");
inline const QString kErrorDetailsHide = QStringLiteral("Скрыть подробности");
// Between the beginning and the end of a message too long to show whole; %1
// is its length.
inline const QString kErrorDetailsCut = QStringLiteral("\n… всего знаков в сообщении: %1, показаны начало и конец …\n");

// The command line: --help and --version, the design file it opens, and a
// command line the program does not take (%1 the option or argument as
// typed).
inline const QString kCommandLineDescription = QStringLiteral(
    "Расчет минимального диаметра шпинделя при заданной жесткости шпиндельного узла.\n"
    "Из меню программа запускается в рабочей папке ~/.local/share/KordMavren/: там\n"
    "данные подшипников KordMavren.con и таблица невязки KordMavren.out.");
inline const QString kHelpOption = QStringLiteral("Показать эту справку и завершить работу.");
inline const QString kVersionOption = QStringLiteral("Показать версию программы и завершить работу.");
inline const QString kFileArgument = QStringLiteral(
    "Открыть проект из файла (*.kordmavren). Относительный путь отсчитывается от папки, в которой запущена "
    "команда.");
inline const QString kUnknownOption = QStringLiteral("неизвестный параметр «%1».");
inline const QString kUnexpectedArgument =
    QStringLiteral("лишний аргумент «%1»: программа открывает только один файл.");
inline const QString kSeeHelp = QStringLiteral("Список параметров: --help");

}  // namespace ui_texts
