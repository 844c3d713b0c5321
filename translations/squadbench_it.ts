<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AccessibleName</name>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Search player</source>
        <translation>Cerca giocatore</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Squadra</translation>
    </message>
    <message>
        <source>Shirt numbers</source>
        <translation>Numeri di maglia</translation>
    </message>
    <message>
        <source>Team&apos;s squad</source>
        <translation>Rosa della squadra</translation>
    </message>
    <message>
        <source>Close Special Options</source>
        <translation>Chiudi abilità speciali</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Squadre</translation>
    </message>
    <message>
        <source>Search team</source>
        <translation>Cerca squadra</translation>
    </message>
    <message>
        <source>Find players</source>
        <translation>Trova giocatori</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Passi</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
</context>
<context>
    <name>ColumnMenu</name>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Colonne</translation>
    </message>
    <message>
        <source>&amp;Sort by this column</source>
        <translation>&amp;Ordina per questa colonna</translation>
    </message>
    <message>
        <source>Sort by this column &amp;too</source>
        <translation>Ordina &amp;anche per questa colonna</translation>
    </message>
    <message>
        <source>Column &amp;menu…</source>
        <translation>&amp;Menu della colonna…</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>&lt;as opened or loaded&gt;</source>
        <translation>&lt;come aperto o caricato&gt;</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Cronologia…</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Export players…</source>
        <translation>Esporta &amp;giocatori…</translation>
    </message>
    <message>
        <source>&amp;Import players…</source>
        <translation>&amp;Importa giocatori…</translation>
    </message>
    <message>
        <source>Export squa&amp;ds…</source>
        <translation>Es&amp;porta rose…</translation>
    </message>
    <message>
        <source>Import sq&amp;uads…</source>
        <translation>Importa r&amp;ose…</translation>
    </message>
    <message>
        <source>Export &amp;teams…</source>
        <translation>Esporta s&amp;quadre…</translation>
    </message>
    <message>
        <source>Import te&amp;ams…</source>
        <translation>Importa sq&amp;uadre…</translation>
    </message>
    <message>
        <source>&amp;Compare with backup…</source>
        <translation>&amp;Confronta con il backup…</translation>
    </message>
    <message>
        <source>&amp;Restore backup…</source>
        <translation>Ripris&amp;tina il backup…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Team file code pa&amp;ge</source>
        <translation>Co&amp;difica del file squadre</translation>
    </message>
    <message>
        <source>&amp;Make patch…</source>
        <translation>Crea patc&amp;h…</translation>
    </message>
    <message>
        <source>A&amp;pply patch…</source>
        <translation>App&amp;lica patch…</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Search Player.....</source>
        <translation>Cerca giocatore.....</translation>
    </message>
    <message>
        <source>Search </source>
        <translation>Cerca </translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Team Select....</source>
        <translation>Scegli squadra....</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Togli</translation>
    </message>
    <message>
        <source>Move UP</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Player ID:</source>
        <translation>ID giocatore:</translation>
    </message>
    <message>
        <source>When you change some of these values, don&apos;t forget to click on Apply Changes, or Apply Abilities for the ratings!</source>
        <translation>Se cambi questi valori, non dimenticare di fare clic su «Applica», o su «Applica valori» per le valutazioni!</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Name on shirt:</source>
        <translation>Su maglia:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Età:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Ruolo:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Numero:</translation>
    </message>
    <message>
        <source>Foot:</source>
        <translation>Piede:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Spazio:</translation>
    </message>
    <message>
        <source>Abilities</source>
        <translation>Abilità</translation>
    </message>
    <message>
        <source>Face Relink</source>
        <translation>Volto e capelli</translation>
    </message>
    <message>
        <source>Transfer:</source>
        <translation>Trasferimento:</translation>
    </message>
    <message>
        <source>Team: </source>
        <translation>Squadra: </translation>
    </message>
    <message>
        <source>Transfer to…</source>
        <translation>Trasferisci a…</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>squadbench — a player and team editor for the game&apos;s database files. Unpacking and packing by zlib2.dll.</source>
        <translation>squadbench — un editor di giocatori e squadre per i file del database del gioco. Decompressione e compressione con zlib2.dll.</translation>
    </message>
    <message>
        <source>Open the game&apos;s player file with File, Open (Ctrl+O)</source>
        <translation>Apri il file dei giocatori del gioco con File, Apri (Ctrl+O)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Teams</source>
        <translation>S&amp;quadre</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Team &amp;Editor</source>
        <translation>&amp;Editor squadre</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>squadbench — Team Editor</source>
        <translation>squadbench — Editor squadre</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Team Name:</source>
        <translation>Nome squadra:</translation>
    </message>
    <message>
        <source>Short Name:</source>
        <translation>Nome breve:</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Search Team.....</source>
        <translation>Cerca squadra.....</translation>
    </message>
    <message>
        <source>Search </source>
        <translation>Cerca </translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>squadbench team editor — names are written to the team file on SAVE.</source>
        <translation>Editor squadre di squadbench — i nomi vengono scritti nel file delle squadre con SALVA.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
