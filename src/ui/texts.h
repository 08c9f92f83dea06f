#pragma once
// The window's texts that are not part of a form: captions the code switches
// between, status texts, and the reasons of a failed start-up.

#include <QString>

namespace ui_texts {

inline const QString kRunCaption = QStringLiteral("Расчет");
inline const QString kStopCaption = QStringLiteral("Стоп");
inline const QString kClearingStatus = QStringLiteral("Очистка...");
inline const QString kGridDiameterTitle = QStringLiteral("d, мм");
inline const QString kGridStiffnessTitle = QStringLiteral("jп, даН/мкм");

// Changing the bearing data on "Подшипники". %1 of the number refusal: an
// example with the decimal separator; of the cell's name: the row title and
// the diameter.
inline const QString kBearingValueNotNumber = QStringLiteral("Не число. Пример записи: %1.");
inline const QString kBearingValueNotPositive = QStringLiteral("Жесткость должна быть больше 0.");
inline const QString kBearingDataModified = QStringLiteral("Данные изменены и не сохранены в файле.");
inline const QString kBearingDataEditHint =
    QStringLiteral("Жесткости в строке jп можно изменить: F2 или ввод числа.");
inline const QString kBearingCellName = QStringLiteral("%1 при d = %2 мм");
inline const QString kSaveBearingDataQuestion = QStringLiteral("Сохранить изменения данных подшипников?");
inline const QString kYes = QStringLiteral("Да");
inline const QString kNo = QStringLiteral("Нет");
inline const QString kCancel = QStringLiteral("Отмена");

// The "График" page.
inline const QString kChartNoCurve = QStringLiteral("Кривой пока нет: выполните расчет.");
inline const QString kChartOutOfRange =
    QStringLiteral("Невязка вышла за пределы, которые может показать график.");
inline const QString kChartAccessibleName = QStringLiteral("Кривая невязки F (мкм/даН) по диаметру D (мм)");
inline const QString kChartDiameterTitle = QStringLiteral("D, мм");
inline const QString kChartResidualTitle = QStringLiteral("F, мкм/даН");

// The "Сравнение" page. %1 and %2: the required stiffness and the precision.
inline const QString kComparisonNothingYet = QStringLiteral("Сравнивать пока нечего: выполните расчет.");
inline const QString kComparisonHeader =
    QStringLiteral("Последний завершенный расчет: J = %1 даН/мкм, Eps = %2.");
inline const QString kComparisonSolverNote = QStringLiteral("Диаметры найдены методом половинного деления.");
inline const QString kComparisonAccessibleName = QStringLiteral("Диаметр шпинделя для каждой компоновки опор");
inline const QString kComparisonRearTitle = QStringLiteral("Задняя");
inline const QString kComparisonFrontTitle = QStringLiteral("Передняя");
inline const QString kComparisonDiameterTitle = QStringLiteral("D, мм");
inline const QString kComparisonIterationsTitle = QStringLiteral("Итераций");
inline const QString kComparisonMarkedPair = QStringLiteral("выбрана в окне");

// Why start-up failed, on standard error and in the error box. When the
// bearing data cannot be read: %1 the file name, %2 the reason.
inline const QString kDataFileFailure = QStringLiteral("KordMavren: cannot read \"%1\": %2");
// When the desktop launcher could not prepare the working folder: %1 its reason.
inline const QString kLaunchFailure = QStringLiteral("KordMavren: cannot prepare the working folder: %1");

// The error box's button for the whole message when the box shows less.
inline const QString kErrorDetailsShow = QStringLiteral("Подробнее...");
inline const QString kErrorDetailsHide = QStringLiteral("Скрыть подробности");

// The command line: --help and --version, and a command line the program
// does not take (%1 the option or argument as typed).
inline const QString kCommandLineDescription = QStringLiteral(
    "Расчет минимального диаметра шпинделя при заданной жесткости шпиндельного узла.\n"
    "Из меню программа запускается в рабочей папке ~/.local/share/KordMavren/: там\n"
    "данные подшипников KordMavren.con и таблица невязки KordMavren.out.");
inline const QString kHelpOption = QStringLiteral("Показать эту справку и завершить работу.");
inline const QString kVersionOption = QStringLiteral("Показать версию программы и завершить работу.");
inline const QString kUnknownOption = QStringLiteral("неизвестный параметр «%1».");
inline const QString kUnexpectedArgument = QStringLiteral("лишний аргумент «%1»: программа не принимает файлов.");
inline const QString kSeeHelp = QStringLiteral("Список параметров: --help");

}  // namespace ui_texts
