<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>AccessibleName</name>
    <message>
        <source>Players</source>
        <translation>Igrači</translation>
    </message>
    <message>
        <source>Search player</source>
        <translation>Traži igrača</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Momčad</translation>
    </message>
    <message>
        <source>Shirt numbers</source>
        <translation>Brojevi na dresovima</translation>
    </message>
    <message>
        <source>Team&apos;s squad</source>
        <translation>Sastav momčadi</translation>
    </message>
    <message>
        <source>Close Special Options</source>
        <translation>Zatvori posebne sposobnosti</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Napredak</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Momčadi</translation>
    </message>
    <message>
        <source>Search team</source>
        <translation>Traži momčad</translation>
    </message>
    <message>
        <source>Find players</source>
        <translation>Pronađi igrače</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Koraci</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencija</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Pojedinosti</translation>
    </message>
</context>
<context>
    <name>ColumnMenu</name>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Stupci</translation>
    </message>
    <message>
        <source>&amp;Sort by this column</source>
        <translation>&amp;Poredaj po ovom stupcu</translation>
    </message>
    <message>
        <source>Sort by this column &amp;too</source>
        <translation>Poredaj i po &amp;ovom stupcu</translation>
    </message>
    <message>
        <source>Column &amp;menu…</source>
        <translation>&amp;Izbornik stupca…</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>History</source>
        <translation>Povijest</translation>
    </message>
    <message>
        <source>&lt;as opened or loaded&gt;</source>
        <translation>&lt;kako je otvoreno ili učitano&gt;</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Uređivanje</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Poništi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>P&amp;onovi</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>Po&amp;vijest…</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Export players…</source>
        <translation>&amp;Izvezi igrače…</translation>
    </message>
    <message>
        <source>&amp;Import players…</source>
        <translation>&amp;Uvezi igrače…</translation>
    </message>
    <message>
        <source>Export squa&amp;ds…</source>
        <translation>Izvezi &amp;sastave…</translation>
    </message>
    <message>
        <source>Import sq&amp;uads…</source>
        <translation>Uvezi s&amp;astave…</translation>
    </message>
    <message>
        <source>Export &amp;teams…</source>
        <translation>Izvezi momča&amp;di…</translation>
    </message>
    <message>
        <source>Import te&amp;ams…</source>
        <translation>U&amp;vezi momčadi…</translation>
    </message>
    <message>
        <source>&amp;Compare with backup…</source>
        <translation>Uspo&amp;redi sa sigurnosnom kopijom…</translation>
    </message>
    <message>
        <source>&amp;Restore backup…</source>
        <translation>Vrati sigurnosnu &amp;kopiju…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;premi</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Iz&amp;laz</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Iz&amp;laz</translation>
    </message>
    <message>
        <source>Team file code pa&amp;ge</source>
        <translation>Kod&amp;na stranica datoteke momčadi</translation>
    </message>
    <message>
        <source>&amp;Make patch…</source>
        <translation>Izradi &amp;zakrpu…</translation>
    </message>
    <message>
        <source>A&amp;pply patch…</source>
        <translation>Primij&amp;eni zakrpu…</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Search Player.....</source>
        <translation>Traži igrača.....</translation>
    </message>
    <message>
        <source>Search </source>
        <translation>Traži </translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Učitaj</translation>
    </message>
    <message>
        <source>Team Select....</source>
        <translation>Odaberi momčad....</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Move UP</source>
        <translation>Gore</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolje</translation>
    </message>
    <message>
        <source>Player ID:</source>
        <translation>ID igrača:</translation>
    </message>
    <message>
        <source>When you change some of these values, don&apos;t forget to click on Apply Changes, or Apply Abilities for the ratings!</source>
        <translation>Kad promijeniš neke od ovih vrijednosti, ne zaboravi kliknuti „Primijeni”, a za ocjene „Primijeni ocjene”!</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Ime:</translation>
    </message>
    <message>
        <source>Name on shirt:</source>
        <translation>Na dresu:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Težina:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Visina:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Dob:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Poz.:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Broj:</translation>
    </message>
    <message>
        <source>Foot:</source>
        <translation>Noga:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Desna</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lijeva</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Razmak:</translation>
    </message>
    <message>
        <source>Abilities</source>
        <translation>Sposobnosti</translation>
    </message>
    <message>
        <source>Face Relink</source>
        <translation>Lice i kosa</translation>
    </message>
    <message>
        <source>Transfer:</source>
        <translation>Transfer:</translation>
    </message>
    <message>
        <source>Team: </source>
        <translation>Momčad: </translation>
    </message>
    <message>
        <source>Transfer to…</source>
        <translation>Transfer u…</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Primijeni</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPREMI</translation>
    </message>
    <message>
        <source>squadbench — a player and team editor for the game&apos;s database files. Unpacking and packing by zlib2.dll.</source>
        <translation>squadbench — uređivač igrača i momčadi u datotekama baze podataka igre. Raspakiravanje i pakiranje radi zlib2.dll.</translation>
    </message>
    <message>
        <source>Open the game&apos;s player file with File, Open (Ctrl+O)</source>
        <translation>Otvori datoteku igrača iz igre preko Datoteka, Otvori (Ctrl+O)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;Teams</source>
        <translation>&amp;Momčadi</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvori</translation>
    </message>
    <message>
        <source>Team &amp;Editor</source>
        <translation>&amp;Uređivač momčadi</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>squadbench — Team Editor</source>
        <translation>squadbench — Uređivač momčadi</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Učitaj</translation>
    </message>
    <message>
        <source>Team Name:</source>
        <translation>Ime momčadi:</translation>
    </message>
    <message>
        <source>Short Name:</source>
        <translation>Kratko ime:</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Preimenuj</translation>
    </message>
    <message>
        <source>Search Team.....</source>
        <translation>Traži momčad.....</translation>
    </message>
    <message>
        <source>Search </source>
        <translation>Traži </translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPREMI</translation>
    </message>
    <message>
        <source>squadbench team editor — names are written to the team file on SAVE.</source>
        <translation>Uređivač momčadi squadbench — imena se upisuju u datoteku momčadi sa SPREMI.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvori</translation>
    </message>
