<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleName</name>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Search player</source>
        <translation>Spieler suchen</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Shirt numbers</source>
        <translation>Rückennummern</translation>
    </message>
    <message>
        <source>Team&apos;s squad</source>
        <translation>Kader des Teams</translation>
    </message>
    <message>
        <source>Close Special Options</source>
        <translation>Spezialfähigkeiten schließen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Search team</source>
        <translation>Team suchen</translation>
    </message>
    <message>
        <source>Find players</source>
        <translation>Spieler finden</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Einzelheiten</translation>
    </message>
</context>
<context>
    <name>ColumnMenu</name>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Spalten</translation>
    </message>
    <message>
        <source>&amp;Sort by this column</source>
        <translation>Nach dieser Spalte &amp;sortieren</translation>
    </message>
    <message>
        <source>Sort by this column &amp;too</source>
        <translation>&amp;Zusätzlich nach dieser Spalte sortieren</translation>
    </message>
    <message>
        <source>Column &amp;menu…</source>
        <translation>Spalten&amp;menü…</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>&lt;as opened or loaded&gt;</source>
        <translation>&lt;wie geöffnet oder geladen&gt;</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Verlauf…</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Export players…</source>
        <translation>Spieler &amp;exportieren…</translation>
    </message>
    <message>
        <source>&amp;Import players…</source>
        <translation>Spieler &amp;importieren…</translation>
    </message>
    <message>
        <source>Export squa&amp;ds…</source>
        <translation>&amp;Kader exportieren…</translation>
    </message>
    <message>
        <source>Import sq&amp;uads…</source>
        <translation>Ka&amp;der importieren…</translation>
    </message>
    <message>
        <source>Export &amp;teams…</source>
        <translation>&amp;Teams exportieren…</translation>
    </message>
    <message>
        <source>Import te&amp;ams…</source>
        <translation>Te&amp;ams importieren…</translation>
    </message>
    <message>
        <source>&amp;Compare with backup…</source>
        <translation>Mit Sicherung &amp;vergleichen…</translation>
    </message>
    <message>
        <source>&amp;Restore backup…</source>
        <translation>Sicherung &amp;wiederherstellen…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Team file code pa&amp;ge</source>
        <translation>&amp;Codepage der Teamdatei</translation>
    </message>
    <message>
        <source>&amp;Make patch…</source>
        <translation>Patc&amp;h erstellen…</translation>
    </message>
    <message>
        <source>A&amp;pply patch…</source>
        <translation>&amp;Patch anwenden…</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Search Player.....</source>
        <translation>Spieler suchen.....</translation>
    </message>
    <message>
        <source>Search </source>
        <translation>Suchen </translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Team Select....</source>
        <translation>Team wählen....</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move UP</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Player ID:</source>
        <translation>Spieler-ID:</translation>
    </message>
    <message>
        <source>When you change some of these values, don&apos;t forget to click on Apply Changes, or Apply Abilities for the ratings!</source>
        <translation>Wenn du hier Werte änderst, klicke danach auf „Anwenden“, bei den Fähigkeiten auf „Werte anwenden“!</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Spielername:</translation>
    </message>
    <message>
        <source>Name on shirt:</source>
        <translation>Trikotname:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Gew.:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Alter:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nr.:</translation>
    </message>
    <message>
        <source>Foot:</source>
        <translation>Fuß:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Abilities</source>
        <translation>Fähigkeiten</translation>
    </message>
    <message>
        <source>Face Relink</source>
        <translation>Gesicht zuordnen</translation>
    </message>
    <message>
        <source>Transfer:</source>
        <translation>Transfer:</translation>
    </message>
    <message>
        <source>Team: </source>
        <translation>Team: </translation>
    </message>
    <message>
        <source>Transfer to…</source>
        <translation>Transfer zu…</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SICHERN</translation>
    </message>
    <message>
        <source>squadbench — a player and team editor for the game&apos;s database files. Unpacking and packing by zlib2.dll.</source>
        <translation>squadbench — ein Spieler- und Team-Editor für die Datenbankdateien des Spiels. Entpacken und Packen mit zlib2.dll.</translation>
    </message>
    <message>
        <source>Open the game&apos;s player file with File, Open (Ctrl+O)</source>
        <translation>Öffne die Spielerdatei des Spiels mit Datei, Öffnen (Strg+O)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Teams</source>
        <translation>&amp;Teams</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Team &amp;Editor</source>
        <translation>Team-&amp;Editor</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>squadbench — Team Editor</source>
        <translation>squadbench — Team-Editor</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Team Name:</source>
        <translation>Teamname:</translation>
    </message>
    <message>
        <source>Short Name:</source>
        <translation>Kurzname:</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Search Team.....</source>
        <translation>Team suchen.....</translation>
    </message>
    <message>
        <source>Search </source>
        <translation>Suchen </translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SICHERN</translation>
    </message>
    <message>
        <source>squadbench team editor — names are written to the team file on SAVE.</source>
        <translation>squadbench Team-Editor — die Namen werden mit SICHERN in die Teamdatei geschrieben.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
