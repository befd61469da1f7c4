<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TForm1</name>
    <message>
        <source>Form1</source>
        <translation>Form1</translation>
    </message>
    <message>
        <source>Character set</source>
        <translation>Zeichensatz</translation>
    </message>
    <message>
        <source>Arrow keys choose a glyph, Enter or Space adds it to the nick</source>
        <translation>Pfeiltasten wählen eine Glyphe, Enter oder Leertaste fügt sie dem Nick hinzu</translation>
    </message>
    <message>
        <source>Nick Preview</source>
        <translation>Nick-Vorschau</translation>
    </message>
    <message>
        <source>Brown-red typing</source>
        <translation>Braunrot tippen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Errase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear the whole nick and start again</source>
        <translation>Den ganzen Nick löschen und neu beginnen</translation>
    </message>
    <message>
        <source>BackSpace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <source>From the &amp;game&apos;s config</source>
        <translation>Aus der &amp;Config des Spiels</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>P&amp;lay in Quake</source>
        <translation>In Quake s&amp;pielen</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Guide</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;About Glyphnick</source>
        <translation>&amp;Über Glyphnick</translation>
    </message>
    <message>
        <source>&amp;Errase</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;BackSpace</source>
        <translation>Rück&amp;taste</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Brown-red t&amp;yping</source>
        <translation>&amp;Braunrot tippen</translation>
    </message>
    <message>
        <source>&amp;Game font</source>
        <translation>&amp;Spielschrift</translation>
    </message>
    <message>
        <source>G&amp;lyphnick font</source>
        <translation>&amp;Glyphnick-Schrift</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Cell Grid</source>
        <translation>&amp;Zellraster</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Options: Quake Directory</source>
        <translation>Optionen: Quake-Verzeichnis</translation>
    </message>
    <message>
        <source>Select your Quake Directory</source>
        <translation>Wähle dein Quake-Verzeichnis</translation>
    </message>
    <message>
        <source>Choose the Quake folder first</source>
        <translation>Wähle zuerst den Quake-Ordner</translation>
    </message>
    <message>
        <source>&amp;Quake found in:</source>
        <translation>&amp;Quake gefunden in:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>Type or paste the folder that holds id1</source>
        <translation>Den Ordner mit id1 eintippen oder einfügen</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <translation>&amp;Engine:</translation>
    </message>
    <message>
        <source>&amp;Play starts:</source>
        <translation>&amp;Spielen startet:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Choose the folder in the system&apos;s folder dialog</source>
        <translation>Den Ordner im Ordnerdialog des Systems wählen</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save nick</source>
        <translation>Nick speichern</translation>
    </message>
    <message>
        <source>&amp;File name in id1:</source>
        <translation>&amp;Dateiname in id1:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add colours and team</source>
        <translation>Farben und Team hinzufügen</translation>
    </message>
    <message>
        <source>The colours and team picked in View &gt; In the game, as lines after the name</source>
        <translation>Die unter Ansicht &gt; Im Spiel gewählten Farben und das Team, als Zeilen nach dem Namen</translation>
    </message>
    <message>
        <source>Type a file name to save</source>
        <translation>Gib einen Dateinamen zum Speichern ein</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>not a PNG or JPEG picture</source>
        <translation>kein PNG- oder JPEG-Bild</translation>
    </message>
    <message>
        <source>damaged picture (%1)</source>
        <translation>beschädigtes Bild (%1)</translation>
    </message>
    <message>
        <source>Using Quake in %1</source>
        <translation>Quake in %1 wird verwendet</translation>
    </message>
    <message>
        <source>Quake not found: choose its folder in Options</source>
        <translation>Quake nicht gefunden: wähle seinen Ordner in den Optionen</translation>
    </message>
    <message numerus="yes">
        <source>Found %n Quake folders: choose yours in Options</source>
        <translation>
            <numerusform>%n Quake-Ordner gefunden: wähle deinen in den Optionen</numerusform>
            <numerusform>%n Quake-Ordner gefunden: wähle deinen in den Optionen</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;h3&gt;Glyphnick %1&lt;/h3&gt;&lt;p&gt;Composes a Quake player name out of the game&apos;s console font and saves it as a script the game runs.&lt;/p&gt;&lt;p&gt;Licence: %2, the GNU General Public License. Glyphnick is free software: you may share and change it under that licence. It comes with no warranty.&lt;/p&gt;&lt;p&gt;Home page: &lt;a href=&apos;%3&apos;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Glyphnick %1&lt;/h3&gt;&lt;p&gt;Setzt einen Quake-Spielernamen aus der Konsolenschrift des Spiels zusammen und speichert ihn als Skript, das das Spiel ausführt.&lt;/p&gt;&lt;p&gt;Lizenz: %2, die GNU General Public License. Glyphnick ist freie Software: Du darfst es unter dieser Lizenz weitergeben und verändern. Es kommt ohne jede Gewährleistung.&lt;/p&gt;&lt;p&gt;Homepage: &lt;a href=&apos;%3&apos;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Open nick</source>
        <translation>Nick öffnen</translation>
    </message>
    <message>
        <source>No name command in %1, nick unchanged</source>
        <translation>Kein name-Befehl in %1, Nick unverändert</translation>
    </message>
    <message>
        <source>Nick opened from %1</source>
        <translation>Nick aus %1 geöffnet</translation>
    </message>
    <message>
        <source>read as %1 reads it</source>
        <translation>gelesen, wie %1 ihn liest</translation>
    </message>
    <message>
        <source>cut from %1 to %2 bytes</source>
        <translation>von %1 auf %2 Bytes gekürzt</translation>
    </message>
    <message>
        <source>no glyph for code %1 (checkered)</source>
        <translation>keine Glyphe für Code %1 (kariert)</translation>
    </message>
    <message>
        <source>No game folder yet, choose it in Options</source>
        <translation>Noch kein Spielordner, wähle ihn in den Optionen</translation>
    </message>
    <message>
        <source>Nick is full: %1 characters</source>
        <translation>Nick ist voll: %1 Zeichen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A status line and a note added to it, such as &quot;Nick opened from x.cfg&quot; and &quot;cut from 20 to 15 bytes&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Name scripts (*.cfg)</source>
        <translation>Namensskripte (*.cfg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1: choose Quake&apos;s folder in Options</source>
        <translation>%1: wähle den Ordner von Quake in den Optionen</translation>
    </message>
    <message>
        <source>damaged picture (it ends before its size)</source>
        <translation>beschädigtes Bild (es endet vor seiner Größe)</translation>
    </message>
</context>
<context>
    <name>app::EngineStart</name>
    <message>
        <source>Cannot make a folder for the engine&apos;s output: %1</source>
        <translation>Kein Ordner für die Ausgabe der Engine möglich: %1</translation>
    </message>
    <message>
        <source>%1 did not start: it ended at once</source>
        <translation>%1 ist nicht gestartet: es endete sofort</translation>
    </message>
    <message>
        <source>%1 did not start: it ended at once, printing nothing</source>
        <translation>%1 ist nicht gestartet: es endete sofort, ohne etwas auszugeben</translation>
    </message>
    <message>
        <source>%1 did not start: it ended at once, printing:
%2</source>
        <translation>%1 ist nicht gestartet: es endete sofort und gab aus:
%2</translation>
    </message>
    <message>
        <source>%1 started, but could not run %2</source>
        <translation>%1 ist gestartet, konnte aber %2 nicht ausführen</translation>
    </message>
    <message>
        <source>%1 started, but could not run %2: it said &quot;couldn&apos;t exec&quot;</source>
        <translation>%1 ist gestartet, konnte aber %2 nicht ausführen: es meldete &quot;couldn&apos;t exec&quot;</translation>
    </message>
    <message>
        <source>Started %1 with %2</source>
        <translation>%1 mit %2 gestartet</translation>
    </message>
    <message>
        <source>Started %1 with %2. %3</source>
        <translation>%1 mit %2 gestartet. %3</translation>
    </message>
</context>
<context>
    <name>app::FontMenu</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>&amp;Game font: %1</source>
        <translation>&amp;Spielschrift: %1</translation>
    </message>
    <message>
        <source>&amp;Game font</source>
        <translation>&amp;Spielschrift</translation>
    </message>
</context>
<context>
    <name>app::FontSwitch</name>
    <message>
        <source>Showing Glyphnick&apos;s font</source>
        <translation>Glyphnicks Schrift wird gezeigt</translation>
    </message>
    <message>
        <source>No game folder chosen, showing Glyphnick&apos;s font</source>
        <translation>Kein Spielordner gewählt, Glyphnicks Schrift wird gezeigt</translation>
    </message>
    <message>
        <source>No game font found in id1, showing Glyphnick&apos;s font</source>
        <translation>Keine Spielschrift in id1 gefunden, Glyphnicks Schrift wird gezeigt</translation>
    </message>
    <message>
        <source>Showing the game&apos;s font from %1</source>
        <translation>Die Schrift des Spiels aus %1 wird gezeigt</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>Gezeigt: %1</translation>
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
        <translation>Glyphnick-Anleitung</translation>
    </message>
    <message>
        <source>This guide and the manual are in English. The manual: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Diese Anleitung und das Handbuch sind auf Englisch. Das Handbuch: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>app::NickCommands</name>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Weiß</translation>
    </message>
    <message>
        <source>already white, or with no white form</source>
        <translation>schon weiß oder ohne weiße Form</translation>
    </message>
    <message>
        <source>&amp;Brown-red</source>
        <translation>&amp;Braunrot</translation>
    </message>
    <message>
        <source>already brown-red, or with no brown-red form</source>
        <translation>schon braunrot oder ohne braunrote Form</translation>
    </message>
    <message>
        <source>&amp;Alternate</source>
        <translation>&amp;Abwechselnd</translation>
    </message>
    <message>
        <source>already alternating, or with no other colour</source>
        <translation>schon abwechselnd oder ohne andere Farbe</translation>
    </message>
    <message>
        <source>&amp;Toggle</source>
        <translation>&amp;Umkehren</translation>
    </message>
    <message>
        <source>no glyph with another colour</source>
        <translation>keine Glyphe mit einer anderen Farbe</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>C&amp;olour</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>&amp;Wrap in brackets</source>
        <translation>In Klammern &amp;setzen</translation>
    </message>
    <message>
        <source>&amp;Find a glyph...</source>
        <translation>Glyphe suc&amp;hen...</translation>
    </message>
    <message>
        <source>No nick to select</source>
        <translation>Kein Nick zum Markieren</translation>
    </message>
    <message>
        <source>No nick to colour</source>
        <translation>Kein Nick zum Färben</translation>
    </message>
    <message>
        <source>%1: nothing to change in the selection, %2</source>
        <translation>%1: in der Auswahl ist nichts zu ändern, %2</translation>
    </message>
    <message>
        <source>%1: nothing to change in the nick, %2</source>
        <translation>%1: im Nick ist nichts zu ändern, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of the selection changed</source>
        <translation>
            <numerusform>%1: %n Zeichen der Auswahl geändert</numerusform>
            <numerusform>%1: %n Zeichen der Auswahl geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of the nick changed</source>
        <translation>
            <numerusform>%1: %n Zeichen des Nicks geändert</numerusform>
            <numerusform>%1: %n Zeichen des Nicks geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>No nick to wrap in brackets</source>
        <translation>Kein Nick zum Einklammern</translation>
    </message>
    <message>
        <source>No room for brackets: the nick holds %1 of %2 characters</source>
        <translation>Kein Platz für Klammern: der Nick hat %1 von %2 Zeichen</translation>
    </message>
    <message>
        <source>Wrapped in gold brackets</source>
        <translation>In goldene Klammern gesetzt</translation>
    </message>
    <message>
        <source>&amp;Gold digits and brackets</source>
        <translation>&amp;Goldene Ziffern und Klammern</translation>
    </message>
    <message>
        <source>no plain or brown-red digits or square brackets</source>
        <translation>keine normalen oder braunroten Ziffern oder eckigen Klammern</translation>
    </message>
</context>
<context>
    <name>app::NickSharing</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>A&amp;usschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;as</source>
        <translation>Kopieren &amp;als</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Rece&amp;nt</source>
        <translation>Zuletzt &amp;verwendet</translation>
    </message>
    <message>
        <source>&amp;In the game</source>
        <translation>&amp;Im Spiel</translation>
    </message>
    <message>
        <source>No nick to copy</source>
        <translation>Kein Nick zum Kopieren</translation>
    </message>
    <message>
        <source>Selection copied as %1</source>
        <translation>Auswahl kopiert als %1</translation>
    </message>
    <message>
        <source>Nick copied as %1</source>
        <translation>Nick kopiert als %1</translation>
    </message>
    <message>
        <source>No nick to cut</source>
        <translation>Kein Nick zum Ausschneiden</translation>
    </message>
    <message>
        <source>Nothing selected to cut: Shift and the arrow keys, a drag or Ctrl+A select</source>
        <translation>Nichts zum Ausschneiden markiert: Umschalt und Pfeiltasten, Ziehen oder Strg+A markieren</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n as %1</source>
        <translation>
            <numerusform>%n Zeichen ausgeschnitten als %1</numerusform>
            <numerusform>%n Zeichen ausgeschnitten als %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to paste</source>
        <translation>Nichts zum Einfügen</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n read as %1</source>
        <translation>
            <numerusform>%n Zeichen eingefügt, gelesen als %1</numerusform>
            <numerusform>%n Zeichen eingefügt, gelesen als %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cut: %1 of %2 fit in %3</source>
        <translation>gekürzt: %1 von %2 passen in %3</translation>
    </message>
    <message numerus="yes">
        <source>%n without a glyph (checkered)</source>
        <translation>
            <numerusform>%n ohne Glyphe (kariert)</numerusform>
            <numerusform>%n ohne Glyphe (kariert)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is in use by another Glyphnick: Recent is written later</source>
        <translation>%1 wird von einem anderen Glyphnick benutzt: Zuletzt verwendet wird später geschrieben</translation>
    </message>
    <message>
        <source>Recent not stored in %1: %2</source>
        <translation>Zuletzt verwendet nicht in %1 gespeichert: %2</translation>
    </message>
    <message>
        <source>Nick taken from Recent</source>
        <translation>Nick aus Zuletzt verwendet übernommen</translation>
    </message>
</context>
<context>
    <name>app::SavedPanel</name>
    <message>
        <source>In the game&apos;s console type:</source>
        <translation>In der Konsole des Spiels tippen:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>Starts the game with this name (F5)</source>
        <translation>Startet das Spiel mit diesem Namen (F5)</translation>
    </message>
    <message>
        <source>&amp;Run it at every start</source>
        <translation>Bei jedem Start aus&amp;führen</translation>
    </message>
    <message>
        <source>Saved to %1: the nick has changed since, save again to keep it</source>
        <translation>Gespeichert in %1: der Nick hat sich seitdem geändert, speichere erneut, um ihn zu behalten</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Kopiert: %1</translation>
    </message>
    <message>
        <source>%1 runs it at every start</source>
        <translation>%1 führt es bei jedem Start aus</translation>
    </message>
    <message>
        <source>adds the line to %1</source>
        <translation>fügt die Zeile zu %1 hinzu</translation>
    </message>
    <message>
        <source>%1 already runs the name script %2 at every start.
Replace that line with %3?</source>
        <translation>%1 führt schon das Namensskript %2 bei jedem Start aus.
Diese Zeile durch %3 ersetzen?</translation>
    </message>
    <message>
        <source>Added to %1</source>
        <translation>Zu %1 hinzugefügt</translation>
    </message>
    <message>
        <source>Replaced %1 with %2 in %3</source>
        <translation>%1 in %3 durch %2 ersetzt</translation>
    </message>
    <message>
        <source>%1 already runs it</source>
        <translation>%1 führt es schon aus</translation>
    </message>
    <message>
        <source>Saved to %1: the game folder has changed since, save again to use it</source>
        <translation>Gespeichert in %1: der Spielordner hat sich seitdem geändert, speichere erneut, um ihn zu nutzen</translation>
    </message>
</context>
<context>
    <name>app::TForm1</name>
    <message>
        <source>%1 is missing or damaged: picked glyphs show as a checkerboard</source>
        <translation>%1 fehlt oder ist beschädigt: gewählte Glyphen erscheinen als Schachbrett</translation>
    </message>
    <message>
        <source>%1 damaged: replaced by the shipped copy</source>
        <translation>%1 beschädigt: durch die mitgelieferte Kopie ersetzt</translation>
    </message>
    <message>
        <source>%1 and %2 damaged: replaced by the shipped copy</source>
        <translation>%1 und %2 beschädigt: durch die mitgelieferte Kopie ersetzt</translation>
    </message>
    <message>
        <source>No nick, cannot save</source>
        <translation>Kein Nick, Speichern nicht möglich</translation>
    </message>
    <message>
        <source>No help ... wait</source>
        <translation>Keine Hilfe ... warte</translation>
    </message>
    <message>
        <source>About Glyphnick</source>
        <translation>Über Glyphnick</translation>
    </message>
    <message>
        <source>Nick already errased!</source>
        <translation>Nick schon gelöscht!</translation>
    </message>
    <message>
        <source>Nick errased...</source>
        <translation>Nick gelöscht...</translation>
    </message>
    <message>
        <source>%1 is still running: Play starts one game at a time</source>
        <translation>%1 läuft noch: Spielen startet ein Spiel auf einmal</translation>
    </message>
    <message>
        <source>Starting %1 with %2...</source>
        <translation>Starte %1 mit %2...</translation>
    </message>
    <message>
        <source>P&amp;lay in Quake with %1</source>
        <translation>In Quake s&amp;pielen mit %1</translation>
    </message>
    <message>
        <source>P&amp;lay in Quake</source>
        <translation>In Quake s&amp;pielen</translation>
    </message>
    <message>
        <source>Play in Quake with %1 (F5)</source>
        <translation>In Quake spielen mit %1 (F5)</translation>
    </message>
    <message>
        <source>Play in Quake: no engine found yet (F5)</source>
        <translation>In Quake spielen: noch keine Engine gefunden (F5)</translation>
    </message>
</context>
<context>
    <name>charset</name>
    <message>
        <source>code %1 (0x%2)</source>
        <translation>Code %1 (0x%2)</translation>
    </message>
    <message>
        <source>ezQuake&apos;s %1; here %2 is %3</source>
        <translation>In ezQuake %1; hier ist %2 %3</translation>
    </message>
    <message>
        <source>%1 types it, as in ezQuake</source>
        <translation>%1 tippt es, wie in ezQuake</translation>
    </message>
</context>
<context>
    <name>clipboard</name>
    <message>
        <source>The clipboard did not answer</source>
        <translation>Die Zwischenablage hat nicht geantwortet</translation>
    </message>
    <message>
        <source>The clipboard holds more than 64 KB of text: not pasted</source>
        <translation>Die Zwischenablage enthält mehr als 64 KB Text: nicht eingefügt</translation>
    </message>
</context>
<context>
    <name>clipboard::LineEditPastes</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>A&amp;usschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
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
        <translation>Aufruf: glyphnick [OPTION]
Setzt einen Quake-Spielernamen aus der Konsolenschrift des Spiels zusammen und
speichert ihn als name-Skript im id1-Ordner des Spiels. Ohne Option öffnet sich das Fenster.

  -h, --help       diese Hilfe zeigen und beenden
      --version    Version und Lizenz zeigen und beenden
      --language CODE
                   diese Sprache sprechen (de, en, pl, pt_BR, ru) und sie behalten

Qts eigene Optionen wie -platform und -style werden an Qt weitergegeben.
</translation>
    </message>
    <message>
        <source>The manual: man glyphnick. Home page: %1
</source>
        <translation>Das Handbuch (Englisch): man glyphnick. Homepage: %1
</translation>
    </message>
    <message>
        <source>The manual: Help &gt; Guide in the window. Home page: %1
</source>
        <translation>Das Handbuch (Englisch): Hilfe &gt; Anleitung im Fenster. Homepage: %1
</translation>
    </message>
    <message>
        <source>Licence: %1
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Lizenz: %1
Dies ist freie Software: Sie dürfen sie verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
    <message>
        <source>
Try &apos;glyphnick --help&apos; for more information.
</source>
        <translation>
&apos;glyphnick --help&apos; gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; needs a language code</source>
        <translation>Option &apos;--language&apos; braucht einen Sprachcode</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Cannot open %1: it is a folder</source>
        <translation>%1 kann nicht geöffnet werden: es ist ein Ordner</translation>
    </message>
    <message>
        <source>Cannot open %1: not a regular file</source>
        <translation>%1 kann nicht geöffnet werden: keine normale Datei</translation>
    </message>
    <message>
        <source>Cannot open %1: larger than 1 MB</source>
        <translation>%1 kann nicht geöffnet werden: größer als 1 MB</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>vkQuake servers rename it &quot;unnamed&quot; for %1</source>
        <translation>vkQuake-Server benennen ihn wegen %1 in &quot;unnamed&quot; um</translation>
    </message>
    <message>
        <source>mvdsv servers rename it &quot;unnamed&quot; for %1</source>
        <translation>mvdsv-Server benennen ihn wegen %1 in &quot;unnamed&quot; um</translation>
    </message>
    <message>
        <source>mvdsv servers cut the blanks at its ends</source>
        <translation>mvdsv-Server schneiden die Leerzeichen an seinen Enden ab</translation>
    </message>
    <message>
        <source>mvdsv servers delete %1 from it</source>
        <translation>mvdsv-Server löschen %1 daraus</translation>
    </message>
    <message>
        <source>mvdsv servers refuse to connect it for %1</source>
        <translation>mvdsv-Server verweigern ihm wegen %1 die Verbindung</translation>
    </message>
    <message>
        <source>Double quote</source>
        <translation>Doppeltes Anführungszeichen</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Backslash</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>Double quote in nick, cannot save</source>
        <translation>Doppeltes Anführungszeichen im Nick, Speichern nicht möglich</translation>
    </message>
    <message>
        <source>%1 in team, cannot save for %2</source>
        <translation>%1 im Team, Speichern für %2 nicht möglich</translation>
    </message>
    <message>
        <source>%1 in nick, cannot save for %2</source>
        <translation>%1 im Nick, Speichern für %2 nicht möglich</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in team, cannot save for %2</source>
        <translation>&quot;%1&quot; im Team, Speichern für %2 nicht möglich</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in nick, cannot save for %2</source>
        <translation>&quot;%1&quot; im Nick, Speichern für %2 nicht möglich</translation>
    </message>
    <message>
        <source>Team too long, cannot save for %1</source>
        <translation>Team zu lang, Speichern für %1 nicht möglich</translation>
    </message>
    <message>
        <source>Nick too long, cannot save for %1</source>
        <translation>Nick zu lang, Speichern für %1 nicht möglich</translation>
    </message>
    <message>
        <source>A nick holding it cannot be saved for %1.</source>
        <translation>Ein Nick damit kann für %1 nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Double quote in team, cannot save</source>
        <translation>Doppeltes Anführungszeichen im Team, Speichern nicht möglich</translation>
    </message>
</context>
<context>
    <name>exporting::TForm3</name>
    <message>
        <source>%1 is a link out of id1, to %2.
Replace %2?</source>
        <translation>%1 ist ein Link aus id1 hinaus, auf %2.
%2 ersetzen?</translation>
    </message>
    <message>
        <source>%1 already exists and is not a name script.
Replace it?</source>
        <translation>%1 existiert schon und ist kein Namensskript.
Ersetzen?</translation>
    </message>
    <message>
        <source>Nick not saved</source>
        <translation>Nick nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 has other names (hard links), which would change with it.
Replace it?</source>
        <translation>%1 hat weitere Namen (Hardlinks), die sich mit ändern würden.
Ersetzen?</translation>
    </message>
</context>
<context>
    <name>fontfind</name>
    <message>
        <source>&quot;%1&quot; names no charset below the game folder</source>
        <translation>&quot;%1&quot; nennt keinen Charset unterhalb des Spielordners</translation>
    </message>
    <message>
        <source>links to &quot;%1&quot;, outside the game&apos;s textures</source>
        <translation>verweist auf &quot;%1&quot;, außerhalb der Texturen des Spiels</translation>
    </message>
    <message>
        <source>ezQuake charset %1</source>
        <translation>ezQuake-Charset %1</translation>
    </message>
    <message>
        <source>Wad font</source>
        <translation>Wad-Schrift</translation>
    </message>
    <message>
        <source>FTE conchars</source>
        <translation>FTE-conchars</translation>
    </message>
    <message>
        <source>FTE conchars as FTE draws it</source>
        <translation>FTE-conchars, wie FTE sie zeichnet</translation>
    </message>
    <message>
        <source>Wad font as FTE draws it</source>
        <translation>Wad-Schrift, wie FTE sie zeichnet</translation>
    </message>
    <message>
        <source>DarkPlaces conchars</source>
        <translation>DarkPlaces-conchars</translation>
    </message>
    <message>
        <source>vanished while being read</source>
        <translation>beim Lesen verschwunden</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>ezQuake&apos;s default gl_consolefont %1: no config sets one</source>
        <translation>Standard-gl_consolefont %1 von ezQuake: keine Config setzt einen</translation>
    </message>
    <message>
        <source>gl_consolefont %1 in %2</source>
        <translation>gl_consolefont %1 in %2</translation>
    </message>
    <message>
        <source>NetQuake engines draw the console font of gfx.wad</source>
        <translation>NetQuake-Engines zeichnen die Konsolenschrift aus gfx.wad</translation>
    </message>
    <message>
        <source>%1: ezQuake draws the console font of gfx.wad</source>
        <translation>%1: ezQuake zeichnet die Konsolenschrift aus gfx.wad</translation>
    </message>
    <message>
        <source>no charset %1 found</source>
        <translation>kein Charset %1 gefunden</translation>
    </message>
    <message>
        <source>DarkPlaces draws gfx/conchars before the console font of gfx.wad</source>
        <translation>DarkPlaces zeichnet gfx/conchars vor der Konsolenschrift aus gfx.wad</translation>
    </message>
    <message>
        <source>DarkPlaces draws the console font of gfx.wad without a gfx/conchars</source>
        <translation>DarkPlaces zeichnet ohne gfx/conchars die Konsolenschrift aus gfx.wad</translation>
    </message>
    <message>
        <source>%1; ezQuake&apos;s charset is not known</source>
        <translation>%1; der Charset von ezQuake ist unbekannt</translation>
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
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>holds no CONCHARS lump</source>
        <translation>enthält keinen CONCHARS-Lump</translation>
    </message>
    <message>
        <source>CONCHARS is compressed</source>
        <translation>CONCHARS ist komprimiert</translation>
    </message>
    <message>
        <source>CONCHARS is of type %1, not 68</source>
        <translation>CONCHARS hat Typ %1, nicht 68</translation>
    </message>
    <message>
        <source>CONCHARS holds %1 bytes, not 16384</source>
        <translation>CONCHARS enthält %1 Bytes, nicht 16384</translation>
    </message>
    <message>
        <source>%1 bytes, a palette needs 768</source>
        <translation>%1 Bytes, eine Palette braucht 768</translation>
    </message>
    <message>
        <source>too short for a pak (%1 bytes)</source>
        <translation>zu kurz für ein pak (%1 Bytes)</translation>
    </message>
    <message>
        <source>not a pak file (no PACK at its start)</source>
        <translation>keine pak-Datei (kein PACK am Anfang)</translation>
    </message>
    <message>
        <source>negative directory offset or length</source>
        <translation>negativer Verzeichnis-Offset oder -Länge</translation>
    </message>
    <message>
        <source>directory length %1 is not a multiple of 64</source>
        <translation>Verzeichnislänge %1 ist kein Vielfaches von 64</translation>
    </message>
    <message>
        <source>claims %1 entries; the game loads %2 at most</source>
        <translation>gibt %1 Einträge an; das Spiel lädt höchstens %2</translation>
    </message>
    <message>
        <source>directory lies past the end of the file</source>
        <translation>Verzeichnis liegt hinter dem Dateiende</translation>
    </message>
    <message>
        <source>entry %1 has a name without a NUL</source>
        <translation>Eintrag %1 hat einen Namen ohne NUL</translation>
    </message>
    <message>
        <source>entry %1 has a negative offset or length</source>
        <translation>Eintrag %1 hat einen negativen Offset oder eine negative Länge</translation>
    </message>
    <message>
        <source>entry %1 lies past the end of the file</source>
        <translation>Eintrag %1 liegt hinter dem Dateiende</translation>
    </message>
    <message>
        <source>too short for a PCX (%1 bytes)</source>
        <translation>zu kurz für ein PCX (%1 Bytes)</translation>
    </message>
    <message>
        <source>not a run-length PCX file</source>
        <translation>keine lauflängenkodierte PCX-Datei</translation>
    </message>
    <message>
        <source>is not an 8-bit PCX with a palette</source>
        <translation>ist kein 8-Bit-PCX mit Palette</translation>
    </message>
    <message>
        <source>has rows of %1 bytes, shorter than its width</source>
        <translation>hat Zeilen von %1 Bytes, kürzer als seine Breite</translation>
    </message>
    <message>
        <source>has no 256-colour palette at its end</source>
        <translation>hat am Ende keine 256-Farben-Palette</translation>
    </message>
    <message>
        <source>ends inside its pixels</source>
        <translation>endet mitten in seinen Pixeln</translation>
    </message>
    <message>
        <source>has a run-length packet that runs past the picture&apos;s end</source>
        <translation>hat ein Lauflängenpaket, das über das Bildende hinausläuft</translation>
    </message>
    <message>
        <source>too short for a picture lump (%1 bytes)</source>
        <translation>zu kurz für einen Bild-Lump (%1 Bytes)</translation>
    </message>
    <message>
        <source>ends before the data it claims</source>
        <translation>endet vor den angegebenen Daten</translation>
    </message>
    <message>
        <source>is %1 pixels; a charset is at most %2 pixels a side</source>
        <translation>hat %1 Pixel; ein Charset hat höchstens %2 Pixel pro Seite</translation>
    </message>
    <message>
        <source>is %1 pixels; a charset&apos;s sides are multiples of 16</source>
        <translation>hat %1 Pixel; die Seiten eines Charsets sind Vielfache von 16</translation>
    </message>
    <message>
        <source>too short for a TGA (%1 bytes)</source>
        <translation>zu kurz für ein TGA (%1 Bytes)</translation>
    </message>
    <message>
        <source>is a TGA of type %1; types 1, 2, 3, 9, 10 and 11 are read</source>
        <translation>ist ein TGA vom Typ %1; gelesen werden die Typen 1, 2, 3, 9, 10 und 11</translation>
    </message>
    <message>
        <source>has a colour map Glyphnick cannot read</source>
        <translation>hat eine Farbtabelle, die Glyphnick nicht lesen kann</translation>
    </message>
    <message>
        <source>has %1-bit pixels; 15, 16, 24 and 32 are read</source>
        <translation>hat %1-Bit-Pixel; gelesen werden 15, 16, 24 und 32</translation>
    </message>
    <message>
        <source>has %1-bit grey pixels; 8 and 16 are read</source>
        <translation>hat %1-Bit-Graupixel; gelesen werden 8 und 16</translation>
    </message>
    <message>
        <source>ends inside its colour map</source>
        <translation>endet mitten in seiner Farbtabelle</translation>
    </message>
    <message>
        <source>ends inside its header</source>
        <translation>endet mitten in seinem Kopf</translation>
    </message>
    <message>
        <source>has a pixel of colour %1, outside its colour map</source>
        <translation>hat ein Pixel der Farbe %1, außerhalb seiner Farbtabelle</translation>
    </message>
    <message>
        <source>too short for a WAD2 (%1 bytes)</source>
        <translation>zu kurz für ein WAD2 (%1 Bytes)</translation>
    </message>
    <message>
        <source>not a WAD2 file (no WAD2 at its start)</source>
        <translation>keine WAD2-Datei (kein WAD2 am Anfang)</translation>
    </message>
    <message>
        <source>negative lump count or directory offset</source>
        <translation>negative Lump-Anzahl oder Verzeichnis-Offset</translation>
    </message>
    <message>
        <source>claims %1 lumps, too many for its size</source>
        <translation>gibt %1 Lumps an, zu viele für seine Größe</translation>
    </message>
    <message>
        <source>lump %1 has a name without a NUL</source>
        <translation>Lump %1 hat einen Namen ohne NUL</translation>
    </message>
    <message>
        <source>lump %1 has a negative offset or size</source>
        <translation>Lump %1 hat einen negativen Offset oder eine negative Größe</translation>
    </message>
    <message>
        <source>lump %1 lies past the end of the file</source>
        <translation>Lump %1 liegt hinter dem Dateiende</translation>
    </message>
    <message>
        <source>is a zip64 archive, which is not read</source>
        <translation>ist ein zip64-Archiv, das nicht gelesen wird</translation>
    </message>
    <message>
        <source>too short for a zip (%1 bytes)</source>
        <translation>zu kurz für ein zip (%1 Bytes)</translation>
    </message>
    <message>
        <source>not a zip file (no end of central directory)</source>
        <translation>keine zip-Datei (kein Ende des zentralen Verzeichnisses)</translation>
    </message>
    <message>
        <source>spans several disks, which is not read</source>
        <translation>erstreckt sich über mehrere Datenträger, das wird nicht gelesen</translation>
    </message>
    <message>
        <source>central directory lies past the end of the file</source>
        <translation>zentrales Verzeichnis liegt hinter dem Dateiende</translation>
    </message>
    <message>
        <source>central directory of %1 bytes is too large</source>
        <translation>zentrales Verzeichnis mit %1 Bytes ist zu groß</translation>
    </message>
    <message>
        <source>claims %1 entries, too many for its central directory</source>
        <translation>gibt %1 Einträge an, zu viele für sein zentrales Verzeichnis</translation>
    </message>
    <message>
        <source>entry %1 of the central directory is damaged</source>
        <translation>Eintrag %1 des zentralen Verzeichnisses ist beschädigt</translation>
    </message>
    <message>
        <source>entry %1 of the central directory runs past its end</source>
        <translation>Eintrag %1 des zentralen Verzeichnisses läuft über dessen Ende hinaus</translation>
    </message>
    <message>
        <source>entry %1 lies past the end of its data</source>
        <translation>Eintrag %1 liegt hinter dem Ende seiner Daten</translation>
    </message>
    <message>
        <source>is encrypted</source>
        <translation>ist verschlüsselt</translation>
    </message>
    <message>
        <source>is compressed with %1, which is not read</source>
        <translation>ist mit %1 komprimiert, das nicht gelesen wird</translation>
    </message>
    <message>
        <source>inflates to %1 bytes, more than the %2 a charset may need</source>
        <translation>entpackt sich zu %1 Bytes, mehr als die %2, die ein Charset brauchen kann</translation>
    </message>
    <message>
        <source>is stored but gives two sizes</source>
        <translation>ist unkomprimiert, gibt aber zwei Größen an</translation>
    </message>
    <message>
        <source>has no local header where the directory points</source>
        <translation>hat keinen lokalen Kopf, wo das Verzeichnis hinzeigt</translation>
    </message>
    <message>
        <source>lies past the end of the file</source>
        <translation>liegt hinter dem Dateiende</translation>
    </message>
    <message>
        <source>cannot be inflated (zlib would not start)</source>
        <translation>kann nicht entpackt werden (zlib startet nicht)</translation>
    </message>
    <message>
        <source>ends inside its compressed data</source>
        <translation>endet mitten in seinen komprimierten Daten</translation>
    </message>
    <message>
        <source>inflates past its stated size of %1 bytes</source>
        <translation>entpackt sich über die angegebene Größe von %1 Bytes hinaus</translation>
    </message>
    <message>
        <source>has damaged compressed data</source>
        <translation>hat beschädigte komprimierte Daten</translation>
    </message>
    <message>
        <source>inflates to %1 bytes, not the %2 it states</source>
        <translation>entpackt sich zu %1 Bytes, nicht zu den angegebenen %2</translation>
    </message>
    <message>
        <source>fails its CRC check</source>
        <translation>besteht die CRC-Prüfung nicht</translation>
    </message>
    <message>
        <source>is a JPEG of more than %1 scans, which Glyphnick does not decode</source>
        <translation>ist ein JPEG mit mehr als %1 Scans, das Glyphnick nicht dekodiert</translation>
    </message>
    <message>
        <source>has a header of %1 bytes per row, more than its %2 bytes can hold</source>
        <translation>hat einen Header mit %1 Bytes pro Zeile, mehr als seine %2 Bytes fassen können</translation>
    </message>
    <message>
        <source>is %1 bytes, more than the %2 a charset may need</source>
        <translation>hat %1 Bytes, mehr als die %2, die ein Charset brauchen kann</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>claims %1 lumps; Glyphnick reads %2 at most</source>
        <translation>gibt %1 Lumps an; Glyphnick liest höchstens %2</translation>
    </message>
    <message>
        <source>has pixel data that inflates past the %1 bytes its rows need</source>
        <translation>hat Pixeldaten, die sich über die %1 Bytes hinaus entpacken, die seine Zeilen brauchen</translation>
    </message>
</context>
<context>
    <name>gameview::GameView</name>
    <message>
        <source>The nick in the game</source>
        <translation>Der Nick im Spiel</translation>
    </message>
    <message>
        <source>In the game</source>
        <translation>Im Spiel</translation>
    </message>
    <message>
        <source>QuakeWorld scoreboards show its first 4 characters</source>
        <translation>QuakeWorld-Scoreboards zeigen seine ersten 4 Zeichen</translation>
    </message>
    <message>
        <source>&amp;Top colour</source>
        <translation>&amp;Obere Farbe</translation>
    </message>
    <message>
        <source>&amp;Bottom colour</source>
        <translation>&amp;Untere Farbe</translation>
    </message>
    <message>
        <source>T&amp;eam</source>
        <translation>T&amp;eam</translation>
    </message>
    <message>
        <source>Colour %1 as the scoreboard shows it</source>
        <translation>Farbe %1, wie das Scoreboard sie zeigt</translation>
    </message>
    <message>
        <source>the scoreboard shows %1 characters</source>
        <translation>das Scoreboard zeigt %1 Zeichen</translation>
    </message>
    <message>
        <source>%1 has no team</source>
        <translation>%1 kennt kein Team</translation>
    </message>
</context>
<context>
    <name>language::LanguageMenu</name>
    <message>
        <source>&amp;System language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Die Sprache des Systems</translation>
    </message>
    <message>
        <source>%1 from the next start of Glyphnick</source>
        <translation>%1 ab dem nächsten Start von Glyphnick</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>Sp&amp;rache</translation>
    </message>
</context>
<context>
    <name>launch</name>
    <message>
        <source>Quake would take the + in the game folder&apos;s path as a command: Play cannot pass it</source>
        <translation>Quake würde das + im Pfad des Spielordners als Befehl nehmen: Spielen kann ihn nicht übergeben</translation>
    </message>
    <message>
        <source>Quake&apos;s command line cannot carry the script name %1: save it under a name without + or &quot; or a blank before -</source>
        <translation>Die Befehlszeile von Quake kann den Skriptnamen %1 nicht tragen: speichere es unter einem Namen ohne + oder &quot; oder ein Leerzeichen vor -</translation>
    </message>
    <message>
        <source>No engine found for %1 (looked for %2).
Choose one in Options, under &quot;Play starts&quot;</source>
        <translation>Keine Engine für %1 gefunden (gesucht: %2).
Wähle eine in den Optionen unter &quot;Spielen startet&quot;</translation>
    </message>
    <message>
        <source>Flatpak is not installed: %1 cannot start</source>
        <translation>Flatpak ist nicht installiert: %1 kann nicht starten</translation>
    </message>
    <message>
        <source>Not a program that can be started: %1.
Choose another in Options, under &quot;Play starts&quot;</source>
        <translation>Kein startbares Programm: %1.
Wähle ein anderes in den Optionen unter &quot;Spielen startet&quot;</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>The engine chosen for Play is not named by a full path: %1.
Choose it again in Options, under &quot;Play starts&quot;</source>
        <translation>Die für Spielen gewählte Engine ist nicht mit vollem Pfad angegeben: %1.
Wähle sie erneut in den Optionen unter &quot;Spielen startet&quot;</translation>
    </message>
    <message>
        <source>%1 is a launcher that starts the engine on a game folder of its own (-basedir), so it would not use yours.
Choose the engine&apos;s own program in Options, under &quot;Play starts&quot;</source>
        <translation>%1 ist ein Starter, der die Engine mit einem eigenen Spielordner startet (-basedir), also nicht deinen.
Wähle das Programm der Engine selbst in den Optionen unter &quot;Spielen startet&quot;</translation>
    </message>
</context>
<context>
    <name>nicktext</name>
    <message>
        <source>plain text</source>
        <translation>reiner Text</translation>
    </message>
    <message>
        <source>ezQuake codes</source>
        <translation>ezQuake-Codes</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>Lesbar</translation>
    </message>
    <message>
        <source>Unicode Quake glyphs</source>
        <translation>Unicode-Quake-Glyphen</translation>
    </message>
</context>
<context>
    <name>options::FolderLine</name>
    <message>
        <source>No id1 folder in %1, Ok cannot store it</source>
        <translation>Kein id1-Ordner in %1, OK kann ihn nicht speichern</translation>
    </message>
    <message>
        <source>Ok stores %1</source>
        <translation>OK speichert %1</translation>
    </message>
    <message>
        <source>%1 is not a whole path, Ok cannot store it</source>
        <translation>%1 ist kein vollständiger Pfad, OK kann ihn nicht speichern</translation>
    </message>
</context>
<context>
    <name>options::TForm2</name>
    <message>
        <source>Options: Quake Directory</source>
        <translation>Optionen: Quake-Verzeichnis</translation>
    </message>
    <message>
        <source>No engine found</source>
        <translation>Keine Engine gefunden</translation>
    </message>
    <message>
        <source>Other program...</source>
        <translation>Anderes Programm...</translation>
    </message>
    <message>
        <source>Choose the engine</source>
        <translation>Die Engine wählen</translation>
    </message>
    <message>
        <source>Programs (*%1)</source>
        <translation>Programme (*%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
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
        <translation>Schrift: %1</translation>
    </message>
</context>
<context>
    <name>picker::GlyphFinder</name>
    <message>
        <source>Find a glyph</source>
        <translation>Glyphe suchen</translation>
    </message>
    <message>
        <source>Find: name, code or character</source>
        <translation>Suchen: Name, Code oder Zeichen</translation>
    </message>
    <message>
        <source>A name (gold 7, led, brown-red q), a code (209, 0xD1) or a character; Up and Down choose, Return puts it in, Escape leaves</source>
        <translation>Ein englischer Name (gold 7, led, brown-red q), ein Code (209, 0xD1) oder ein Zeichen; Hoch und Runter wählen, Enter fügt ein, Escape verlässt</translation>
    </message>
    <message>
        <source>Type a glyph&apos;s name, code or character</source>
        <translation>Name, Code oder Zeichen einer Glyphe eintippen</translation>
    </message>
    <message>
        <source>No glyph matches &quot;%1&quot;</source>
        <translation>Keine Glyphe passt zu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 of %2: %3, %4: Return puts it in</source>
        <translation>%1 von %2: %3, %4: Enter fügt ein</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen hinter dem Dateiende</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Too many levels of links</source>
        <translation>Zu viele Ebenen von Links</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>No home folder to keep Glyphnick&apos;s files in</source>
        <translation>Kein Benutzerordner für Glyphnicks Dateien</translation>
    </message>
</context>
<context>
    <name>preview::StripView</name>
    <message>
        <source>Nick Preview</source>
        <translation>Nick-Vorschau</translation>
    </message>
</context>
<context>
    <name>script</name>
    <message>
        <source>it is UTF-16 text, which the game cannot read</source>
        <translation>sie ist UTF-16-Text, den das Spiel nicht lesen kann</translation>
    </message>
    <message>
        <source>it holds a NUL byte, past which the game reads nothing</source>
        <translation>sie enthält ein NUL-Byte, hinter dem das Spiel nichts liest</translation>
    </message>
    <message>
        <source>Cannot change autoexec.cfg: it is a link</source>
        <translation>autoexec.cfg kann nicht geändert werden: es ist ein Link</translation>
    </message>
    <message>
        <source>Cannot change autoexec.cfg: %1</source>
        <translation>autoexec.cfg kann nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>Cannot change autoexec.cfg: it would grow past 1 MB</source>
        <translation>autoexec.cfg kann nicht geändert werden: es würde größer als 1 MB</translation>
    </message>
    <message>
        <source>File name only: no folders</source>
        <translation>Nur ein Dateiname: keine Ordner</translation>
    </message>
    <message>
        <source>File name cannot start with - or +</source>
        <translation>Dateiname darf nicht mit - oder + beginnen</translation>
    </message>
    <message>
        <source>Cannot change autoexec.cfg: it has a second name (a hard link)</source>
        <translation>autoexec.cfg kann nicht geändert werden: es hat einen zweiten Namen (einen Hardlink)</translation>
    </message>
    <message>
        <source>The game runs %1 instead: it looks there before id1</source>
        <translation>Das Spiel führt stattdessen %1 aus: es sucht dort vor id1</translation>
    </message>
    <message>
        <source>Nick saved at %1</source>
        <translation>Nick gespeichert als %1</translation>
    </message>
    <message>
        <source>Nick saved at %1. %2</source>
        <translation>Nick gespeichert als %1. %2</translation>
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
In der Konsole des Spiels tippen: %2</translation>
    </message>
    <message>
        <source>File name cannot end with a blank</source>
        <translation>Dateiname darf nicht mit einem Leerzeichen enden</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>%1 would grow past 64 KB: not written</source>
        <translation>%1 würde größer als 64 KB: nicht geschrieben</translation>
    </message>
    <message>
        <source>Line break in folder name, cannot store</source>
        <translation>Zeilenumbruch im Ordnernamen, Speichern nicht möglich</translation>
    </message>
    <message>
        <source>Control character in folder name, cannot store</source>
        <translation>Steuerzeichen im Ordnernamen, Speichern nicht möglich</translation>
    </message>
    <message>
        <source>Folder in tilk.set is longer than the system takes</source>
        <translation>Der Ordner in tilk.set ist länger, als das System erlaubt</translation>
    </message>
</context>
<context>
    <name>widgets</name>
    <message>
        <source>Out of memory</source>
        <translation>Kein Speicher mehr</translation>
    </message>
</context>
</TS>
