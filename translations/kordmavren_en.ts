<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>kord::analysis</name>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="9"/>
        <source>Проверка: прогиб консоли шпинделя по модулю упругости, 1000·a²(a+l)/(3·E′·I) при E′ = E/10 даН/мм²; расчет диаметра сохраняет свое слагаемое a²(a+l)/(60000·I).</source>
        <translation>Check: deflection of the spindle overhang from the elastic modulus, 1000·a²(a+l)/(3·E′·I) with E′ = E/10 daN/mm²; the diameter calculation keeps its own term a²(a+l)/(60000·I).</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="25"/>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="26"/>
        <source>даН/мкм</source>
        <translation>daN/µm</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="27"/>
        <source>мкм/даН</source>
        <translation>µm/daN</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="28"/>
        <source>МПа</source>
        <translation>MPa</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="98"/>
        <source>Найденный диаметр</source>
        <translation>Diameter found</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="99"/>
        <source>Ближайший больший диаметр из ряда отверстий подшипников</source>
        <translation>Next larger diameter in the bearing bore series</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="101"/>
        <source>Принятый диаметр (введен)</source>
        <translation>Accepted diameter (entered)</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="102"/>
        <location filename="../src/analysis/analysis_rows.cpp" line="189"/>
        <source>Принятый диаметр</source>
        <translation>Accepted diameter</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="104"/>
        <source>Заданная жесткость</source>
        <translation>Required stiffness</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="105"/>
        <source>Жесткость на конце шпинделя при принятом диаметре</source>
        <translation>Spindle nose stiffness at the accepted diameter</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="107"/>
        <source>Запас по жесткости</source>
        <translation>Stiffness margin</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="115"/>
        <source>Вылет a</source>
        <translation>Overhang a</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="116"/>
        <source>Пролет l = 3a</source>
        <translation>Span l = 3a</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="117"/>
        <source>Жесткость передней опоры jA</source>
        <translation>Front support stiffness jA</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="119"/>
        <source>Жесткость задней опоры jB</source>
        <translation>Rear support stiffness jB</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="121"/>
        <source>Передняя опора (a+l)²/(jA·l²)</source>
        <translation>Front support (a+l)²/(jA·l²)</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="123"/>
        <source>Доля передней опоры</source>
        <translation>Front support share</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="125"/>
        <source>Задняя опора a²/(jB·l²)</source>
        <translation>Rear support a²/(jB·l²)</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="127"/>
        <source>Доля задней опоры</source>
        <translation>Rear support share</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="129"/>
        <source>Изгиб шпинделя a²(a+l)/(60000·I)</source>
        <translation>Spindle bending a²(a+l)/(60000·I)</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="131"/>
        <source>Доля изгиба</source>
        <translation>Bending share</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="133"/>
        <location filename="../src/analysis/analysis_rows.cpp" line="191"/>
        <source>Податливость на конце шпинделя</source>
        <translation>Spindle nose compliance</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="138"/>
        <source>Модуль упругости E</source>
        <translation>Elastic modulus E</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="139"/>
        <source>Изгиб по модулю упругости 1000·a²(a+l)/(3·E′·I)</source>
        <translation>Bending from the elastic modulus 1000·a²(a+l)/(3·E′·I)</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="142"/>
        <source>Изгиб в расчете a²(a+l)/(60000·I)</source>
        <translation>Bending in the calculation a²(a+l)/(60000·I)</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="144"/>
        <source>Жесткость на конце шпинделя с изгибом по E</source>
        <translation>Spindle nose stiffness with bending from E</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="146"/>
        <source>Диаметр для заданной жесткости с изгибом по E</source>
        <translation>Diameter for the required stiffness with bending from E</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="151"/>
        <source>Оптимальный пролет l</source>
        <translation>Optimal span l</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="153"/>
        <source>Отношение l/a</source>
        <translation>Ratio l/a</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="155"/>
        <source>Пролет в расчете l = 3a</source>
        <translation>Span in the calculation l = 3a</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="157"/>
        <source>Податливость при l = 3a больше, чем при оптимальном пролете, на</source>
        <translation>Compliance at l = 3a exceeds that at the optimal span by</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="162"/>
        <source>Диаметр по уравнению расчета (половинное деление)</source>
        <translation>Diameter from the design equation (bisection)</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="166"/>
        <source>Диаметр с передними подшипниками на 10 % жестче</source>
        <translation>Diameter with the front bearings 10 % stiffer</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="167"/>
        <source>ΔD с передними подшипниками на 10 % жестче</source>
        <translation>ΔD with the front bearings 10 % stiffer</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="168"/>
        <source>Диаметр с задними подшипниками на 10 % жестче</source>
        <translation>Diameter with the rear bearings 10 % stiffer</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="169"/>
        <source>ΔD с задними подшипниками на 10 % жестче</source>
        <translation>ΔD with the rear bearings 10 % stiffer</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="170"/>
        <source>Диаметр с всеми подшипниками на 10 % жестче</source>
        <translation>Diameter with all bearings 10 % stiffer</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="171"/>
        <source>ΔD с всеми подшипниками на 10 % жестче</source>
        <translation>ΔD with all bearings 10 % stiffer</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="192"/>
        <source>Податливость на конце шпинделя при D = %1 мм</source>
        <translation>Spindle nose compliance at D = %1 mm</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="195"/>
        <source>Изгиб по модулю упругости</source>
        <translation>Bending from the elastic modulus</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="197"/>
        <source>Оптимальный пролет</source>
        <translation>Optimal span</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="199"/>
        <source>Подшипники на 10 % жестче</source>
        <translation>Bearings 10 % stiffer</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="201"/>
        <source>Жесткость от диаметра</source>
        <translation>Stiffness versus diameter</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="229"/>
        <source>раздел,величина,значение,единица</source>
        <translation>section,quantity,value,unit</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="239"/>
        <source>J при D = %1 мм</source>
        <translation>J at D = %1 mm</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="240"/>
        <source>J при D = %1 мм (слева)</source>
        <translation>J at D = %1 mm (left)</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="241"/>
        <source>J при D = %1 мм (справа)</source>
        <translation>J at D = %1 mm (right)</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="243"/>
        <source>J с изгибом по E при D = %1 мм</source>
        <translation>J with bending from E at D = %1 mm</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="244"/>
        <source>J с изгибом по E при D = %1 мм (слева)</source>
        <translation>J with bending from E at D = %1 mm (left)</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.cpp" line="245"/>
        <source>J с изгибом по E при D = %1 мм (справа)</source>
        <translation>J with bending from E at D = %1 mm (right)</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.h" line="46"/>
        <source>D, мм</source>
        <translation>D, mm</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.h" line="47"/>
        <source>J, даН/мкм</source>
        <translation>J, daN/µm</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_rows.h" line="48"/>
        <source>J с изгибом по E, даН/мкм</source>
        <translation>J with bending from E, daN/µm</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_texts.h" line="20"/>
        <source>Найденный диаметр не положителен: размера из ряда нет</source>
        <translation>The diameter found is not positive: the series has no size for it</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_texts.h" line="22"/>
        <source>Найденный диаметр больше 200 мм: в ряду диаметров отверстий подшипников нет такого размера; введите принятый диаметр</source>
        <translation>The diameter found exceeds 200 mm: the bearing bore series has no such size; enter an accepted diameter</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_texts.h" line="26"/>
        <source>Податливость не положительна: жесткость не определена</source>
        <translation>Compliance is not positive: stiffness is undefined</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_texts.h" line="28"/>
        <source>Жесткость опоры не положительна: оптимального пролета нет</source>
        <translation>Support stiffness is not positive: there is no optimal span</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_texts.h" line="30"/>
        <source>Момент инерции не положителен: оптимального пролета нет</source>
        <translation>Moment of inertia is not positive: there is no optimal span</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_texts.h" line="31"/>
        <source>Принятый диаметр должен быть больше 0</source>
        <translation>The accepted diameter must be greater than 0</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_texts.h" line="34"/>
        <source>Принятый диаметр должен быть больше диаметра отверстия (%1 мм)</source>
        <translation>The accepted diameter must be greater than the bore diameter (%1 mm)</translation>
    </message>
    <message>
        <location filename="../src/analysis/analysis_texts.h" line="35"/>
        <source>Модуль упругости должен быть больше 0</source>
        <translation>The elastic modulus must be greater than 0</translation>
    </message>
