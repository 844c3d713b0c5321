<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessibleName</name>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Search player</source>
        <translation>Chercher un joueur</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Shirt numbers</source>
        <translation>Numéros de maillot</translation>
    </message>
    <message>
        <source>Team&apos;s squad</source>
        <translation>Effectif de l&apos;équipe</translation>
    </message>
    <message>
        <source>Close Special Options</source>
        <translation>Fermer les capacités spéciales</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>Search team</source>
        <translation>Chercher une équipe</translation>
    </message>
    <message>
        <source>Find players</source>
        <translation>Trouver des joueurs</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>ColumnMenu</name>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Colonnes</translation>
    </message>
    <message>
        <source>&amp;Sort by this column</source>
        <translation>&amp;Trier selon cette colonne</translation>
    </message>
    <message>
        <source>Sort by this column &amp;too</source>
        <translation>Trier &amp;aussi selon cette colonne</translation>
    </message>
    <message>
        <source>Column &amp;menu…</source>
        <translation>&amp;Menu de la colonne…</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>&lt;as opened or loaded&gt;</source>
        <translation>&lt;tel qu&apos;ouvert ou chargé&gt;</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Historique…</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Export players…</source>
        <translation>&amp;Exporter les joueurs…</translation>
    </message>
    <message>
        <source>&amp;Import players…</source>
        <translation>&amp;Importer les joueurs…</translation>
    </message>
    <message>
        <source>Export squa&amp;ds…</source>
        <translation>Exporter les effe&amp;ctifs…</translation>
    </message>
    <message>
        <source>Import sq&amp;uads…</source>
        <translation>Importer les effecti&amp;fs…</translation>
    </message>
    <message>
        <source>Export &amp;teams…</source>
        <translation>Exporter les é&amp;quipes…</translation>
    </message>
    <message>
        <source>Import te&amp;ams…</source>
        <translation>Importer les équipe&amp;s…</translation>
    </message>
    <message>
        <source>&amp;Compare with backup…</source>
        <translation>Com&amp;parer avec la sauvegarde…</translation>
    </message>
    <message>
        <source>&amp;Restore backup…</source>
        <translation>Res&amp;taurer la sauvegarde…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Enre&amp;gistrer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Q&amp;uitter</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Q&amp;uitter</translation>
    </message>
    <message>
        <source>Team file code pa&amp;ge</source>
        <translation>Page de co&amp;de du fichier des équipes</translation>
    </message>
    <message>
        <source>&amp;Make patch…</source>
        <translation>Créer un patc&amp;h…</translation>
    </message>
    <message>
        <source>A&amp;pply patch…</source>
        <translation>App&amp;liquer un patch…</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Search Player.....</source>
        <translation>Chercher un joueur.....</translation>
    </message>
    <message>
        <source>Search </source>
        <translation>Chercher </translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Team Select....</source>
        <translation>Choisir une équipe....</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Move UP</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Player ID:</source>
        <translation>ID joueur :</translation>
    </message>
    <message>
        <source>When you change some of these values, don&apos;t forget to click on Apply Changes, or Apply Abilities for the ratings!</source>
        <translation>Si vous modifiez ces valeurs, n&apos;oubliez pas de cliquer sur « Appliquer », ou « Appliquer notes » pour les notes !</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Name on shirt:</source>
        <translation>Nom maillot :</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Poids :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Âge :</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Poste :</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>N° :</translation>
    </message>
    <message>
        <source>Foot:</source>
        <translation>Pied :</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droit</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Écart :</translation>
    </message>
    <message>
        <source>Abilities</source>
        <translation>Capacités</translation>
    </message>
    <message>
        <source>Face Relink</source>
        <translation>Visage et cheveux</translation>
    </message>
    <message>
        <source>Transfer:</source>
        <translation>Transfert :</translation>
    </message>
    <message>
        <source>Team: </source>
        <translation>Équipe : </translation>
    </message>
    <message>
        <source>Transfer to…</source>
        <translation>Transférer…</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>Sauver</translation>
    </message>
    <message>
        <source>squadbench — a player and team editor for the game&apos;s database files. Unpacking and packing by zlib2.dll.</source>
        <translation>squadbench — un éditeur des joueurs et des équipes des fichiers de base de données du jeu. Décompression et compression par zlib2.dll.</translation>
    </message>
    <message>
        <source>Open the game&apos;s player file with File, Open (Ctrl+O)</source>
        <translation>Ouvrez le fichier des joueurs du jeu avec Fichier, Ouvrir (Ctrl+O)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Teams</source>
        <translation>É&amp;quipes</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Team &amp;Editor</source>
        <translation>É&amp;diteur d&apos;équipes</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>squadbench — Team Editor</source>
        <translation>squadbench — Éditeur d&apos;équipes</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Team Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Short Name:</source>
        <translation>Nom court :</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Search Team.....</source>
        <translation>Chercher une équipe.....</translation>
    </message>
    <message>
        <source>Search </source>
        <translation>Chercher </translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>Sauver</translation>
    </message>
    <message>
        <source>squadbench team editor — names are written to the team file on SAVE.</source>
        <translation>Éditeur d&apos;équipes de squadbench — les noms sont écrits dans le fichier des équipes par Sauver.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
