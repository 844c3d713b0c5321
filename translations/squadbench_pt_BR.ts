<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AccessibleName</name>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Search player</source>
        <translation>Buscar jogador</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Shirt numbers</source>
        <translation>Números das camisas</translation>
    </message>
    <message>
        <source>Team&apos;s squad</source>
        <translation>Elenco do time</translation>
    </message>
    <message>
        <source>Close Special Options</source>
        <translation>Fechar habilidades especiais</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Search team</source>
        <translation>Buscar time</translation>
    </message>
    <message>
        <source>Find players</source>
        <translation>Encontrar jogadores</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Passos</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
</context>
<context>
    <name>ColumnMenu</name>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Colunas</translation>
    </message>
    <message>
        <source>&amp;Sort by this column</source>
        <translation>&amp;Ordenar por esta coluna</translation>
    </message>
    <message>
        <source>Sort by this column &amp;too</source>
        <translation>Ordenar &amp;também por esta coluna</translation>
    </message>
    <message>
        <source>Column &amp;menu…</source>
        <translation>&amp;Menu da coluna…</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>&lt;as opened or loaded&gt;</source>
        <translation>&lt;como aberto ou carregado&gt;</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Histórico…</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Export players…</source>
        <translation>&amp;Exportar jogadores…</translation>
    </message>
    <message>
        <source>&amp;Import players…</source>
        <translation>&amp;Importar jogadores…</translation>
    </message>
    <message>
        <source>Export squa&amp;ds…</source>
        <translation>Exportar e&amp;lencos…</translation>
    </message>
    <message>
        <source>Import sq&amp;uads…</source>
        <translation>Importar elen&amp;cos…</translation>
    </message>
    <message>
        <source>Export &amp;teams…</source>
        <translation>Exportar &amp;times…</translation>
    </message>
    <message>
        <source>Import te&amp;ams…</source>
        <translation>Importar ti&amp;mes…</translation>
    </message>
    <message>
        <source>&amp;Compare with backup…</source>
        <translation>Com&amp;parar com o backup…</translation>
    </message>
    <message>
        <source>&amp;Restore backup…</source>
        <translation>Restaurar &amp;backup…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Team file code pa&amp;ge</source>
        <translation>Página de có&amp;digo do arquivo de times</translation>
    </message>
    <message>
        <source>&amp;Make patch…</source>
        <translation>Criar patc&amp;h…</translation>
    </message>
    <message>
        <source>A&amp;pply patch…</source>
        <translation>Aplicar &amp;um patch…</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Search Player.....</source>
        <translation>Buscar jogador.....</translation>
    </message>
    <message>
        <source>Search </source>
        <translation>Buscar </translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Team Select....</source>
        <translation>Escolher time....</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Move UP</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Player ID:</source>
        <translation>ID do jogador:</translation>
    </message>
    <message>
        <source>When you change some of these values, don&apos;t forget to click on Apply Changes, or Apply Abilities for the ratings!</source>
        <translation>Se mudar algum destes valores, não se esqueça de clicar em “Aplicar”, ou em “Aplicar notas” para as avaliações!</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Name on shirt:</source>
        <translation>Na camisa:</translation>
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
        <translation>Idade:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Pos.:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Foot:</source>
        <translation>Pé:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direito</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerdo</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Espaço:</translation>
    </message>
    <message>
        <source>Abilities</source>
        <translation>Habilidades</translation>
    </message>
    <message>
        <source>Face Relink</source>
        <translation>Rosto e cabelo</translation>
    </message>
    <message>
        <source>Transfer:</source>
        <translation>Transferência:</translation>
    </message>
    <message>
        <source>Team: </source>
        <translation>Time: </translation>
    </message>
    <message>
        <source>Transfer to…</source>
        <translation>Transferir…</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>squadbench — a player and team editor for the game&apos;s database files. Unpacking and packing by zlib2.dll.</source>
        <translation>squadbench — um editor de jogadores e times para os arquivos do banco de dados do jogo. Descompactação e compactação pelo zlib2.dll.</translation>
    </message>
    <message>
        <source>Open the game&apos;s player file with File, Open (Ctrl+O)</source>
        <translation>Abra o arquivo de jogadores do jogo em Arquivo, Abrir (Ctrl+O)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Teams</source>
        <translation>&amp;Times</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Team &amp;Editor</source>
        <translation>&amp;Editor de times</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>squadbench — Team Editor</source>
        <translation>squadbench — Editor de times</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Team Name:</source>
        <translation>Nome do time:</translation>
    </message>
    <message>
        <source>Short Name:</source>
        <translation>Nome curto:</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Search Team.....</source>
        <translation>Buscar time.....</translation>
    </message>
    <message>
        <source>Search </source>
        <translation>Buscar </translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>squadbench team editor — names are written to the team file on SAVE.</source>
        <translation>Editor de times do squadbench — os nomes são gravados no arquivo de times ao clicar em SALVAR.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
