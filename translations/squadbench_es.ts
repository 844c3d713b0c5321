<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessibleName</name>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Search player</source>
        <translation>Buscar jugador</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Shirt numbers</source>
        <translation>Dorsales</translation>
    </message>
    <message>
        <source>Team&apos;s squad</source>
        <translation>Plantilla del equipo</translation>
    </message>
    <message>
        <source>Close Special Options</source>
        <translation>Cerrar habilidades especiales</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>Search team</source>
        <translation>Buscar equipo</translation>
    </message>
    <message>
        <source>Find players</source>
        <translation>Buscar jugadores</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
</context>
<context>
    <name>ColumnMenu</name>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Columnas</translation>
    </message>
    <message>
        <source>&amp;Sort by this column</source>
        <translation>&amp;Ordenar por esta columna</translation>
    </message>
    <message>
        <source>Sort by this column &amp;too</source>
        <translation>Ordenar &amp;también por esta columna</translation>
    </message>
    <message>
        <source>Column &amp;menu…</source>
        <translation>&amp;Menú de la columna…</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>&lt;as opened or loaded&gt;</source>
        <translation>&lt;como se abrió o cargó&gt;</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Historial…</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Export players…</source>
        <translation>&amp;Exportar jugadores…</translation>
    </message>
    <message>
        <source>&amp;Import players…</source>
        <translation>&amp;Importar jugadores…</translation>
    </message>
    <message>
        <source>Export squa&amp;ds…</source>
        <translation>Exportar &amp;plantillas…</translation>
    </message>
    <message>
        <source>Import sq&amp;uads…</source>
        <translation>Importar p&amp;lantillas…</translation>
    </message>
    <message>
        <source>Export &amp;teams…</source>
        <translation>Exportar e&amp;quipos…</translation>
    </message>
    <message>
        <source>Import te&amp;ams…</source>
        <translation>Importar equip&amp;os…</translation>
    </message>
    <message>
        <source>&amp;Compare with backup…</source>
        <translation>&amp;Comparar con la copia de seguridad…</translation>
    </message>
    <message>
        <source>&amp;Restore backup…</source>
        <translation>Res&amp;taurar la copia de seguridad…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Team file code pa&amp;ge</source>
        <translation>Página de có&amp;digos del archivo de equipos</translation>
    </message>
    <message>
        <source>&amp;Make patch…</source>
        <translation>Crear parc&amp;he…</translation>
    </message>
    <message>
        <source>A&amp;pply patch…</source>
        <translation>Aplicar &amp;un parche…</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Search Player.....</source>
        <translation>Buscar jugador.....</translation>
    </message>
    <message>
        <source>Search </source>
        <translation>Buscar </translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Team Select....</source>
        <translation>Elegir equipo....</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Move UP</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Player ID:</source>
        <translation>ID jugador:</translation>
    </message>
    <message>
        <source>When you change some of these values, don&apos;t forget to click on Apply Changes, or Apply Abilities for the ratings!</source>
        <translation>¡Si cambias alguno de estos valores, no olvides pulsar «Aplicar», o «Aplicar medias» para las valoraciones!</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Name on shirt:</source>
        <translation>En camiseta:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Edad:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Pos.:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Dorsal:</translation>
    </message>
    <message>
        <source>Foot:</source>
        <translation>Pie:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Espacio:</translation>
    </message>
    <message>
        <source>Abilities</source>
        <translation>Habilidades</translation>
    </message>
    <message>
        <source>Face Relink</source>
        <translation>Cara y pelo</translation>
    </message>
    <message>
        <source>Transfer:</source>
        <translation>Traspaso:</translation>
    </message>
    <message>
        <source>Team: </source>
        <translation>Equipo: </translation>
    </message>
    <message>
        <source>Transfer to…</source>
        <translation>Traspasar a…</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>squadbench — a player and team editor for the game&apos;s database files. Unpacking and packing by zlib2.dll.</source>
        <translation>squadbench — un editor de jugadores y equipos para los archivos de la base de datos del juego. Descomprime y comprime con zlib2.dll.</translation>
    </message>
    <message>
        <source>Open the game&apos;s player file with File, Open (Ctrl+O)</source>
        <translation>Abre el archivo de jugadores del juego con Archivo, Abrir (Ctrl+O)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Teams</source>
        <translation>E&amp;quipos</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Team &amp;Editor</source>
        <translation>&amp;Editor de equipos</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>squadbench — Team Editor</source>
        <translation>squadbench — Editor de equipos</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Team Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Short Name:</source>
        <translation>Nombre corto:</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Search Team.....</source>
        <translation>Buscar equipo.....</translation>
    </message>
    <message>
        <source>Search </source>
        <translation>Buscar </translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>squadbench team editor — names are written to the team file on SAVE.</source>
        <translation>Editor de equipos de squadbench — los nombres se escriben en el archivo de equipos al pulsar Guardar.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