</context>
<context>
    <name>FullCaption</name>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Applica modifiche</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Ruolo:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Numero:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Togli dalla rosa</translation>
    </message>
    <message>
        <source>Move UP</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Special Options</source>
        <translation>Abilità speciali</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>The README cannot be opened</source>
        <translation>Impossibile aprire il README</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>manca %1</translation>
    </message>
    <message>
        <source>the system has no program to show %1</source>
        <translation>il sistema non ha un programma per mostrare %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;README</source>
        <translation>&amp;README</translation>
    </message>
    <message>
        <source>&amp;About squadbench</source>
        <translation>&amp;Informazioni su squadbench</translation>
    </message>
</context>
<context>
    <name>HistoryQuestion</name>
    <message>
        <source>%1 no longer holds what the editor wrote there (another program changed it, or an undo failed), so Load cannot keep the steps of Edit, Undo: they go, and what the file holds now stays unsaved.

Load it without its history, or cancel?</source>
        <translation>%1 non contiene più ciò che l&apos;editor vi ha scritto (un altro programma l&apos;ha cambiato, o un annullamento non è riuscito), quindi Carica non può conservare i passi di Modifica, Annulla: vanno persi, e il contenuto attuale del file resta non salvato.

Caricarlo senza cronologia o annullare?</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>squadbench is shown in %1 from its next start.</source>
        <translation>Dal prossimo avvio squadbench sarà in %1.</translation>
    </message>
</context>
<context>
    <name>PatchActions</name>
    <message>
        <source>Make patch: which changes should it hold?</source>
        <translation>Crea patch: quali modifiche deve contenere?</translation>
    </message>
    <message>
        <source>Since the season&apos;s original</source>
        <translation>Dall&apos;originale della stagione</translation>
    </message>
    <message>
        <source>Between two game folders</source>
        <translation>Tra due cartelle del gioco</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation> o </translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>squadbench: not done</source>
        <translation>squadbench: non eseguito</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Copy player card</source>
        <translation>&amp;Copia la scheda del giocatore</translation>
    </message>
    <message>
        <source>&amp;Save player card…</source>
        <translation>&amp;Salva la scheda del giocatore…</translation>
    </message>
</context>
<context>
    <name>RatingWords</name>
    <message>
        <source>%1, empty</source>
        <translation>%1, vuoto</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>non è un numero</translation>
    </message>
