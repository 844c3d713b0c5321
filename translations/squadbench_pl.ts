<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AccessibleName</name>
    <message>
        <source>Players</source>
        <translation>Zawodnicy</translation>
    </message>
    <message>
        <source>Search player</source>
        <translation>Szukaj zawodnika</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Drużyna</translation>
    </message>
    <message>
        <source>Shirt numbers</source>
        <translation>Numery na koszulkach</translation>
    </message>
    <message>
        <source>Team&apos;s squad</source>
        <translation>Kadra drużyny</translation>
    </message>
    <message>
        <source>Close Special Options</source>
        <translation>Zamknij umiejętności specjalne</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Drużyny</translation>
    </message>
    <message>
        <source>Search team</source>
        <translation>Szukaj drużyny</translation>
    </message>
    <message>
        <source>Find players</source>
        <translation>Znajdź zawodników</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Kroki</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencja</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
</context>
<context>
    <name>ColumnMenu</name>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Kolumny</translation>
    </message>
    <message>
        <source>&amp;Sort by this column</source>
        <translation>&amp;Sortuj według tej kolumny</translation>
    </message>
    <message>
        <source>Sort by this column &amp;too</source>
        <translation>Sortuj &amp;też według tej kolumny</translation>
    </message>
    <message>
        <source>Column &amp;menu…</source>
        <translation>&amp;Menu kolumny…</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>&lt;as opened or loaded&gt;</source>
        <translation>&lt;jak po otwarciu lub wczytaniu&gt;</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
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
        <source>&amp;History…</source>
        <translation>&amp;Historia…</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Export players…</source>
        <translation>&amp;Eksportuj zawodników…</translation>
    </message>
    <message>
        <source>&amp;Import players…</source>
        <translation>&amp;Importuj zawodników…</translation>
    </message>
    <message>
        <source>Export squa&amp;ds…</source>
        <translation>Eksportuj &amp;kadry…</translation>
    </message>
    <message>
        <source>Import sq&amp;uads…</source>
        <translation>Importuj ka&amp;dry…</translation>
    </message>
    <message>
        <source>Export &amp;teams…</source>
        <translation>Eksportuj d&amp;rużyny…</translation>
    </message>
    <message>
        <source>Import te&amp;ams…</source>
        <translation>Importuj dr&amp;użyny…</translation>
    </message>
    <message>
        <source>&amp;Compare with backup…</source>
        <translation>&amp;Porównaj z kopią zapasową…</translation>
    </message>
    <message>
        <source>&amp;Restore backup…</source>
        <translation>Przy&amp;wróć kopię zapasową…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Zakoń&amp;cz</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Zakoń&amp;cz</translation>
    </message>
    <message>
        <source>Team file code pa&amp;ge</source>
        <translation>Stro&amp;na kodowa pliku drużyn</translation>
    </message>
    <message>
        <source>&amp;Make patch…</source>
        <translation>U&amp;twórz łatkę…</translation>
    </message>
    <message>
        <source>A&amp;pply patch…</source>
        <translation>Zastosuj ł&amp;atkę…</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Search Player.....</source>
        <translation>Szukaj zawodnika.....</translation>
    </message>
    <message>
        <source>Search </source>
        <translation>Szukaj </translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Team Select....</source>
        <translation>Wybierz drużynę....</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Move UP</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Player ID:</source>
        <translation>ID zawodnika:</translation>
    </message>
    <message>
        <source>When you change some of these values, don&apos;t forget to click on Apply Changes, or Apply Abilities for the ratings!</source>
        <translation>Po zmianie tych wartości nie zapomnij kliknąć „Zastosuj”, a dla umiejętności „Zastosuj oceny”!</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Zawodnik:</translation>
    </message>
    <message>
        <source>Name on shirt:</source>
        <translation>Na koszulce:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Waga:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wzrost:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Wiek:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Pozycja:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Numer:</translation>
    </message>
    <message>
        <source>Foot:</source>
        <translation>Noga:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawa</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewa</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Odstęp:</translation>
    </message>
    <message>
        <source>Abilities</source>
        <translation>Umiejętności</translation>
    </message>
    <message>
        <source>Face Relink</source>
        <translation>Twarz i włosy</translation>
    </message>
    <message>
        <source>Transfer:</source>
        <translation>Transfer:</translation>
    </message>
    <message>
        <source>Team: </source>
        <translation>Drużyna: </translation>
    </message>
    <message>
        <source>Transfer to…</source>
        <translation>Transfer do…</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>squadbench — a player and team editor for the game&apos;s database files. Unpacking and packing by zlib2.dll.</source>
        <translation>squadbench — edytor zawodników i drużyn w plikach bazy danych gry. Rozpakowuje i pakuje zlib2.dll.</translation>
    </message>
    <message>
        <source>Open the game&apos;s player file with File, Open (Ctrl+O)</source>
        <translation>Otwórz plik zawodników gry przez Plik, Otwórz (Ctrl+O)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Teams</source>
        <translation>&amp;Drużyny</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Team &amp;Editor</source>
        <translation>&amp;Edytor drużyn</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>squadbench — Team Editor</source>
        <translation>squadbench — Edytor drużyn</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Team Name:</source>
        <translation>Nazwa drużyny:</translation>
    </message>
    <message>
        <source>Short Name:</source>
        <translation>Skrót:</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Search Team.....</source>
        <translation>Szukaj drużyny.....</translation>
    </message>
    <message>
        <source>Search </source>
        <translation>Szukaj </translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>squadbench team editor — names are written to the team file on SAVE.</source>
        <translation>Edytor drużyn squadbench — nazwy trafiają do pliku drużyn po kliknięciu ZAPISZ.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