</context>
<context>
    <name>FullCaption</name>
    <message>
        <source>Apply Changes</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Poids :</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Poste :</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Numéro de maillot :</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer de l&apos;effectif</translation>
    </message>
    <message>
        <source>Move UP</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Special Options</source>
        <translation>Capacités spéciales</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>The README cannot be opened</source>
        <translation>Le README ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 est absent</translation>
    </message>
    <message>
        <source>the system has no program to show %1</source>
        <translation>le système n&apos;a aucun programme pour afficher %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;README</source>
        <translation>&amp;README</translation>
    </message>
    <message>
        <source>&amp;About squadbench</source>
        <translation>À &amp;propos de squadbench</translation>
    </message>
</context>
<context>
    <name>HistoryQuestion</name>
    <message>
        <source>%1 no longer holds what the editor wrote there (another program changed it, or an undo failed), so Load cannot keep the steps of Edit, Undo: they go, and what the file holds now stays unsaved.

Load it without its history, or cancel?</source>
        <translation>%1 ne contient plus ce que l&apos;éditeur y a écrit (un autre programme l&apos;a modifié, ou une annulation a échoué) ; Lire ne peut donc pas garder les étapes d&apos;Édition, Annuler : elles disparaissent, et le contenu actuel du fichier reste non enregistré.

Le charger sans son historique, ou annuler ?</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>squadbench is shown in %1 from its next start.</source>
        <translation>squadbench s&apos;affichera en %1 à partir du prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>PatchActions</name>
    <message>
        <source>Make patch: which changes should it hold?</source>
        <translation>Créer un patch : quelles modifications doit-il contenir ?</translation>
    </message>
    <message>
        <source>Since the season&apos;s original</source>
        <translation>Depuis l&apos;original de la saison</translation>
    </message>
    <message>
        <source>Between two game folders</source>
        <translation>Entre deux dossiers du jeu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation> ou </translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>squadbench: not done</source>
        <translation>squadbench : non effectué</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Copy player card</source>
        <translation>&amp;Copier la fiche du joueur</translation>
    </message>
    <message>
        <source>&amp;Save player card…</source>
        <translation>&amp;Enregistrer la fiche du joueur…</translation>
    </message>
</context>
<context>
    <name>RatingWords</name>
    <message>
        <source>%1, empty</source>
        <translation>%1, vide</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>n&apos;est pas un nombre</translation>
    </message>
