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
    <message>
        <source>Изгиб шпинделя</source>
        <translation>Spindle bending</translation>
    </message>
    <message>
        <source>по методике</source>
        <translation>by the method</translation>
    </message>
    <message>
        <source>по модулю упругости E</source>
        <translation>by the elastic modulus E</translation>
    </message>
    <message>
        <source>Модуль упругости E, МПа:</source>
        <translation>Elastic modulus E, MPa:</translation>
    </message>
</context>
<context>
    <name>kord::analysis</name>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>даН/мкм</source>
        <translation>daN/µm</translation>
    </message>
    <message>
        <source>мкм/даН</source>
        <translation>µm/daN</translation>
    </message>
    <message>
        <source>МПа</source>
        <translation>MPa</translation>
    </message>
    <message>
        <source>Найденный диаметр</source>
        <translation>Diameter found</translation>
    </message>
    <message>
        <source>Ближайший больший диаметр из ряда отверстий подшипников</source>
        <translation>Next larger diameter in the bearing bore series</translation>
    </message>
    <message>
        <source>Принятый диаметр (введен)</source>
        <translation>Accepted diameter (entered)</translation>
    </message>
    <message>
        <source>Принятый диаметр</source>
        <translation>Accepted diameter</translation>
    </message>
    <message>
        <source>Заданная жесткость</source>
        <translation>Required stiffness</translation>
    </message>
    <message>
        <source>Жесткость на конце шпинделя при принятом диаметре</source>
        <translation>Spindle nose stiffness at the accepted diameter</translation>
    </message>
    <message>
        <source>Запас по жесткости</source>
        <translation>Stiffness margin</translation>
    </message>
    <message>
        <source>Вылет a</source>
        <translation>Overhang a</translation>
    </message>
    <message>
        <source>Пролет l = 3a</source>
        <translation>Span l = 3a</translation>
    </message>
    <message>
        <source>Жесткость передней опоры jA</source>
        <translation>Front support stiffness jA</translation>
    </message>
    <message>
        <source>Жесткость задней опоры jB</source>
        <translation>Rear support stiffness jB</translation>
    </message>
    <message>
        <source>Передняя опора (a+l)²/(jA·l²)</source>
        <translation>Front support (a+l)²/(jA·l²)</translation>
    </message>
    <message>
        <source>Доля передней опоры</source>
        <translation>Front support share</translation>
    </message>
    <message>
        <source>Задняя опора a²/(jB·l²)</source>
        <translation>Rear support a²/(jB·l²)</translation>
    </message>
    <message>
        <source>Доля задней опоры</source>
        <translation>Rear support share</translation>
    </message>
    <message>
        <source>Изгиб шпинделя a²(a+l)/(60000·I)</source>
        <translation>Spindle bending a²(a+l)/(60000·I)</translation>
    </message>
    <message>
        <source>Доля изгиба</source>
        <translation>Bending share</translation>
    </message>
    <message>
        <source>Податливость на конце шпинделя</source>
        <translation>Spindle nose compliance</translation>
    </message>
    <message>
        <source>Модуль упругости E</source>
        <translation>Elastic modulus E</translation>
    </message>
    <message>
        <source>Изгиб по модулю упругости 1000·a²(a+l)/(3·E′·I)</source>
        <translation>Bending from the elastic modulus 1000·a²(a+l)/(3·E′·I)</translation>
    </message>
    <message>
        <source>Жесткость на конце шпинделя с изгибом по E</source>
        <translation>Spindle nose stiffness with bending from E</translation>
    </message>
    <message>
        <source>Диаметр для заданной жесткости с изгибом по E</source>
        <translation>Diameter for the required stiffness with bending from E</translation>
    </message>
    <message>
        <source>Оптимальный пролет l</source>
        <translation>Optimal span l</translation>
    </message>
    <message>
        <source>Отношение l/a</source>
        <translation>Ratio l/a</translation>
    </message>
    <message>
        <source>Пролет в расчете l = 3a</source>
        <translation>Span in the calculation l = 3a</translation>
    </message>
    <message>
        <source>Податливость при l = 3a больше, чем при оптимальном пролете, на</source>
        <translation>Compliance at l = 3a exceeds that at the optimal span by</translation>
    </message>
    <message>
        <source>Диаметр по уравнению расчета (половинное деление)</source>
        <translation>Diameter from the design equation (bisection)</translation>
    </message>
    <message>
        <source>Диаметр с передними подшипниками на 10 % жестче</source>
        <translation>Diameter with the front bearings 10 % stiffer</translation>
    </message>
    <message>
        <source>ΔD с передними подшипниками на 10 % жестче</source>
        <translation>ΔD with the front bearings 10 % stiffer</translation>
    </message>
    <message>
        <source>Диаметр с задними подшипниками на 10 % жестче</source>
        <translation>Diameter with the rear bearings 10 % stiffer</translation>
    </message>
    <message>
        <source>ΔD с задними подшипниками на 10 % жестче</source>
        <translation>ΔD with the rear bearings 10 % stiffer</translation>
    </message>
    <message>
        <source>Диаметр с всеми подшипниками на 10 % жестче</source>
        <translation>Diameter with all bearings 10 % stiffer</translation>
    </message>
    <message>
        <source>ΔD с всеми подшипниками на 10 % жестче</source>
        <translation>ΔD with all bearings 10 % stiffer</translation>
    </message>
    <message>
        <source>Податливость на конце шпинделя при D = %1 мм</source>
        <translation>Spindle nose compliance at D = %1 mm</translation>
    </message>
    <message>
        <source>Оптимальный пролет</source>
        <translation>Optimal span</translation>
    </message>
    <message>
        <source>Подшипники на 10 % жестче</source>
        <translation>Bearings 10 % stiffer</translation>
    </message>
    <message>
        <source>Жесткость от диаметра</source>
        <translation>Stiffness versus diameter</translation>
    </message>
    <message>
        <source>раздел,величина,значение,единица</source>
        <translation>section,quantity,value,unit</translation>
    </message>
    <message>
        <source>J при D = %1 мм</source>
        <translation>J at D = %1 mm</translation>
    </message>
    <message>
        <source>J при D = %1 мм (слева)</source>
        <translation>J at D = %1 mm (left)</translation>
    </message>
    <message>
        <source>J при D = %1 мм (справа)</source>
        <translation>J at D = %1 mm (right)</translation>
    </message>
    <message>
        <source>J с изгибом по E при D = %1 мм</source>
        <translation>J with bending from E at D = %1 mm</translation>
    </message>
    <message>
        <source>J с изгибом по E при D = %1 мм (слева)</source>
        <translation>J with bending from E at D = %1 mm (left)</translation>
    </message>
    <message>
        <source>J с изгибом по E при D = %1 мм (справа)</source>
        <translation>J with bending from E at D = %1 mm (right)</translation>
    </message>
    <message>
        <source>D, мм</source>
        <translation>D, mm</translation>
    </message>
    <message>
        <source>J, даН/мкм</source>
        <translation>J, daN/µm</translation>
    </message>
    <message>
        <source>J с изгибом по E, даН/мкм</source>
        <translation>J with bending from E, daN/µm</translation>
    </message>
    <message>
        <source>Найденный диаметр не положителен: размера из ряда нет</source>
        <translation>The diameter found is not positive: the series has no size for it</translation>
    </message>
    <message>
        <source>Найденный диаметр больше 200 мм: в ряду диаметров отверстий подшипников нет такого размера; введите принятый диаметр</source>
        <translation>The diameter found exceeds 200 mm: the bearing bore series has no such size; enter an accepted diameter</translation>
    </message>
    <message>
        <source>Податливость не положительна: жесткость не определена</source>
        <translation>Compliance is not positive: stiffness is undefined</translation>
    </message>
    <message>
        <source>Жесткость опоры не положительна: оптимального пролета нет</source>
        <translation>Support stiffness is not positive: there is no optimal span</translation>
    </message>
    <message>
        <source>Момент инерции не положителен: оптимального пролета нет</source>
        <translation>Moment of inertia is not positive: there is no optimal span</translation>
    </message>
    <message>
        <source>Принятый диаметр «%1» — не число. Пример записи: %2.</source>
        <translation>The accepted diameter “%1” is not a number. Example: %2.</translation>
    </message>
    <message>
        <source>Принятый диаметр должен быть больше 0 и не больше %1 мм.</source>
        <translation>The accepted diameter must be greater than 0 and at most %1 mm.</translation>
    </message>
    <message>
        <source>Принятый диаметр должен быть больше диаметра отверстия (%1 мм) и не больше %2 мм.</source>
        <translation>The accepted diameter must be greater than the bore diameter (%1 mm) and at most %2 mm.</translation>
    </message>
    <message>
        <source>В расчете изгиб шпинделя по модулю упругости: 1000·a²(a+l)/(3·E′·I) при E′ = E/10 даН/мм², E = %1 МПа. Слагаемое по методике a²(a+l)/(60000·I) приведено для сравнения.</source>
        <translation>The calculation takes the spindle bending from the elastic modulus: 1000·a²(a+l)/(3·E′·I) with E′ = E/10 daN/mm², E = %1 MPa. The method’s term a²(a+l)/(60000·I) is given for comparison.</translation>
    </message>
    <message>
        <source>В расчете изгиб шпинделя по методике, a²(a+l)/(60000·I): это изгиб стальной консоли при E = 2·10⁸ МПа, в %1 раза больше заданного E = %2 МПа, — изгиб шпинделя практически не учитывается. Ниже — жесткость, которую принятый диаметр дает с изгибом по E, против заданной.</source>
        <translation>The calculation takes the spindle bending by the method, a²(a+l)/(60000·I): the bending of a cantilever with E = 2·10⁸ MPa, %1 times the E set (%2 MPa), so the spindle bending is practically left out. Below: the stiffness the accepted diameter reaches with the bending from E, against the required one.</translation>
    </message>
    <message>
        <source>Предупреждение: не выполнено</source>
        <translation>Warning: not met</translation>
    </message>
    <message>
        <source>Изгиб шпинделя 1000·a²(a+l)/(3·E′·I)</source>
        <translation>Spindle bending 1000·a²(a+l)/(3·E′·I)</translation>
    </message>
    <message>
        <source>Модуль упругости, которому равно слагаемое по методике</source>
        <translation>Elastic modulus the method’s term stands for</translation>
    </message>
    <message>
        <source>Во сколько раз он больше E</source>
        <translation>Times the E set</translation>
    </message>
    <message>
        <source>Изгиб по методике a²(a+l)/(60000·I)</source>
        <translation>Bending by the method a²(a+l)/(60000·I)</translation>
    </message>
    <message>
        <source>Заданная жесткость с изгибом по E при принятом диаметре</source>
        <translation>Required stiffness with the bending from E at the accepted diameter</translation>
    </message>
    <message>
        <source>достигается</source>
        <translation>met</translation>
    </message>
    <message>
        <source>не достигается</source>
        <translation>not met</translation>
    </message>
    <message>
        <source>Изгиб шпинделя</source>
        <translation>Spindle bending</translation>
    </message>