</context>
<context>
    <name>FullCaption</name>
    <message>
        <source>Apply Changes</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Número de dorsal:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar de la plantilla</translation>
    </message>
    <message>
        <source>Move UP</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Special Options</source>
        <translation>Habilidades especiales</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>The README cannot be opened</source>
        <translation>No se puede abrir el README</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>the system has no program to show %1</source>
        <translation>el sistema no tiene ningún programa para mostrar %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;README</source>
        <translation>&amp;README</translation>
    </message>
    <message>
        <source>&amp;About squadbench</source>
        <translation>&amp;Acerca de squadbench</translation>
    </message>
</context>
<context>
    <name>HistoryQuestion</name>
    <message>
        <source>%1 no longer holds what the editor wrote there (another program changed it, or an undo failed), so Load cannot keep the steps of Edit, Undo: they go, and what the file holds now stays unsaved.

Load it without its history, or cancel?</source>
        <translation>%1 ya no contiene lo que el editor escribió (otro programa lo cambió o falló un deshacer), así que Cargar no puede conservar los pasos de Edición, Deshacer: se pierden, y lo que contiene ahora el archivo queda sin guardar.

¿Cargarlo sin su historial o cancelar?</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>squadbench is shown in %1 from its next start.</source>
        <translation>squadbench se mostrará en %1 a partir del próximo inicio.</translation>
    </message>
</context>
<context>
    <name>PatchActions</name>
    <message>
        <source>Make patch: which changes should it hold?</source>
        <translation>Crear parche: ¿qué cambios debe contener?</translation>
    </message>
    <message>
        <source>Since the season&apos;s original</source>
        <translation>Desde el original de la temporada</translation>
    </message>
    <message>
        <source>Between two game folders</source>
        <translation>Entre dos carpetas del juego</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>squadbench: not done</source>
        <translation>squadbench: no se hizo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Copy player card</source>
        <translation>&amp;Copiar ficha del jugador</translation>
    </message>
    <message>
        <source>&amp;Save player card…</source>
        <translation>&amp;Guardar ficha del jugador…</translation>
    </message>
</context>
<context>
    <name>RatingWords</name>
    <message>
        <source>%1, empty</source>
        <translation>%1, vacío</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