</context>
<context>
    <name>FullCaption</name>
    <message>
        <source>Load</source>
        <translation>Učitaj</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Primijeni promjene</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPREMI</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Težina:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Pozicija:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Broj na dresu:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni iz sastava</translation>
    </message>
    <message>
        <source>Move UP</source>
        <translation>Pomakni gore</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Pomakni dolje</translation>
    </message>
    <message>
        <source>Special Options</source>
        <translation>Posebne sposobnosti</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>The README cannot be opened</source>
        <translation>README se ne može otvoriti</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>nema datoteke %1</translation>
    </message>
    <message>
        <source>the system has no program to show %1</source>
        <translation>sustav nema program koji prikazuje %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoć</translation>
    </message>
    <message>
        <source>&amp;README</source>
        <translation>&amp;README</translation>
    </message>
    <message>
        <source>&amp;About squadbench</source>
        <translation>&amp;O programu squadbench</translation>
    </message>
</context>
<context>
    <name>HistoryQuestion</name>
    <message>
        <source>%1 no longer holds what the editor wrote there (another program changed it, or an undo failed), so Load cannot keep the steps of Edit, Undo: they go, and what the file holds now stays unsaved.

Load it without its history, or cancel?</source>
        <translation>%1 više ne sadrži ono što je uređivač upisao (promijenio ju je drugi program ili poništavanje nije uspjelo), pa Učitaj ne može zadržati korake Uređivanje, Poništi: oni nestaju, a ono što datoteka sada sadrži ostaje nespremljeno.

