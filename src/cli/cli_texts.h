#pragma once
// The command line's Russian texts. The program has no Qt, so they live here
// rather than with the window's (ui/texts.h); the captions of the result
// fields are the window's own words, and gui_tests checks them against the
// window. The comparison and a refused number are worded in the core, for
// the window and the command line alike (calculation/comparison_rows.h,
// calculation/number_refusal.h).

#include <string>

#include "number/errors.h"

namespace cli_texts {

inline constexpr const char* kProgram = "kordmavren-calc";
inline constexpr const char* kMessagePrefix = "kordmavren-calc: ";
inline constexpr const char* kSeeHelp = "Список параметров: --help";

// The result of one calculation: the captions of the window's result fields.
inline constexpr const char* kDiameterCaption = "Расчитанный диаметр (мм)";
inline constexpr const char* kIterationsCaption = "Количество итераций";

// Under the modulus' bending a result says which E it was found with; the
// method's bending is the window's start, and its results say nothing of it.
inline std::string ModulusBending(const std::string& modulus) {
  return "Изгиб шпинделя: по модулю упругости E = " + modulus + " МПа";
}

// One line of a sweep.
inline std::string SweepFound(const std::string& J, const std::string& D, const std::string& iterations) {
  return "J = " + J + " даН/мкм: D = " + D + " мм, итераций " + iterations;
}
inline std::string SweepNotFound(const std::string& J, const std::string& reason) {
  return "J = " + J + " даН/мкм: " + reason;
}

// How a calculation ended without a diameter, besides the error it raised.
inline constexpr const char* kStopped = "Расчет остановлен";
inline constexpr const char* kNoStiffness = "Заданная жесткость равна 0: рассчитывать нечего";
inline constexpr const char* kNoPrecision = "Точность расчета равна 0: рассчитывать нечего";

// A bore text from a design file that is no number counts as no bore, as in
// the window; the user is told so.
inline std::string BoreNotANumber(const std::string& bore) {
  return "диаметр отверстия «" + bore + "» из проекта не число: расчет ведется без отверстия, как в окне.";
}

// A number text of a design file that is no number with a point or a
// comma; `key` as the file names it («bearings.type2[0]»).
inline std::string DesignTextNotANumber(const std::string& key, const std::string& value) {
  return "значение ключа «" + key + "» из проекта «" + value + "» не число ни с точкой, ни с запятой.";
}

// Usage errors. `option` is the option as the user names it ("--rear").
inline std::string UnknownOption(const std::string& typed) { return "неизвестный параметр «" + typed + "»."; }
inline std::string ExtraArgument(const std::string& typed) {
  return "лишний аргумент «" + typed + "»: программа считает один проект.";
}
inline std::string ValueMissing(const std::string& option) { return "параметру " + option + " нужно значение."; }
inline std::string ValueNotTaken(const std::string& option) { return "параметр " + option + " не принимает значения."; }
// A value that is no number: calculation/number_refusal.h.
// `allowed`: the list's texts, each in «», separated by commas.
inline std::string NotInList(const std::string& option, const std::string& value, const std::string& allowed) {
  return option + ": «" + value + "» нет в списке; допустимы " + allowed + ".";
}
inline std::string NotARange(const std::string& value) {
  return "--sweep-stiffness: «" + value + "» не в виде ОТ:ДО:ШАГ, например 60:150:10.";
}
inline constexpr const char* kStepNotPositive = "--sweep-stiffness: шаг должен быть больше 0.";
inline std::string FromAfterTo(const std::string& from, const std::string& to) {
  return "--sweep-stiffness: начало " + from + " больше конца " + to + ".";
}
inline constexpr const char* kTooManyValues = "--sweep-stiffness: значений больше 10 000 000.";
// Two values of a series that the results would write alike (FormatNumber:
// 15 significant digits) would be two identical rows.
inline std::string ValuesAlike(const std::string& step, const std::string& value) {
  return "--sweep-stiffness: шаг " + step + " слишком мал для этих чисел: значения пишутся с 15 значащими цифрами, и " +
         value + " получается дважды.";
}
inline std::string NotTogether(const std::string& first, const std::string& second) {
  return "параметры " + first + " и " + second + " нельзя задать вместе.";
}
inline std::string OnlyWithAnalysis(const std::string& option) {
  return "параметр " + option + " задается только вместе с --analysis.";
}
// A number the analysis does not take; `message` is the analysis' own.
inline std::string ValueRefused(const std::string& option, const std::string& message) {
  return option + ": " + kord::WithFullStop(message);
}
// The same of a value the design file keeps, named by its key.
inline std::string DesignValueRefused(const std::string& key, const std::string& message) {
  return "значение ключа «" + key + "» из проекта не принято: " + kord::WithFullStop(message);
}
inline constexpr const char* kNoStiffnessGiven =
    "не задана жесткость: нужен --stiffness или --sweep-stiffness, или проект с жесткостью.";
inline constexpr const char* kNoPrecisionGiven = "не задана точность: нужен --precision или проект с точностью.";
// The bearing data file and the tabulation file. `reason` is one of the
// design file's (design_file_texts.h).
inline std::string DataFileNotRead(const std::string& path, const std::string& reason) {
  return "файл данных подшипников «" + path + "» не прочитан: " + reason + ".";
}
inline std::string TabulationNotWritten(const std::string& path, const std::string& reason) {
  return "--tabulation: таблица невязки не записана в файл «" + path + "»: " + reason + ".";
}
// Why the table may not replace a file, after TabulationNotWritten's "...: ".
// `fd` is 0, 1 or 2.
inline std::string StandardStreamReason(int fd) {
  if (fd == 0) return "это стандартный ввод программы";
  if (fd == 1) return "это стандартный вывод программы";
  return "это стандартный поток ошибок программы";
}
inline constexpr const char* kDescriptorNameReason = "это дескриптор открытого файла процесса, а не файл";
inline std::string InputFileReason(const std::string& input) { return "это файл исходных данных «" + input + "»"; }
inline std::string OutputNotWritten(const std::string& reason) {
  return "результат не записан в стандартный вывод: " + reason + ".";
}
inline constexpr const char* kOutOfMemory = "не хватает памяти";

// The help, around the lines of the design's inputs (HelpText).
inline constexpr const char* kHelpBeforeInputs = R"(Использование: kordmavren-calc [ПАРАМЕТР]... [ПРОЕКТ.kordmavren]

Расчет минимального диаметра шпинделя при заданной жесткости шпиндельного
узла без окна: тот же расчет, что в окне KordMavren, с теми же числами и
сообщениями. Исходные данные берутся из проекта, сохраненного окном, и из
параметров; параметр заменяет значение проекта. Без проекта действует выбор
окна при запуске: задняя опора 3, передняя 3, отверстие 0, Лагранж,
половинное деление, изгиб по методике, E = {E} МПа.

Исходные данные:
)";
// Under the table's line of --elastic-modulus: its range and default, and
// who reads it.
inline constexpr const char* kHelpElasticModulus =
    R"(                       от {Emin} до {Emax}, по умолчанию {E} (сталь); его
                       читают модель изгиба modulus и анализ
)";
inline constexpr const char* kHelpAfterInputs =
    R"(  --data FILE          данные подшипников (по умолчанию KordMavren.con в текущей
                       папке; проект приносит свои, --data их заменяет)