</context>
<context>
    <name>SheetDialogs</name>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Libro de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>CSV, cells separated by semicolons (*.csv)</source>
        <translation>CSV, celdas separadas por punto y coma (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>sb::AbilityPanel</name>
    <message>
        <source>Special Options</source>
        <translation>Especiales</translation>
    </message>
    <message>
        <source>Apply Abilities</source>
        <translation>Aplicar medias</translation>
    </message>
</context>
<context>
    <name>sb::AboutBox</name>
    <message>
        <source>About squadbench</source>
        <translation>Acerca de squadbench</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;squadbench %1&lt;/b&gt;&lt;br&gt;An editor of the player, team and squad files of the game.&lt;/p&gt;&lt;p&gt;squadbench is free software, licensed under the GNU General Public License version 3 or later (GPL-3.0-or-later); its text follows. It comes with no warranty.&lt;/p&gt;&lt;p&gt;Built with:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt: GNU Lesser General Public License version 3 (LGPL-3.0)&lt;/li&gt;&lt;li&gt;zlib: the zlib licence (Zlib)&lt;/li&gt;&lt;li&gt;libcsv: GNU Lesser General Public License version 2.1 or later (LGPL-2.1-or-later)&lt;/li&gt;&lt;li&gt;minizip: the zlib licence (Zlib)&lt;/li&gt;&lt;li&gt;libxlsxwriter: BSD 2-clause licence (BSD-2-Clause)&lt;/li&gt;&lt;li&gt;expat: the MIT licence (MIT)&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;squadbench %1&lt;/b&gt;&lt;br&gt;Un editor de los archivos de jugadores, equipos y plantillas del juego.&lt;/p&gt;&lt;p&gt;squadbench es software libre, con licencia GNU General Public License versión 3 o posterior (GPL-3.0-or-later); su texto (en inglés, el único válido) sigue a continuación. Se ofrece sin ninguna garantía.&lt;/p&gt;&lt;p&gt;Hecho con:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt: GNU Lesser General Public License versión 3 (LGPL-3.0)&lt;/li&gt;&lt;li&gt;zlib: la licencia zlib (Zlib)&lt;/li&gt;&lt;li&gt;libcsv: GNU Lesser General Public License versión 2.1 o posterior (LGPL-2.1-or-later)&lt;/li&gt;&lt;li&gt;minizip: la licencia zlib (Zlib)&lt;/li&gt;&lt;li&gt;libxlsxwriter: licencia BSD de 2 cláusulas (BSD-2-Clause)&lt;/li&gt;&lt;li&gt;expat: la licencia MIT (MIT)&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>sb::ApplyPatchDialog</name>
    <message>
        <source>write</source>
        <translation>escribir</translation>
    </message>
    <message>
        <source>write (forced)</source>
        <translation>escribir (forzado)</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>ya está</translation>
    </message>
    <message>
        <source>CONFLICT</source>
        <translation>CONFLICTO</translation>
    </message>
    <message>
        <source>%1 holds %2: %3 to write, %4 already there, %5 in conflict.</source>
        <translation>%1 contiene %2: %3 por escribir, %4 ya están, %5 en conflicto.</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 cambio</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 cambios</translation>
    </message>
    <message>
        <source>A conflict is a value the files hold that is neither the patch&apos;s old value nor its new one: it stays as it is.</source>
        <translation>Un conflicto es un valor de los archivos que no es ni el valor antiguo del parche ni el nuevo: se queda como está.</translation>
    </message>
    <message>
        <source>Apply patch %1</source>
        <translation>Aplicar el parche %1</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Player or team</source>
        <translation>Jugador o equipo</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>In the files now</source>
        <translation>En los archivos ahora</translation>
    </message>
    <message>
        <source>Patch: old</source>
        <translation>Parche: antiguo</translation>
    </message>
    <message>
        <source>Patch: new</source>
        <translation>Parche: nuevo</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Apply 1 change</source>
        <translation>Aplicar 1 cambio</translation>
    </message>
    <message>
        <source>Apply %1 changes</source>
        <translation>Aplicar %1 cambios</translation>
    </message>
    <message>
        <source>Apply %1, skip 1 conflict</source>
        <translation>Aplicar %1, omitir 1 conflicto</translation>
    </message>
    <message>
        <source>Apply %1, skip %2 conflicts</source>
        <translation>Aplicar %1, omitir %2 conflictos</translation>
    </message>
</context>
<context>
    <name>sb::FaceRelinkFrame</name>
    <message>
        <source>Face:  unnamed_</source>
        <translation>Cara:  unnamed_</translation>
    </message>
    <message>
        <source>Hair: unnamed_</source>
        <translation>Pelo: unnamed_</translation>
    </message>
    <message>
        <source>Face: unnamed_%1.bin</source>
        <translation>Cara: unnamed_%1.bin</translation>
    </message>
    <message>
        <source>Hair: unnamed_%1.bin</source>
        <translation>Pelo: unnamed_%1.bin</translation>
    </message>
    <message>
        <source>Face Relink</source>
        <translation>Cara y pelo</translation>
    </message>
    <message>
        <source>Relink</source>
        <translation>Vincular</translation>
    </message>
</context>
<context>
    <name>sb::MainWindow</name>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Jugadores</translation>
    </message>
    <message>
        <source>Player &amp;table…</source>
        <translation>&amp;Tabla de jugadores…</translation>
    </message>
    <message>
        <source> (closing when SAVE has finished)</source>
        <translation> (se cerrará cuando termine Guardar)</translation>
    </message>
    <message>
        <source>Select unnamed_25.bin:</source>
        <translation>Selecciona unnamed_25.bin:</translation>
    </message>
    <message>
        <source>Press Load (or Enter) to read the players</source>
        <translation>Pulsa Cargar (o Intro) para leer los jugadores</translation>
    </message>
    <message>
        <source>No team file was chosen: choose unnamed_32.bin with Team Editor, File, Open, then press Load</source>
        <translation>No se eligió ningún archivo de equipos: elige unnamed_32.bin con Editor de equipos, Archivo, Abrir, y luego pulsa Cargar</translation>
    </message>
</context>
<context>
    <name>sb::RecentFoldersMenu</name>
    <message>
        <source>Recent game &amp;folders</source>
        <translation>Carpetas de juego &amp;recientes</translation>
    </message>
    <message>
        <source>Open a recent game folder</source>
        <translation>Abrir una carpeta de juego reciente</translation>
    </message>
    <message>
        <source>the folder %1 no longer exists, so it was taken off the list</source>
        <translation>la carpeta %1 ya no existe, así que se quitó de la lista</translation>
    </message>
    <message>
        <source>the folder %1 holds no %2; choose the player file with File, Open</source>
        <translation>la carpeta %1 no contiene %2; elige el archivo de jugadores con Archivo, Abrir</translation>
    </message>
</context>
<context>
    <name>sb::ShownValueMarks</name>
    <message>
        <source>ticked</source>
        <translation>marcada</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>sin marcar</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Shown: %1 (not applied yet)</source>
        <translation>Mostrado: %1 (aún sin aplicar)</translation>
    </message>
</context>
<context>
    <name>sb::SpecialOptionsFrame</name>
    <message>
        <source>Special Options</source>
        <translation>Habilidades especiales</translation>
    </message>
    <message>
        <source>The player file has no place for Penalties, so it cannot be set here.</source>
        <translation>El archivo de jugadores no tiene sitio para Penaltis, así que no se puede marcar aquí.</translation>
    </message>
</context>
<context>
    <name>sb::TeamWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Export teams…</source>
        <translation>Exportar e&amp;quipos…</translation>
    </message>
    <message>
        <source>&amp;Import teams…</source>
        <translation>Importar equip&amp;os…</translation>
    </message>
    <message>
        <source>Select %1:</source>
        <translation>Selecciona %1:</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>squadbench Team Editor: no team file loaded[*]</source>
        <translation>Editor de equipos de squadbench: ningún archivo de equipos cargado[*]</translation>
    </message>
    <message>
        <source>squadbench Team Editor: %1 — %2[*]</source>
        <translation>Editor de equipos de squadbench: %1 — %2[*]</translation>
    </message>
</context>
<context>
    <name>sb::player::AbilityChart</name>
    <message>
        <source>Ability chart</source>
        <translation>Gráfico de habilidades</translation>
    </message>
    <message>
        <source>Click a player to see his ratings at a glance</source>
        <translation>Haz clic en un jugador para ver sus medias de un vistazo</translation>
    </message>
</context>
<context>
    <name>sb::player::ChangeSelectedDialog</name>
    <message>
        <source>Change %1</source>
        <translation>Cambiar %1</translation>
    </message>
    <message>
        <source>Set to</source>
        <translation>Fijar en</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Add, kept within the range</source>
        <translation>Sumar, dentro del rango</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>registered position</source>
        <translation>posición registrada</translation>
    </message>
    <message>
        <source>special ability</source>
        <translation>habilidad especial</translation>
    </message>
    <message>
        <source>Set to replaces each player&apos;s whole set of %1 with the ones given, separated by %2.</source>
        <translation>Fijar en sustituye en cada jugador todo su conjunto de %1 por los indicados, separados por %2.</translation>
    </message>
    <message>
        <source>blanks</source>
        <translation>espacios</translation>
    </message>
    <message>
        <source>&quot;;&quot;</source>
        <translation>«;»</translation>
    </message>
    <message>
        <source>Add gives each player this %1 and keeps the others he has.</source>
        <translation>Sumar da a cada jugador esta %1 y conserva las demás que tiene.</translation>
    </message>
    <message>
        <source>Add refuses the whole change when it takes a player outside %1 to %2.</source>
        <translation>Sumar rechaza todo el cambio si deja a un jugador fuera de %1 a %2.</translation>
    </message>
    <message>
        <source>Add, kept within the range, stops a player at %1 or %2.</source>
        <translation>Sumar, dentro del rango, detiene a un jugador en %1 o %2.</translation>
    </message>
    <message>
        <source>Remove takes this %1 from each player and keeps the others he has.</source>
        <translation>Quitar le quita a cada jugador esta %1 y conserva las demás que tiene.</translation>
    </message>
</context>
<context>
    <name>sb::player::CompareWindow</name>
    <message>
        <source>Compare players: %1</source>
        <translation>Comparar jugadores: %1</translation>
    </message>
</context>
<context>
    <name>sb::player::ConditionChips</name>
    <message>
        <source>Remove this condition</source>
        <translation>Quitar esta condición</translation>
    </message>
</context>
<context>
    <name>sb::player::PlayerListView</name>
    <message>
        <source>&amp;Transfer to…</source>
        <translation>&amp;Traspasar a…</translation>
    </message>
</context>
<context>
    <name>sb::player::PlayerTableWindow</name>
    <message>
        <source>Co&amp;mpare…</source>
        <translation>&amp;Comparar…</translation>
    </message>
    <message>
        <source>Ignore accents</source>
        <translation>Ignorar tildes</translation>
    </message>
    <message>
        <source>Player table[*]</source>
        <translation>Tabla de jugadores[*]</translation>
    </message>
    <message>
        <source>Name or shirt name</source>
        <translation>Nombre o nombre en camiseta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Change selected…</source>
        <translation>Cambiar seleccionados…</translation>
    </message>
    <message>
        <source>Change %1 selected…</source>
        <translation>Cambiar %1 seleccionados…</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>%1 de %2 jugadores</translation>
    </message>
    <message>
        <source>&amp;Add condition on %1…</source>
        <translation>&amp;Añadir condición sobre %1…</translation>
    </message>
    <message>
        <source>&amp;Remove all conditions</source>
        <translation>&amp;Quitar todas las condiciones</translation>
    </message>
    <message>
        <source>&amp;Transfer to…</source>
        <translation>&amp;Traspasar a…</translation>
    </message>
</context>
<context>
    <name>sb::player::TableConditionDialog</name>
    <message>
        <source>Condition on %1</source>
        <translation>Condición sobre %1</translation>
    </message>
</context>
<context>
    <name>sb::team::RosterView</name>
    <message>
        <source>Team: %1</source>
        <translation>Equipo: %1</translation>
    </message>
</context>
<context>
    <name>sb::team::TransferDialog</name>
    <message>
        <source>Move</source>
        <translation>Traspaso</translation>
    </message>
    <message>
        <source>Move: leave %1</source>
        <translation>Traspaso: deja %1</translation>
    </message>
    <message>
        <source>Add: also play for this team</source>
        <translation>Añadir: juega también en este equipo</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Traspaso de %1</translation>
    </message>
    <message>
        <source>Choose a team</source>
        <translation>Elige un equipo</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Traspasar</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source>To team:</source>
        <translation>Al equipo:</translation>
    </message>
    <message>
        <source>He wears the number in the &quot;Number:&quot; box, or when that is empty the lowest of 1 to 99 that no one wears in that team.</source>
        <translation>Lleva el dorsal de la casilla «Dorsal:» o, si está vacía, el más bajo de 1 a 99 que nadie lleve en ese equipo.</translation>
    </message>
</context>
<context>
    <name>sb::team::TransferFrame</name>
    <message>
        <source>%1, No. %2</source>
        <translation>%1, n.º %2</translation>
    </message>
</context>
</TS>