</context>
<context>
    <name>FullCaption</name>
    <message>
        <source>Apply Changes</source>
        <translation>Zastosuj zmiany</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Waga:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Pozycja:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Numer na koszulce:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń z kadry</translation>
    </message>
    <message>
        <source>Move UP</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Special Options</source>
        <translation>Umiejętności specjalne</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>The README cannot be opened</source>
        <translation>Nie można otworzyć pliku README</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>brakuje %1</translation>
    </message>
    <message>
        <source>the system has no program to show %1</source>
        <translation>system nie ma programu, który pokaże %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;README</source>
        <translation>&amp;README</translation>
    </message>
    <message>
        <source>&amp;About squadbench</source>
        <translation>&amp;O programie squadbench</translation>
    </message>
</context>
<context>
    <name>HistoryQuestion</name>
    <message>
        <source>%1 no longer holds what the editor wrote there (another program changed it, or an undo failed), so Load cannot keep the steps of Edit, Undo: they go, and what the file holds now stays unsaved.

Load it without its history, or cancel?</source>
        <translation>%1 nie zawiera już tego, co zapisał tam edytor (zmienił go inny program albo cofnięcie się nie powiodło), więc Wczytaj nie może zachować kroków Edycja, Cofnij: przepadną, a obecna zawartość pliku pozostanie niezapisana.

Wczytać bez historii czy anulować?</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>squadbench is shown in %1 from its next start.</source>
        <translation>Od następnego uruchomienia squadbench będzie w języku: %1.</translation>
    </message>
</context>
<context>
    <name>PatchActions</name>
    <message>
        <source>Make patch: which changes should it hold?</source>
        <translation>Utwórz łatkę: jakie zmiany ma zawierać?</translation>
    </message>
    <message>
        <source>Since the season&apos;s original</source>
        <translation>Od oryginału sezonu</translation>
    </message>
    <message>
        <source>Between two game folders</source>
        <translation>Między dwoma folderami gry</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation> lub </translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>squadbench: not done</source>
        <translation>squadbench: nie wykonano</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Copy player card</source>
        <translation>&amp;Kopiuj kartę zawodnika</translation>
    </message>
    <message>
        <source>&amp;Save player card…</source>
        <translation>&amp;Zapisz kartę zawodnika…</translation>
    </message>
</context>
<context>
    <name>RatingWords</name>
    <message>
        <source>%1, empty</source>
        <translation>%1, puste</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>to nie liczba</translation>
    </message>