</context>
<context>
    <name>kord::bending</name>
    <message>
        <source>Модуль упругости E «%1» — не число. Пример записи: %2.</source>
        <translation>The elastic modulus E “%1” is not a number. Example: %2.</translation>
    </message>
    <message>
        <source>Модуль упругости E должен быть от %1 до %2 МПа.</source>
        <translation>The elastic modulus E must be from %1 to %2 MPa.</translation>
    </message>
</context>
<context>
    <name>kord::comparison</name>
    <message>
        <source>J = %1 даН/мкм, Eps = %2.</source>
        <translation>J = %1 daN/µm, Eps = %2.</translation>
    </message>
    <message>
        <source>Диаметры найдены методом половинного деления.</source>
        <translation>Diameters found by bisection.</translation>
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
        <source>D, мм</source>
        <translation>D, mm</translation>
    </message>
    <message>
        <source>Итераций</source>
        <translation>Iterations</translation>
    </message>
</context>
<context>
    <name>kord::data_file</name>
    <message>
        <source>файл больше 1 МБ, файлы данных подшипников не бывают такими большими</source>
        <translation>the file is larger than 1 MB; bearing data files are never that large</translation>
    </message>
</context>
<context>
    <name>kord::design_file</name>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Проект «%1» не открыт: %2.</source>
        <translation>Design “%1” was not opened: %2.</translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>недопустимое имя файла</source>
        <translation>invalid file name</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>нет доступа к файлу</source>
        <translation>access to the file denied</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода %1</source>
        <translation>I/O error %1</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>это канал (FIFO), а не файл</source>
        <translation>this is a pipe (FIFO), not a file</translation>
    </message>
    <message>
        <source>это устройство, а не файл</source>
        <translation>this is a device, not a file</translation>
    </message>
    <message>
        <source>это сокет, а не файл</source>
        <translation>this is a socket, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <source>файл больше 1 МБ, файлы проектов не бывают такими большими</source>
        <translation>the file is larger than 1 MB; designs are never that large</translation>
    </message>
    <message>
        <source>текст в строке %1, столбце %2 не в кодировке UTF-8</source>
        <translation>the text at line %1, column %2 is not UTF-8</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>файл обрывается в строке %1, запись JSON не закончена</source>
        <translation>the file ends at line %1 before its JSON is complete</translation>
    </message>
    <message>
        <source>ошибка в записи JSON в строке %1, столбце %2</source>
        <translation>JSON syntax error at line %1, column %2</translation>
    </message>
    <message>
        <source>число в строке %1, столбце %2 слишком велико</source>
        <translation>the number at line %1, column %2 is too large</translation>
    </message>
    <message>
        <source>в файле не объект JSON в фигурных скобках</source>
        <translation>the file holds no JSON object in curly braces</translation>
    </message>
    <message>
        <source>это не файл проекта KordMavren (нет ключа «format»)</source>
        <translation>this is not a KordMavren design (no key “format”)</translation>
    </message>
    <message>
        <source>это не файл проекта KordMavren (ключ «format» должен быть «%1»)</source>
        <translation>this is not a KordMavren design (key “format” must be “%1”)</translation>
    </message>
    <message>
        <source>нет ключа «%1»</source>
        <translation>no key “%1”</translation>
    </message>
    <message>
        <source>неизвестный ключ «%1»</source>
        <translation>unknown key “%1”</translation>
    </message>
    <message>
        <source>ключ «%1» повторяется</source>
        <translation>key “%1” appears more than once</translation>
    </message>
    <message>
        <source>значение ключа «%1» вложено слишком глубоко</source>
        <translation>the value of key “%1” is nested too deeply</translation>
    </message>
    <message>
        <source>значение ключа «%1» должно быть текстом в кавычках</source>
        <translation>the value of key “%1” must be a text in quotes</translation>
    </message>
    <message>
        <source>значение ключа «%1» должно быть списком из трех текстов в квадратных скобках</source>
        <translation>the value of key “%1” must be a list of three texts in square brackets</translation>
    </message>
    <message>
        <source>значение ключа «%1» должно быть объектом с ключами %2</source>
        <translation>the value of key “%1” must be an object with the keys %2</translation>
    </message>
    <message>
        <source>значение ключа «result» должно быть объектом с ключами «diameter» и «iterations»</source>
        <translation>the value of key “result” must be an object with the keys “diameter” and “iterations”</translation>
    </message>
    <message>
        <source>значения ключа «%1» нет в списке; допустимы %2</source>
        <translation>the value of key “%1” is not in the list; allowed are %2</translation>
    </message>
    <message>
        <source>символические ссылки в пути образуют петлю</source>
        <translation>the symbolic links in the path form a loop</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>часть пути — не папка</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>файловая система доступна только для чтения</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>файл или поток закрыт</source>
        <translation>the file or stream is closed</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>файл больше, чем позволяет система</source>
        <translation>the file is larger than the system allows</translation>
    </message>
    <message>
        <source>ошибка чтения или записи на устройстве</source>
        <translation>the device failed to read or write</translation>
    </message>
    <message>
        <source>нулевой байт в строке %1, столбце %2</source>
        <translation>a NUL byte on line %1, column %2</translation>
    </message>
    <message>
        <source>в тексте ключа «%1» есть нулевой символ (\u0000)</source>
        <translation>the text of the key “%1” holds a NUL character (\u0000)</translation>
    </message>
    <message>
        <source>текст ключа «%1» длиннее %2 символов</source>
        <translation>the text of the key “%1” is longer than %2 characters</translation>
    </message>
    <message>
        <source>не указана версия проекта (ключ «version»); программа открывает проекты версий %1</source>
        <translation>the design has no version (key “version”); the program opens designs of versions %1</translation>
    </message>
    <message>
        <source>версия проекта (ключ «version») должна быть целым числом; программа открывает проекты версий %1</source>
        <translation>the design&apos;s version (key “version”) must be an integer; the program opens designs of versions %1</translation>
    </message>
    <message>
        <source>это проект версии %1, а программа открывает только проекты версий %2</source>
        <translation>this design is of version %1, but the program opens only designs of versions %2</translation>
    </message>
    <message>
        <source>значение ключа «%1» не принято: %2</source>
        <translation>the value of key “%1” is refused: %2</translation>
    </message>
