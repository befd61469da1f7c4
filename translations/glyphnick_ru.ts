<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>TForm1</name>
    <message>
        <source>Form1</source>
        <translation>Form1</translation>
    </message>
    <message>
        <source>Character set</source>
        <translation>Набор символов</translation>
    </message>
    <message>
        <source>Arrow keys choose a glyph, Enter or Space adds it to the nick</source>
        <translation>Стрелки выбирают глиф, Enter или пробел добавляет его в ник</translation>
    </message>
    <message>
        <source>Nick Preview</source>
        <translation>Просмотр ника</translation>
    </message>
    <message>
        <source>Brown-red typing</source>
        <translation>Набор бурым</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Errase</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Clear the whole nick and start again</source>
        <translation>Стереть весь ник и начать заново</translation>
    </message>
    <message>
        <source>BackSpace</source>
        <translation>Забой</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Ник</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>From the &amp;game&apos;s config</source>
        <translation>Из конфи&amp;га игры</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>P&amp;lay in Quake</source>
        <translation>&amp;Играть в Quake</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Guide</source>
        <translation>&amp;Руководство</translation>
    </message>
    <message>
        <source>&amp;About Glyphnick</source>
        <translation>&amp;О программе Glyphnick</translation>
    </message>
    <message>
        <source>&amp;Errase</source>
        <translation>Стер&amp;еть</translation>
    </message>
    <message>
        <source>&amp;BackSpace</source>
        <translation>&amp;Забой</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>О&amp;тменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Brown-red t&amp;yping</source>
        <translation>Набор &amp;бурым</translation>
    </message>
    <message>
        <source>&amp;Game font</source>
        <translation>&amp;Шрифт игры</translation>
    </message>
    <message>
        <source>G&amp;lyphnick font</source>
        <translation>Шрифт &amp;Glyphnick</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Исходный размер</translation>
    </message>
    <message>
        <source>&amp;Cell Grid</source>
        <translation>&amp;Сетка ячеек</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Options: Quake Directory</source>
        <translation>Настройки: папка Quake</translation>
    </message>
    <message>
        <source>Select your Quake Directory</source>
        <translation>Выберите папку Quake</translation>
    </message>
    <message>
        <source>Choose the Quake folder first</source>
        <translation>Сначала выберите папку Quake</translation>
    </message>
    <message>
        <source>&amp;Quake found in:</source>
        <translation>&amp;Quake найден в:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Папка:</translation>
    </message>
    <message>
        <source>Type or paste the folder that holds id1</source>
        <translation>Введите или вставьте папку, в которой лежит id1</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <translation>&amp;Движок:</translation>
    </message>
    <message>
        <source>&amp;Play starts:</source>
        <translation>&amp;Запуск игры:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>Choose the folder in the system&apos;s folder dialog</source>
        <translation>Выбрать папку в системном диалоге</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save nick</source>
        <translation>Сохранить ник</translation>
    </message>
    <message>
        <source>&amp;File name in id1:</source>
        <translation>&amp;Имя файла в id1:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Add colours and team</source>
        <translation>Добавить цвета и команду</translation>
    </message>
    <message>
        <source>The colours and team picked in View &gt; In the game, as lines after the name</source>
        <translation>Цвета и команда, выбранные в Вид &gt; В игре, строками после имени</translation>
    </message>
    <message>
        <source>Type a file name to save</source>
        <translation>Введите имя файла для сохранения</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>not a PNG or JPEG picture</source>
        <translation>не изображение PNG или JPEG</translation>
    </message>
    <message>
        <source>damaged picture (%1)</source>
        <translation>повреждённое изображение (%1)</translation>
    </message>
    <message>
        <source>Using Quake in %1</source>
        <translation>Используется Quake в %1</translation>
    </message>
    <message>
        <source>Quake not found: choose its folder in Options</source>
        <translation>Quake не найден: выберите его папку в настройках</translation>
    </message>
    <message numerus="yes">
        <source>Found %n Quake folders: choose yours in Options</source>
        <translation>
            <numerusform>Найдена %n папка Quake: выберите свою в настройках</numerusform>
            <numerusform>Найдено %n папки Quake: выберите свою в настройках</numerusform>
            <numerusform>Найдено %n папок Quake: выберите свою в настройках</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;h3&gt;Glyphnick %1&lt;/h3&gt;&lt;p&gt;Composes a Quake player name out of the game&apos;s console font and saves it as a script the game runs.&lt;/p&gt;&lt;p&gt;Licence: %2, the GNU General Public License. Glyphnick is free software: you may share and change it under that licence. It comes with no warranty.&lt;/p&gt;&lt;p&gt;Home page: &lt;a href=&apos;%3&apos;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Glyphnick %1&lt;/h3&gt;&lt;p&gt;Составляет имя игрока Quake из консольного шрифта игры и сохраняет его скриптом, который выполняет игра.&lt;/p&gt;&lt;p&gt;Лицензия: %2, GNU General Public License. Glyphnick — свободная программа: её можно распространять и изменять на условиях этой лицензии. Никаких гарантий.&lt;/p&gt;&lt;p&gt;Сайт: &lt;a href=&apos;%3&apos;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Open nick</source>
        <translation>Открыть ник</translation>
    </message>
    <message>
        <source>No name command in %1, nick unchanged</source>
        <translation>В %1 нет команды name, ник не изменён</translation>
    </message>
    <message>
        <source>Nick opened from %1</source>
        <translation>Ник открыт из %1</translation>
    </message>
    <message>
        <source>read as %1 reads it</source>
        <translation>прочитан так, как его читает %1</translation>
    </message>
    <message>
        <source>cut from %1 to %2 bytes</source>
        <translation>урезан с %1 до %2 байт</translation>
    </message>
    <message>
        <source>no glyph for code %1 (checkered)</source>
        <translation>нет глифа для кода %1 (в клетку)</translation>
    </message>
    <message>
        <source>No game folder yet, choose it in Options</source>
        <translation>Папка игры ещё не выбрана, выберите её в настройках</translation>
    </message>
    <message>
        <source>Nick is full: %1 characters</source>
        <translation>Ник заполнен: %1 символов</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A status line and a note added to it, such as &quot;Nick opened from x.cfg&quot; and &quot;cut from 20 to 15 bytes&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Name scripts (*.cfg)</source>
        <translation>Скрипты имени (*.cfg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>%1: choose Quake&apos;s folder in Options</source>
        <translation>%1: выберите папку Quake в настройках</translation>
    </message>
    <message>
        <source>damaged picture (it ends before its size)</source>
        <translation>повреждённое изображение (обрывается до своего размера)</translation>
    </message>
</context>
<context>
    <name>app::EngineStart</name>
    <message>
        <source>Cannot make a folder for the engine&apos;s output: %1</source>
        <translation>Не удаётся создать папку для вывода движка: %1</translation>
    </message>
    <message>
        <source>%1 did not start: it ended at once</source>
        <translation>%1 не запустился: он сразу завершился</translation>
    </message>
    <message>
        <source>%1 did not start: it ended at once, printing nothing</source>
        <translation>%1 не запустился: он сразу завершился, ничего не выведя</translation>
    </message>
    <message>
        <source>%1 did not start: it ended at once, printing:
%2</source>
        <translation>%1 не запустился: он сразу завершился, выведя:
%2</translation>
    </message>
    <message>
        <source>%1 started, but could not run %2</source>
        <translation>%1 запустился, но не смог выполнить %2</translation>
    </message>
    <message>
        <source>%1 started, but could not run %2: it said &quot;couldn&apos;t exec&quot;</source>
        <translation>%1 запустился, но не смог выполнить %2: он написал &quot;couldn&apos;t exec&quot;</translation>
    </message>
    <message>
        <source>Started %1 with %2</source>
        <translation>%1 запущен с %2</translation>
    </message>
    <message>
        <source>Started %1 with %2. %3</source>
        <translation>%1 запущен с %2. %3</translation>
    </message>
</context>
<context>
    <name>app::FontMenu</name>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>&amp;Game font: %1</source>
        <translation>&amp;Шрифт игры: %1</translation>
    </message>
    <message>
        <source>&amp;Game font</source>
        <translation>&amp;Шрифт игры</translation>
    </message>
</context>
<context>
    <name>app::FontSwitch</name>
    <message>
        <source>Showing Glyphnick&apos;s font</source>
        <translation>Показан шрифт Glyphnick</translation>
    </message>
    <message>
        <source>No game folder chosen, showing Glyphnick&apos;s font</source>
        <translation>Папка игры не выбрана, показан шрифт Glyphnick</translation>
    </message>
    <message>
        <source>No game font found in id1, showing Glyphnick&apos;s font</source>
        <translation>В id1 нет шрифта игры, показан шрифт Glyphnick</translation>
    </message>
    <message>
        <source>Showing the game&apos;s font from %1</source>
        <translation>Показан шрифт игры из %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>Показан: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A font, then why the engine draws it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>app::GuideWindow</name>
    <message>
        <source>Glyphnick Guide</source>
        <translation>Руководство Glyphnick</translation>
    </message>
    <message>
        <source>This guide and the manual are in English. The manual: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Это руководство и справочник написаны на английском. Справочник: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>app::NickCommands</name>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Белый</translation>
    </message>
    <message>
        <source>already white, or with no white form</source>
        <translation>уже белые или без белого вида</translation>
    </message>
    <message>
        <source>&amp;Brown-red</source>
        <translation>Б&amp;урый</translation>
    </message>
    <message>
        <source>already brown-red, or with no brown-red form</source>
        <translation>уже бурые или без бурого вида</translation>
    </message>
    <message>
        <source>&amp;Alternate</source>
        <translation>&amp;Чередовать</translation>
    </message>
    <message>
        <source>already alternating, or with no other colour</source>
        <translation>уже чередуются или без другого цвета</translation>
    </message>
    <message>
        <source>&amp;Toggle</source>
        <translation>&amp;Переключить</translation>
    </message>
    <message>
        <source>no glyph with another colour</source>
        <translation>нет глифа другого цвета</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <source>C&amp;olour</source>
        <translation>&amp;Цвет</translation>
    </message>
    <message>
        <source>&amp;Wrap in brackets</source>
        <translation>Взять в &amp;скобки</translation>
    </message>
    <message>
        <source>&amp;Find a glyph...</source>
        <translation>&amp;Найти глиф...</translation>
    </message>
    <message>
        <source>No nick to select</source>
        <translation>Нет ника для выделения</translation>
    </message>
    <message>
        <source>No nick to colour</source>
        <translation>Нет ника для окраски</translation>
    </message>
    <message>
        <source>%1: nothing to change in the selection, %2</source>
        <translation>%1: в выделении нечего менять, %2</translation>
    </message>
    <message>
        <source>%1: nothing to change in the nick, %2</source>
        <translation>%1: в нике нечего менять, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of the selection changed</source>
        <translation>
            <numerusform>%1: изменён %n символ выделения</numerusform>
            <numerusform>%1: изменено %n символа выделения</numerusform>
            <numerusform>%1: изменено %n символов выделения</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of the nick changed</source>
        <translation>
            <numerusform>%1: изменён %n символ ника</numerusform>
            <numerusform>%1: изменено %n символа ника</numerusform>
            <numerusform>%1: изменено %n символов ника</numerusform>
        </translation>
    </message>
    <message>
        <source>No nick to wrap in brackets</source>
        <translation>Нет ника, чтобы взять в скобки</translation>
    </message>
    <message>
        <source>No room for brackets: the nick holds %1 of %2 characters</source>
        <translation>Нет места для скобок: в нике %1 из %2 символов</translation>
    </message>
    <message>
        <source>Wrapped in gold brackets</source>
        <translation>Взят в золотые скобки</translation>
    </message>
    <message>
        <source>&amp;Gold digits and brackets</source>
        <translation>&amp;Золотые цифры и скобки</translation>
    </message>
    <message>
        <source>no plain or brown-red digits or square brackets</source>
        <translation>нет обычных или бурых цифр и квадратных скобок</translation>
    </message>
</context>
<context>
    <name>app::NickSharing</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>В&amp;ырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy &amp;as</source>
        <translation>Копировать в &amp;формате</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Rece&amp;nt</source>
        <translation>П&amp;оследние</translation>
    </message>
    <message>
        <source>&amp;In the game</source>
        <translation>&amp;В игре</translation>
    </message>
    <message>
        <source>No nick to copy</source>
        <translation>Нет ника для копирования</translation>
    </message>
    <message>
        <source>Selection copied as %1</source>
        <translation>Выделение скопировано как %1</translation>
    </message>
    <message>
        <source>Nick copied as %1</source>
        <translation>Ник скопирован как %1</translation>
    </message>
    <message>
        <source>No nick to cut</source>
        <translation>Нет ника для вырезания</translation>
    </message>
    <message>
        <source>Nothing selected to cut: Shift and the arrow keys, a drag or Ctrl+A select</source>
        <translation>Ничего не выделено: выделяют Shift со стрелками, перетаскивание или Ctrl+A</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n as %1</source>
        <translation>
            <numerusform>Вырезан %n символ как %1</numerusform>
            <numerusform>Вырезано %n символа как %1</numerusform>
            <numerusform>Вырезано %n символов как %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to paste</source>
        <translation>Нечего вставить</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n read as %1</source>
        <translation>
            <numerusform>Вставлен %n символ, прочитан как %1</numerusform>
            <numerusform>Вставлено %n символа, прочитаны как %1</numerusform>
            <numerusform>Вставлено %n символов, прочитаны как %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cut: %1 of %2 fit in %3</source>
        <translation>урезано: %1 из %2 помещаются в %3</translation>
    </message>
    <message numerus="yes">
        <source>%n without a glyph (checkered)</source>
        <translation>
            <numerusform>%n без глифа (в клетку)</numerusform>
            <numerusform>%n без глифа (в клетку)</numerusform>
            <numerusform>%n без глифа (в клетку)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is in use by another Glyphnick: Recent is written later</source>
        <translation>%1 занят другим Glyphnick: список последних будет записан позже</translation>
    </message>
    <message>
        <source>Recent not stored in %1: %2</source>
        <translation>Список последних не сохранён в %1: %2</translation>
    </message>
    <message>
        <source>Nick taken from Recent</source>
        <translation>Ник взят из последних</translation>
    </message>
</context>
<context>
    <name>app::SavedPanel</name>
    <message>
        <source>In the game&apos;s console type:</source>
        <translation>В консоли игры введите:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Играть</translation>
    </message>
    <message>
        <source>Starts the game with this name (F5)</source>
        <translation>Запускает игру с этим именем (F5)</translation>
    </message>
    <message>
        <source>&amp;Run it at every start</source>
        <translation>&amp;Запускать при каждом старте</translation>
    </message>
    <message>
        <source>Saved to %1: the nick has changed since, save again to keep it</source>
        <translation>Сохранено в %1: ник с тех пор изменился, сохраните снова, чтобы его оставить</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сохранено в %1</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Скопировано: %1</translation>
    </message>
    <message>
        <source>%1 runs it at every start</source>
        <translation>%1 выполняет его при каждом старте</translation>
    </message>
    <message>
        <source>adds the line to %1</source>
        <translation>добавляет строку в %1</translation>
    </message>
    <message>
        <source>%1 already runs the name script %2 at every start.
Replace that line with %3?</source>
        <translation>%1 уже выполняет скрипт имени %2 при каждом старте.
Заменить эту строку на %3?</translation>
    </message>
    <message>
        <source>Added to %1</source>
        <translation>Добавлено в %1</translation>
    </message>
    <message>
        <source>Replaced %1 with %2 in %3</source>
        <translation>%1 заменён на %2 в %3</translation>
    </message>
    <message>
        <source>%1 already runs it</source>
        <translation>%1 уже выполняет его</translation>
    </message>
    <message>
        <source>Saved to %1: the game folder has changed since, save again to use it</source>
        <translation>Сохранено в %1: папка игры с тех пор изменилась, сохраните снова, чтобы её использовать</translation>
    </message>
</context>
<context>
    <name>app::TForm1</name>
    <message>
        <source>%1 is missing or damaged: picked glyphs show as a checkerboard</source>
        <translation>%1 отсутствует или повреждён: выбранные глифы показаны шахматкой</translation>
    </message>
    <message>
        <source>%1 damaged: replaced by the shipped copy</source>
        <translation>%1 повреждён: заменён копией из поставки</translation>
    </message>
    <message>
        <source>%1 and %2 damaged: replaced by the shipped copy</source>
        <translation>%1 и %2 повреждены: заменены копией из поставки</translation>
    </message>
    <message>
        <source>No nick, cannot save</source>
        <translation>Нет ника, сохранить нельзя</translation>
    </message>
    <message>
        <source>No help ... wait</source>
        <translation>Справки нет ... подождите</translation>
    </message>
    <message>
        <source>About Glyphnick</source>
        <translation>О программе Glyphnick</translation>
    </message>
    <message>
        <source>Nick already errased!</source>
        <translation>Ник уже стёрт!</translation>
    </message>
    <message>
        <source>Nick errased...</source>
        <translation>Ник стёрт...</translation>
    </message>
    <message>
        <source>%1 is still running: Play starts one game at a time</source>
        <translation>%1 ещё работает: игра запускается только одна за раз</translation>
    </message>
    <message>
        <source>Starting %1 with %2...</source>
        <translation>Запуск %1 с %2...</translation>
    </message>
    <message>
        <source>P&amp;lay in Quake with %1</source>
        <translation>&amp;Играть в Quake с %1</translation>
    </message>
    <message>
        <source>P&amp;lay in Quake</source>
        <translation>&amp;Играть в Quake</translation>
    </message>
    <message>
        <source>Play in Quake with %1 (F5)</source>
        <translation>Играть в Quake с %1 (F5)</translation>
    </message>
    <message>
        <source>Play in Quake: no engine found yet (F5)</source>
        <translation>Играть в Quake: движок пока не найден (F5)</translation>
    </message>
</context>
<context>
    <name>charset</name>
    <message>
        <source>code %1 (0x%2)</source>
        <translation>код %1 (0x%2)</translation>
    </message>
    <message>
        <source>ezQuake&apos;s %1; here %2 is %3</source>
        <translation>В ezQuake %1; здесь %2 — это %3</translation>
    </message>
    <message>
        <source>%1 types it, as in ezQuake</source>
        <translation>%1 набирает его, как в ezQuake</translation>
    </message>
</context>
<context>
    <name>clipboard</name>
    <message>
        <source>The clipboard did not answer</source>
        <translation>Буфер обмена не ответил</translation>
    </message>
    <message>
        <source>The clipboard holds more than 64 KB of text: not pasted</source>
        <translation>В буфере обмена больше 64 КБ текста: не вставлено</translation>
    </message>
</context>
<context>
    <name>clipboard::LineEditPastes</name>
    <message>
        <source>&amp;Undo</source>
        <translation>О&amp;тменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Usage: glyphnick [OPTION]
Compose a Quake player name from the game&apos;s console font and save it as a name
script into the game&apos;s id1 folder. Without an option, the window opens.

  -h, --help       show this help and exit
      --version    show the version and licence and exit
      --language CODE
                   speak this language (de, en, pl, pt_BR, ru) and keep it

Qt&apos;s own options, such as -platform and -style, are passed on to Qt.
</source>
        <translation>Использование: glyphnick [ПАРАМЕТР]
Составляет имя игрока Quake из консольного шрифта игры и сохраняет его
скриптом name в папку id1 игры. Без параметров открывается окно.

  -h, --help       показать эту справку и выйти
      --version    показать версию и лицензию и выйти
      --language КОД
                   говорить на этом языке (de, en, pl, pt_BR, ru) и запомнить его

Собственные параметры Qt, такие как -platform и -style, передаются Qt.
</translation>
    </message>
    <message>
        <source>The manual: man glyphnick. Home page: %1
</source>
        <translation>Руководство (на английском): man glyphnick. Сайт: %1
</translation>
    </message>
    <message>
        <source>The manual: Help &gt; Guide in the window. Home page: %1
</source>
        <translation>Руководство (на английском): Справка &gt; Руководство в окне. Сайт: %1
</translation>
    </message>
    <message>
        <source>Licence: %1
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Лицензия: %1
Это свободная программа: её можно изменять и распространять.
НИКАКИХ ГАРАНТИЙ в пределах, допустимых законом.
</translation>
    </message>
    <message>
        <source>
Try &apos;glyphnick --help&apos; for more information.
</source>
        <translation>
Подробнее: &apos;glyphnick --help&apos;.
</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; needs a language code</source>
        <translation>параметру &apos;--language&apos; нужен код языка</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Cannot open %1: it is a folder</source>
        <translation>Не удаётся открыть %1: это папка</translation>
    </message>
    <message>
        <source>Cannot open %1: not a regular file</source>
        <translation>Не удаётся открыть %1: это не обычный файл</translation>
    </message>
    <message>
        <source>Cannot open %1: larger than 1 MB</source>
        <translation>Не удаётся открыть %1: больше 1 МБ</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>vkQuake servers rename it &quot;unnamed&quot; for %1</source>
        <translation>серверы vkQuake переименуют его в &quot;unnamed&quot; из-за %1</translation>
    </message>
    <message>
        <source>mvdsv servers rename it &quot;unnamed&quot; for %1</source>
        <translation>серверы mvdsv переименуют его в &quot;unnamed&quot; из-за %1</translation>
    </message>
    <message>
        <source>mvdsv servers cut the blanks at its ends</source>
        <translation>серверы mvdsv обрежут пробелы по краям</translation>
    </message>
    <message>
        <source>mvdsv servers delete %1 from it</source>
        <translation>серверы mvdsv удалят из него %1</translation>
    </message>
    <message>
        <source>mvdsv servers refuse to connect it for %1</source>
        <translation>серверы mvdsv не пустят его из-за %1</translation>
    </message>
    <message>
        <source>Double quote</source>
        <translation>Двойная кавычка</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Обратная косая черта</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Код %1</translation>
    </message>
    <message>
        <source>Double quote in nick, cannot save</source>
        <translation>Двойная кавычка в нике, сохранить нельзя</translation>
    </message>
    <message>
        <source>%1 in team, cannot save for %2</source>
        <translation>%1 в команде, сохранить для %2 нельзя</translation>
    </message>
    <message>
        <source>%1 in nick, cannot save for %2</source>
        <translation>%1 в нике, сохранить для %2 нельзя</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in team, cannot save for %2</source>
        <translation>&quot;%1&quot; в команде, сохранить для %2 нельзя</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in nick, cannot save for %2</source>
        <translation>&quot;%1&quot; в нике, сохранить для %2 нельзя</translation>
    </message>
    <message>
        <source>Team too long, cannot save for %1</source>
        <translation>Команда слишком длинная, сохранить для %1 нельзя</translation>
    </message>
    <message>
        <source>Nick too long, cannot save for %1</source>
        <translation>Ник слишком длинный, сохранить для %1 нельзя</translation>
    </message>
    <message>
        <source>A nick holding it cannot be saved for %1.</source>
        <translation>Ник с ним нельзя сохранить для %1.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Double quote in team, cannot save</source>
        <translation>Двойная кавычка в команде, сохранить нельзя</translation>
    </message>
</context>
<context>
    <name>exporting::TForm3</name>
    <message>
        <source>%1 is a link out of id1, to %2.
Replace %2?</source>
        <translation>%1 — ссылка за пределы id1, на %2.
Заменить %2?</translation>
    </message>
    <message>
        <source>%1 already exists and is not a name script.
Replace it?</source>
        <translation>%1 уже существует и не является скриптом имени.
Заменить его?</translation>
    </message>
    <message>
        <source>Nick not saved</source>
        <translation>Ник не сохранён</translation>
    </message>
    <message>
        <source>%1 has other names (hard links), which would change with it.
Replace it?</source>
        <translation>У %1 есть другие имена (жёсткие ссылки), которые изменятся вместе с ним.
Заменить его?</translation>
    </message>
</context>
<context>
    <name>fontfind</name>
    <message>
        <source>&quot;%1&quot; names no charset below the game folder</source>
        <translation>&quot;%1&quot; не указывает на charset внутри папки игры</translation>
    </message>
    <message>
        <source>links to &quot;%1&quot;, outside the game&apos;s textures</source>
        <translation>ссылается на &quot;%1&quot; вне текстур игры</translation>
    </message>
    <message>
        <source>ezQuake charset %1</source>
        <translation>charset ezQuake %1</translation>
    </message>
    <message>
        <source>Wad font</source>
        <translation>Шрифт из wad</translation>
    </message>
    <message>
        <source>FTE conchars</source>
        <translation>conchars FTE</translation>
    </message>
    <message>
        <source>FTE conchars as FTE draws it</source>
        <translation>conchars FTE, как его рисует FTE</translation>
    </message>
    <message>
        <source>Wad font as FTE draws it</source>
        <translation>Шрифт из wad, как его рисует FTE</translation>
    </message>
    <message>
        <source>DarkPlaces conchars</source>
        <translation>conchars DarkPlaces</translation>
    </message>
    <message>
        <source>vanished while being read</source>
        <translation>исчез во время чтения</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>ezQuake&apos;s default gl_consolefont %1: no config sets one</source>
        <translation>gl_consolefont %1 по умолчанию в ezQuake: ни один конфиг его не задаёт</translation>
    </message>
    <message>
        <source>gl_consolefont %1 in %2</source>
        <translation>gl_consolefont %1 в %2</translation>
    </message>
    <message>
        <source>NetQuake engines draw the console font of gfx.wad</source>
        <translation>движки NetQuake рисуют шрифт консоли из gfx.wad</translation>
    </message>
    <message>
        <source>%1: ezQuake draws the console font of gfx.wad</source>
        <translation>%1: ezQuake рисует шрифт консоли из gfx.wad</translation>
    </message>
    <message>
        <source>no charset %1 found</source>
        <translation>чарсет %1 не найден</translation>
    </message>
    <message>
        <source>DarkPlaces draws gfx/conchars before the console font of gfx.wad</source>
        <translation>DarkPlaces рисует gfx/conchars раньше шрифта консоли из gfx.wad</translation>
    </message>
    <message>
        <source>DarkPlaces draws the console font of gfx.wad without a gfx/conchars</source>
        <translation>без gfx/conchars DarkPlaces рисует шрифт консоли из gfx.wad</translation>
    </message>
    <message>
        <source>%1; ezQuake&apos;s charset is not known</source>
        <translation>%1; чарсет ezQuake неизвестен</translation>
    </message>
</context>
<context>
    <name>gamefont</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>папка, а не файл</translation>
    </message>
    <message>
        <source>holds no CONCHARS lump</source>
        <translation>не содержит лампа CONCHARS</translation>
    </message>
    <message>
        <source>CONCHARS is compressed</source>
        <translation>CONCHARS сжат</translation>
    </message>
    <message>
        <source>CONCHARS is of type %1, not 68</source>
        <translation>CONCHARS имеет тип %1, а не 68</translation>
    </message>
    <message>
        <source>CONCHARS holds %1 bytes, not 16384</source>
        <translation>CONCHARS содержит %1 байт, а не 16384</translation>
    </message>
    <message>
        <source>%1 bytes, a palette needs 768</source>
        <translation>%1 байт, а палитре нужно 768</translation>
    </message>
    <message>
        <source>too short for a pak (%1 bytes)</source>
        <translation>слишком короткий для pak (%1 байт)</translation>
    </message>
    <message>
        <source>not a pak file (no PACK at its start)</source>
        <translation>не файл pak (нет PACK в начале)</translation>
    </message>
    <message>
        <source>negative directory offset or length</source>
        <translation>отрицательное смещение или длина каталога</translation>
    </message>
    <message>
        <source>directory length %1 is not a multiple of 64</source>
        <translation>длина каталога %1 не кратна 64</translation>
    </message>
    <message>
        <source>claims %1 entries; the game loads %2 at most</source>
        <translation>заявляет %1 записей; игра загружает не больше %2</translation>
    </message>
    <message>
        <source>directory lies past the end of the file</source>
        <translation>каталог лежит за концом файла</translation>
    </message>
    <message>
        <source>entry %1 has a name without a NUL</source>
        <translation>у записи %1 имя без NUL</translation>
    </message>
    <message>
        <source>entry %1 has a negative offset or length</source>
        <translation>у записи %1 отрицательное смещение или длина</translation>
    </message>
    <message>
        <source>entry %1 lies past the end of the file</source>
        <translation>запись %1 лежит за концом файла</translation>
    </message>
    <message>
        <source>too short for a PCX (%1 bytes)</source>
        <translation>слишком короткий для PCX (%1 байт)</translation>
    </message>
    <message>
        <source>not a run-length PCX file</source>
        <translation>не файл PCX с RLE</translation>
    </message>
    <message>
        <source>is not an 8-bit PCX with a palette</source>
        <translation>не 8-битный PCX с палитрой</translation>
    </message>
    <message>
        <source>has rows of %1 bytes, shorter than its width</source>
        <translation>строки по %1 байт короче его ширины</translation>
    </message>
    <message>
        <source>has no 256-colour palette at its end</source>
        <translation>нет 256-цветной палитры в конце</translation>
    </message>
    <message>
        <source>ends inside its pixels</source>
        <translation>обрывается посреди пикселей</translation>
    </message>
    <message>
        <source>has a run-length packet that runs past the picture&apos;s end</source>
        <translation>пакет RLE выходит за конец изображения</translation>
    </message>
    <message>
        <source>too short for a picture lump (%1 bytes)</source>
        <translation>слишком короткий для лампа изображения (%1 байт)</translation>
    </message>
    <message>
        <source>ends before the data it claims</source>
        <translation>обрывается раньше заявленных данных</translation>
    </message>
    <message>
        <source>is %1 pixels; a charset is at most %2 pixels a side</source>
        <translation>размер %1 пикселей; у charset не больше %2 пикселей на сторону</translation>
    </message>
    <message>
        <source>is %1 pixels; a charset&apos;s sides are multiples of 16</source>
        <translation>размер %1 пикселей; стороны charset кратны 16</translation>
    </message>
    <message>
        <source>too short for a TGA (%1 bytes)</source>
        <translation>слишком короткий для TGA (%1 байт)</translation>
    </message>
    <message>
        <source>is a TGA of type %1; types 1, 2, 3, 9, 10 and 11 are read</source>
        <translation>TGA типа %1; читаются типы 1, 2, 3, 9, 10 и 11</translation>
    </message>
    <message>
        <source>has a colour map Glyphnick cannot read</source>
        <translation>карта цветов, которую Glyphnick не читает</translation>
    </message>
    <message>
        <source>has %1-bit pixels; 15, 16, 24 and 32 are read</source>
        <translation>%1-битные пиксели; читаются 15, 16, 24 и 32</translation>
    </message>
    <message>
        <source>has %1-bit grey pixels; 8 and 16 are read</source>
        <translation>%1-битные серые пиксели; читаются 8 и 16</translation>
    </message>
    <message>
        <source>ends inside its colour map</source>
        <translation>обрывается посреди карты цветов</translation>
    </message>
    <message>
        <source>ends inside its header</source>
        <translation>обрывается посреди заголовка</translation>
    </message>
    <message>
        <source>has a pixel of colour %1, outside its colour map</source>
        <translation>пиксель цвета %1 вне карты цветов</translation>
    </message>
    <message>
        <source>too short for a WAD2 (%1 bytes)</source>
        <translation>слишком короткий для WAD2 (%1 байт)</translation>
    </message>
    <message>
        <source>not a WAD2 file (no WAD2 at its start)</source>
        <translation>не файл WAD2 (нет WAD2 в начале)</translation>
    </message>
    <message>
        <source>negative lump count or directory offset</source>
        <translation>отрицательное число лампов или смещение каталога</translation>
    </message>
    <message>
        <source>claims %1 lumps, too many for its size</source>
        <translation>заявляет %1 лампов, слишком много для размера</translation>
    </message>
    <message>
        <source>lump %1 has a name without a NUL</source>
        <translation>у лампа %1 имя без NUL</translation>
    </message>
    <message>
        <source>lump %1 has a negative offset or size</source>
        <translation>у лампа %1 отрицательное смещение или размер</translation>
    </message>
    <message>
        <source>lump %1 lies past the end of the file</source>
        <translation>ламп %1 лежит за концом файла</translation>
    </message>
    <message>
        <source>is a zip64 archive, which is not read</source>
        <translation>архив zip64, который не читается</translation>
    </message>
    <message>
        <source>too short for a zip (%1 bytes)</source>
        <translation>слишком короткий для zip (%1 байт)</translation>
    </message>
    <message>
        <source>not a zip file (no end of central directory)</source>
        <translation>не файл zip (нет конца центрального каталога)</translation>
    </message>
    <message>
        <source>spans several disks, which is not read</source>
        <translation>занимает несколько дисков, такое не читается</translation>
    </message>
    <message>
        <source>central directory lies past the end of the file</source>
        <translation>центральный каталог лежит за концом файла</translation>
    </message>
    <message>
        <source>central directory of %1 bytes is too large</source>
        <translation>центральный каталог размером %1 байт слишком велик</translation>
    </message>
    <message>
        <source>claims %1 entries, too many for its central directory</source>
        <translation>заявляет %1 записей, слишком много для центрального каталога</translation>
    </message>
    <message>
        <source>entry %1 of the central directory is damaged</source>
        <translation>запись %1 центрального каталога повреждена</translation>
    </message>
    <message>
        <source>entry %1 of the central directory runs past its end</source>
        <translation>запись %1 центрального каталога выходит за его конец</translation>
    </message>
    <message>
        <source>entry %1 lies past the end of its data</source>
        <translation>запись %1 лежит за концом данных</translation>
    </message>
    <message>
        <source>is encrypted</source>
        <translation>зашифрован</translation>
    </message>
    <message>
        <source>is compressed with %1, which is not read</source>
        <translation>сжат методом %1, который не читается</translation>
    </message>
    <message>
        <source>inflates to %1 bytes, more than the %2 a charset may need</source>
        <translation>распаковывается в %1 байт, больше %2, нужных charset</translation>
    </message>
    <message>
        <source>is stored but gives two sizes</source>
        <translation>хранится без сжатия, но указывает два размера</translation>
    </message>
    <message>
        <source>has no local header where the directory points</source>
        <translation>нет локального заголовка там, куда указывает каталог</translation>
    </message>
    <message>
        <source>lies past the end of the file</source>
        <translation>лежит за концом файла</translation>
    </message>
    <message>
        <source>cannot be inflated (zlib would not start)</source>
        <translation>не распаковывается (zlib не запускается)</translation>
    </message>
    <message>
        <source>ends inside its compressed data</source>
        <translation>обрывается посреди сжатых данных</translation>
    </message>
    <message>
        <source>inflates past its stated size of %1 bytes</source>
        <translation>распаковывается больше заявленных %1 байт</translation>
    </message>
    <message>
        <source>has damaged compressed data</source>
        <translation>сжатые данные повреждены</translation>
    </message>
    <message>
        <source>inflates to %1 bytes, not the %2 it states</source>
        <translation>распаковывается в %1 байт, а не в заявленные %2</translation>
    </message>
    <message>
        <source>fails its CRC check</source>
        <translation>не проходит проверку CRC</translation>
    </message>
    <message>
        <source>is a JPEG of more than %1 scans, which Glyphnick does not decode</source>
        <translation>это JPEG более чем из %1 сканов, Glyphnick такие не декодирует</translation>
    </message>
    <message>
        <source>has a header of %1 bytes per row, more than its %2 bytes can hold</source>
        <translation>в заголовке %1 байт на строку, больше, чем вмещают его %2 байт</translation>
    </message>
    <message>
        <source>is %1 bytes, more than the %2 a charset may need</source>
        <translation>занимает %1 байт, больше %2, нужных charset</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <source>claims %1 lumps; Glyphnick reads %2 at most</source>
        <translation>заявляет %1 лампов; Glyphnick читает не больше %2</translation>
    </message>
    <message>
        <source>has pixel data that inflates past the %1 bytes its rows need</source>
        <translation>содержит пиксельные данные, которые распаковываются больше чем в %1 байт, нужных его строкам</translation>
    </message>
</context>
<context>
    <name>gameview::GameView</name>
    <message>
        <source>The nick in the game</source>
        <translation>Ник в игре</translation>
    </message>
    <message>
        <source>In the game</source>
        <translation>В игре</translation>
    </message>
    <message>
        <source>QuakeWorld scoreboards show its first 4 characters</source>
        <translation>Скорборды QuakeWorld показывают её первые 4 символа</translation>
    </message>
    <message>
        <source>&amp;Top colour</source>
        <translation>&amp;Верхний цвет</translation>
    </message>
    <message>
        <source>&amp;Bottom colour</source>
        <translation>&amp;Нижний цвет</translation>
    </message>
    <message>
        <source>T&amp;eam</source>
        <translation>&amp;Команда</translation>
    </message>
    <message>
        <source>Colour %1 as the scoreboard shows it</source>
        <translation>Цвет %1, как его показывает скорборд</translation>
    </message>
    <message>
        <source>the scoreboard shows %1 characters</source>
        <translation>скорборд показывает %1 символа</translation>
    </message>
    <message>
        <source>%1 has no team</source>
        <translation>в %1 нет команд</translation>
    </message>
</context>
<context>
    <name>language::LanguageMenu</name>
    <message>
        <source>&amp;System language</source>
        <translation>&amp;Системный язык</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>%1 from the next start of Glyphnick</source>
        <translation>%1 со следующего запуска Glyphnick</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Язык</translation>
    </message>
</context>
<context>
    <name>launch</name>
    <message>
        <source>Quake would take the + in the game folder&apos;s path as a command: Play cannot pass it</source>
        <translation>Quake примет + в пути к папке игры за команду: «Играть» не может его передать</translation>
    </message>
    <message>
        <source>Quake&apos;s command line cannot carry the script name %1: save it under a name without + or &quot; or a blank before -</source>
        <translation>Командная строка Quake не передаст имя скрипта %1: сохраните его под именем без + или &quot; или пробела перед -</translation>
    </message>
    <message>
        <source>No engine found for %1 (looked for %2).
Choose one in Options, under &quot;Play starts&quot;</source>
        <translation>Движок для %1 не найден (искали %2).
Выберите его в настройках, в поле &quot;Запуск игры&quot;</translation>
    </message>
    <message>
        <source>Flatpak is not installed: %1 cannot start</source>
        <translation>Flatpak не установлен: %1 не может запуститься</translation>
    </message>
    <message>
        <source>Not a program that can be started: %1.
Choose another in Options, under &quot;Play starts&quot;</source>
        <translation>Это не программа, которую можно запустить: %1.
Выберите другую в настройках, в поле &quot;Запуск игры&quot;</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Не удаётся запустить %1: %2</translation>
    </message>
    <message>
        <source>The engine chosen for Play is not named by a full path: %1.
Choose it again in Options, under &quot;Play starts&quot;</source>
        <translation>Движок, выбранный для игры, указан не полным путём: %1.
Выберите его заново в настройках, в поле &quot;Запуск игры&quot;</translation>
    </message>
    <message>
        <source>%1 is a launcher that starts the engine on a game folder of its own (-basedir), so it would not use yours.
Choose the engine&apos;s own program in Options, under &quot;Play starts&quot;</source>
        <translation>%1 — это лаунчер, который запускает движок со своей папкой игры (-basedir), так что ваша не будет использована.
Выберите программу самого движка в настройках, в поле &quot;Запуск игры&quot;</translation>
    </message>
</context>
<context>
    <name>nicktext</name>
    <message>
        <source>plain text</source>
        <translation>обычный текст</translation>
    </message>
    <message>
        <source>ezQuake codes</source>
        <translation>коды ezQuake</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>Читаемый</translation>
    </message>
    <message>
        <source>Unicode Quake glyphs</source>
        <translation>Глифы Quake в Unicode</translation>
    </message>
</context>
<context>
    <name>options::FolderLine</name>
    <message>
        <source>No id1 folder in %1, Ok cannot store it</source>
        <translation>В %1 нет папки id1, OK не может её сохранить</translation>
    </message>
    <message>
        <source>Ok stores %1</source>
        <translation>OK сохранит %1</translation>
    </message>
    <message>
        <source>%1 is not a whole path, Ok cannot store it</source>
        <translation>%1 — не полный путь, OK не может его сохранить</translation>
    </message>
</context>
<context>
    <name>options::TForm2</name>
    <message>
        <source>Options: Quake Directory</source>
        <translation>Настройки: папка Quake</translation>
    </message>
    <message>
        <source>No engine found</source>
        <translation>Движок не найден</translation>
    </message>
    <message>
        <source>Other program...</source>
        <translation>Другая программа...</translation>
    </message>
    <message>
        <source>Choose the engine</source>
        <translation>Выберите движок</translation>
    </message>
    <message>
        <source>Programs (*%1)</source>
        <translation>Программы (*%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>picker</name>
    <message>
        <source>%1. %2</source>
        <extracomment>A glyph&apos;s code, then why a nick holding it cannot be saved.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Font: %1</source>
        <translation>Шрифт: %1</translation>
    </message>
</context>
<context>
    <name>picker::GlyphFinder</name>
    <message>
        <source>Find a glyph</source>
        <translation>Найти глиф</translation>
    </message>
    <message>
        <source>Find: name, code or character</source>
        <translation>Поиск: имя, код или символ</translation>
    </message>
    <message>
        <source>A name (gold 7, led, brown-red q), a code (209, 0xD1) or a character; Up and Down choose, Return puts it in, Escape leaves</source>
        <translation>Английское имя (gold 7, led, brown-red q), код (209, 0xD1) или символ; Вверх и Вниз выбирают, Enter вставляет, Escape выходит</translation>
    </message>
    <message>
        <source>Type a glyph&apos;s name, code or character</source>
        <translation>Введите имя, код или символ глифа</translation>
    </message>
    <message>
        <source>No glyph matches &quot;%1&quot;</source>
        <translation>Нет глифа для &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 of %2: %3, %4: Return puts it in</source>
        <translation>%1 из %2: %3, %4: Enter вставляет</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Чтение за концом файла</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Too many levels of links</source>
        <translation>Слишком много уровней ссылок</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Недопустимое изображение BMP</translation>
    </message>
    <message>
        <source>No home folder to keep Glyphnick&apos;s files in</source>
        <translation>Нет домашней папки для файлов Glyphnick</translation>
    </message>
</context>
<context>
    <name>preview::StripView</name>
    <message>
        <source>Nick Preview</source>
        <translation>Просмотр ника</translation>
    </message>
</context>
<context>
    <name>script</name>
    <message>
        <source>it is UTF-16 text, which the game cannot read</source>
        <translation>это текст UTF-16, который игра не читает</translation>
    </message>
    <message>
        <source>it holds a NUL byte, past which the game reads nothing</source>
        <translation>в нём байт NUL, после которого игра ничего не читает</translation>
    </message>
    <message>
        <source>Cannot change autoexec.cfg: it is a link</source>
        <translation>Не удаётся изменить autoexec.cfg: это ссылка</translation>
    </message>
    <message>
        <source>Cannot change autoexec.cfg: %1</source>
        <translation>Не удаётся изменить autoexec.cfg: %1</translation>
    </message>
    <message>
        <source>Cannot change autoexec.cfg: it would grow past 1 MB</source>
        <translation>Не удаётся изменить autoexec.cfg: он станет больше 1 МБ</translation>
    </message>
    <message>
        <source>File name only: no folders</source>
        <translation>Только имя файла: без папок</translation>
    </message>
    <message>
        <source>File name cannot start with - or +</source>
        <translation>Имя файла не может начинаться с - или +</translation>
    </message>
    <message>
        <source>Cannot change autoexec.cfg: it has a second name (a hard link)</source>
        <translation>Не удаётся изменить autoexec.cfg: у него есть второе имя (жёсткая ссылка)</translation>
    </message>
    <message>
        <source>The game runs %1 instead: it looks there before id1</source>
        <translation>Игра выполнит вместо него %1: она ищет там раньше, чем в id1</translation>
    </message>
    <message>
        <source>Nick saved at %1</source>
        <translation>Ник сохранён в %1</translation>
    </message>
    <message>
        <source>Nick saved at %1. %2</source>
        <translation>Ник сохранён в %1. %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A status, then one more warning.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1
In the game&apos;s console type: %2</source>
        <translation>%1
В консоли игры введите: %2</translation>
    </message>
    <message>
        <source>File name cannot end with a blank</source>
        <translation>Имя файла не может заканчиваться пробелом</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>%1 would grow past 64 KB: not written</source>
        <translation>%1 стал бы больше 64 КБ: не записан</translation>
    </message>
    <message>
        <source>Line break in folder name, cannot store</source>
        <translation>Перевод строки в имени папки, сохранить нельзя</translation>
    </message>
    <message>
        <source>Control character in folder name, cannot store</source>
        <translation>Управляющий символ в имени папки, сохранить нельзя</translation>
    </message>
    <message>
        <source>Folder in tilk.set is longer than the system takes</source>
        <translation>Папка в tilk.set длиннее, чем допускает система</translation>
    </message>
</context>
<context>
    <name>widgets</name>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
</context>
</TS>