</context>
<context>
    <name>FullCaption</name>
    <message>
        <source>Apply Changes</source>
        <translation>Änderungen anwenden</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Gewicht:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Rückennummer:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move UP</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Special Options</source>
        <translation>Spezialfähigkeiten</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>The README cannot be opened</source>
        <translation>Die README kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>the system has no program to show %1</source>
        <translation>das System hat kein Programm, das %1 anzeigt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;README</source>
        <translation>&amp;README</translation>
    </message>
    <message>
        <source>&amp;About squadbench</source>
        <translation>Ü&amp;ber squadbench</translation>
    </message>
</context>
<context>
    <name>HistoryQuestion</name>
    <message>
        <source>%1 no longer holds what the editor wrote there (another program changed it, or an undo failed), so Load cannot keep the steps of Edit, Undo: they go, and what the file holds now stays unsaved.

Load it without its history, or cancel?</source>
        <translation>%1 enthält nicht mehr, was der Editor dort geschrieben hat (ein anderes Programm hat die Datei geändert, oder ein Rückgängig ist fehlgeschlagen), daher kann Laden die Schritte von Bearbeiten, Rückgängig nicht behalten: Sie gehen verloren, und was die Datei jetzt enthält, bleibt ungespeichert.

Ohne Verlauf laden oder abbrechen?</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>squadbench is shown in %1 from its next start.</source>
        <translation>squadbench erscheint ab dem nächsten Start auf %1.</translation>
    </message>
</context>
<context>
    <name>PatchActions</name>
    <message>
        <source>Make patch: which changes should it hold?</source>
        <translation>Patch erstellen: Welche Änderungen soll er enthalten?</translation>
    </message>
    <message>
        <source>Since the season&apos;s original</source>
        <translation>Seit dem Original der Saison</translation>
    </message>
    <message>
        <source>Between two game folders</source>
        <translation>Zwischen zwei Spielordnern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>squadbench: not done</source>
        <translation>squadbench: nicht ausgeführt</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Copy player card</source>
        <translation>Spielerkarte &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save player card…</source>
        <translation>Spielerkarte &amp;speichern…</translation>
    </message>
</context>
<context>
    <name>RatingWords</name>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