Učitati je bez povijesti ili odustati?</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Učitaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Jezik</translation>
    </message>
    <message>
        <source>squadbench is shown in %1 from its next start.</source>
        <translation>Od sljedećeg pokretanja squadbench je na jeziku: %1.</translation>
    </message>
</context>
<context>
    <name>PatchActions</name>
    <message>
        <source>Make patch: which changes should it hold?</source>
        <translation>Izradi zakrpu: koje promjene treba sadržavati?</translation>
    </message>
    <message>
        <source>Since the season&apos;s original</source>
        <translation>Od izvornika sezone</translation>
    </message>
    <message>
        <source>Between two game folders</source>
        <translation>Između dviju mapa igre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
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
        <translation> ili </translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG slika (*.png)</translation>
    </message>
    <message>
        <source>squadbench: not done</source>
        <translation>squadbench: nije učinjeno</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Copy player card</source>
        <translation>&amp;Kopiraj karticu igrača</translation>
    </message>
    <message>
        <source>&amp;Save player card…</source>
        <translation>&amp;Spremi karticu igrača…</translation>
    </message>
</context>
<context>
    <name>RatingWords</name>
    <message>
        <source>%1, empty</source>
        <translation>%1, prazno</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>nije broj</translation>
    </message>
</context>
<context>
    <name>SheetDialogs</name>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Excelova radna knjiga (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>CSV, cells separated by semicolons (*.csv)</source>
        <translation>CSV, ćelije odvojene točkom sa zarezom (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
</context>
<context>
    <name>sb::AbilityPanel</name>
    <message>
        <source>Special Options</source>
        <translation>Posebne</translation>
    </message>
    <message>
        <source>Apply Abilities</source>
        <translation>Primijeni ocjene</translation>
    </message>
</context>
<context>
    <name>sb::AboutBox</name>
    <message>
        <source>About squadbench</source>
        <translation>O programu squadbench</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;squadbench %1&lt;/b&gt;&lt;br&gt;An editor of the player, team and squad files of the game.&lt;/p&gt;&lt;p&gt;squadbench is free software, licensed under the GNU General Public License version 3 or later (GPL-3.0-or-later); its text follows. It comes with no warranty.&lt;/p&gt;&lt;p&gt;Built with:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt: GNU Lesser General Public License version 3 (LGPL-3.0)&lt;/li&gt;&lt;li&gt;zlib: the zlib licence (Zlib)&lt;/li&gt;&lt;li&gt;libcsv: GNU Lesser General Public License version 2.1 or later (LGPL-2.1-or-later)&lt;/li&gt;&lt;li&gt;minizip: the zlib licence (Zlib)&lt;/li&gt;&lt;li&gt;libxlsxwriter: BSD 2-clause licence (BSD-2-Clause)&lt;/li&gt;&lt;li&gt;expat: the MIT licence (MIT)&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;squadbench %1&lt;/b&gt;&lt;br&gt;Uređivač datoteka igrača, momčadi i sastava igre.&lt;/p&gt;&lt;p&gt;squadbench je slobodan softver pod licencom GNU General Public License, inačica 3 ili novija (GPL-3.0-or-later); njezin tekst (na engleskom, jedino on vrijedi) slijedi. Dolazi bez ikakva jamstva.&lt;/p&gt;&lt;p&gt;Izgrađen s:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt: GNU Lesser General Public License, inačica 3 (LGPL-3.0)&lt;/li&gt;&lt;li&gt;zlib: licenca zlib (Zlib)&lt;/li&gt;&lt;li&gt;libcsv: GNU Lesser General Public License, inačica 2.1 ili novija (LGPL-2.1-or-later)&lt;/li&gt;&lt;li&gt;minizip: licenca zlib (Zlib)&lt;/li&gt;&lt;li&gt;libxlsxwriter: BSD licenca s 2 odredbe (BSD-2-Clause)&lt;/li&gt;&lt;li&gt;expat: licenca MIT (MIT)&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>sb::ApplyPatchDialog</name>
    <message>
        <source>write</source>
        <translation>zapiši</translation>
    </message>
    <message>
        <source>write (forced)</source>
        <translation>zapiši (prisilno)</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>već postoji</translation>
    </message>
    <message>
        <source>CONFLICT</source>
        <translation>SUKOB</translation>
    </message>
    <message>
        <source>%1 holds %2: %3 to write, %4 already there, %5 in conflict.</source>
        <translation>%1 sadrži promjene: %2; za zapis: %3, već postoji: %4, u sukobu: %5.</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 promjena</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>promjene: %1</translation>
    </message>
    <message>
        <source>A conflict is a value the files hold that is neither the patch&apos;s old value nor its new one: it stays as it is.</source>
        <translation>Sukob je vrijednost u datotekama koja nije ni stara ni nova vrijednost zakrpe: ostaje kakva jest.</translation>
    </message>
    <message>
        <source>Apply patch %1</source>
        <translation>Primijeni zakrpu %1</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Promjena</translation>
    </message>
    <message>
        <source>Player or team</source>
        <translation>Igrač ili momčad</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Polje</translation>
    </message>
    <message>
        <source>In the files now</source>
        <translation>Sada u datotekama</translation>
    </message>
    <message>
        <source>Patch: old</source>
        <translation>Zakrpa: staro</translation>
    </message>
    <message>
        <source>Patch: new</source>
        <translation>Zakrpa: novo</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Razlog</translation>
    </message>
    <message>
        <source>Apply 1 change</source>
        <translation>Primijeni 1 promjenu</translation>
    </message>
    <message>
        <source>Apply %1 changes</source>
        <translation>Primijeni promjene: %1</translation>
    </message>
    <message>
        <source>Apply %1, skip 1 conflict</source>
        <translation>Primijeni: %1, preskoči 1 sukob</translation>
    </message>
    <message>
        <source>Apply %1, skip %2 conflicts</source>
        <translation>Primijeni: %1, preskoči sukobe: %2</translation>
    </message>
</context>
<context>
    <name>sb::FaceRelinkFrame</name>
    <message>
        <source>Face:  unnamed_</source>
        <translation>Lice:  unnamed_</translation>
    </message>
    <message>
        <source>Hair: unnamed_</source>
        <translation>Kosa: unnamed_</translation>
    </message>
    <message>
        <source>Face: unnamed_%1.bin</source>
        <translation>Lice: unnamed_%1.bin</translation>
    </message>
    <message>
        <source>Hair: unnamed_%1.bin</source>
        <translation>Kosa: unnamed_%1.bin</translation>
    </message>
    <message>
        <source>Face Relink</source>
        <translation>Lice i kosa</translation>
    </message>
    <message>
        <source>Relink</source>
        <translation>Poveži</translation>
    </message>
</context>
<context>
    <name>sb::MainWindow</name>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Igrači</translation>
    </message>
    <message>
        <source>Player &amp;table…</source>
        <translation>&amp;Tablica igrača…</translation>
    </message>
    <message>
        <source> (closing when SAVE has finished)</source>
        <translation> (zatvara se kad SPREMI završi)</translation>
    </message>
    <message>
        <source>Select unnamed_25.bin:</source>
        <translation>Odaberi unnamed_25.bin:</translation>
    </message>
    <message>
        <source>Press Load (or Enter) to read the players</source>
        <translation>Pritisni Učitaj (ili Enter) za čitanje igrača</translation>
    </message>
    <message>
        <source>No team file was chosen: choose unnamed_32.bin with Team Editor, File, Open, then press Load</source>
        <translation>Nije odabrana datoteka momčadi: odaberi unnamed_32.bin preko Uređivač momčadi, Datoteka, Otvori, a zatim pritisni Učitaj</translation>
    </message>
</context>
<context>
    <name>sb::RecentFoldersMenu</name>
    <message>
        <source>Recent game &amp;folders</source>
        <translation>Nedavne &amp;mape igre</translation>
    </message>
    <message>
        <source>Open a recent game folder</source>
        <translation>Otvori nedavnu mapu igre</translation>
    </message>
    <message>
        <source>the folder %1 no longer exists, so it was taken off the list</source>
        <translation>mapa %1 više ne postoji, pa je uklonjena s popisa</translation>
    </message>
    <message>
        <source>the folder %1 holds no %2; choose the player file with File, Open</source>
        <translation>mapa %1 ne sadrži %2; odaberi datoteku igrača preko Datoteka, Otvori</translation>
    </message>
</context>
<context>
    <name>sb::ShownValueMarks</name>
    <message>
        <source>ticked</source>
        <translation>označeno</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>nije označeno</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ništa</translation>
    </message>
    <message>
        <source>Shown: %1 (not applied yet)</source>
        <translation>Prikazano: %1 (još nije primijenjeno)</translation>
    </message>
</context>
<context>
    <name>sb::SpecialOptionsFrame</name>
    <message>
        <source>Special Options</source>
        <translation>Posebne sposobnosti</translation>
    </message>
    <message>
        <source>The player file has no place for Penalties, so it cannot be set here.</source>
        <translation>Datoteka igrača nema mjesta za Penale, pa se to ovdje ne može postaviti.</translation>
    </message>
</context>
<context>
    <name>sb::TeamWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;premi</translation>
    </message>
    <message>
        <source>&amp;Export teams…</source>
        <translation>Izvezi momča&amp;di…</translation>
    </message>
    <message>
        <source>&amp;Import teams…</source>
        <translation>U&amp;vezi momčadi…</translation>
    </message>
    <message>
        <source>Select %1:</source>
        <translation>Odaberi %1:</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ili </translation>
    </message>
    <message>
        <source>squadbench Team Editor: no team file loaded[*]</source>
        <translation>Uređivač momčadi squadbench: nije učitana datoteka momčadi[*]</translation>
    </message>
    <message>
        <source>squadbench Team Editor: %1 — %2[*]</source>
        <translation>Uređivač momčadi squadbench: %1 — %2[*]</translation>
    </message>
</context>
<context>
    <name>sb::player::AbilityChart</name>
    <message>
        <source>Ability chart</source>
        <translation>Grafikon sposobnosti</translation>
    </message>
    <message>
        <source>Click a player to see his ratings at a glance</source>
        <translation>Klikni igrača da mu vidiš ocjene na prvi pogled</translation>
    </message>
</context>
<context>
    <name>sb::player::ChangeSelectedDialog</name>
    <message>
        <source>Change %1</source>
        <translation>Promijeni: %1</translation>
    </message>
    <message>
        <source>Set to</source>
        <translation>Postavi na</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add, kept within the range</source>
        <translation>Dodaj, unutar raspona</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Stupac</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrijednost</translation>
    </message>
    <message>
        <source>registered position</source>
        <translation>registrirana pozicija</translation>
    </message>
    <message>
        <source>special ability</source>
        <translation>posebna sposobnost</translation>
    </message>
    <message>
        <source>Set to replaces each player&apos;s whole set of %1 with the ones given, separated by %2.</source>
        <translation>Postavi na zamjenjuje svakom igraču cijeli skup (%1) zadanima, odvojenima s %2.</translation>
    </message>
    <message>
        <source>blanks</source>
        <translation>razmacima</translation>
    </message>
    <message>
        <source>&quot;;&quot;</source>
        <translation>„;”</translation>
    </message>
    <message>
        <source>Add gives each player this %1 and keeps the others he has.</source>
        <translation>Dodaj daje svakom igraču ovu stavku (%1) i zadržava ostale koje ima.</translation>
    </message>
    <message>
        <source>Add refuses the whole change when it takes a player outside %1 to %2.</source>
        <translation>Dodaj odbija cijelu promjenu ako igrača izvede izvan raspona %1 do %2.</translation>
    </message>
    <message>
        <source>Add, kept within the range, stops a player at %1 or %2.</source>
        <translation>Dodaj, unutar raspona, zaustavlja igrača na %1 ili %2.</translation>
    </message>
    <message>
        <source>Remove takes this %1 from each player and keeps the others he has.</source>
        <translation>Ukloni oduzima svakom igraču ovu stavku (%1) i zadržava ostale koje ima.</translation>
    </message>
</context>
<context>
    <name>sb::player::CompareWindow</name>
    <message>
        <source>Compare players: %1</source>
        <translation>Usporedba igrača: %1</translation>
    </message>
</context>
<context>
    <name>sb::player::ConditionChips</name>
    <message>
        <source>Remove this condition</source>
        <translation>Ukloni ovaj uvjet</translation>
    </message>
</context>
<context>
    <name>sb::player::PlayerListView</name>
    <message>
        <source>&amp;Transfer to…</source>
        <translation>&amp;Transfer u…</translation>
    </message>
</context>
<context>
    <name>sb::player::PlayerTableWindow</name>
    <message>
        <source>Co&amp;mpare…</source>
        <translation>&amp;Usporedi…</translation>
    </message>
    <message>
        <source>Ignore accents</source>
        <translation>Zanemari dijakritičke znakove</translation>
    </message>
    <message>
        <source>Player table[*]</source>
        <translation>Tablica igrača[*]</translation>
    </message>
    <message>
        <source>Name or shirt name</source>
        <translation>Ime ili ime na dresu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Change selected…</source>
        <translation>Promijeni odabrane…</translation>
    </message>
    <message>
        <source>Change %1 selected…</source>
        <translation>Promijeni odabrane (%1)…</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>Igrači: %1 od %2</translation>
    </message>
    <message>
        <source>&amp;Add condition on %1…</source>
        <translation>&amp;Dodaj uvjet za %1…</translation>
    </message>
    <message>
        <source>&amp;Remove all conditions</source>
        <translation>Uk&amp;loni sve uvjete</translation>
    </message>
    <message>
        <source>&amp;Transfer to…</source>
        <translation>&amp;Transfer u…</translation>
    </message>
</context>
<context>
    <name>sb::player::TableConditionDialog</name>
    <message>
        <source>Condition on %1</source>
        <translation>Uvjet za %1</translation>
    </message>
</context>
<context>
    <name>sb::team::RosterView</name>
    <message>
        <source>Team: %1</source>
        <translation>Momčad: %1</translation>
    </message>
</context>
<context>
    <name>sb::team::TransferDialog</name>
    <message>
        <source>Move</source>
        <translation>Premjesti</translation>
    </message>
    <message>
        <source>Move: leave %1</source>
        <translation>Premjesti: napušta %1</translation>
    </message>
    <message>
        <source>Add: also play for this team</source>
        <translation>Dodaj: igra i za ovu momčad</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Transfer: %1</translation>
    </message>
    <message>
        <source>Choose a team</source>
        <translation>Odaberi momčad</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Prebaci</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Igrač:</translation>
    </message>
    <message>
        <source>To team:</source>
        <translation>U momčad:</translation>
    </message>
    <message>
        <source>He wears the number in the &quot;Number:&quot; box, or when that is empty the lowest of 1 to 99 that no one wears in that team.</source>
        <translation>Nosi broj iz polja „Broj:”, a ako je prazno, najmanji od 1 do 99 koji nitko u toj momčadi ne nosi.</translation>
    </message>
</context>
<context>
    <name>sb::team::TransferFrame</name>
    <message>
        <source>%1, No. %2</source>
        <translation>%1, br. %2</translation>
    </message>
</context>
</TS>