</context>
<context>
    <name>kord::number</name>
    <message>
        <source>%1: число «%2» вне допустимого диапазона: по модулю от 1E-4932 до 1E4932.</source>
        <translation>%1: the number “%2” is out of range: its magnitude must be between 1E-4932 and 1E4932.</translation>
    </message>
    <message>
        <source>Число вне допустимого диапазона: по модулю от 1E-4932 до 1E4932.</source>
        <translation>Number out of range: its magnitude must be between 1E-4932 and 1E4932.</translation>
    </message>
    <message>
        <source>%1: «%2» не число. Пример записи: %3.</source>
        <translation>%1: “%2” is not a number. Example: %3.</translation>
    </message>
    <message>
        <source>Не число. Пример записи: %1.</source>
        <translation>Not a number. Example: %1.</translation>
    </message>
</context>
<context>
    <name>kord::solver</name>
    <message>
        <source>Заданная жесткость не достигается при диаметре до 150 мм</source>
        <translation>The required stiffness is not reached with a diameter up to 150 mm</translation>
    </message>
    <message>
        <source>Заданная жесткость обеспечивается уже при диаметре 50 мм</source>
        <translation>The required stiffness is reached already at a diameter of 50 mm</translation>
    </message>
    <message>
        <source>Найденный диаметр шпинделя не больше диаметра отверстия</source>
        <translation>The spindle diameter found is not larger than the bore diameter</translation>
    </message>
    <message>
        <source>Расчет... Итерация %1... x=%2</source>
        <translation>Calculating... Iteration %1... x=%2</translation>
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
        <source>Последний завершенный расчет: %1</source>
        <translation>Last completed calculation: %1</translation>
    </message>
    <message>
        <source>Диаметр шпинделя для каждой компоновки опор</source>
        <translation>Spindle diameter for each support arrangement</translation>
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
    <message>
        <source>Расчет завершен</source>
        <translation>Calculation finished</translation>
    </message>
    <message>
        <source>Проект сохранен в файл «%1»</source>
        <translation>Design saved to “%1”</translation>
    </message>
    <message>
        <source>Данные подшипников сохранены в файл «%1»</source>
        <translation>Bearing data saved to “%1”</translation>
    </message>
    <message>
        <source>Отчет сохранен в файл «%1»</source>
        <translation>Report saved to “%1”</translation>
    </message>
    <message>
        <source>Отчет отправлен на принтер «%1»</source>
        <translation>Report sent to the printer “%1”</translation>
    </message>
    <message>
        <source>Таблицы анализа сохранены в файл «%1»</source>
        <translation>Analysis tables saved to “%1”</translation>
    </message>
    <message>
        <source>1,1 — два подшипника типа 1</source>
        <translation>1,1 — two type 1 bearings</translation>
    </message>
    <message>
        <source>1,1,1 — три подшипника типа 1</source>
        <translation>1,1,1 — three type 1 bearings</translation>
    </message>
    <message>
        <source>2,2 — два подшипника типа 2</source>
        <translation>2,2 — two type 2 bearings</translation>
    </message>
    <message>
        <source>2 — один подшипник типа 2</source>
        <translation>2 — one type 2 bearing</translation>
    </message>
    <message>
        <source>3 — один подшипник типа 3</source>
        <translation>3 — one type 3 bearing</translation>
    </message>
    <message>
        <source>Расчет минимального диаметра шпинделя при заданной жесткости шпиндельного узла.