</context>
<context>
    <name>SheetDialogs</name>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Cartella di lavoro Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>CSV, cells separated by semicolons (*.csv)</source>
        <translation>CSV, celle separate da punto e virgola (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>sb::AbilityPanel</name>
    <message>
        <source>Special Options</source>
        <translation>Speciali</translation>
    </message>
    <message>
        <source>Apply Abilities</source>
        <translation>Applica valori</translation>
    </message>
</context>
<context>
    <name>sb::AboutBox</name>
    <message>
        <source>About squadbench</source>
        <translation>Informazioni su squadbench</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;squadbench %1&lt;/b&gt;&lt;br&gt;An editor of the player, team and squad files of the game.&lt;/p&gt;&lt;p&gt;squadbench is free software, licensed under the GNU General Public License version 3 or later (GPL-3.0-or-later); its text follows. It comes with no warranty.&lt;/p&gt;&lt;p&gt;Built with:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt: GNU Lesser General Public License version 3 (LGPL-3.0)&lt;/li&gt;&lt;li&gt;zlib: the zlib licence (Zlib)&lt;/li&gt;&lt;li&gt;libcsv: GNU Lesser General Public License version 2.1 or later (LGPL-2.1-or-later)&lt;/li&gt;&lt;li&gt;minizip: the zlib licence (Zlib)&lt;/li&gt;&lt;li&gt;libxlsxwriter: BSD 2-clause licence (BSD-2-Clause)&lt;/li&gt;&lt;li&gt;expat: the MIT licence (MIT)&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;squadbench %1&lt;/b&gt;&lt;br&gt;Un editor dei file di giocatori, squadre e rose del gioco.&lt;/p&gt;&lt;p&gt;squadbench è software libero, con licenza GNU General Public License versione 3 o successiva (GPL-3.0-or-later); il suo testo (in inglese, il solo valido) segue. Non è coperto da alcuna garanzia.&lt;/p&gt;&lt;p&gt;Realizzato con:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt: GNU Lesser General Public License versione 3 (LGPL-3.0)&lt;/li&gt;&lt;li&gt;zlib: la licenza zlib (Zlib)&lt;/li&gt;&lt;li&gt;libcsv: GNU Lesser General Public License versione 2.1 o successiva (LGPL-2.1-or-later)&lt;/li&gt;&lt;li&gt;minizip: la licenza zlib (Zlib)&lt;/li&gt;&lt;li&gt;libxlsxwriter: licenza BSD a 2 clausole (BSD-2-Clause)&lt;/li&gt;&lt;li&gt;expat: la licenza MIT (MIT)&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>sb::ApplyPatchDialog</name>
    <message>
        <source>write</source>
        <translation>scrivi</translation>
    </message>
    <message>
        <source>write (forced)</source>
        <translation>scrivi (forzato)</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>già presente</translation>
    </message>
    <message>
        <source>CONFLICT</source>
        <translation>CONFLITTO</translation>
    </message>
    <message>
        <source>%1 holds %2: %3 to write, %4 already there, %5 in conflict.</source>
        <translation>%1 contiene %2: %3 da scrivere, %4 già presenti, %5 in conflitto.</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 modifica</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 modifiche</translation>
    </message>
    <message>
        <source>A conflict is a value the files hold that is neither the patch&apos;s old value nor its new one: it stays as it is.</source>
        <translation>Un conflitto è un valore dei file che non è né il vecchio valore della patch né il nuovo: resta com&apos;è.</translation>
    </message>
    <message>
        <source>Apply patch %1</source>
        <translation>Applica la patch %1</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Player or team</source>
        <translation>Giocatore o squadra</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>In the files now</source>
        <translation>Ora nei file</translation>
    </message>
    <message>
        <source>Patch: old</source>
        <translation>Patch: vecchio</translation>
    </message>
    <message>
        <source>Patch: new</source>
        <translation>Patch: nuovo</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Apply 1 change</source>
        <translation>Applica 1 modifica</translation>
    </message>
    <message>
        <source>Apply %1 changes</source>
        <translation>Applica %1 modifiche</translation>
    </message>
    <message>
        <source>Apply %1, skip 1 conflict</source>
        <translation>Applica %1, salta 1 conflitto</translation>
    </message>
    <message>
        <source>Apply %1, skip %2 conflicts</source>
        <translation>Applica %1, salta %2 conflitti</translation>
    </message>
</context>
<context>
    <name>sb::FaceRelinkFrame</name>
    <message>
        <source>Face:  unnamed_</source>
        <translation>Volto:  unnamed_</translation>
    </message>
    <message>
        <source>Hair: unnamed_</source>
        <translation>Capelli: unnamed_</translation>
    </message>
    <message>
        <source>Face: unnamed_%1.bin</source>
        <translation>Volto: unnamed_%1.bin</translation>
    </message>
    <message>
        <source>Hair: unnamed_%1.bin</source>
        <translation>Capelli: unnamed_%1.bin</translation>
    </message>
    <message>
        <source>Face Relink</source>
        <translation>Volto e capelli</translation>
    </message>
    <message>
        <source>Relink</source>
        <translation>Collega</translation>
    </message>
</context>
<context>
    <name>sb::MainWindow</name>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Giocatori</translation>
    </message>
    <message>
        <source>Player &amp;table…</source>
        <translation>&amp;Tabella giocatori…</translation>
    </message>
    <message>
        <source> (closing when SAVE has finished)</source>
        <translation> (si chiude quando SALVA ha finito)</translation>
    </message>
    <message>
        <source>Select unnamed_25.bin:</source>
        <translation>Seleziona unnamed_25.bin:</translation>
    </message>
    <message>
        <source>Press Load (or Enter) to read the players</source>
        <translation>Premi Carica (o Invio) per leggere i giocatori</translation>
    </message>
    <message>
        <source>No team file was chosen: choose unnamed_32.bin with Team Editor, File, Open, then press Load</source>
        <translation>Nessun file delle squadre scelto: scegli unnamed_32.bin con Editor squadre, File, Apri, poi premi Carica</translation>
    </message>
</context>
<context>
    <name>sb::RecentFoldersMenu</name>
    <message>
        <source>Recent game &amp;folders</source>
        <translation>Cartelle di gioco &amp;recenti</translation>
    </message>
    <message>
        <source>Open a recent game folder</source>
        <translation>Apri una cartella di gioco recente</translation>
    </message>
    <message>
        <source>the folder %1 no longer exists, so it was taken off the list</source>
        <translation>la cartella %1 non esiste più, perciò è stata tolta dall&apos;elenco</translation>
    </message>
    <message>
        <source>the folder %1 holds no %2; choose the player file with File, Open</source>
        <translation>la cartella %1 non contiene %2; scegli il file dei giocatori con File, Apri</translation>
    </message>
</context>
<context>
    <name>sb::ShownValueMarks</name>
    <message>
        <source>ticked</source>
        <translation>spuntata</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>non spuntata</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Shown: %1 (not applied yet)</source>
        <translation>Mostrato: %1 (non ancora applicato)</translation>
    </message>
</context>
<context>
    <name>sb::SpecialOptionsFrame</name>
    <message>
        <source>Special Options</source>
        <translation>Abilità speciali</translation>
    </message>
    <message>
        <source>The player file has no place for Penalties, so it cannot be set here.</source>
        <translation>Il file dei giocatori non ha posto per i Rigori, perciò qui non si può impostare.</translation>
    </message>
</context>
<context>
    <name>sb::TeamWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Export teams…</source>
        <translation>Esporta s&amp;quadre…</translation>
    </message>
    <message>
        <source>&amp;Import teams…</source>
        <translation>Importa sq&amp;uadre…</translation>
    </message>
    <message>
        <source>Select %1:</source>
        <translation>Seleziona %1:</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>squadbench Team Editor: no team file loaded[*]</source>
        <translation>Editor squadre di squadbench: nessun file delle squadre caricato[*]</translation>
    </message>
    <message>
        <source>squadbench Team Editor: %1 — %2[*]</source>
        <translation>Editor squadre di squadbench: %1 — %2[*]</translation>
    </message>
</context>
<context>
    <name>sb::player::AbilityChart</name>
    <message>
        <source>Ability chart</source>
        <translation>Grafico delle abilità</translation>
    </message>
    <message>
        <source>Click a player to see his ratings at a glance</source>
        <translation>Fai clic su un giocatore per vedere i suoi valori a colpo d&apos;occhio</translation>
    </message>
</context>
<context>
    <name>sb::player::ChangeSelectedDialog</name>
    <message>
        <source>Change %1</source>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>Set to</source>
        <translation>Imposta a</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add, kept within the range</source>
        <translation>Aggiungi, entro l&apos;intervallo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Togli</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>registered position</source>
        <translation>ruolo registrato</translation>
    </message>
    <message>
        <source>special ability</source>
        <translation>abilità speciale</translation>
    </message>
    <message>
        <source>Set to replaces each player&apos;s whole set of %1 with the ones given, separated by %2.</source>
        <translation>Imposta a sostituisce per ogni giocatore l&apos;intero insieme (%1) con quelli indicati, separati da %2.</translation>
    </message>
    <message>
        <source>blanks</source>
        <translation>spazi</translation>
    </message>
    <message>
        <source>&quot;;&quot;</source>
        <translation>«;»</translation>
    </message>
    <message>
        <source>Add gives each player this %1 and keeps the others he has.</source>
        <translation>Aggiungi dà a ogni giocatore questo elemento (%1) e mantiene gli altri che ha.</translation>
    </message>
    <message>
        <source>Add refuses the whole change when it takes a player outside %1 to %2.</source>
        <translation>Aggiungi rifiuta tutta la modifica se porta un giocatore fuori da %1 a %2.</translation>
    </message>
    <message>
        <source>Add, kept within the range, stops a player at %1 or %2.</source>
        <translation>Aggiungi, entro l&apos;intervallo, ferma un giocatore a %1 o %2.</translation>
    </message>
    <message>
        <source>Remove takes this %1 from each player and keeps the others he has.</source>
        <translation>Togli toglie a ogni giocatore questo elemento (%1) e mantiene gli altri che ha.</translation>
    </message>
</context>
<context>
    <name>sb::player::CompareWindow</name>
    <message>
        <source>Compare players: %1</source>
        <translation>Confronta giocatori: %1</translation>
    </message>
</context>
<context>
    <name>sb::player::ConditionChips</name>
    <message>
        <source>Remove this condition</source>
        <translation>Togli questa condizione</translation>
    </message>
</context>
<context>
    <name>sb::player::PlayerListView</name>
    <message>
        <source>&amp;Transfer to…</source>
        <translation>&amp;Trasferisci a…</translation>
    </message>
</context>
<context>
    <name>sb::player::PlayerTableWindow</name>
    <message>
        <source>Co&amp;mpare…</source>
        <translation>&amp;Confronta…</translation>
    </message>
    <message>
        <source>Ignore accents</source>
        <translation>Ignora accenti</translation>
    </message>
    <message>
        <source>Player table[*]</source>
        <translation>Tabella giocatori[*]</translation>
    </message>
    <message>
        <source>Name or shirt name</source>
        <translation>Nome o nome sulla maglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Change selected…</source>
        <translation>Modifica selezionati…</translation>
    </message>
    <message>
        <source>Change %1 selected…</source>
        <translation>Modifica %1 selezionati…</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>%1 di %2 giocatori</translation>
    </message>
    <message>
        <source>&amp;Add condition on %1…</source>
        <translation>&amp;Aggiungi condizione su %1…</translation>
    </message>
    <message>
        <source>&amp;Remove all conditions</source>
        <translation>&amp;Rimuovi tutte le condizioni</translation>
    </message>
    <message>
        <source>&amp;Transfer to…</source>
        <translation>&amp;Trasferisci a…</translation>
    </message>
</context>
<context>
    <name>sb::player::TableConditionDialog</name>
    <message>
        <source>Condition on %1</source>
        <translation>Condizione su %1</translation>
    </message>
</context>
<context>
    <name>sb::team::RosterView</name>
    <message>
        <source>Team: %1</source>
        <translation>Squadra: %1</translation>
    </message>
</context>
<context>
    <name>sb::team::TransferDialog</name>
    <message>
        <source>Move</source>
        <translation>Trasferimento</translation>
    </message>
    <message>
        <source>Move: leave %1</source>
        <translation>Trasferimento: lascia %1</translation>
    </message>
    <message>
        <source>Add: also play for this team</source>
        <translation>Aggiungi: gioca anche per questa squadra</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Trasferisci %1</translation>
    </message>
    <message>
        <source>Choose a team</source>
        <translation>Scegli una squadra</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Giocatore:</translation>
    </message>
    <message>
        <source>To team:</source>
        <translation>Alla squadra:</translation>
    </message>
    <message>
        <source>He wears the number in the &quot;Number:&quot; box, or when that is empty the lowest of 1 to 99 that no one wears in that team.</source>
        <translation>Porta il numero della casella «Numero:» o, se è vuota, il più basso da 1 a 99 che nessuno porta in quella squadra.</translation>
    </message>
</context>
<context>
    <name>sb::team::TransferFrame</name>
    <message>
        <source>%1, No. %2</source>
        <translation>%1, n. %2</translation>
    </message>
</context>
</TS>