Числа пишутся с десятичным разделителем языковых настроек или с точкой.

Модель изгиба шпинделя (--bending):
  method               по методике (по умолчанию): слагаемое a²(a+l)/(60000·I)
                       равно изгибу консоли лишь при E = 2·10⁸ МПа, что в 950
                       раз больше, чем у стали, — изгиб практически не
                       учитывается, диаметр определяют подшипники; для
                       сравнения с таблицами методики
  modulus              по модулю упругости E: консоль 1000·a²(a+l)/(3·E′·I),
                       E′ = E/10 даН/мм², по умолчанию стальная; для расчета
                       настоящего стального шпинделя

Что рассчитать:
  (по умолчанию)       один расчет
  --compare            все двенадцать компоновок опор, как на вкладке «Сравнение»
  --sweep-stiffness ОТ:ДО:ШАГ
                       расчет для каждой жесткости ОТ, ОТ+ШАГ, ... до ДО
                       (вместо --stiffness); без таблицы невязки и сравнения
  --tabulation FILE    записать таблицу невязки расчета в FILE в формате
                       KordMavren.out после результатов (без этого параметра
                       файлы не пишутся); FILE не может быть стандартным
                       потоком программы или файлом исходных данных
  --analysis           после результата — анализ расчета: принятый диаметр,
                       податливость по частям, изгиб шпинделя по обеим
                       моделям, оптимальный пролет, подшипники на 10 % жестче,
                       жесткость от диаметра; только для одного расчета (без
                       --compare и --sweep-stiffness); расчет без результата
                       анализа не дает
  --accepted-diameter D
                       принятый диаметр для анализа, мм, больше 0 и диаметра
                       отверстия, не больше 1000 (по умолчанию принятый в
                       проекте, а без него ближайший больший из ряда
                       диаметров отверстий подшипников)

Вывод:
  --format text        по-русски, как в окне (по умолчанию)
  --format csv         RFC 4180, строка заголовка, числа с точкой; столбцы
{columns}
                       (с --analysis — таблица анализа: раздел,величина,
                       значение,единица)
  --format json        объект для одного расчета, массив объектов для
                       --compare и --sweep-stiffness; с теми же ключами
                       (с --analysis у объекта еще ключи analysis и curve)
  --help               показать эту справку
  --version            показать версию программы
Значение параметра пишется после пробела или после «=»; «--» заканчивает
параметры.

Код возврата: 0 — все результаты найдены; 1 — расчет не дал результата
(причина в стандартном потоке ошибок или в строках результата; Ctrl+C
останавливает расчет); 2 — ошибка в параметрах или файлах.

Пример: какие диаметры нужны при жесткости от 60 до 150 даН/мкм и какая
компоновка опор дает самый тонкий шпиндель при 120 даН/мкм:
  kordmavren-calc --sweep-stiffness 60:150:10 --format csv Шпиндель.kordmavren
  kordmavren-calc --compare --stiffness 120 Шпиндель.kordmavren
)";

}  // namespace cli_texts