Из меню программа запускается в рабочей папке ~/.local/share/KordMavren/: там
данные подшипников KordMavren.con и таблица невязки KordMavren.out.</source>
        <translation>Finds the minimum spindle diameter for the required stiffness of a spindle unit.
Started from the menu, the program works in the folder ~/.local/share/KordMavren/,
which holds the bearing data KordMavren.con and the residual table KordMavren.out.</translation>
    </message>
    <message>
        <source>Показать эту справку и завершить работу.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Показать версию программы и завершить работу.</source>
        <translation>Show the program&apos;s version and exit.</translation>
    </message>
    <message>
        <source>Открыть проект из файла (*.kordmavren). Относительный путь отсчитывается от папки, в которой запущена команда.</source>
        <translation>Open a design file (*.kordmavren). A relative path is taken from the folder the command was started in.</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1».</source>
        <translation>unknown option “%1”.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»: программа открывает только один файл.</source>
        <translation>unexpected argument “%1”: the program opens one file only.</translation>
    </message>
    <message>
        <source>Список параметров: --help</source>
        <translation>List of options: --help</translation>
    </message>
    <message>
        <source>Данные подшипников не сохранены в файл «%1»: %2</source>
        <translation>The bearing data was not saved to “%1”: %2</translation>
    </message>
    <message>
        <source>Файл «%1» уже существует. Заменить его?</source>
        <translation>The file “%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>Отчет не сохранен в файл «%1»: %2</source>
        <translation>The report was not saved to “%1”: %2</translation>
    </message>
    <message>
        <source>«%1» — это папка. Выберите другое имя файла</source>
        <translation>“%1” is a folder. Choose another file name</translation>
    </message>
    <message>
        <source>Файл проекта «%1» изменен другой программой после открытия. Заменить его проектом из окна или загрузить проект из файла?</source>
        <translation>The design file “%1” was changed by another program after it was opened. Replace it with the design in the window, or load the design from the file?</translation>
    </message>
    <message>
        <source>Файла проекта «%1» больше нет: его удалили или переименовали после открытия. Создать его заново с проектом из окна?</source>
        <translation>The design file “%1” is gone: it was removed or renamed after it was opened. Make it again with the design in the window?</translation>
    </message>
    <message>
        <source>Настройки не сохранены в файл «%1»: %2</source>
        <translation>Settings not saved to “%1”: %2</translation>
    </message>
    <message>
        <source>файл больше 1 МБ, файлы настроек не бывают такими большими</source>
        <translation>the file is larger than 1 MB; settings files are never that large</translation>
    </message>
    <message>
        <source>Не удалось загрузить библиотеку графиков и отчета «%1»: %2</source>
        <translation>Could not load the charts and report library “%1”: %2</translation>
    </message>
    <message>
        <source>Библиотека графиков и отчета «%1» от другой версии программы (%2, а программа — %3)</source>
        <translation>The charts and report library “%1” is from another version of the program (%2; the program is %3)</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Анализ результата, сохраненного в проекте: J = %1 даН/мкм, Eps = %2.</source>
        <translation>Analysis of the result saved in the design: J = %1 daN/µm, Eps = %2.</translation>
    </message>
    <message>
        <source>Изгиб шпинделя</source>
        <translation>Spindle bending</translation>
    </message>
    <message>
        <source>Модуль упругости E, МПа</source>
        <translation>Elastic modulus E, MPa</translation>
    </message>
</context>
</TS>