</context>
<context>
    <name>SheetDialogs</name>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Excel-Arbeitsmappe (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>CSV, cells separated by semicolons (*.csv)</source>
        <translation>CSV, Zellen durch Semikolons getrennt (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>sb::AbilityPanel</name>
    <message>
        <source>Special Options</source>
        <translation>Spezialfähigkeiten</translation>
    </message>
    <message>
        <source>Apply Abilities</source>
        <translation>Werte anwenden</translation>
    </message>
</context>
<context>
    <name>sb::AboutBox</name>
    <message>
        <source>About squadbench</source>
        <translation>Über squadbench</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;squadbench %1&lt;/b&gt;&lt;br&gt;An editor of the player, team and squad files of the game.&lt;/p&gt;&lt;p&gt;squadbench is free software, licensed under the GNU General Public License version 3 or later (GPL-3.0-or-later); its text follows. It comes with no warranty.&lt;/p&gt;&lt;p&gt;Built with:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt: GNU Lesser General Public License version 3 (LGPL-3.0)&lt;/li&gt;&lt;li&gt;zlib: the zlib licence (Zlib)&lt;/li&gt;&lt;li&gt;libcsv: GNU Lesser General Public License version 2.1 or later (LGPL-2.1-or-later)&lt;/li&gt;&lt;li&gt;minizip: the zlib licence (Zlib)&lt;/li&gt;&lt;li&gt;libxlsxwriter: BSD 2-clause licence (BSD-2-Clause)&lt;/li&gt;&lt;li&gt;expat: the MIT licence (MIT)&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;squadbench %1&lt;/b&gt;&lt;br&gt;Ein Editor für die Spieler-, Team- und Kaderdateien des Spiels.&lt;/p&gt;&lt;p&gt;squadbench ist freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later); ihr Text folgt (auf Englisch, er allein gilt). Sie kommt ohne jede Gewährleistung.&lt;/p&gt;&lt;p&gt;Erstellt mit:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt: GNU Lesser General Public License Version 3 (LGPL-3.0)&lt;/li&gt;&lt;li&gt;zlib: die zlib-Lizenz (Zlib)&lt;/li&gt;&lt;li&gt;libcsv: GNU Lesser General Public License Version 2.1 oder später (LGPL-2.1-or-later)&lt;/li&gt;&lt;li&gt;minizip: die zlib-Lizenz (Zlib)&lt;/li&gt;&lt;li&gt;libxlsxwriter: BSD-Lizenz mit 2 Klauseln (BSD-2-Clause)&lt;/li&gt;&lt;li&gt;expat: die MIT-Lizenz (MIT)&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>sb::ApplyPatchDialog</name>
    <message>
        <source>write</source>
        <translation>schreiben</translation>
    </message>
    <message>
        <source>write (forced)</source>
        <translation>schreiben (erzwungen)</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>schon vorhanden</translation>
    </message>
    <message>
        <source>CONFLICT</source>
        <translation>KONFLIKT</translation>
    </message>
    <message>
        <source>%1 holds %2: %3 to write, %4 already there, %5 in conflict.</source>
        <translation>%1 enthält %2: %3 zu schreiben, %4 schon vorhanden, %5 im Konflikt.</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 Änderung</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 Änderungen</translation>
    </message>
    <message>
        <source>A conflict is a value the files hold that is neither the patch&apos;s old value nor its new one: it stays as it is.</source>
        <translation>Ein Konflikt ist ein Wert in den Dateien, der weder der alte noch der neue Wert des Patches ist: Er bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>Apply patch %1</source>
        <translation>Patch %1 anwenden</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Player or team</source>
        <translation>Spieler oder Team</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>In the files now</source>
        <translation>Jetzt in den Dateien</translation>
    </message>
    <message>
        <source>Patch: old</source>
        <translation>Patch: alt</translation>
    </message>
    <message>
        <source>Patch: new</source>
        <translation>Patch: neu</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Apply 1 change</source>
        <translation>1 Änderung anwenden</translation>
    </message>
    <message>
        <source>Apply %1 changes</source>
        <translation>%1 Änderungen anwenden</translation>
    </message>
    <message>
        <source>Apply %1, skip 1 conflict</source>
        <translation>%1 anwenden, 1 Konflikt überspringen</translation>
    </message>
    <message>
        <source>Apply %1, skip %2 conflicts</source>
        <translation>%1 anwenden, %2 Konflikte überspringen</translation>
    </message>
</context>
<context>
    <name>sb::FaceRelinkFrame</name>
    <message>
        <source>Face:  unnamed_</source>
        <translation>Gesicht:  unnamed_</translation>
    </message>
    <message>
        <source>Hair: unnamed_</source>
        <translation>Haare: unnamed_</translation>
    </message>
    <message>
        <source>Face: unnamed_%1.bin</source>
        <translation>Gesicht: unnamed_%1.bin</translation>
    </message>
    <message>
        <source>Hair: unnamed_%1.bin</source>
        <translation>Haare: unnamed_%1.bin</translation>
    </message>
    <message>
        <source>Face Relink</source>
        <translation>Gesicht zuordnen</translation>
    </message>
    <message>
        <source>Relink</source>
        <translation>Zuordnen</translation>
    </message>
</context>
<context>
    <name>sb::MainWindow</name>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Spieler</translation>
    </message>
    <message>
        <source>Player &amp;table…</source>
        <translation>Spieler&amp;tabelle…</translation>
    </message>
    <message>
        <source> (closing when SAVE has finished)</source>
        <translation> (schließt, sobald SICHERN fertig ist)</translation>
    </message>
    <message>
        <source>Select unnamed_25.bin:</source>
        <translation>unnamed_25.bin auswählen:</translation>
    </message>
    <message>
        <source>Press Load (or Enter) to read the players</source>
        <translation>Drücke Laden (oder Enter), um die Spieler einzulesen</translation>
    </message>
    <message>
        <source>No team file was chosen: choose unnamed_32.bin with Team Editor, File, Open, then press Load</source>
        <translation>Es wurde keine Teamdatei gewählt: Wähle unnamed_32.bin mit Team-Editor, Datei, Öffnen und drücke dann Laden</translation>
    </message>
</context>
<context>
    <name>sb::RecentFoldersMenu</name>
    <message>
        <source>Recent game &amp;folders</source>
        <translation>&amp;Zuletzt geöffnete Spielordner</translation>
    </message>
    <message>
        <source>Open a recent game folder</source>
        <translation>Zuletzt geöffneten Spielordner öffnen</translation>
    </message>
    <message>
        <source>the folder %1 no longer exists, so it was taken off the list</source>
        <translation>den Ordner %1 gibt es nicht mehr, daher wurde er aus der Liste genommen</translation>
    </message>
    <message>
        <source>the folder %1 holds no %2; choose the player file with File, Open</source>
        <translation>der Ordner %1 enthält keine %2; wähle die Spielerdatei mit Datei, Öffnen</translation>
    </message>
</context>
<context>
    <name>sb::ShownValueMarks</name>
    <message>
        <source>Shown: %1 (not applied yet)</source>
        <translation>Angezeigt: %1 (noch nicht übernommen)</translation>
    </message>
    <message>
        <source>ticked</source>
        <translation>angehakt</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>nicht angehakt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine Auswahl</translation>
    </message>
</context>
<context>
    <name>sb::SpecialOptionsFrame</name>
    <message>
        <source>Special Options</source>
        <translation>Spezialfähigkeiten</translation>
    </message>
    <message>
        <source>The player file has no place for Penalties, so it cannot be set here.</source>
        <translation>Die Spielerdatei hat keinen Platz für Elfmeter, daher lässt es sich hier nicht setzen.</translation>
    </message>
</context>
<context>
    <name>sb::TeamWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Export teams…</source>
        <translation>&amp;Teams exportieren…</translation>
    </message>
    <message>
        <source>&amp;Import teams…</source>
        <translation>Te&amp;ams importieren…</translation>
    </message>
    <message>
        <source>Select %1:</source>
        <translation>%1 auswählen:</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>squadbench Team Editor: no team file loaded[*]</source>
        <translation>squadbench Team-Editor: keine Teamdatei geladen[*]</translation>
    </message>
    <message>
        <source>squadbench Team Editor: %1 — %2[*]</source>
        <translation>squadbench Team-Editor: %1 — %2[*]</translation>
    </message>
</context>
<context>
    <name>sb::player::AbilityChart</name>
    <message>
        <source>Ability chart</source>
        <translation>Fähigkeitendiagramm</translation>
    </message>
    <message>
        <source>Click a player to see his ratings at a glance</source>
        <translation>Klicke auf einen Spieler, um seine Werte auf einen Blick zu sehen</translation>
    </message>
</context>
<context>
    <name>sb::player::ChangeSelectedDialog</name>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>Set to</source>
        <translation>Setzen auf</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add, kept within the range</source>
        <translation>Hinzufügen, im Wertebereich gehalten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>registered position</source>
        <translation>registrierte Position</translation>
    </message>
    <message>
        <source>special ability</source>
        <translation>Spezialfähigkeit</translation>
    </message>
    <message>
        <source>Set to replaces each player&apos;s whole set of %1 with the ones given, separated by %2.</source>
        <translation>Setzen auf ersetzt bei jedem Spieler alle %1 durch die angegebenen, getrennt durch %2.</translation>
    </message>
    <message>
        <source>blanks</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>&quot;;&quot;</source>
        <translation>„;“</translation>
    </message>
    <message>
        <source>Add gives each player this %1 and keeps the others he has.</source>
        <translation>Hinzufügen gibt jedem Spieler diese %1 und behält seine anderen.</translation>
    </message>
    <message>
        <source>Add refuses the whole change when it takes a player outside %1 to %2.</source>
        <translation>Hinzufügen lehnt die ganze Änderung ab, wenn sie einen Spieler aus dem Bereich %1 bis %2 bringt.</translation>
    </message>
    <message>
        <source>Add, kept within the range, stops a player at %1 or %2.</source>
        <translation>Hinzufügen, im Wertebereich gehalten, hält einen Spieler bei %1 oder %2 an.</translation>
    </message>
    <message>
        <source>Remove takes this %1 from each player and keeps the others he has.</source>
        <translation>Entfernen nimmt jedem Spieler diese %1 und behält seine anderen.</translation>
    </message>
</context>
<context>
    <name>sb::player::CompareWindow</name>
    <message>
        <source>Compare players: %1</source>
        <translation>Spieler vergleichen: %1</translation>
    </message>
</context>
<context>
    <name>sb::player::ConditionChips</name>
    <message>
        <source>Remove this condition</source>
        <translation>Diese Bedingung entfernen</translation>
    </message>
</context>
<context>
    <name>sb::player::PlayerListView</name>
    <message>
        <source>&amp;Transfer to…</source>
        <translation>&amp;Transfer zu…</translation>
    </message>
</context>
<context>
    <name>sb::player::PlayerTableWindow</name>
    <message>
        <source>Co&amp;mpare…</source>
        <translation>&amp;Vergleichen…</translation>
    </message>
    <message>
        <source>Ignore accents</source>
        <translation>Akzente ignorieren</translation>
    </message>
    <message>
        <source>Player table[*]</source>
        <translation>Spielertabelle[*]</translation>
    </message>
    <message>
        <source>Name or shirt name</source>
        <translation>Name oder Trikotname</translation>
    </message>
    <message>
        <source>Change selected…</source>
        <translation>Auswahl ändern…</translation>
    </message>
    <message>
        <source>Change %1 selected…</source>
        <translation>%1 ausgewählte ändern…</translation>
    </message>
    <message>
        <source>&amp;Add condition on %1…</source>
        <translation>&amp;Bedingung für %1…</translation>
    </message>
    <message>
        <source>&amp;Remove all conditions</source>
        <translation>&amp;Alle Bedingungen entfernen</translation>
    </message>
    <message>
        <source>&amp;Transfer to…</source>
        <translation>&amp;Transfer zu…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>%1 von %2 Spielern</translation>
    </message>
</context>
<context>
    <name>sb::player::TableConditionDialog</name>
    <message>
        <source>Condition on %1</source>
        <translation>Bedingung für %1</translation>
    </message>
</context>
<context>
    <name>sb::team::RosterView</name>
    <message>
        <source>Team: %1</source>
        <translation>Team: %1</translation>
    </message>
</context>
<context>
    <name>sb::team::TransferDialog</name>
    <message>
        <source>Add: also play for this team</source>
        <translation>Hinzufügen: spielt auch für dieses Team</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Transfer: %1</translation>
    </message>
    <message>
        <source>Choose a team</source>
        <translation>Team wählen</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>To team:</source>
        <translation>Zum Team:</translation>
    </message>
    <message>
        <source>He wears the number in the &quot;Number:&quot; box, or when that is empty the lowest of 1 to 99 that no one wears in that team.</source>
        <translation>Er trägt die Nummer aus dem Feld „Nr.:“ (Rückennummer), oder, wenn es leer ist, die niedrigste von 1 bis 99, die in diesem Team niemand trägt.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Wechseln</translation>
    </message>
    <message>
        <source>Move: leave %1</source>
        <translation>Wechseln: verlässt %1</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferieren</translation>
    </message>
</context>
<context>
    <name>sb::team::TransferFrame</name>
    <message>
        <source>%1, No. %2</source>
        <translation>%1, Nr. %2</translation>
    </message>
</context>
</TS>