</context>
<context>
    <name>FullCaption</name>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Aplicar alterações</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posição:</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Número da camisa:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover do elenco</translation>
    </message>
    <message>
        <source>Move UP</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Special Options</source>
        <translation>Habilidades especiais</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>The README cannot be opened</source>
        <translation>Não foi possível abrir o README</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 não existe</translation>
    </message>
    <message>
        <source>the system has no program to show %1</source>
        <translation>o sistema não tem nenhum programa para mostrar %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;README</source>
        <translation>&amp;README</translation>
    </message>
    <message>
        <source>&amp;About squadbench</source>
        <translation>&amp;Sobre o squadbench</translation>
    </message>
</context>
<context>
    <name>HistoryQuestion</name>
    <message>
        <source>%1 no longer holds what the editor wrote there (another program changed it, or an undo failed), so Load cannot keep the steps of Edit, Undo: they go, and what the file holds now stays unsaved.

Load it without its history, or cancel?</source>
        <translation>%1 não contém mais o que o editor gravou nele (outro programa o alterou, ou um desfazer falhou), então Ler não pode manter os passos de Editar, Desfazer: eles se perdem, e o que o arquivo contém agora fica sem salvar.

Carregar sem o histórico ou cancelar?</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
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
        <translation>O squadbench será exibido em %1 a partir da próxima vez que for aberto.</translation>
    </message>
</context>
<context>
    <name>PatchActions</name>
    <message>
        <source>Make patch: which changes should it hold?</source>
        <translation>Criar patch: quais mudanças ele deve conter?</translation>
    </message>
    <message>
        <source>Since the season&apos;s original</source>
        <translation>Desde o original da temporada</translation>
    </message>
    <message>
        <source>Between two game folders</source>
        <translation>Entre duas pastas do jogo</translation>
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
        <translation> ou </translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>squadbench: not done</source>
        <translation>squadbench: não feito</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Copy player card</source>
        <translation>&amp;Copiar ficha do jogador</translation>
    </message>
    <message>
        <source>&amp;Save player card…</source>
        <translation>&amp;Salvar ficha do jogador…</translation>
    </message>
</context>
<context>
    <name>RatingWords</name>
    <message>
        <source>%1, empty</source>
        <translation>%1, vazio</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>não é um número</translation>
    </message>