</context>
<context>
    <name>SheetDialogs</name>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Classeur Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>CSV, cells separated by semicolons (*.csv)</source>
        <translation>CSV, cellules séparées par des points-virgules (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>sb::AbilityPanel</name>
    <message>
        <source>Special Options</source>
        <translation>Spéciales</translation>
    </message>
    <message>
        <source>Apply Abilities</source>
        <translation>Appliquer notes</translation>
    </message>
</context>
<context>
    <name>sb::AboutBox</name>
    <message>
        <source>About squadbench</source>
        <translation>À propos de squadbench</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;squadbench %1&lt;/b&gt;&lt;br&gt;An editor of the player, team and squad files of the game.&lt;/p&gt;&lt;p&gt;squadbench is free software, licensed under the GNU General Public License version 3 or later (GPL-3.0-or-later); its text follows. It comes with no warranty.&lt;/p&gt;&lt;p&gt;Built with:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt: GNU Lesser General Public License version 3 (LGPL-3.0)&lt;/li&gt;&lt;li&gt;zlib: the zlib licence (Zlib)&lt;/li&gt;&lt;li&gt;libcsv: GNU Lesser General Public License version 2.1 or later (LGPL-2.1-or-later)&lt;/li&gt;&lt;li&gt;minizip: the zlib licence (Zlib)&lt;/li&gt;&lt;li&gt;libxlsxwriter: BSD 2-clause licence (BSD-2-Clause)&lt;/li&gt;&lt;li&gt;expat: the MIT licence (MIT)&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;squadbench %1&lt;/b&gt;&lt;br&gt;Un éditeur des fichiers de joueurs, d&apos;équipes et d&apos;effectifs du jeu.&lt;/p&gt;&lt;p&gt;squadbench est un logiciel libre, sous licence GNU General Public License version 3 ou ultérieure (GPL-3.0-or-later) ; son texte (en anglais, seul à faire foi) suit. Il est fourni sans aucune garantie.&lt;/p&gt;&lt;p&gt;Construit avec :&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt : GNU Lesser General Public License version 3 (LGPL-3.0)&lt;/li&gt;&lt;li&gt;zlib : la licence zlib (Zlib)&lt;/li&gt;&lt;li&gt;libcsv : GNU Lesser General Public License version 2.1 ou ultérieure (LGPL-2.1-or-later)&lt;/li&gt;&lt;li&gt;minizip : la licence zlib (Zlib)&lt;/li&gt;&lt;li&gt;libxlsxwriter : licence BSD à 2 clauses (BSD-2-Clause)&lt;/li&gt;&lt;li&gt;expat : la licence MIT (MIT)&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>sb::ApplyPatchDialog</name>
    <message>
        <source>write</source>
        <translation>écrire</translation>
    </message>
    <message>
        <source>write (forced)</source>
        <translation>écrire (forcé)</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>déjà là</translation>
    </message>
    <message>
        <source>CONFLICT</source>
        <translation>CONFLIT</translation>
    </message>
    <message>
        <source>%1 holds %2: %3 to write, %4 already there, %5 in conflict.</source>
        <translation>%1 contient %2 : %3 à écrire, %4 déjà là, %5 en conflit.</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 modification</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 modifications</translation>
    </message>
    <message>
        <source>A conflict is a value the files hold that is neither the patch&apos;s old value nor its new one: it stays as it is.</source>
        <translation>Un conflit est une valeur des fichiers qui n&apos;est ni l&apos;ancienne valeur du patch ni sa nouvelle : elle reste telle quelle.</translation>
    </message>
    <message>
        <source>Apply patch %1</source>
        <translation>Appliquer le patch %1</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Player or team</source>
        <translation>Joueur ou équipe</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>In the files now</source>
        <translation>Dans les fichiers</translation>
    </message>
    <message>
        <source>Patch: old</source>
        <translation>Patch : ancien</translation>
    </message>
    <message>
        <source>Patch: new</source>
        <translation>Patch : nouveau</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>Apply 1 change</source>
        <translation>Appliquer 1 modification</translation>
    </message>
    <message>
        <source>Apply %1 changes</source>
        <translation>Appliquer %1 modifications</translation>
    </message>
    <message>
        <source>Apply %1, skip 1 conflict</source>
        <translation>Appliquer %1, ignorer 1 conflit</translation>
    </message>
    <message>
        <source>Apply %1, skip %2 conflicts</source>
        <translation>Appliquer %1, ignorer %2 conflits</translation>
    </message>
</context>
<context>
    <name>sb::FaceRelinkFrame</name>
    <message>
        <source>Face:  unnamed_</source>
        <translation>Visage :  unnamed_</translation>
    </message>
    <message>
        <source>Hair: unnamed_</source>
        <translation>Cheveux : unnamed_</translation>
    </message>
    <message>
        <source>Face: unnamed_%1.bin</source>
        <translation>Visage : unnamed_%1.bin</translation>
    </message>
    <message>
        <source>Hair: unnamed_%1.bin</source>
        <translation>Cheveux : unnamed_%1.bin</translation>
    </message>
    <message>
        <source>Face Relink</source>
        <translation>Visage et cheveux</translation>
    </message>
    <message>
        <source>Relink</source>
        <translation>Relier</translation>
    </message>
</context>
<context>
    <name>sb::MainWindow</name>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Joueurs</translation>
    </message>
    <message>
        <source>Player &amp;table…</source>
        <translation>&amp;Tableau des joueurs…</translation>
    </message>
    <message>
        <source> (closing when SAVE has finished)</source>
        <translation> (fermeture à la fin de Sauver)</translation>
    </message>
    <message>
        <source>Select unnamed_25.bin:</source>
        <translation>Choisissez unnamed_25.bin :</translation>
    </message>
    <message>
        <source>Press Load (or Enter) to read the players</source>
        <translation>Appuyez sur Lire (ou Entrée) pour lire les joueurs</translation>
    </message>
    <message>
        <source>No team file was chosen: choose unnamed_32.bin with Team Editor, File, Open, then press Load</source>
        <translation>Aucun fichier des équipes n&apos;a été choisi : choisissez unnamed_32.bin avec Éditeur d&apos;équipes, Fichier, Ouvrir, puis appuyez sur Lire</translation>
    </message>
</context>
<context>
    <name>sb::RecentFoldersMenu</name>
    <message>
        <source>Recent game &amp;folders</source>
        <translation>Dossiers de jeu &amp;récents</translation>
    </message>
    <message>
        <source>Open a recent game folder</source>
        <translation>Ouvrir un dossier de jeu récent</translation>
    </message>
    <message>
        <source>the folder %1 no longer exists, so it was taken off the list</source>
        <translation>le dossier %1 n&apos;existe plus, il a donc été retiré de la liste</translation>
    </message>
    <message>
        <source>the folder %1 holds no %2; choose the player file with File, Open</source>
        <translation>le dossier %1 ne contient pas %2 ; choisissez le fichier des joueurs avec Fichier, Ouvrir</translation>
    </message>
</context>
<context>
    <name>sb::ShownValueMarks</name>
    <message>
        <source>ticked</source>
        <translation>cochée</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>non cochée</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Shown: %1 (not applied yet)</source>
        <translation>Affiché : %1 (pas encore appliqué)</translation>
    </message>
</context>
<context>
    <name>sb::SpecialOptionsFrame</name>
    <message>
        <source>Special Options</source>
        <translation>Capacités spéciales</translation>
    </message>
    <message>
        <source>The player file has no place for Penalties, so it cannot be set here.</source>
        <translation>Le fichier des joueurs n&apos;a pas de place pour Penalties, on ne peut donc pas le cocher ici.</translation>
    </message>
</context>
<context>
    <name>sb::TeamWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>Enre&amp;gistrer</translation>
    </message>
    <message>
        <source>&amp;Export teams…</source>
        <translation>Exporter les é&amp;quipes…</translation>
    </message>
    <message>
        <source>&amp;Import teams…</source>
        <translation>Importer les équipe&amp;s…</translation>
    </message>
    <message>
        <source>Select %1:</source>
        <translation>Choisissez %1 :</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>squadbench Team Editor: no team file loaded[*]</source>
        <translation>Éditeur d&apos;équipes de squadbench : aucun fichier des équipes chargé[*]</translation>
    </message>
    <message>
        <source>squadbench Team Editor: %1 — %2[*]</source>
        <translation>Éditeur d&apos;équipes de squadbench : %1 — %2[*]</translation>
    </message>
</context>
<context>
    <name>sb::player::AbilityChart</name>
    <message>
        <source>Ability chart</source>
        <translation>Graphique des capacités</translation>
    </message>
    <message>
        <source>Click a player to see his ratings at a glance</source>
        <translation>Cliquez sur un joueur pour voir ses notes d&apos;un coup d&apos;œil</translation>
    </message>
</context>
<context>
    <name>sb::player::ChangeSelectedDialog</name>
    <message>
        <source>Change %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Set to</source>
        <translation>Mettre à</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add, kept within the range</source>
        <translation>Ajouter, dans les limites</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>registered position</source>
        <translation>poste enregistré</translation>
    </message>
    <message>
        <source>special ability</source>
        <translation>capacité spéciale</translation>
    </message>
    <message>
        <source>Set to replaces each player&apos;s whole set of %1 with the ones given, separated by %2.</source>
        <translation>Mettre à remplace, pour chaque joueur, tout l&apos;ensemble (%1) par ceux indiqués, séparés par %2.</translation>
    </message>
    <message>
        <source>blanks</source>
        <translation>des espaces</translation>
    </message>
    <message>
        <source>&quot;;&quot;</source>
        <translation>« ; »</translation>
    </message>
    <message>
        <source>Add gives each player this %1 and keeps the others he has.</source>
        <translation>Ajouter donne à chaque joueur cet élément (%1) et garde ceux qu&apos;il a déjà.</translation>
    </message>
    <message>
        <source>Add refuses the whole change when it takes a player outside %1 to %2.</source>
        <translation>Ajouter refuse toute la modification si elle fait sortir un joueur de l&apos;intervalle %1 à %2.</translation>
    </message>
    <message>
        <source>Add, kept within the range, stops a player at %1 or %2.</source>
        <translation>Ajouter, dans les limites, arrête un joueur à %1 ou %2.</translation>
    </message>
    <message>
        <source>Remove takes this %1 from each player and keeps the others he has.</source>
        <translation>Retirer enlève cet élément (%1) à chaque joueur et garde les autres qu&apos;il a.</translation>
    </message>
</context>
<context>
    <name>sb::player::CompareWindow</name>
    <message>
        <source>Compare players: %1</source>
        <translation>Comparer les joueurs : %1</translation>
    </message>
</context>
<context>
    <name>sb::player::ConditionChips</name>
    <message>
        <source>Remove this condition</source>
        <translation>Retirer cette condition</translation>
    </message>
</context>
<context>
    <name>sb::player::PlayerListView</name>
    <message>
        <source>&amp;Transfer to…</source>
        <translation>&amp;Transférer vers…</translation>
    </message>
</context>
<context>
    <name>sb::player::PlayerTableWindow</name>
    <message>
        <source>Co&amp;mpare…</source>
        <translation>&amp;Comparer…</translation>
    </message>
    <message>
        <source>Ignore accents</source>
        <translation>Ignorer les accents</translation>
    </message>
    <message>
        <source>Player table[*]</source>
        <translation>Tableau des joueurs[*]</translation>
    </message>
    <message>
        <source>Name or shirt name</source>
        <translation>Nom ou nom sur le maillot</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Change selected…</source>
        <translation>Modifier la sélection…</translation>
    </message>
    <message>
        <source>Change %1 selected…</source>
        <translation>Modifier les %1 sélectionnés…</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>%1 joueurs sur %2</translation>
    </message>
    <message>
        <source>&amp;Add condition on %1…</source>
        <translation>&amp;Ajouter une condition sur %1…</translation>
    </message>
    <message>
        <source>&amp;Remove all conditions</source>
        <translation>&amp;Supprimer toutes les conditions</translation>
    </message>
    <message>
        <source>&amp;Transfer to…</source>
        <translation>&amp;Transférer vers…</translation>
    </message>
</context>
<context>
    <name>sb::player::TableConditionDialog</name>
    <message>
        <source>Condition on %1</source>
        <translation>Condition sur %1</translation>
    </message>
</context>
<context>
    <name>sb::team::RosterView</name>
    <message>
        <source>Team: %1</source>
        <translation>Équipe : %1</translation>
    </message>
</context>
<context>
    <name>sb::team::TransferDialog</name>
    <message>
        <source>Move</source>
        <translation>Transfert</translation>
    </message>
    <message>
        <source>Move: leave %1</source>
        <translation>Transfert : quitte %1</translation>
    </message>
    <message>
        <source>Add: also play for this team</source>
        <translation>Ajouter : joue aussi pour cette équipe</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Transférer %1</translation>
    </message>
    <message>
        <source>Choose a team</source>
        <translation>Choisissez une équipe</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Joueur :</translation>
    </message>
    <message>
        <source>To team:</source>
        <translation>Vers l&apos;équipe :</translation>
    </message>
    <message>
        <source>He wears the number in the &quot;Number:&quot; box, or when that is empty the lowest of 1 to 99 that no one wears in that team.</source>
        <translation>Il porte le numéro de la case « N° : » ou, si elle est vide, le plus petit de 1 à 99 que personne ne porte dans cette équipe.</translation>
    </message>
</context>
<context>
    <name>sb::team::TransferFrame</name>
    <message>
        <source>%1, No. %2</source>
        <translation>%1, n° %2</translation>
    </message>
</context>
</TS>