</context>
<context>
    <name>kord::design_file</name>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="32"/>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="38"/>
        <source>Проект «%1» не открыт: %2.</source>
        <translation>Design “%1” was not opened: %2.</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="49"/>
        <source>файл не найден</source>
        <translation>file not found</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="51"/>
        <source>недопустимое имя файла</source>
        <translation>invalid file name</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="53"/>
        <source>открыто слишком много файлов</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="55"/>
        <source>нет доступа к файлу</source>
        <translation>access to the file denied</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="57"/>
        <source>на диске нет места</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="60"/>
        <source>ошибка ввода-вывода %1</source>
        <translation>I/O error %1</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="65"/>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="66"/>
        <source>это канал (FIFO), а не файл</source>
        <translation>this is a pipe (FIFO), not a file</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="67"/>
        <source>это устройство, а не файл</source>
        <translation>this is a device, not a file</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="68"/>
        <source>это сокет, а не файл</source>
        <translation>this is a socket, not a file</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="69"/>
        <source>это не обычный файл</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="73"/>
        <source>файл больше 1 МБ, файлы проектов не бывают такими большими</source>
        <translation>the file is larger than 1 MB; designs are never that large</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="78"/>
        <source>текст в строке %1, столбце %2 не в кодировке UTF-8</source>
        <translation>the text at line %1, column %2 is not UTF-8</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="81"/>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="83"/>
        <source>файл обрывается в строке %1, запись JSON не закончена</source>
        <translation>the file ends at line %1 before its JSON is complete</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="87"/>
        <source>ошибка в записи JSON в строке %1, столбце %2</source>
        <translation>JSON syntax error at line %1, column %2</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="91"/>
        <source>число в строке %1, столбце %2 слишком велико</source>
        <translation>the number at line %1, column %2 is too large</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="95"/>
        <source>в файле не объект JSON в фигурных скобках</source>
        <translation>the file holds no JSON object in curly braces</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="100"/>
        <source>это не файл проекта KordMavren (нет ключа «format»)</source>
        <translation>this is not a KordMavren design (no key “format”)</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="103"/>
        <source>это не файл проекта KordMavren (ключ «format» должен быть «%1»)</source>
        <translation>this is not a KordMavren design (key “format” must be “%1”)</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="107"/>
        <source>не указана версия проекта (ключ «version»); программа открывает проекты версии %1</source>
        <translation>the design has no version (key “version”); the program opens designs of version %1</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="112"/>
        <source>версия проекта (ключ «version») должна быть целым числом; программа открывает проекты версии %1</source>
        <translation>the design&apos;s version (key “version”) must be an integer; the program opens designs of version %1</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="119"/>
        <source>это проект версии %1, а программа открывает только проекты версии %2</source>
        <translation>this design is of version %1, but the program opens only designs of version %2</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="123"/>
        <source>нет ключа «%1»</source>
        <translation>no key “%1”</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="126"/>
        <source>неизвестный ключ «%1»</source>
        <translation>unknown key “%1”</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="129"/>
        <source>ключ «%1» повторяется</source>
        <translation>key “%1” appears more than once</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="132"/>
        <source>значение ключа «%1» вложено слишком глубоко</source>
        <translation>the value of key “%1” is nested too deeply</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="136"/>
        <source>значение ключа «%1» должно быть текстом в кавычках</source>
        <translation>the value of key “%1” must be a text in quotes</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="140"/>
        <source>значение ключа «%1» должно быть списком из трех текстов в квадратных скобках</source>
        <translation>the value of key “%1” must be a list of three texts in square brackets</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="145"/>
        <source>значение ключа «%1» должно быть объектом с ключами %2</source>
        <translation>the value of key “%1” must be an object with the keys %2</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="148"/>
        <source>значение ключа «result» должно быть объектом с ключами «diameter» и «iterations»</source>
        <translation>the value of key “result” must be an object with the keys “diameter” and “iterations”</translation>
    </message>
    <message>
        <location filename="../src/calculation/design_file_texts.h" line="153"/>
        <source>значения ключа «%1» нет в списке; допустимы %2</source>
        <translation>the value of key “%1” is not in the list; allowed are %2</translation>
    </message>
</context>
<context>
    <name>kord::solver</name>
    <message>
        <location filename="../src/model/bisection.h" line="19"/>
        <source>Заданная жесткость не достигается при диаметре до 150 мм</source>
        <translation>The required stiffness is not reached with a diameter up to 150 mm</translation>
    </message>
    <message>
        <location filename="../src/model/bisection.h" line="21"/>
        <source>Заданная жесткость обеспечивается уже при диаметре 50 мм</source>
        <translation>The required stiffness is reached already at a diameter of 50 mm</translation>
    </message>
    <message>
        <location filename="../src/model/solver_errors.h" line="26"/>
        <source>Найденный диаметр шпинделя не больше диаметра отверстия</source>
        <translation>The spindle diameter found is not larger than the bore diameter</translation>
    </message>
    <message>
        <location filename="../src/model/solvers.cpp" line="22"/>
        <source>Расчет... Итерация %1... x=%2</source>
        <translation>Calculating... Iteration %1... x=%2</translation>
    </message>
</context>
</TS>
