<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleName</name>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shirt numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team&apos;s squad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Special Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColumnMenu</name>
    <message>
        <source>&amp;Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort by this column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by this column &amp;too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column &amp;menu…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;as opened or loaded&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Export players…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import players…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export squa&amp;ds…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import sq&amp;uads…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;teams…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import te&amp;ams…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare with backup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore backup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team file code pa&amp;ge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Search Player.....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team Select....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you change some of these values, don&apos;t forget to click on Apply Changes, or Apply Abilities for the ratings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name on shirt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foot:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Relink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer to…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>squadbench — a player and team editor for the game&apos;s database files. Unpacking and packing by zlib2.dll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the game&apos;s player file with File, Open (Ctrl+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Teams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team &amp;Editor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>squadbench — Team Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Team.....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>squadbench team editor — names are written to the team file on SAVE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>The README cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system has no program to show %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;README</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About squadbench</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryQuestion</name>
    <message>
        <source>%1 no longer holds what the editor wrote there (another program changed it, or an undo failed), so Load cannot keep the steps of Edit, Undo: they go, and what the file holds now stays unsaved.

Load it without its history, or cancel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>squadbench is shown in %1 from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Copy player card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save player card…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RatingWords</name>
    <message>
        <source>%1, empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetDialogs</name>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV, cells separated by semicolons (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sb::AbilityPanel</name>
    <message>
        <source>Special Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sb::AboutBox</name>
    <message>
        <source>About squadbench</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;squadbench %1&lt;/b&gt;&lt;br&gt;An editor of the player, team and squad files of the game.&lt;/p&gt;&lt;p&gt;squadbench is free software, licensed under the GNU General Public License version 3 or later (GPL-3.0-or-later); its text follows. It comes with no warranty.&lt;/p&gt;&lt;p&gt;Built with:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt: GNU Lesser General Public License version 3 (LGPL-3.0)&lt;/li&gt;&lt;li&gt;zlib: the zlib licence (Zlib)&lt;/li&gt;&lt;li&gt;libcsv: GNU Lesser General Public License version 2.1 or later (LGPL-2.1-or-later)&lt;/li&gt;&lt;li&gt;minizip: the zlib licence (Zlib)&lt;/li&gt;&lt;li&gt;libxlsxwriter: BSD 2-clause licence (BSD-2-Clause)&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sb::FaceRelinkFrame</name>
    <message>
        <source>Face:  unnamed_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hair: unnamed_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face: unnamed_%1.bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hair: unnamed_%1.bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Relink</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sb::MainWindow</name>
    <message>
        <source>&amp;Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player &amp;table…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (closing when SAVE has finished)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select unnamed_25.bin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Load (or Enter) to read the players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No team file was chosen: choose unnamed_32.bin with Team Editor, File, Open, then press Load</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sb::RecentFoldersMenu</name>
    <message>
        <source>Recent game &amp;folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a recent game folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 no longer exists, so it was taken off the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 holds no %2; choose the player file with File, Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sb::ShownValueMarks</name>
    <message>
        <source>Shown: %1 (not applied yet)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sb::SpecialOptionsFrame</name>
    <message>
        <source>Special Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player file has no place for Penalties, so it cannot be set here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sb::TeamWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export teams…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import teams…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>squadbench Team Editor: no team file loaded[*]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>squadbench Team Editor: %1 — %2[*]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sb::player::AbilityChart</name>
    <message>
        <source>Ability chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a player to see his ratings at a glance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sb::player::ChangeSelectedDialog</name>
    <message>
        <source>Change %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add, kept within the range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>registered position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>special ability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set to replaces each player&apos;s whole set of %1 with the ones given, separated by %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;;&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add gives each player this %1 and keeps the others he has.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add refuses the whole change when it takes a player outside %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add, kept within the range, stops a player at %1 or %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove takes this %1 from each player and keeps the others he has.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sb::player::CompareWindow</name>
    <message>
        <source>Compare players: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sb::player::ConditionChips</name>
    <message>
        <source>Remove this condition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sb::player::PlayerListView</name>
    <message>
        <source>&amp;Transfer to…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sb::player::PlayerTableWindow</name>
    <message>
        <source>Co&amp;mpare…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore accents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player table[*]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name or shirt name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change selected…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change %1 selected…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add condition on %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove all conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transfer to…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sb::player::TableConditionDialog</name>
    <message>
        <source>Condition on %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sb::team::RosterView</name>
    <message>
        <source>Team: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sb::team::TransferDialog</name>
    <message>
        <source>Add: also play for this team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To team:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>He wears the number in the &quot;Number:&quot; box, or when that is empty the lowest of 1 to 99 that no one wears in that team.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move: leave %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sb::team::TransferFrame</name>
    <message>
        <source>%1, No. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
