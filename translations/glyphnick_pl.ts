<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>TForm1</name>
    <message>
        <source>Form1</source>
        <translation>Form1</translation>
    </message>
    <message>
        <source>Character set</source>
        <translation>Zestaw znaków</translation>
    </message>
    <message>
        <source>Arrow keys choose a glyph, Enter or Space adds it to the nick</source>
        <translation>Strzałki wybierają glif, Enter lub spacja dodaje go do nicku</translation>
    </message>
    <message>
        <source>Nick Preview</source>
        <translation>Podgląd nicku</translation>
    </message>
    <message>
        <source>Brown-red typing</source>
        <translation>Pisanie brązowoczerwonym</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Errase</source>
        <translation>Wymaż</translation>
    </message>
    <message>
        <source>Clear the whole nick and start again</source>
        <translation>Wymaż cały nick i zacznij od nowa</translation>
    </message>
    <message>
        <source>BackSpace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nick</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>From the &amp;game&apos;s config</source>
        <translation>Z con&amp;figu gry</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>P&amp;lay in Quake</source>
        <translation>Zag&amp;raj w Quake</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>Op&amp;cje</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Guide</source>
        <translation>&amp;Przewodnik</translation>
    </message>
    <message>
        <source>&amp;About Glyphnick</source>
        <translation>&amp;O programie Glyphnick</translation>
    </message>
    <message>
        <source>&amp;Errase</source>
        <translation>&amp;Wymaż</translation>
    </message>
    <message>
        <source>&amp;BackSpace</source>
        <translation>&amp;Backspace</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Brown-red t&amp;yping</source>
        <translation>Pisanie brązowoczerwon&amp;ym</translation>
    </message>
    <message>
        <source>&amp;Game font</source>
        <translation>Czcionka &amp;gry</translation>
    </message>
    <message>
        <source>G&amp;lyphnick font</source>
        <translation>Czcionka G&amp;lyphnick</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>P&amp;owiększ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>&amp;Cell Grid</source>
        <translation>&amp;Siatka komórek</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Options: Quake Directory</source>
        <translation>Opcje: katalog Quake</translation>
    </message>
    <message>
        <source>Select your Quake Directory</source>
        <translation>Wybierz katalog Quake</translation>
    </message>
    <message>
        <source>Choose the Quake folder first</source>
        <translation>Najpierw wybierz folder Quake</translation>
    </message>
    <message>
        <source>&amp;Quake found in:</source>
        <translation>&amp;Quake znaleziony w:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Folder:</translation>
    </message>
    <message>
        <source>Type or paste the folder that holds id1</source>
        <translation>Wpisz lub wklej folder zawierający id1</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <translation>&amp;Silnik:</translation>
    </message>
    <message>
        <source>&amp;Play starts:</source>
        <translation>&amp;Graj uruchamia:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Przeglądaj...</translation>
    </message>
    <message>
        <source>Choose the folder in the system&apos;s folder dialog</source>
        <translation>Wybierz folder w systemowym oknie wyboru folderu</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save nick</source>
        <translation>Zapisz nick</translation>
    </message>
    <message>
        <source>&amp;File name in id1:</source>
        <translation>&amp;Nazwa pliku w id1:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Add colours and team</source>
        <translation>Dodaj kolory i drużynę</translation>
    </message>
    <message>
        <source>The colours and team picked in View &gt; In the game, as lines after the name</source>
        <translation>Kolory i drużyna wybrane w Widok &gt; W grze, jako wiersze po nazwie</translation>
    </message>
    <message>
        <source>Type a file name to save</source>
        <translation>Wpisz nazwę pliku do zapisania</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>not a PNG or JPEG picture</source>
        <translation>to nie obraz PNG ani JPEG</translation>
    </message>
    <message>
        <source>damaged picture (%1)</source>
        <translation>uszkodzony obraz (%1)</translation>
    </message>
    <message>
        <source>Using Quake in %1</source>
        <translation>Używany Quake w %1</translation>
    </message>
    <message>
        <source>Quake not found: choose its folder in Options</source>
        <translation>Nie znaleziono Quake: wybierz jego folder w Opcjach</translation>
    </message>
    <message numerus="yes">
        <source>Found %n Quake folders: choose yours in Options</source>
        <translation>
            <numerusform>Znaleziono %n folder Quake: wybierz swój w Opcjach</numerusform>
            <numerusform>Znaleziono %n foldery Quake: wybierz swój w Opcjach</numerusform>
            <numerusform>Znaleziono %n folderów Quake: wybierz swój w Opcjach</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;h3&gt;Glyphnick %1&lt;/h3&gt;&lt;p&gt;Composes a Quake player name out of the game&apos;s console font and saves it as a script the game runs.&lt;/p&gt;&lt;p&gt;Licence: %2, the GNU General Public License. Glyphnick is free software: you may share and change it under that licence. It comes with no warranty.&lt;/p&gt;&lt;p&gt;Home page: &lt;a href=&apos;%3&apos;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Glyphnick %1&lt;/h3&gt;&lt;p&gt;Składa nazwę gracza Quake z czcionki konsoli gry i zapisuje ją jako skrypt, który gra uruchamia.&lt;/p&gt;&lt;p&gt;Licencja: %2, GNU General Public License. Glyphnick to wolne oprogramowanie: możesz je rozpowszechniać i zmieniać na warunkach tej licencji. Nie ma żadnej gwarancji.&lt;/p&gt;&lt;p&gt;Strona domowa: &lt;a href=&apos;%3&apos;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Open nick</source>
        <translation>Otwórz nick</translation>
    </message>
    <message>
        <source>No name command in %1, nick unchanged</source>
        <translation>Brak polecenia name w %1, nick bez zmian</translation>
    </message>
    <message>
        <source>Nick opened from %1</source>
        <translation>Nick otwarty z %1</translation>
    </message>
    <message>
        <source>read as %1 reads it</source>
        <translation>odczytany tak, jak czyta go %1</translation>
    </message>
    <message>
        <source>cut from %1 to %2 bytes</source>
        <translation>skrócony z %1 do %2 bajtów</translation>
    </message>
    <message>
        <source>no glyph for code %1 (checkered)</source>
        <translation>brak glifu dla kodu %1 (w kratkę)</translation>
    </message>
    <message>
        <source>No game folder yet, choose it in Options</source>
        <translation>Brak folderu gry, wybierz go w Opcjach</translation>
    </message>
    <message>
        <source>Nick is full: %1 characters</source>
        <translation>Nick jest pełny: %1 znaków</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A status line and a note added to it, such as &quot;Nick opened from x.cfg&quot; and &quot;cut from 20 to 15 bytes&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Name scripts (*.cfg)</source>
        <translation>Skrypty nazwy (*.cfg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>%1: choose Quake&apos;s folder in Options</source>
        <translation>%1: wybierz folder Quake w Opcjach</translation>
    </message>
    <message>
        <source>damaged picture (it ends before its size)</source>
        <translation>uszkodzony obraz (kończy się przed swoim rozmiarem)</translation>
    </message>
</context>
<context>
    <name>app::EngineStart</name>
    <message>
        <source>Cannot make a folder for the engine&apos;s output: %1</source>
        <translation>Nie można utworzyć folderu na wyjście silnika: %1</translation>
    </message>
    <message>
        <source>%1 did not start: it ended at once</source>
        <translation>%1 się nie uruchomił: zakończył się od razu</translation>
    </message>
    <message>
        <source>%1 did not start: it ended at once, printing nothing</source>
        <translation>%1 się nie uruchomił: zakończył się od razu, nic nie wypisując</translation>
    </message>
    <message>
        <source>%1 did not start: it ended at once, printing:
%2</source>
        <translation>%1 się nie uruchomił: zakończył się od razu, wypisując:
%2</translation>
    </message>
    <message>
        <source>%1 started, but could not run %2</source>
        <translation>%1 się uruchomił, ale nie mógł wykonać %2</translation>
    </message>
    <message>
        <source>%1 started, but could not run %2: it said &quot;couldn&apos;t exec&quot;</source>
        <translation>%1 się uruchomił, ale nie mógł wykonać %2: napisał &quot;couldn&apos;t exec&quot;</translation>
    </message>
    <message>
        <source>Started %1 with %2</source>
        <translation>Uruchomiono %1 z %2</translation>
    </message>
    <message>
        <source>Started %1 with %2. %3</source>
        <translation>Uruchomiono %1 z %2. %3</translation>
    </message>
</context>
<context>
    <name>app::FontMenu</name>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>&amp;Game font: %1</source>
        <translation>Czcionka &amp;gry: %1</translation>
    </message>
    <message>
        <source>&amp;Game font</source>
        <translation>Czcionka &amp;gry</translation>
    </message>
</context>
<context>
    <name>app::FontSwitch</name>
    <message>
        <source>Showing Glyphnick&apos;s font</source>
        <translation>Pokazana czcionka Glyphnick</translation>
    </message>
    <message>
        <source>No game folder chosen, showing Glyphnick&apos;s font</source>
        <translation>Nie wybrano folderu gry, pokazana czcionka Glyphnick</translation>
    </message>
    <message>
        <source>No game font found in id1, showing Glyphnick&apos;s font</source>
        <translation>Nie znaleziono czcionki gry w id1, pokazana czcionka Glyphnick</translation>
    </message>
    <message>
        <source>Showing the game&apos;s font from %1</source>
        <translation>Pokazana czcionka gry z %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>Pokazana: %1</translation>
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
        <translation>Przewodnik Glyphnick</translation>
    </message>
    <message>
        <source>This guide and the manual are in English. The manual: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Ten przewodnik i podręcznik są po angielsku. Podręcznik: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>app::NickCommands</name>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Biały</translation>
    </message>
    <message>
        <source>already white, or with no white form</source>
        <translation>już białe albo bez białej postaci</translation>
    </message>
    <message>
        <source>&amp;Brown-red</source>
        <translation>Brązowo&amp;czerwony</translation>
    </message>
    <message>
        <source>already brown-red, or with no brown-red form</source>
        <translation>już brązowoczerwone albo bez brązowoczerwonej postaci</translation>
    </message>
    <message>
        <source>&amp;Alternate</source>
        <translation>&amp;Naprzemiennie</translation>
    </message>
    <message>
        <source>already alternating, or with no other colour</source>
        <translation>już naprzemiennie albo bez innego koloru</translation>
    </message>
    <message>
        <source>&amp;Toggle</source>
        <translation>&amp;Odwróć</translation>
    </message>
    <message>
        <source>no glyph with another colour</source>
        <translation>brak glifu w innym kolorze</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>&amp;Zaznacz wszystko</translation>
    </message>
    <message>
        <source>C&amp;olour</source>
        <translation>Ko&amp;lor</translation>
    </message>
    <message>
        <source>&amp;Wrap in brackets</source>
        <translation>Ujmij w &amp;nawiasy</translation>
    </message>
    <message>
        <source>&amp;Find a glyph...</source>
        <translation>Znajdź &amp;glif...</translation>
    </message>
    <message>
        <source>No nick to select</source>
        <translation>Brak nicku do zaznaczenia</translation>
    </message>
    <message>
        <source>No nick to colour</source>
        <translation>Brak nicku do pokolorowania</translation>
    </message>
    <message>
        <source>%1: nothing to change in the selection, %2</source>
        <translation>%1: nic do zmiany w zaznaczeniu, %2</translation>
    </message>
    <message>
        <source>%1: nothing to change in the nick, %2</source>
        <translation>%1: nic do zmiany w nicku, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of the selection changed</source>
        <translation>
            <numerusform>%1: zmieniono %n znak zaznaczenia</numerusform>
            <numerusform>%1: zmieniono %n znaki zaznaczenia</numerusform>
            <numerusform>%1: zmieniono %n znaków zaznaczenia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of the nick changed</source>
        <translation>
            <numerusform>%1: zmieniono %n znak nicku</numerusform>
            <numerusform>%1: zmieniono %n znaki nicku</numerusform>
            <numerusform>%1: zmieniono %n znaków nicku</numerusform>
        </translation>
    </message>
    <message>
        <source>No nick to wrap in brackets</source>
        <translation>Brak nicku do ujęcia w nawiasy</translation>
    </message>
    <message>
        <source>No room for brackets: the nick holds %1 of %2 characters</source>
        <translation>Brak miejsca na nawiasy: nick ma %1 z %2 znaków</translation>
    </message>
    <message>
        <source>Wrapped in gold brackets</source>
        <translation>Ujęto w złote nawiasy</translation>
    </message>
    <message>
        <source>&amp;Gold digits and brackets</source>
        <translation>&amp;Złote cyfry i nawiasy</translation>
    </message>
    <message>
        <source>no plain or brown-red digits or square brackets</source>
        <translation>brak zwykłych lub brązowoczerwonych cyfr albo nawiasów kwadratowych</translation>
    </message>
</context>
<context>
    <name>app::NickSharing</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy &amp;as</source>
        <translation>Kopiuj j&amp;ako</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wkl&amp;ej</translation>
    </message>
    <message>
        <source>Rece&amp;nt</source>
        <translation>&amp;Ostatnie</translation>
    </message>
    <message>
        <source>&amp;In the game</source>
        <translation>&amp;W grze</translation>
    </message>
    <message>
        <source>No nick to copy</source>
        <translation>Brak nicku do skopiowania</translation>
    </message>
    <message>
        <source>Selection copied as %1</source>
        <translation>Zaznaczenie skopiowane jako %1</translation>
    </message>
    <message>
        <source>Nick copied as %1</source>
        <translation>Nick skopiowany jako %1</translation>
    </message>
    <message>
        <source>No nick to cut</source>
        <translation>Brak nicku do wycięcia</translation>
    </message>
    <message>
        <source>Nothing selected to cut: Shift and the arrow keys, a drag or Ctrl+A select</source>
        <translation>Nic nie zaznaczono do wycięcia: zaznaczają Shift ze strzałkami, przeciąganie lub Ctrl+A</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n as %1</source>
        <translation>
            <numerusform>Wycięto %n znak jako %1</numerusform>
            <numerusform>Wycięto %n znaki jako %1</numerusform>
            <numerusform>Wycięto %n znaków jako %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to paste</source>
        <translation>Nic do wklejenia</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n read as %1</source>
        <translation>
            <numerusform>Wklejono %n znak odczytany jako %1</numerusform>
            <numerusform>Wklejono %n znaki odczytane jako %1</numerusform>
            <numerusform>Wklejono %n znaków odczytanych jako %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cut: %1 of %2 fit in %3</source>
        <translation>przycięto: %1 z %2 mieści się w %3</translation>
    </message>
    <message numerus="yes">
        <source>%n without a glyph (checkered)</source>
        <translation>
            <numerusform>%n bez glifu (w kratkę)</numerusform>
            <numerusform>%n bez glifu (w kratkę)</numerusform>
            <numerusform>%n bez glifu (w kratkę)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is in use by another Glyphnick: Recent is written later</source>
        <translation>%1 jest używany przez inny Glyphnick: Ostatnie zostaną zapisane później</translation>
    </message>
    <message>
        <source>Recent not stored in %1: %2</source>
        <translation>Nie zapisano ostatnich w %1: %2</translation>
    </message>
    <message>
        <source>Nick taken from Recent</source>
        <translation>Nick wzięty z Ostatnich</translation>
    </message>
</context>
<context>
    <name>app::SavedPanel</name>
    <message>
        <source>In the game&apos;s console type:</source>
        <translation>W konsoli gry wpisz:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Graj</translation>
    </message>
    <message>
        <source>Starts the game with this name (F5)</source>
        <translation>Uruchamia grę z tą nazwą (F5)</translation>
    </message>
    <message>
        <source>&amp;Run it at every start</source>
        <translation>&amp;Uruchamiaj przy każdym starcie</translation>
    </message>
    <message>
        <source>Saved to %1: the nick has changed since, save again to keep it</source>
        <translation>Zapisano w %1: nick od tego czasu się zmienił, zapisz ponownie, by go zachować</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Zapisano w %1</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Skopiowano: %1</translation>
    </message>
    <message>
        <source>%1 runs it at every start</source>
        <translation>%1 uruchamia go przy każdym starcie</translation>
    </message>
    <message>
        <source>adds the line to %1</source>
        <translation>dodaje wiersz do %1</translation>
    </message>
    <message>
        <source>%1 already runs the name script %2 at every start.
Replace that line with %3?</source>
        <translation>%1 już uruchamia skrypt nazwy %2 przy każdym starcie.
Zastąpić ten wiersz przez %3?</translation>
    </message>
    <message>
        <source>Added to %1</source>
        <translation>Dodano do %1</translation>
    </message>
    <message>
        <source>Replaced %1 with %2 in %3</source>
        <translation>Zastąpiono %1 przez %2 w %3</translation>
    </message>
    <message>
        <source>%1 already runs it</source>
        <translation>%1 już go uruchamia</translation>
    </message>
    <message>
        <source>Saved to %1: the game folder has changed since, save again to use it</source>
        <translation>Zapisano w %1: folder gry od tego czasu się zmienił, zapisz ponownie, by go użyć</translation>
    </message>
</context>
<context>
    <name>app::TForm1</name>
    <message>
        <source>%1 is missing or damaged: picked glyphs show as a checkerboard</source>
        <translation>Brak %1 lub jest uszkodzony: wybrane glify wyglądają jak szachownica</translation>
    </message>
    <message>
        <source>%1 damaged: replaced by the shipped copy</source>
        <translation>%1 uszkodzony: zastąpiony dołączoną kopią</translation>
    </message>
    <message>
        <source>%1 and %2 damaged: replaced by the shipped copy</source>
        <translation>%1 i %2 uszkodzone: zastąpione dołączoną kopią</translation>
    </message>
    <message>
        <source>No nick, cannot save</source>
        <translation>Brak nicku, nie można zapisać</translation>
    </message>
    <message>
        <source>No help ... wait</source>
        <translation>Brak pomocy ... czekaj</translation>
    </message>
    <message>
        <source>About Glyphnick</source>
        <translation>O programie Glyphnick</translation>
    </message>
    <message>
        <source>Nick already errased!</source>
        <translation>Nick już wymazany!</translation>
    </message>
    <message>
        <source>Nick errased...</source>
        <translation>Nick wymazany...</translation>
    </message>
    <message>
        <source>%1 is still running: Play starts one game at a time</source>
        <translation>%1 wciąż działa: Graj uruchamia jedną grę naraz</translation>
    </message>
    <message>
        <source>Starting %1 with %2...</source>
        <translation>Uruchamianie %1 z %2...</translation>
    </message>
    <message>
        <source>P&amp;lay in Quake with %1</source>
        <translation>Zag&amp;raj w Quake z %1</translation>
    </message>
    <message>
        <source>P&amp;lay in Quake</source>
        <translation>Zag&amp;raj w Quake</translation>
    </message>
    <message>
        <source>Play in Quake with %1 (F5)</source>
        <translation>Zagraj w Quake z %1 (F5)</translation>
    </message>
    <message>
        <source>Play in Quake: no engine found yet (F5)</source>
        <translation>Zagraj w Quake: nie znaleziono jeszcze silnika (F5)</translation>
    </message>
</context>
<context>
    <name>charset</name>
    <message>
        <source>code %1 (0x%2)</source>
        <translation>kod %1 (0x%2)</translation>
    </message>
    <message>
        <source>ezQuake&apos;s %1; here %2 is %3</source>
        <translation>W ezQuake %1; tutaj %2 to %3</translation>
    </message>
    <message>
        <source>%1 types it, as in ezQuake</source>
        <translation>%1 go wpisuje, jak w ezQuake</translation>
    </message>
</context>
<context>
    <name>clipboard</name>
    <message>
        <source>The clipboard did not answer</source>
        <translation>Schowek nie odpowiedział</translation>
    </message>
    <message>
        <source>The clipboard holds more than 64 KB of text: not pasted</source>
        <translation>Schowek zawiera ponad 64 KB tekstu: nie wklejono</translation>
    </message>
</context>
<context>
    <name>clipboard::LineEditPastes</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Wytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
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
        <translation>Użycie: glyphnick [OPCJA]
Składa nazwę gracza Quake z czcionki konsoli gry i zapisuje ją jako skrypt name
w folderze id1 gry. Bez opcji otwiera się okno.

  -h, --help       pokaż tę pomoc i zakończ
      --version    pokaż wersję i licencję i zakończ
      --language KOD
                   mów w tym języku (de, en, pl, pt_BR, ru) i zapamiętaj go

Własne opcje Qt, takie jak -platform i -style, są przekazywane do Qt.
</translation>
    </message>
    <message>
        <source>The manual: man glyphnick. Home page: %1
</source>
        <translation>Podręcznik (po angielsku): man glyphnick. Strona domowa: %1
</translation>
    </message>
    <message>
        <source>The manual: Help &gt; Guide in the window. Home page: %1
</source>
        <translation>Podręcznik (po angielsku): Pomoc &gt; Przewodnik w oknie. Strona domowa: %1
</translation>
    </message>
    <message>
        <source>Licence: %1
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licencja: %1
To jest wolne oprogramowanie: wolno je zmieniać i rozpowszechniać.
BRAK GWARANCJI w zakresie dopuszczonym przez prawo.
</translation>
    </message>
    <message>
        <source>
Try &apos;glyphnick --help&apos; for more information.
</source>
        <translation>
Więcej informacji: &apos;glyphnick --help&apos;.
</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; needs a language code</source>
        <translation>opcja &apos;--language&apos; wymaga kodu języka</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Cannot open %1: it is a folder</source>
        <translation>Nie można otworzyć %1: to folder</translation>
    </message>
    <message>
        <source>Cannot open %1: not a regular file</source>
        <translation>Nie można otworzyć %1: to nie zwykły plik</translation>
    </message>
    <message>
        <source>Cannot open %1: larger than 1 MB</source>
        <translation>Nie można otworzyć %1: większy niż 1 MB</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>vkQuake servers rename it &quot;unnamed&quot; for %1</source>
        <translation>serwery vkQuake zmieniają go na &quot;unnamed&quot; z powodu %1</translation>
    </message>
    <message>
        <source>mvdsv servers rename it &quot;unnamed&quot; for %1</source>
        <translation>serwery mvdsv zmieniają go na &quot;unnamed&quot; z powodu %1</translation>
    </message>
    <message>
        <source>mvdsv servers cut the blanks at its ends</source>
        <translation>serwery mvdsv obcinają spacje na jego końcach</translation>
    </message>
    <message>
        <source>mvdsv servers delete %1 from it</source>
        <translation>serwery mvdsv usuwają z niego %1</translation>
    </message>
    <message>
        <source>mvdsv servers refuse to connect it for %1</source>
        <translation>serwery mvdsv nie wpuszczą go z powodu %1</translation>
    </message>
    <message>
        <source>Double quote</source>
        <translation>Cudzysłów</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Ukośnik wsteczny</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Kod %1</translation>
    </message>
    <message>
        <source>Double quote in nick, cannot save</source>
        <translation>Cudzysłów w nicku, nie można zapisać</translation>
    </message>
    <message>
        <source>%1 in team, cannot save for %2</source>
        <translation>%1 w drużynie, nie można zapisać dla %2</translation>
    </message>
    <message>
        <source>%1 in nick, cannot save for %2</source>
        <translation>%1 w nicku, nie można zapisać dla %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in team, cannot save for %2</source>
        <translation>&quot;%1&quot; w drużynie, nie można zapisać dla %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in nick, cannot save for %2</source>
        <translation>&quot;%1&quot; w nicku, nie można zapisać dla %2</translation>
    </message>
    <message>
        <source>Team too long, cannot save for %1</source>
        <translation>Drużyna za długa, nie można zapisać dla %1</translation>
    </message>
    <message>
        <source>Nick too long, cannot save for %1</source>
        <translation>Nick za długi, nie można zapisać dla %1</translation>
    </message>
    <message>
        <source>A nick holding it cannot be saved for %1.</source>
        <translation>Nicku z tym znakiem nie da się zapisać dla %1.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Double quote in team, cannot save</source>
        <translation>Cudzysłów w drużynie, nie można zapisać</translation>
    </message>
</context>
<context>
    <name>exporting::TForm3</name>
    <message>
        <source>%1 is a link out of id1, to %2.
Replace %2?</source>
        <translation>%1 to dowiązanie poza id1, do %2.
Zastąpić %2?</translation>
    </message>
    <message>
        <source>%1 already exists and is not a name script.
Replace it?</source>
        <translation>%1 już istnieje i nie jest skryptem nazwy.
Zastąpić go?</translation>
    </message>
    <message>
        <source>Nick not saved</source>
        <translation>Nick nie został zapisany</translation>
    </message>
    <message>
        <source>%1 has other names (hard links), which would change with it.
Replace it?</source>
        <translation>%1 ma inne nazwy (twarde dowiązania), które zmieniłyby się razem z nim.
Zastąpić go?</translation>
    </message>
</context>
<context>
    <name>fontfind</name>
    <message>
        <source>&quot;%1&quot; names no charset below the game folder</source>
        <translation>&quot;%1&quot; nie wskazuje charsetu w folderze gry</translation>
    </message>
    <message>
        <source>links to &quot;%1&quot;, outside the game&apos;s textures</source>
        <translation>wskazuje na &quot;%1&quot;, poza teksturami gry</translation>
    </message>
    <message>
        <source>ezQuake charset %1</source>
        <translation>charset ezQuake %1</translation>
    </message>
    <message>
        <source>Wad font</source>
        <translation>Czcionka z wad</translation>
    </message>
    <message>
        <source>FTE conchars</source>
        <translation>conchars FTE</translation>
    </message>
    <message>
        <source>FTE conchars as FTE draws it</source>
        <translation>conchars FTE tak, jak rysuje je FTE</translation>
    </message>
    <message>
        <source>Wad font as FTE draws it</source>
        <translation>Czcionka z wad tak, jak rysuje ją FTE</translation>
    </message>
    <message>
        <source>DarkPlaces conchars</source>
        <translation>conchars DarkPlaces</translation>
    </message>
    <message>
        <source>vanished while being read</source>
        <translation>zniknął podczas odczytu</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>ezQuake&apos;s default gl_consolefont %1: no config sets one</source>
        <translation>domyślny gl_consolefont %1 ezQuake: żaden config go nie ustawia</translation>
    </message>
    <message>
        <source>gl_consolefont %1 in %2</source>
        <translation>gl_consolefont %1 w %2</translation>
    </message>
    <message>
        <source>NetQuake engines draw the console font of gfx.wad</source>
        <translation>silniki NetQuake rysują czcionkę konsoli z gfx.wad</translation>
    </message>
    <message>
        <source>%1: ezQuake draws the console font of gfx.wad</source>
        <translation>%1: ezQuake rysuje czcionkę konsoli z gfx.wad</translation>
    </message>
    <message>
        <source>no charset %1 found</source>
        <translation>nie znaleziono charsetu %1</translation>
    </message>
    <message>
        <source>DarkPlaces draws gfx/conchars before the console font of gfx.wad</source>
        <translation>DarkPlaces rysuje gfx/conchars przed czcionką konsoli z gfx.wad</translation>
    </message>
    <message>
        <source>DarkPlaces draws the console font of gfx.wad without a gfx/conchars</source>
        <translation>bez gfx/conchars DarkPlaces rysuje czcionkę konsoli z gfx.wad</translation>
    </message>
    <message>
        <source>%1; ezQuake&apos;s charset is not known</source>
        <translation>%1; charset ezQuake jest nieznany</translation>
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
        <translation>folder, nie plik</translation>
    </message>
    <message>
        <source>holds no CONCHARS lump</source>
        <translation>nie zawiera lumpa CONCHARS</translation>
    </message>
    <message>
        <source>CONCHARS is compressed</source>
        <translation>CONCHARS jest skompresowany</translation>
    </message>
    <message>
        <source>CONCHARS is of type %1, not 68</source>
        <translation>CONCHARS ma typ %1, nie 68</translation>
    </message>
    <message>
        <source>CONCHARS holds %1 bytes, not 16384</source>
        <translation>CONCHARS ma %1 bajtów, nie 16384</translation>
    </message>
    <message>
        <source>%1 bytes, a palette needs 768</source>
        <translation>%1 bajtów, paleta potrzebuje 768</translation>
    </message>
    <message>
        <source>too short for a pak (%1 bytes)</source>
        <translation>za krótki na pak (%1 bajtów)</translation>
    </message>
    <message>
        <source>not a pak file (no PACK at its start)</source>
        <translation>to nie plik pak (brak PACK na początku)</translation>
    </message>
    <message>
        <source>negative directory offset or length</source>
        <translation>ujemne przesunięcie lub długość katalogu</translation>
    </message>
    <message>
        <source>directory length %1 is not a multiple of 64</source>
        <translation>długość katalogu %1 nie jest wielokrotnością 64</translation>
    </message>
    <message>
        <source>claims %1 entries; the game loads %2 at most</source>
        <translation>deklaruje %1 wpisów; gra wczytuje najwyżej %2</translation>
    </message>
    <message>
        <source>directory lies past the end of the file</source>
        <translation>katalog leży za końcem pliku</translation>
    </message>
    <message>
        <source>entry %1 has a name without a NUL</source>
        <translation>wpis %1 ma nazwę bez NUL</translation>
    </message>
    <message>
        <source>entry %1 has a negative offset or length</source>
        <translation>wpis %1 ma ujemne przesunięcie lub długość</translation>
    </message>
    <message>
        <source>entry %1 lies past the end of the file</source>
        <translation>wpis %1 leży za końcem pliku</translation>
    </message>
    <message>
        <source>too short for a PCX (%1 bytes)</source>
        <translation>za krótki na PCX (%1 bajtów)</translation>
    </message>
    <message>
        <source>not a run-length PCX file</source>
        <translation>to nie plik PCX z kodowaniem RLE</translation>
    </message>
    <message>
        <source>is not an 8-bit PCX with a palette</source>
        <translation>to nie 8-bitowy PCX z paletą</translation>
    </message>
    <message>
        <source>has rows of %1 bytes, shorter than its width</source>
        <translation>ma wiersze po %1 bajtów, krótsze niż szerokość</translation>
    </message>
    <message>
        <source>has no 256-colour palette at its end</source>
        <translation>nie ma na końcu palety 256 kolorów</translation>
    </message>
    <message>
        <source>ends inside its pixels</source>
        <translation>kończy się w środku pikseli</translation>
    </message>
    <message>
        <source>has a run-length packet that runs past the picture&apos;s end</source>
        <translation>ma pakiet RLE wychodzący poza koniec obrazu</translation>
    </message>
    <message>
        <source>too short for a picture lump (%1 bytes)</source>
        <translation>za krótki na lump obrazu (%1 bajtów)</translation>
    </message>
    <message>
        <source>ends before the data it claims</source>
        <translation>kończy się przed deklarowanymi danymi</translation>
    </message>
    <message>
        <source>is %1 pixels; a charset is at most %2 pixels a side</source>
        <translation>ma %1 pikseli; charset ma najwyżej %2 pikseli na bok</translation>
    </message>
    <message>
        <source>is %1 pixels; a charset&apos;s sides are multiples of 16</source>
        <translation>ma %1 pikseli; boki charsetu są wielokrotnością 16</translation>
    </message>
    <message>
        <source>too short for a TGA (%1 bytes)</source>
        <translation>za krótki na TGA (%1 bajtów)</translation>
    </message>
    <message>
        <source>is a TGA of type %1; types 1, 2, 3, 9, 10 and 11 are read</source>
        <translation>to TGA typu %1; odczytywane są typy 1, 2, 3, 9, 10 i 11</translation>
    </message>
    <message>
        <source>has a colour map Glyphnick cannot read</source>
        <translation>ma mapę kolorów, której Glyphnick nie odczyta</translation>
    </message>
    <message>
        <source>has %1-bit pixels; 15, 16, 24 and 32 are read</source>
        <translation>ma piksele %1-bitowe; odczytywane są 15, 16, 24 i 32</translation>
    </message>
    <message>
        <source>has %1-bit grey pixels; 8 and 16 are read</source>
        <translation>ma szare piksele %1-bitowe; odczytywane są 8 i 16</translation>
    </message>
    <message>
        <source>ends inside its colour map</source>
        <translation>kończy się w środku mapy kolorów</translation>
    </message>
    <message>
        <source>ends inside its header</source>
        <translation>kończy się w środku nagłówka</translation>
    </message>
    <message>
        <source>has a pixel of colour %1, outside its colour map</source>
        <translation>ma piksel koloru %1 spoza mapy kolorów</translation>
    </message>
    <message>
        <source>too short for a WAD2 (%1 bytes)</source>
        <translation>za krótki na WAD2 (%1 bajtów)</translation>
    </message>
    <message>
        <source>not a WAD2 file (no WAD2 at its start)</source>
        <translation>to nie plik WAD2 (brak WAD2 na początku)</translation>
    </message>
    <message>
        <source>negative lump count or directory offset</source>
        <translation>ujemna liczba lumpów lub przesunięcie katalogu</translation>
    </message>
    <message>
        <source>claims %1 lumps, too many for its size</source>
        <translation>deklaruje %1 lumpów, za dużo jak na rozmiar</translation>
    </message>
    <message>
        <source>lump %1 has a name without a NUL</source>
        <translation>lump %1 ma nazwę bez NUL</translation>
    </message>
    <message>
        <source>lump %1 has a negative offset or size</source>
        <translation>lump %1 ma ujemne przesunięcie lub rozmiar</translation>
    </message>
    <message>
        <source>lump %1 lies past the end of the file</source>
        <translation>lump %1 leży za końcem pliku</translation>
    </message>
    <message>
        <source>is a zip64 archive, which is not read</source>
        <translation>to archiwum zip64, które nie jest odczytywane</translation>
    </message>
    <message>
        <source>too short for a zip (%1 bytes)</source>
        <translation>za krótki na zip (%1 bajtów)</translation>
    </message>
    <message>
        <source>not a zip file (no end of central directory)</source>
        <translation>to nie plik zip (brak końca katalogu centralnego)</translation>
    </message>
    <message>
        <source>spans several disks, which is not read</source>
        <translation>obejmuje kilka dysków, co nie jest odczytywane</translation>
    </message>
    <message>
        <source>central directory lies past the end of the file</source>
        <translation>katalog centralny leży za końcem pliku</translation>
    </message>
    <message>
        <source>central directory of %1 bytes is too large</source>
        <translation>katalog centralny o rozmiarze %1 bajtów jest za duży</translation>
    </message>
    <message>
        <source>claims %1 entries, too many for its central directory</source>
        <translation>deklaruje %1 wpisów, za dużo jak na katalog centralny</translation>
    </message>
    <message>
        <source>entry %1 of the central directory is damaged</source>
        <translation>wpis %1 katalogu centralnego jest uszkodzony</translation>
    </message>
    <message>
        <source>entry %1 of the central directory runs past its end</source>
        <translation>wpis %1 katalogu centralnego wychodzi poza jego koniec</translation>
    </message>
    <message>
        <source>entry %1 lies past the end of its data</source>
        <translation>wpis %1 leży za końcem danych</translation>
    </message>
    <message>
        <source>is encrypted</source>
        <translation>jest zaszyfrowany</translation>
    </message>
    <message>
        <source>is compressed with %1, which is not read</source>
        <translation>jest skompresowany metodą %1, która nie jest odczytywana</translation>
    </message>
    <message>
        <source>inflates to %1 bytes, more than the %2 a charset may need</source>
        <translation>rozpakowuje się do %1 bajtów, więcej niż %2 potrzebne charsetowi</translation>
    </message>
    <message>
        <source>is stored but gives two sizes</source>
        <translation>jest nieskompresowany, ale podaje dwa rozmiary</translation>
    </message>
    <message>
        <source>has no local header where the directory points</source>
        <translation>nie ma lokalnego nagłówka tam, gdzie wskazuje katalog</translation>
    </message>
    <message>
        <source>lies past the end of the file</source>
        <translation>leży za końcem pliku</translation>
    </message>
    <message>
        <source>cannot be inflated (zlib would not start)</source>
        <translation>nie da się rozpakować (zlib nie startuje)</translation>
    </message>
    <message>
        <source>ends inside its compressed data</source>
        <translation>kończy się w środku skompresowanych danych</translation>
    </message>
    <message>
        <source>inflates past its stated size of %1 bytes</source>
        <translation>rozpakowuje się ponad deklarowany rozmiar %1 bajtów</translation>
    </message>
    <message>
        <source>has damaged compressed data</source>
        <translation>ma uszkodzone skompresowane dane</translation>
    </message>
    <message>
        <source>inflates to %1 bytes, not the %2 it states</source>
        <translation>rozpakowuje się do %1 bajtów, nie do deklarowanych %2</translation>
    </message>
    <message>
        <source>fails its CRC check</source>
        <translation>nie przechodzi kontroli CRC</translation>
    </message>
    <message>
        <source>is a JPEG of more than %1 scans, which Glyphnick does not decode</source>
        <translation>to JPEG z ponad %1 skanami, których Glyphnick nie dekoduje</translation>
    </message>
    <message>
        <source>has a header of %1 bytes per row, more than its %2 bytes can hold</source>
        <translation>ma nagłówek z %1 bajtami na wiersz, więcej niż zmieści jego %2 bajtów</translation>
    </message>
    <message>
        <source>is %1 bytes, more than the %2 a charset may need</source>
        <translation>ma %1 bajtów, więcej niż %2 potrzebne charsetowi</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 w %2</translation>
    </message>
    <message>
        <source>claims %1 lumps; Glyphnick reads %2 at most</source>
        <translation>deklaruje %1 lumpów; Glyphnick czyta najwyżej %2</translation>
    </message>
    <message>
        <source>has pixel data that inflates past the %1 bytes its rows need</source>
        <translation>ma dane pikseli, które po rozpakowaniu przekraczają %1 bajtów potrzebnych jego wierszom</translation>
    </message>
</context>
<context>
    <name>gameview::GameView</name>
    <message>
        <source>The nick in the game</source>
        <translation>Nick w grze</translation>
    </message>
    <message>
        <source>In the game</source>
        <translation>W grze</translation>
    </message>
    <message>
        <source>QuakeWorld scoreboards show its first 4 characters</source>
        <translation>Scoreboardy QuakeWorld pokazują jej pierwsze 4 znaki</translation>
    </message>
    <message>
        <source>&amp;Top colour</source>
        <translation>&amp;Górny kolor</translation>
    </message>
    <message>
        <source>&amp;Bottom colour</source>
        <translation>&amp;Dolny kolor</translation>
    </message>
    <message>
        <source>T&amp;eam</source>
        <translation>Druż&amp;yna</translation>
    </message>
    <message>
        <source>Colour %1 as the scoreboard shows it</source>
        <translation>Kolor %1 tak, jak pokazuje go scoreboard</translation>
    </message>
    <message>
        <source>the scoreboard shows %1 characters</source>
        <translation>scoreboard pokazuje %1 znaki</translation>
    </message>
    <message>
        <source>%1 has no team</source>
        <translation>%1 nie ma drużyn</translation>
    </message>
</context>
<context>
    <name>language::LanguageMenu</name>
    <message>
        <source>&amp;System language</source>
        <translation>Język &amp;systemu</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>%1 from the next start of Glyphnick</source>
        <translation>%1 od następnego uruchomienia Glyphnick</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Język</translation>
    </message>
</context>
<context>
    <name>launch</name>
    <message>
        <source>Quake would take the + in the game folder&apos;s path as a command: Play cannot pass it</source>
        <translation>Quake uzna + w ścieżce folderu gry za polecenie: Graj nie może jej przekazać</translation>
    </message>
    <message>
        <source>Quake&apos;s command line cannot carry the script name %1: save it under a name without + or &quot; or a blank before -</source>
        <translation>Wiersz poleceń Quake nie przeniesie nazwy skryptu %1: zapisz go pod nazwą bez + lub &quot; czy spacji przed -</translation>
    </message>
    <message>
        <source>No engine found for %1 (looked for %2).
Choose one in Options, under &quot;Play starts&quot;</source>
        <translation>Nie znaleziono silnika dla %1 (szukano: %2).
Wybierz go w Opcjach, w polu &quot;Graj uruchamia&quot;</translation>
    </message>
    <message>
        <source>Flatpak is not installed: %1 cannot start</source>
        <translation>Flatpak nie jest zainstalowany: %1 nie może wystartować</translation>
    </message>
    <message>
        <source>Not a program that can be started: %1.
Choose another in Options, under &quot;Play starts&quot;</source>
        <translation>To nie program, który da się uruchomić: %1.
Wybierz inny w Opcjach, w polu &quot;Graj uruchamia&quot;</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Nie można uruchomić %1: %2</translation>
    </message>
    <message>
        <source>The engine chosen for Play is not named by a full path: %1.
Choose it again in Options, under &quot;Play starts&quot;</source>
        <translation>Silnik wybrany dla Graj nie jest podany pełną ścieżką: %1.
Wybierz go ponownie w Opcjach, w polu &quot;Graj uruchamia&quot;</translation>
    </message>
    <message>
        <source>%1 is a launcher that starts the engine on a game folder of its own (-basedir), so it would not use yours.
Choose the engine&apos;s own program in Options, under &quot;Play starts&quot;</source>
        <translation>%1 to program startowy, który uruchamia silnik z własnym folderem gry (-basedir), więc nie użyłby twojego.
Wybierz właściwy program silnika w Opcjach, w polu &quot;Graj uruchamia&quot;</translation>
    </message>
</context>
<context>
    <name>nicktext</name>
    <message>
        <source>plain text</source>
        <translation>zwykły tekst</translation>
    </message>
    <message>
        <source>ezQuake codes</source>
        <translation>kody ezQuake</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>Czytelny</translation>
    </message>
    <message>
        <source>Unicode Quake glyphs</source>
        <translation>Glify Quake w Unicode</translation>
    </message>
</context>
<context>
    <name>options::FolderLine</name>
    <message>
        <source>No id1 folder in %1, Ok cannot store it</source>
        <translation>Brak folderu id1 w %1, OK nie może go zapisać</translation>
    </message>
    <message>
        <source>Ok stores %1</source>
        <translation>OK zapisze %1</translation>
    </message>
    <message>
        <source>%1 is not a whole path, Ok cannot store it</source>
        <translation>%1 to nie pełna ścieżka, OK nie może jej zapisać</translation>
    </message>
</context>
<context>
    <name>options::TForm2</name>
    <message>
        <source>Options: Quake Directory</source>
        <translation>Opcje: katalog Quake</translation>
    </message>
    <message>
        <source>No engine found</source>
        <translation>Nie znaleziono silnika</translation>
    </message>
    <message>
        <source>Other program...</source>
        <translation>Inny program...</translation>
    </message>
    <message>
        <source>Choose the engine</source>
        <translation>Wybierz silnik</translation>
    </message>
    <message>
        <source>Programs (*%1)</source>
        <translation>Programy (*%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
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
        <translation>Czcionka: %1</translation>
    </message>
</context>
<context>
    <name>picker::GlyphFinder</name>
    <message>
        <source>Find a glyph</source>
        <translation>Znajdź glif</translation>
    </message>
    <message>
        <source>Find: name, code or character</source>
        <translation>Szukaj: nazwa, kod lub znak</translation>
    </message>
    <message>
        <source>A name (gold 7, led, brown-red q), a code (209, 0xD1) or a character; Up and Down choose, Return puts it in, Escape leaves</source>
        <translation>Angielska nazwa (gold 7, led, brown-red q), kod (209, 0xD1) lub znak; Góra i Dół wybierają, Enter wstawia, Escape wychodzi</translation>
    </message>
    <message>
        <source>Type a glyph&apos;s name, code or character</source>
        <translation>Wpisz nazwę, kod lub znak glifu</translation>
    </message>
    <message>
        <source>No glyph matches &quot;%1&quot;</source>
        <translation>Żaden glif nie pasuje do &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 of %2: %3, %4: Return puts it in</source>
        <translation>%1 z %2: %3, %4: Enter wstawia</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Za dużo otwartych plików</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Odczyt za końcem pliku</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk pełny</translation>
    </message>
    <message>
        <source>Too many levels of links</source>
        <translation>Za dużo poziomów dowiązań</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Błąd we/wy %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Obraz bitmapy jest nieprawidłowy</translation>
    </message>
    <message>
        <source>No home folder to keep Glyphnick&apos;s files in</source>
        <translation>Brak folderu domowego na pliki Glyphnick</translation>
    </message>
</context>
<context>
    <name>preview::StripView</name>
    <message>
        <source>Nick Preview</source>
        <translation>Podgląd nicku</translation>
    </message>
</context>
<context>
    <name>script</name>
    <message>
        <source>it is UTF-16 text, which the game cannot read</source>
        <translation>to tekst UTF-16, którego gra nie odczyta</translation>
    </message>
    <message>
        <source>it holds a NUL byte, past which the game reads nothing</source>
        <translation>zawiera bajt NUL, za którym gra nic nie czyta</translation>
    </message>
    <message>
        <source>Cannot change autoexec.cfg: it is a link</source>
        <translation>Nie można zmienić autoexec.cfg: to dowiązanie</translation>
    </message>
    <message>
        <source>Cannot change autoexec.cfg: %1</source>
        <translation>Nie można zmienić autoexec.cfg: %1</translation>
    </message>
    <message>
        <source>Cannot change autoexec.cfg: it would grow past 1 MB</source>
        <translation>Nie można zmienić autoexec.cfg: urósłby ponad 1 MB</translation>
    </message>
    <message>
        <source>File name only: no folders</source>
        <translation>Tylko nazwa pliku: bez folderów</translation>
    </message>
    <message>
        <source>File name cannot start with - or +</source>
        <translation>Nazwa pliku nie może zaczynać się od - ani +</translation>
    </message>
    <message>
        <source>Cannot change autoexec.cfg: it has a second name (a hard link)</source>
        <translation>Nie można zmienić autoexec.cfg: ma drugą nazwę (twarde dowiązanie)</translation>
    </message>
    <message>
        <source>The game runs %1 instead: it looks there before id1</source>
        <translation>Gra uruchomi zamiast tego %1: szuka tam przed id1</translation>
    </message>
    <message>
        <source>Nick saved at %1</source>
        <translation>Nick zapisany w %1</translation>
    </message>
    <message>
        <source>Nick saved at %1. %2</source>
        <translation>Nick zapisany w %1. %2</translation>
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
W konsoli gry wpisz: %2</translation>
    </message>
    <message>
        <source>File name cannot end with a blank</source>
        <translation>Nazwa pliku nie może kończyć się spacją</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>%1 would grow past 64 KB: not written</source>
        <translation>%1 urósłby ponad 64 KB: nie zapisano</translation>
    </message>
    <message>
        <source>Line break in folder name, cannot store</source>
        <translation>Podział wiersza w nazwie folderu, nie można zapisać</translation>
    </message>
    <message>
        <source>Control character in folder name, cannot store</source>
        <translation>Znak sterujący w nazwie folderu, nie można zapisać</translation>
    </message>
    <message>
        <source>Folder in tilk.set is longer than the system takes</source>
        <translation>Folder w tilk.set jest dłuższy, niż system przyjmuje</translation>
    </message>
</context>
<context>
    <name>widgets</name>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
</context>
</TS>