</context>
<context>
    <name>SheetDialogs</name>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Pasta de trabalho do Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>CSV, cells separated by semicolons (*.csv)</source>
        <translation>CSV, células separadas por ponto e vírgula (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>sb::AbilityPanel</name>
    <message>
        <source>Special Options</source>
        <translation>Especiais</translation>
    </message>
    <message>
        <source>Apply Abilities</source>
        <translation>Aplicar notas</translation>
    </message>
</context>
<context>
    <name>sb::AboutBox</name>
    <message>
        <source>About squadbench</source>
        <translation>Sobre o squadbench</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;squadbench %1&lt;/b&gt;&lt;br&gt;An editor of the player, team and squad files of the game.&lt;/p&gt;&lt;p&gt;squadbench is free software, licensed under the GNU General Public License version 3 or later (GPL-3.0-or-later); its text follows. It comes with no warranty.&lt;/p&gt;&lt;p&gt;Built with:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt: GNU Lesser General Public License version 3 (LGPL-3.0)&lt;/li&gt;&lt;li&gt;zlib: the zlib licence (Zlib)&lt;/li&gt;&lt;li&gt;libcsv: GNU Lesser General Public License version 2.1 or later (LGPL-2.1-or-later)&lt;/li&gt;&lt;li&gt;minizip: the zlib licence (Zlib)&lt;/li&gt;&lt;li&gt;libxlsxwriter: BSD 2-clause licence (BSD-2-Clause)&lt;/li&gt;&lt;li&gt;expat: the MIT licence (MIT)&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;squadbench %1&lt;/b&gt;&lt;br&gt;Um editor dos arquivos de jogadores, times e elencos do jogo.&lt;/p&gt;&lt;p&gt;O squadbench é software livre, sob a GNU General Public License versão 3 ou posterior (GPL-3.0-or-later); o texto dela (em inglês, o único que vale) vem a seguir. Ele não tem nenhuma garantia.&lt;/p&gt;&lt;p&gt;Feito com:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt: GNU Lesser General Public License versão 3 (LGPL-3.0)&lt;/li&gt;&lt;li&gt;zlib: a licença zlib (Zlib)&lt;/li&gt;&lt;li&gt;libcsv: GNU Lesser General Public License versão 2.1 ou posterior (LGPL-2.1-or-later)&lt;/li&gt;&lt;li&gt;minizip: a licença zlib (Zlib)&lt;/li&gt;&lt;li&gt;libxlsxwriter: licença BSD de 2 cláusulas (BSD-2-Clause)&lt;/li&gt;&lt;li&gt;expat: a licença MIT (MIT)&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>sb::ApplyPatchDialog</name>
    <message>
        <source>write</source>
        <translation>gravar</translation>
    </message>
    <message>
        <source>write (forced)</source>
        <translation>gravar (forçado)</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>já está lá</translation>
    </message>
    <message>
        <source>CONFLICT</source>
        <translation>CONFLITO</translation>
    </message>
    <message>
        <source>%1 holds %2: %3 to write, %4 already there, %5 in conflict.</source>
        <translation>%1 contém %2: %3 a gravar, %4 já estão lá, %5 em conflito.</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 mudança</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 mudanças</translation>
    </message>
    <message>
        <source>A conflict is a value the files hold that is neither the patch&apos;s old value nor its new one: it stays as it is.</source>
        <translation>Um conflito é um valor dos arquivos que não é nem o valor antigo do patch nem o novo: ele fica como está.</translation>
    </message>
    <message>
        <source>Apply patch %1</source>
        <translation>Aplicar o patch %1</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Mudança</translation>
    </message>
    <message>
        <source>Player or team</source>
        <translation>Jogador ou time</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>In the files now</source>
        <translation>Agora nos arquivos</translation>
    </message>
    <message>
        <source>Patch: old</source>
        <translation>Patch: antigo</translation>
    </message>
    <message>
        <source>Patch: new</source>
        <translation>Patch: novo</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Apply 1 change</source>
        <translation>Aplicar 1 mudança</translation>
    </message>
    <message>
        <source>Apply %1 changes</source>
        <translation>Aplicar %1 mudanças</translation>
    </message>
    <message>
        <source>Apply %1, skip 1 conflict</source>
        <translation>Aplicar %1, pular 1 conflito</translation>
    </message>
    <message>
        <source>Apply %1, skip %2 conflicts</source>
        <translation>Aplicar %1, pular %2 conflitos</translation>
    </message>
</context>
<context>
    <name>sb::FaceRelinkFrame</name>
    <message>
        <source>Face:  unnamed_</source>
        <translation>Rosto:  unnamed_</translation>
    </message>
    <message>
        <source>Hair: unnamed_</source>
        <translation>Cabelo: unnamed_</translation>
    </message>
    <message>
        <source>Face: unnamed_%1.bin</source>
        <translation>Rosto: unnamed_%1.bin</translation>
    </message>
    <message>
        <source>Hair: unnamed_%1.bin</source>
        <translation>Cabelo: unnamed_%1.bin</translation>
    </message>
    <message>
        <source>Face Relink</source>
        <translation>Rosto e cabelo</translation>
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
        <translation>&amp;Jogadores</translation>
    </message>
    <message>
        <source>Player &amp;table…</source>
        <translation>&amp;Tabela de jogadores…</translation>
    </message>
    <message>
        <source> (closing when SAVE has finished)</source>
        <translation> (fecha quando SALVAR terminar)</translation>
    </message>
    <message>
        <source>Select unnamed_25.bin:</source>
        <translation>Selecione unnamed_25.bin:</translation>
    </message>
    <message>
        <source>Press Load (or Enter) to read the players</source>
        <translation>Clique em Ler (ou tecle Enter) para ler os jogadores</translation>
    </message>
    <message>
        <source>No team file was chosen: choose unnamed_32.bin with Team Editor, File, Open, then press Load</source>
        <translation>Nenhum arquivo de times foi escolhido: escolha unnamed_32.bin em Editor de times, Arquivo, Abrir, e depois clique em Ler</translation>
    </message>
</context>
<context>
    <name>sb::RecentFoldersMenu</name>
    <message>
        <source>Recent game &amp;folders</source>
        <translation>Pastas de jo&amp;go recentes</translation>
    </message>
    <message>
        <source>Open a recent game folder</source>
        <translation>Abrir uma pasta de jogo recente</translation>
    </message>
    <message>
        <source>the folder %1 no longer exists, so it was taken off the list</source>
        <translation>a pasta %1 não existe mais, por isso saiu da lista</translation>
    </message>
    <message>
        <source>the folder %1 holds no %2; choose the player file with File, Open</source>
        <translation>a pasta %1 não contém %2; escolha o arquivo de jogadores em Arquivo, Abrir</translation>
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
        <translation>desmarcada</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Shown: %1 (not applied yet)</source>
        <translation>Exibido: %1 (ainda não aplicado)</translation>
    </message>
</context>
<context>
    <name>sb::SpecialOptionsFrame</name>
    <message>
        <source>Special Options</source>
        <translation>Habilidades especiais</translation>
    </message>
    <message>
        <source>The player file has no place for Penalties, so it cannot be set here.</source>
        <translation>O arquivo de jogadores não tem lugar para Pênaltis, então não é possível marcar aqui.</translation>
    </message>
</context>
<context>
    <name>sb::TeamWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Export teams…</source>
        <translation>Exportar &amp;times…</translation>
    </message>
    <message>
        <source>&amp;Import teams…</source>
        <translation>Importar ti&amp;mes…</translation>
    </message>
    <message>
        <source>Select %1:</source>
        <translation>Selecione %1:</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>squadbench Team Editor: no team file loaded[*]</source>
        <translation>Editor de times do squadbench: nenhum arquivo de times carregado[*]</translation>
    </message>
    <message>
        <source>squadbench Team Editor: %1 — %2[*]</source>
        <translation>Editor de times do squadbench: %1 — %2[*]</translation>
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
        <translation>Clique em um jogador para ver as notas dele de relance</translation>
    </message>
</context>
<context>
    <name>sb::player::ChangeSelectedDialog</name>
    <message>
        <source>Change %1</source>
        <translation>Alterar %1</translation>
    </message>
    <message>
        <source>Set to</source>
        <translation>Definir como</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Somar</translation>
    </message>
    <message>
        <source>Add, kept within the range</source>
        <translation>Somar, dentro do intervalo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Coluna</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>registered position</source>
        <translation>posição registrada</translation>
    </message>
    <message>
        <source>special ability</source>
        <translation>habilidade especial</translation>
    </message>
    <message>
        <source>Set to replaces each player&apos;s whole set of %1 with the ones given, separated by %2.</source>
        <translation>Definir como substitui, em cada jogador, todo o conjunto (%1) pelos informados, separados por %2.</translation>
    </message>
    <message>
        <source>blanks</source>
        <translation>espaços</translation>
    </message>
    <message>
        <source>&quot;;&quot;</source>
        <translation>“;”</translation>
    </message>
    <message>
        <source>Add gives each player this %1 and keeps the others he has.</source>
        <translation>Somar dá a cada jogador este item (%1) e mantém os outros que ele tem.</translation>
    </message>
    <message>
        <source>Add refuses the whole change when it takes a player outside %1 to %2.</source>
        <translation>Somar recusa toda a alteração quando ela leva um jogador para fora de %1 a %2.</translation>
    </message>
    <message>
        <source>Add, kept within the range, stops a player at %1 or %2.</source>
        <translation>Somar, dentro do intervalo, para um jogador em %1 ou %2.</translation>
    </message>
    <message>
        <source>Remove takes this %1 from each player and keeps the others he has.</source>
        <translation>Remover tira este item (%1) de cada jogador e mantém os outros que ele tem.</translation>
    </message>
</context>
<context>
    <name>sb::player::CompareWindow</name>
    <message>
        <source>Compare players: %1</source>
        <translation>Comparar jogadores: %1</translation>
    </message>
</context>
<context>
    <name>sb::player::ConditionChips</name>
    <message>
        <source>Remove this condition</source>
        <translation>Remover esta condição</translation>
    </message>
</context>
<context>
    <name>sb::player::PlayerListView</name>
    <message>
        <source>&amp;Transfer to…</source>
        <translation>&amp;Transferir para…</translation>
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
        <translation>Ignorar acentos</translation>
    </message>
    <message>
        <source>Player table[*]</source>
        <translation>Tabela de jogadores[*]</translation>
    </message>
    <message>
        <source>Name or shirt name</source>
        <translation>Nome ou nome na camisa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Change selected…</source>
        <translation>Alterar selecionados…</translation>
    </message>
    <message>
        <source>Change %1 selected…</source>
        <translation>Alterar %1 selecionados…</translation>
    </message>
    <message>
        <source>%1 of %2 players</source>
        <translation>%1 de %2 jogadores</translation>
    </message>
    <message>
        <source>&amp;Add condition on %1…</source>
        <translation>&amp;Adicionar condição em %1…</translation>
    </message>
    <message>
        <source>&amp;Remove all conditions</source>
        <translation>&amp;Remover todas as condições</translation>
    </message>
    <message>
        <source>&amp;Transfer to…</source>
        <translation>&amp;Transferir para…</translation>
    </message>
</context>
<context>
    <name>sb::player::TableConditionDialog</name>
    <message>
        <source>Condition on %1</source>
        <translation>Condição em %1</translation>
    </message>
</context>
<context>
    <name>sb::team::RosterView</name>
    <message>
        <source>Team: %1</source>
        <translation>Time: %1</translation>
    </message>
</context>
<context>
    <name>sb::team::TransferDialog</name>
    <message>
        <source>Move</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Move: leave %1</source>
        <translation>Transferir: deixa o %1</translation>
    </message>
    <message>
        <source>Add: also play for this team</source>
        <translation>Adicionar: joga também por este time</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Transferir %1</translation>
    </message>
    <message>
        <source>Choose a team</source>
        <translation>Escolha um time</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jogador:</translation>
    </message>
    <message>
        <source>To team:</source>
        <translation>Para o time:</translation>
    </message>
    <message>
        <source>He wears the number in the &quot;Number:&quot; box, or when that is empty the lowest of 1 to 99 that no one wears in that team.</source>
        <translation>Ele usa o número da caixa “Número:” ou, se estiver vazia, o menor de 1 a 99 que ninguém usa nesse time.</translation>
    </message>
</context>
<context>
    <name>sb::team::TransferFrame</name>
    <message>
        <source>%1, No. %2</source>
        <translation>%1, nº %2</translation>
    </message>
</context>
</TS>