</context>
<context>
    <name>SheetDialogs</name>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Skoroszyt Excela (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>CSV, cells separated by semicolons (*.csv)</source>
        <translation>CSV, komórki rozdzielone średnikami (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>sb::AbilityPanel</name>
    <message>
        <source>Special Options</source>
        <translation>Specjalne</translation>
    </message>
    <message>
        <source>Apply Abilities</source>
        <translation>Zastosuj oceny</translation>
    </message>
</context>
<context>
    <name>sb::AboutBox</name>
    <message>
        <source>About squadbench</source>
        <translation>O programie squadbench</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;squadbench %1&lt;/b&gt;&lt;br&gt;An editor of the player, team and squad files of the game.&lt;/p&gt;&lt;p&gt;squadbench is free software, licensed under the GNU General Public License version 3 or later (GPL-3.0-or-later); its text follows. It comes with no warranty.&lt;/p&gt;&lt;p&gt;Built with:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt: GNU Lesser General Public License version 3 (LGPL-3.0)&lt;/li&gt;&lt;li&gt;zlib: the zlib licence (Zlib)&lt;/li&gt;&lt;li&gt;libcsv: GNU Lesser General Public License version 2.1 or later (LGPL-2.1-or-later)&lt;/li&gt;&lt;li&gt;minizip: the zlib licence (Zlib)&lt;/li&gt;&lt;li&gt;libxlsxwriter: BSD 2-clause licence (BSD-2-Clause)&lt;/li&gt;&lt;li&gt;expat: the MIT licence (MIT)&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;squadbench %1&lt;/b&gt;&lt;br&gt;Edytor plików zawodników, drużyn i kadr gry.&lt;/p&gt;&lt;p&gt;squadbench jest wolnym oprogramowaniem na licencji GNU General Public License w wersji 3 lub nowszej (GPL-3.0-or-later); jej tekst (po angielsku, tylko on jest wiążący) znajduje się poniżej. Program nie jest objęty żadną gwarancją.&lt;/p&gt;&lt;p&gt;Zbudowany z użyciem:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt: GNU Lesser General Public License w wersji 3 (LGPL-3.0)&lt;/li&gt;&lt;li&gt;zlib: licencja zlib (Zlib)&lt;/li&gt;&lt;li&gt;libcsv: GNU Lesser General Public License w wersji 2.1 lub nowszej (LGPL-2.1-or-later)&lt;/li&gt;&lt;li&gt;minizip: licencja zlib (Zlib)&lt;/li&gt;&lt;li&gt;libxlsxwriter: licencja BSD z 2 klauzulami (BSD-2-Clause)&lt;/li&gt;&lt;li&gt;expat: licencja MIT (MIT)&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>sb::ApplyPatchDialog</name>
    <message>
        <source>write</source>
        <translation>zapisz</translation>
    </message>
    <message>
        <source>write (forced)</source>
        <translation>zapisz (wymuszone)</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>już jest</translation>
    </message>
    <message>
        <source>CONFLICT</source>
        <translation>KONFLIKT</translation>
    </message>
    <message>
        <source>%1 holds %2: %3 to write, %4 already there, %5 in conflict.</source>
        <translation>%1 zawiera zmiany: %2; do zapisania: %3, już są: %4, w konflikcie: %5.</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 zmiana</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>zmiany: %1</translation>
    </message>
    <message>
        <source>A conflict is a value the files hold that is neither the patch&apos;s old value nor its new one: it stays as it is.</source>
        <translation>Konflikt to wartość w plikach, która nie jest ani starą, ani nową wartością łatki: zostaje bez zmian.</translation>
    </message>
    <message>
        <source>Apply patch %1</source>
        <translation>Zastosuj łatkę %1</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmiana</translation>
    </message>
    <message>
        <source>Player or team</source>
        <translation>Zawodnik lub drużyna</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>In the files now</source>
        <translation>Teraz w plikach</translation>
    </message>
    <message>
        <source>Patch: old</source>
        <translation>Łatka: stara</translation>
    </message>
    <message>
        <source>Patch: new</source>
        <translation>Łatka: nowa</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Powód</translation>
    </message>
    <message>
        <source>Apply 1 change</source>
        <translation>Zastosuj 1 zmianę</translation>
    </message>
    <message>
        <source>Apply %1 changes</source>
        <translation>Zastosuj zmiany: %1</translation>
    </message>
    <message>
        <source>Apply %1, skip 1 conflict</source>
        <translation>Zastosuj: %1, pomiń 1 konflikt</translation>
    </message>
    <message>
        <source>Apply %1, skip %2 conflicts</source>
        <translation>Zastosuj: %1, pomiń konflikty: %2</translation>
    </message>
</context>
<context>
    <name>sb::FaceRelinkFrame</name>
    <message>
        <source>Face:  unnamed_</source>
        <translation>Twarz:  unnamed_</translation>
    </message>
    <message>
        <source>Hair: unnamed_</source>
        <translation>Włosy: unnamed_</translation>
    </message>
    <message>
        <source>Face: unnamed_%1.bin</source>
        <translation>Twarz: unnamed_%1.bin</translation>
    </message>
    <message>
        <source>Hair: unnamed_%1.bin</source>
        <translation>Włosy: unnamed_%1.bin</translation>
    </message>
    <message>
        <source>Face Relink</source>
        <translation>Twarz i włosy</translation>
    </message>
    <message>
        <source>Relink</source>
        <translation>Powiąż</translation>
    </message>
</context>
<context>
    <name>sb::MainWindow</name>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Zawodnicy</translation>
    </message>
    <message>
        <source>Player &amp;table…</source>
        <translation>&amp;Tabela zawodników…</translation>
    </message>
    <message>
        <source> (closing when SAVE has finished)</source>
        <translation> (zamknie się, gdy ZAPISZ się skończy)</translation>
    </message>
    <message>
        <source>Select unnamed_25.bin:</source>
        <translation>Wybierz unnamed_25.bin:</translation>
    </message>
    <message>
        <source>Press Load (or Enter) to read the players</source>
        <translation>Naciśnij Wczytaj (lub Enter), aby wczytać zawodników</translation>
    </message>
    <message>
        <source>No team file was chosen: choose unnamed_32.bin with Team Editor, File, Open, then press Load</source>
        <translation>Nie wybrano pliku drużyn: wybierz unnamed_32.bin przez Edytor drużyn, Plik, Otwórz, a potem naciśnij Wczytaj</translation>
    </message>
</context>
<context>
    <name>sb::RecentFoldersMenu</name>
    <message>
        <source>Recent game &amp;folders</source>
        <translation>Ostatnie &amp;foldery gry</translation>
    </message>
    <message>
        <source>Open a recent game folder</source>
        <translation>Otwórz ostatni folder gry</translation>
    </message>
    <message>
        <source>the folder %1 no longer exists, so it was taken off the list</source>
        <translation>folder %1 już nie istnieje, więc usunięto go z listy</translation>
    </message>
    <message>
        <source>the folder %1 holds no %2; choose the player file with File, Open</source>
        <translation>folder %1 nie zawiera %2; wybierz plik zawodników przez Plik, Otwórz</translation>
    </message>
</context>
<context>
    <name>sb::ShownValueMarks</name>
    <message>
        <source>Shown: %1 (not applied yet)</source>
        <translation>Pokazane: %1 (jeszcze nie zastosowane)</translation>
    </message>
    <message>
        <source>ticked</source>
        <translation>zaznaczone</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>niezaznaczone</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak wyboru</translation>
    </message>
</context>
<context>
    <name>sb::SpecialOptionsFrame</name>
    <message>
        <source>Special Options</source>
        <translation>Umiejętności specjalne</translation>
    </message>
    <message>
        <source>The player file has no place for Penalties, so it cannot be set here.</source>
        <translation>Plik zawodników nie ma miejsca na rzuty karne, więc nie można tego tu ustawić.</translation>
    </message>
</context>
<context>
    <name>sb::TeamWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Export teams…</source>
        <translation>Eksportuj d&amp;rużyny…</translation>
    </message>
    <message>
        <source>&amp;Import teams…</source>
        <translation>Importuj dr&amp;użyny…</translation>
    </message>
    <message>
        <source>Select %1:</source>
        <translation>Wybierz %1:</translation>
    </message>
    <message>
        <source> or </source>
        <translation> lub </translation>
    </message>
    <message>
        <source>squadbench Team Editor: no team file loaded[*]</source>
        <translation>Edytor drużyn squadbench: nie wczytano pliku drużyn[*]</translation>
    </message>
    <message>
        <source>squadbench Team Editor: %1 — %2[*]</source>
        <translation>Edytor drużyn squadbench: %1 — %2[*]</translation>
    </message>
</context>
<context>
    <name>sb::player::AbilityChart</name>
    <message>
        <source>Ability chart</source>
        <translation>Wykres umiejętności</translation>
    </message>
    <message>
        <source>Click a player to see his ratings at a glance</source>
        <translation>Kliknij zawodnika, aby zobaczyć jego oceny na jednym wykresie</translation>
    </message>
</context>
<context>
    <name>sb::player::ChangeSelectedDialog</name>
    <message>
        <source>Change %1</source>
        <translation>Zmień: %1</translation>
    </message>
    <message>
        <source>Set to</source>
        <translation>Ustaw na</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add, kept within the range</source>
        <translation>Dodaj, w granicach zakresu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolumna</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>registered position</source>
        <translation>zarejestrowana pozycja</translation>
    </message>
    <message>
        <source>special ability</source>
        <translation>umiejętność specjalna</translation>
    </message>
    <message>
        <source>Set to replaces each player&apos;s whole set of %1 with the ones given, separated by %2.</source>
        <translation>Ustaw na zastępuje u każdego zawodnika cały zestaw (%1) podanymi, rozdzielonymi przez %2.</translation>
    </message>
    <message>
        <source>blanks</source>
        <translation>spacje</translation>
    </message>
    <message>
        <source>&quot;;&quot;</source>
        <translation>„;”</translation>
    </message>
    <message>
        <source>Add gives each player this %1 and keeps the others he has.</source>
        <translation>Dodaj daje każdemu zawodnikowi tę wartość (%1) i zachowuje pozostałe.</translation>
    </message>
    <message>
        <source>Add refuses the whole change when it takes a player outside %1 to %2.</source>
        <translation>Dodaj odrzuca całą zmianę, gdy wyprowadza zawodnika poza zakres od %1 do %2.</translation>
    </message>
    <message>
        <source>Add, kept within the range, stops a player at %1 or %2.</source>
        <translation>Dodaj, w granicach zakresu, zatrzymuje zawodnika na %1 lub %2.</translation>
    </message>
    <message>
        <source>Remove takes this %1 from each player and keeps the others he has.</source>
        <translation>Usuń zabiera każdemu zawodnikowi tę wartość (%1) i zachowuje pozostałe.</translation>
    </message>
</context>
<context>
    <name>sb::player::CompareWindow</name>
    <message>
        <source>Compare players: %1</source>
        <translation>Porównanie zawodników: %1</translation>
    </message>
</context>
<context>
    <name>sb::player::ConditionChips</name>
    <message>
        <source>Remove this condition</source>
        <translation>Usuń ten warunek</translation>
    </message>
</context>
<context>
    <name>sb::player::PlayerListView</name>
    <message>
        <source>&amp;Transfer to…</source>
        <translation>&amp;Transfer do…</translation>
    </message>
</context>
<context>
    <name>sb::player::PlayerTableWindow</name>
    <message>
        <source>Co&amp;mpare…</source>
        <translation>&amp;Porównaj…</translation>
    </message>
    <message>
        <source>Ignore accents</source>
        <translation>Pomijaj znaki diakrytyczne</translation>
    </message>
    <message>
        <source>Player table[*]</source>
        <translation>Tabela zawodników[*]</translation>
    </message>
    <message>
        <source>Name or shirt name</source>
        <translation>Nazwisko lub nazwa na koszulce</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Change selected…</source>
        <translation>Zmień zaznaczonych…</translation>
    </message>
    <message>
        <source>Change %1 selected…</source>
        <translation>Zmień zaznaczonych (%1)…</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>Zawodnicy: %1 z %2</translation>
    </message>
    <message>
        <source>&amp;Add condition on %1…</source>
        <translation>&amp;Dodaj warunek dla: %1…</translation>
    </message>
    <message>
        <source>&amp;Remove all conditions</source>
        <translation>&amp;Usuń wszystkie warunki</translation>
    </message>
    <message>
        <source>&amp;Transfer to…</source>
        <translation>&amp;Transfer do…</translation>
    </message>
</context>
<context>
    <name>sb::player::TableConditionDialog</name>
    <message>
        <source>Condition on %1</source>
        <translation>Warunek dla: %1</translation>
    </message>
</context>
<context>
    <name>sb::team::RosterView</name>
    <message>
        <source>Team: %1</source>
        <translation>Drużyna: %1</translation>
    </message>
</context>
<context>
    <name>sb::team::TransferDialog</name>
    <message>
        <source>Move</source>
        <translation>Przenieś</translation>
    </message>
    <message>
        <source>Move: leave %1</source>
        <translation>Przenieś: odchodzi z %1</translation>
    </message>
    <message>
        <source>Add: also play for this team</source>
        <translation>Dodaj: gra także w tej drużynie</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Transfer: %1</translation>
    </message>
    <message>
        <source>Choose a team</source>
        <translation>Wybierz drużynę</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Przenieś</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Zawodnik:</translation>
    </message>
    <message>
        <source>To team:</source>
        <translation>Do drużyny:</translation>
    </message>
    <message>
        <source>He wears the number in the &quot;Number:&quot; box, or when that is empty the lowest of 1 to 99 that no one wears in that team.</source>
        <translation>Gra z numerem z pola „Numer:”, a gdy jest puste, z najniższym numerem od 1 do 99, którego nikt w tej drużynie nie nosi.</translation>
    </message>
</context>
<context>
    <name>sb::team::TransferFrame</name>
    <message>
        <source>%1, No. %2</source>
        <translation>%1, nr %2</translation>
    </message>
</context>
</TS>
