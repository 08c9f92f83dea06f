<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>TAboutBox</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Расчет минимального диаметра шпинделя при заданном значении жесткости шпиндельного узла</source>
        <translation>Minimum spindle diameter for a required stiffness of the spindle unit</translation>
    </message>
    <message>
        <source>Версия 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>© К. Мавренков, 2004</source>
        <translation>© K. Mavrenkov, 2004</translation>
    </message>
    <message>
        <source>Расчет минимального диаметра производится, на основе вычисления примерной жесткости шпиндельного узла, по его компановке (количество и тип подшипников), применяя различные методы интерполяции жесткости и методы расчета. </source>
        <translation>The minimum diameter is found from the approximate stiffness of the spindle unit, given by its arrangement (number and type of bearings), with a choice of stiffness interpolation methods and solvers. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TMavrenForm</name>
    <message>
        <source>Расчет диаметра шпинделя</source>
        <translation>Spindle Diameter</translation>
    </message>
    <message>
        <source>Расчеты</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Заданная жесткость ШУ (даН/мкм)</source>
        <translation>Required stiffness (daN/µm)</translation>
    </message>
    <message>
        <source>Введите заданую жесткость ШУ</source>
        <translation>Enter the required stiffness of the spindle unit</translation>
    </message>
    <message>
        <source>Точность расчета</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Точность расчета (погрешность)</source>
        <translation>Precision of the calculation (tolerance)</translation>
    </message>
    <message>
        <source>Расчитанный диаметр (мм)</source>
        <translation>Calculated diameter (mm)</translation>
    </message>
    <message>
        <source>Количество итераций</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Закрыть программу</source>
        <translation>Close the program</translation>
    </message>
    <message>
        <source>Вариант компоновки ШУ</source>
        <translation>Spindle unit arrangement</translation>
    </message>
    <message>
        <source>Задняя опора</source>
        <translation>Rear support</translation>
    </message>
    <message>
        <source>Передняя опора</source>
        <translation>Front support</translation>
    </message>
    <message>
        <source>Структура задней опоры</source>
        <translation>Arrangement of the rear support</translation>
    </message>
    <message>
        <source>Структура передней опоры</source>
        <translation>Arrangement of the front support</translation>
    </message>
    <message>
        <source>Диаметр отверстия в шпинделе</source>
        <translation>Spindle bore diameter</translation>
    </message>
    <message>
        <source>Отверстие в шпинделе</source>
        <translation>Spindle bore</translation>
    </message>
    <message>
        <source>Подшипники</source>
        <translation>Bearings</translation>
    </message>
    <message>
        <source>1. Шариковые радиально-упорные подшипники типа 41100</source>
        <translation>1. Angular contact ball bearings, type 41100</translation>
    </message>
    <message>
        <source>2. Роликоподшипники конические однорядные типа 2007100</source>
        <translation>2. Single-row tapered roller bearings, type 2007100</translation>
    </message>
    <message>
        <source>3. Роликоподшипники радиальные двухрядные с короткими цилиндрическими роликами типа 3182100</source>
        <translation>3. Double-row cylindrical roller bearings, type 3182100</translation>
    </message>
    <message>
        <source>Выбор методов</source>
        <translation>Methods</translation>
    </message>
    <message>
        <source>Интерполяционный метод</source>
        <translation>Interpolation method</translation>
    </message>
    <message>
        <source>Метод Лагранжа</source>
        <translation>Lagrange</translation>
    </message>
    <message>
        <source>Метод Ньютона</source>
        <translation>Newton</translation>
    </message>
    <message>
        <source>Кусочно-линейная интерполяция</source>
        <translation>Piecewise linear</translation>
    </message>
    <message>
        <source>Для решения уравнения</source>
        <translation>Equation solver</translation>
    </message>
    <message>
        <source>Метод половинного деления</source>
        <translation>Bisection</translation>
    </message>
    <message>
        <source>Метод простой итерации</source>
        <translation>Simple iteration</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Сравнение</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Анализ</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Последние файлы</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Новый</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Новый проект: исходные данные при запуске и жесткости из KordMavren.con</source>
        <translation>New design: the start-up inputs and the stiffnesses from KordMavren.con</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Открыть проект из файла</source>
        <translation>Open a design from a file</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить проект в его файл</source>
        <translation>Save the design to its file</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Сохранить проект в другой файл</source>
        <translation>Save the design to another file</translation>
    </message>
    <message>
        <source>Расчет</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Запустить расчет</source>
        <translation>Start the calculation</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Очисить результаты</source>
        <translation>Clear the results</translation>
    </message>
    <message>
        <source>Изменить данные</source>
        <translation>Edit Data</translation>
    </message>
    <message>
        <source>Изменить жесткости подшипников</source>
        <translation>Edit the bearing stiffnesses</translation>
    </message>
    <message>
        <source>Сохранить данные</source>
        <translation>Save Data</translation>
    </message>
    <message>
        <source>Сохранить жесткости в файл KordMavren.con</source>
        <translation>Save the stiffnesses to KordMavren.con</translation>
    </message>
    <message>
        <source>Отменить изменения</source>
        <translation>Revert Data</translation>
    </message>
    <message>
        <source>Вернуть жесткости из файла KordMavren.con</source>
        <translation>Reload the stiffnesses from KordMavren.con</translation>
    </message>
    <message>
        <source>Сохранить отчет…</source>
        <translation>Save Report…</translation>
    </message>
    <message>
        <source>Сохранить отчет о последнем завершенном расчете в PDF</source>
        <translation>Save a report of the last completed calculation as PDF</translation>
    </message>
    <message>
        <source>Экспорт CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>Сохранить таблицы анализа в файл CSV</source>
        <translation>Save the analysis tables to a CSV file</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Напечатать отчет о последнем завершенном расчете</source>
        <translation>Print a report of the last completed calculation</translation>
    </message>
    <message>
        <source>Вы&amp;ход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>ui_texts</name>
    <message>
        <source>Расчет</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Очистка...</source>
        <translation>Clearing...</translation>
    </message>
    <message>
        <source>Результат относится к предыдущим исходным данным</source>
        <translation>The result belongs to the previous inputs</translation>
    </message>
    <message>
        <source>d, мм</source>
        <translation>d, mm</translation>
    </message>
    <message>
        <source>jп, даН/мкм</source>
        <translation>jb, daN/µm</translation>
    </message>
    <message>
        <source>Не число. Пример записи: %1.</source>
        <translation>Not a number. Example: %1.</translation>
    </message>
    <message>
        <source>Число вне допустимого диапазона: по модулю от 1E-4932 до 1E4932.</source>
        <translation>Number out of range: its magnitude must be between 1E-4932 and 1E4932.</translation>
    </message>
    <message>
        <source>Жесткость должна быть больше 0.</source>
        <translation>The stiffness must be greater than 0.</translation>
    </message>
    <message>
        <source>Данные изменены и не сохранены в файле.</source>
        <translation>The data are changed and not saved to the file.</translation>
    </message>
    <message>
        <source>Жесткости в строке jп можно изменить: F2 или ввод числа.</source>
        <translation>The stiffnesses in row jb can be edited: F2 or type a number.</translation>
    </message>
    <message>
        <source>%1 при d = %2 мм</source>
        <translation>%1 at d = %2 mm</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Файл %1 изменен другой программой после загрузки. Заменить его значениями из окна или загрузить значения из файла?</source>
        <translation>The file %1 was changed by another program after it was loaded. Replace it with the values in the window, or load the values from the file?</translation>
    </message>
    <message>
        <source>Файл %1 удален другой программой после загрузки. Создать его заново со значениями из окна?</source>
        <translation>The file %1 was deleted by another program after it was loaded. Create it again with the values in the window?</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Загрузить из файла</source>
        <translation>Load from File</translation>
    </message>
    <message>
        <source>Создать</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Кривой пока нет: выполните расчет.</source>
        <translation>No curve yet: run a calculation.</translation>
    </message>
    <message>
        <source>Невязка вышла за пределы, которые может показать график.</source>
        <translation>The residual is beyond what the chart can show.</translation>
    </message>
    <message>
        <source>Диапазон значений слишком велик для графика.</source>
        <translation>The range of values is too large for the chart.</translation>
    </message>
    <message>
        <source>Кривая невязки F (мкм/даН) по диаметру D (мм)</source>
        <translation>Residual F (µm/daN) versus diameter D (mm)</translation>
    </message>
    <message>
        <source>D, мм</source>
        <translation>D, mm</translation>
    </message>
    <message>
        <source>F, мкм/даН</source>
        <translation>F, µm/daN</translation>
    </message>
    <message>
        <source>Сравнивать пока нечего: выполните расчет.</source>
        <translation>Nothing to compare yet: run a calculation.</translation>
    </message>
    <message>
        <source>Последний завершенный расчет: J = %1 даН/мкм, Eps = %2.</source>
        <translation>Last completed calculation: J = %1 daN/µm, Eps = %2.</translation>
    </message>
    <message>
        <source>Диаметры найдены методом половинного деления.</source>
        <translation>Diameters found by bisection.</translation>
    </message>
    <message>
        <source>Диаметр шпинделя для каждой компоновки опор</source>
        <translation>Spindle diameter for each support arrangement</translation>
    </message>
    <message>
        <source>Задняя</source>
        <translation>Rear</translation>
    </message>
    <message>
        <source>Передняя</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Итераций</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>выбрана в окне</source>
        <translation>chosen in the window</translation>
    </message>
    <message>
        <source>Анализ появится после завершенного расчета.</source>
        <translation>The analysis appears after a completed calculation.</translation>
    </message>
    <message>
        <source>Идет расчет: анализ появится после его завершения.</source>
        <translation>Calculating: the analysis appears when it completes.</translation>
    </message>
    <message>
        <source>Расчет не завершен: анализа нет.</source>
        <translation>The calculation did not complete: no analysis.</translation>
    </message>
    <message>
        <source>Анализ последнего завершенного расчета: J = %1 даН/мкм, Eps = %2.</source>
        <translation>Analysis of the last completed calculation: J = %1 daN/µm, Eps = %2.</translation>
    </message>
    <message>
        <source>Принятый диаметр, мм</source>
        <translation>Accepted diameter, mm</translation>
    </message>
    <message>
        <source>Модуль упругости E, МПа</source>
        <translation>Elastic modulus E, MPa</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Единица</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Жесткость J (даН/мкм) по диаметру D (мм)</source>
        <translation>Stiffness J (daN/µm) versus diameter D (mm)</translation>
    </message>
    <message>
        <source>J, даН/мкм</source>
        <translation>J, daN/µm</translation>
    </message>
    <message>
        <source>Синяя сплошная — J, штриховая — J с изгибом по E; зеленая — заданная J; красная — найденный D, оранжевая — принятый D.</source>
        <translation>Solid blue: J; dashed: J with bending by E; green: required J; red: found D; orange: accepted D.</translation>
    </message>
    <message>
        <source>J с изгибом по E</source>
        <translation>J with bending by E</translation>
    </message>
    <message>
        <source>Заданная J</source>
        <translation>Required J</translation>
    </message>
    <message>
        <source>Найденный D</source>
        <translation>Found D</translation>
    </message>
    <message>
        <source>Принятый D</source>
        <translation>Accepted D</translation>
    </message>
    <message>
        <source>Экспорт таблиц анализа</source>
        <translation>Export Analysis Tables</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Таблицы анализа не сохранены в файл «%1»: %2</source>
        <translation>The analysis tables were not saved to “%1”: %2</translation>
    </message>
    <message>
        <source>Анализ</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Расчет минимального диаметра шпинделя</source>
        <translation>Minimum Spindle Diameter</translation>
    </message>
    <message>
        <source>KordMavren, версия %1</source>
        <translation>KordMavren, version %1</translation>
    </message>
    <message>
        <source>Расчет завершен %1 в %2</source>
        <translation>Calculation completed on %1 at %2</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Заданная жесткость ШУ, даН/мкм</source>
        <translation>Required spindle unit stiffness, daN/µm</translation>
    </message>
    <message>
        <source>Точность расчета</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Задняя опора</source>
        <translation>Rear support</translation>
    </message>
    <message>
        <source>Передняя опора</source>
        <translation>Front support</translation>
    </message>
    <message>
        <source>%1: подшипников %2, тип %3</source>
        <translation>%1: %2 bearings, type %3</translation>
    </message>
    <message>
        <source>Диаметр отверстия в шпинделе, мм</source>
        <translation>Spindle bore diameter, mm</translation>
    </message>
    <message>
        <source>Интерполяционный метод</source>
        <translation>Interpolation method</translation>
    </message>
    <message>
        <source>Метод решения уравнения</source>
        <translation>Equation solver</translation>
    </message>
    <message>
        <source>Выбор компоновки, отверстия или метода изменен во время расчета; показан выбор на момент завершения.</source>
        <translation>The arrangement, bore or method was changed during the calculation; shown as chosen at its end.</translation>
    </message>
    <message>
        <source>Данные подшипников (KordMavren.con, как использованы)</source>
        <translation>Bearing data (KordMavren.con, as used)</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Расчетный диаметр, мм</source>
        <translation>Calculated diameter, mm</translation>
    </message>
    <message>
        <source>Количество итераций</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>Невязка уравнения жесткости (KordMavren.out)</source>
        <translation>Residual of the stiffness equation (KordMavren.out)</translation>
    </message>
    <message>
        <source>Сравнение компоновок опор (метод половинного деления)</source>
        <translation>Comparison of support arrangements (bisection)</translation>
    </message>
    <message>
        <source>Жирным выделена компоновка этого расчета.</source>
        <translation>The arrangement of this calculation is in bold.</translation>
    </message>
    <message>
        <source>Отчет о расчете диаметра шпинделя</source>
        <translation>Spindle Diameter Calculation Report</translation>
    </message>
    <message>
        <source>Сохранить отчет</source>
        <translation>Save Report</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Не удалось начать печать на выбранном принтере</source>
        <translation>Could not start printing on the chosen printer</translation>
    </message>
    <message>
        <source>Без имени</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Открыть проект</source>
        <translation>Open Design</translation>
    </message>
    <message>
        <source>Сохранить проект</source>
        <translation>Save Design</translation>
    </message>
    <message>
        <source>Проекты KordMavren (*.kordmavren)</source>
        <translation>KordMavren designs (*.kordmavren)</translation>
    </message>
    <message>
        <source>Проект.kordmavren</source>
        <translation>Design.kordmavren</translation>
    </message>
    <message>
        <source>Сохранить изменения?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>Проект «%1»</source>
        <translation>Design “%1”</translation>
    </message>
    <message>
        <source>Данные подшипников (KordMavren.con)</source>
        <translation>Bearing data (KordMavren.con)</translation>
    </message>
    <message>
        <source>Проект не сохранен в файл «%1»: %2</source>
        <translation>The design was not saved to “%1”: %2</translation>
    </message>
    <message>
        <source>Файла «%1» больше нет; он убран из списка последних файлов</source>
        <translation>The file “%1” no longer exists; it was removed from the recent files</translation>
    </message>
    <message>
        <source>Нет последних файлов</source>
        <translation>No Recent Files</translation>
    </message>
    <message>
        <source>Подробнее...</source>
        <translation>Details...</translation>
    </message>
    <message>
        <source>Скрыть подробности</source>
        <translation>Hide Details</translation>
    </message>
    <message>
        <source>
… всего знаков в сообщении: %1, показаны начало и конец …
</source>
        <translation>
… %1 characters in the message, showing its beginning and end …
</translation>
    </message>
</context>
</TS>
