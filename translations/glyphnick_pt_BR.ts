<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TForm1</name>
    <message>
        <source>Form1</source>
        <translation>Form1</translation>
    </message>
    <message>
        <source>Character set</source>
        <translation>Conjunto de caracteres</translation>
    </message>
    <message>
        <source>Arrow keys choose a glyph, Enter or Space adds it to the nick</source>
        <translation>As setas escolhem um glifo, Enter ou Espaço o adiciona ao nick</translation>
    </message>
    <message>
        <source>Nick Preview</source>
        <translation>Prévia do nick</translation>
    </message>
    <message>
        <source>Brown-red typing</source>
        <translation>Digitando em marrom-avermelhado</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Errase</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Clear the whole nick and start again</source>
        <translation>Apaga o nick inteiro para começar de novo</translation>
    </message>
    <message>
        <source>BackSpace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nick</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>A&amp;brir...</translation>
    </message>
    <message>
        <source>From the &amp;game&apos;s config</source>
        <translation>Da config do &amp;jogo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>P&amp;lay in Quake</source>
        <translation>&amp;Jogar no Quake</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Guide</source>
        <translation>&amp;Guia</translation>
    </message>
    <message>
        <source>&amp;About Glyphnick</source>
        <translation>&amp;Sobre o Glyphnick</translation>
    </message>
    <message>
        <source>&amp;Errase</source>
        <translation>&amp;Apagar</translation>
    </message>
    <message>
        <source>&amp;BackSpace</source>
        <translation>&amp;Backspace</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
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
        <source>Brown-red t&amp;yping</source>
        <translation>Digitar em &amp;marrom-avermelhado</translation>
    </message>
    <message>
        <source>&amp;Game font</source>
        <translation>Fonte do &amp;jogo</translation>
    </message>
    <message>
        <source>G&amp;lyphnick font</source>
        <translation>Fonte do &amp;Glyphnick</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>A&amp;umentar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Di&amp;minuir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamanho real</translation>
    </message>
    <message>
        <source>&amp;Cell Grid</source>
        <translation>Gra&amp;de de células</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Options: Quake Directory</source>
        <translation>Opções: pasta do Quake</translation>
    </message>
    <message>
        <source>Select your Quake Directory</source>
        <translation>Escolha a pasta do Quake</translation>
    </message>
    <message>
        <source>Choose the Quake folder first</source>
        <translation>Escolha primeiro a pasta do Quake</translation>
    </message>
    <message>
        <source>&amp;Quake found in:</source>
        <translation>&amp;Quake encontrado em:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Pasta:</translation>
    </message>
    <message>
        <source>Type or paste the folder that holds id1</source>
        <translation>Digite ou cole a pasta que contém id1</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <translation>&amp;Motor:</translation>
    </message>
    <message>
        <source>&amp;Play starts:</source>
        <translation>&amp;Jogar inicia:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>P&amp;rocurar...</translation>
    </message>
    <message>
        <source>Choose the folder in the system&apos;s folder dialog</source>
        <translation>Escolha a pasta no diálogo de pastas do sistema</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save nick</source>
        <translation>Salvar nick</translation>
    </message>
    <message>
        <source>&amp;File name in id1:</source>
        <translation>Nome do &amp;arquivo em id1:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add colours and team</source>
        <translation>Adicionar cores e equipe</translation>
    </message>
    <message>
        <source>The colours and team picked in View &gt; In the game, as lines after the name</source>
        <translation>As cores e a equipe escolhidas em Exibir &gt; No jogo, como linhas depois do nome</translation>
    </message>
    <message>
        <source>Type a file name to save</source>
        <translation>Digite um nome de arquivo para salvar</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>not a PNG or JPEG picture</source>
        <translation>não é uma imagem PNG nem JPEG</translation>
    </message>
    <message>
        <source>damaged picture (%1)</source>
        <translation>imagem danificada (%1)</translation>
    </message>
    <message>
        <source>Using Quake in %1</source>
        <translation>Usando o Quake em %1</translation>
    </message>
    <message>
        <source>Quake not found: choose its folder in Options</source>
        <translation>Quake não encontrado: escolha a pasta dele em Opções</translation>
    </message>
    <message numerus="yes">
        <source>Found %n Quake folders: choose yours in Options</source>
        <translation>
            <numerusform>%n pasta do Quake encontrada: escolha a sua em Opções</numerusform>
            <numerusform>%n pastas do Quake encontradas: escolha a sua em Opções</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;h3&gt;Glyphnick %1&lt;/h3&gt;&lt;p&gt;Composes a Quake player name out of the game&apos;s console font and saves it as a script the game runs.&lt;/p&gt;&lt;p&gt;Licence: %2, the GNU General Public License. Glyphnick is free software: you may share and change it under that licence. It comes with no warranty.&lt;/p&gt;&lt;p&gt;Home page: &lt;a href=&apos;%3&apos;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Glyphnick %1&lt;/h3&gt;&lt;p&gt;Monta um nome de jogador do Quake com a fonte do console do jogo e o salva como um script que o jogo executa.&lt;/p&gt;&lt;p&gt;Licença: %2, a GNU General Public License. Glyphnick é software livre: você pode compartilhá-lo e modificá-lo sob essa licença. Ele vem sem nenhuma garantia.&lt;/p&gt;&lt;p&gt;Página: &lt;a href=&apos;%3&apos;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Open nick</source>
        <translation>Abrir nick</translation>
    </message>
    <message>
        <source>No name command in %1, nick unchanged</source>
        <translation>Nenhum comando name em %1, nick inalterado</translation>
    </message>
    <message>
        <source>Nick opened from %1</source>
        <translation>Nick aberto de %1</translation>
    </message>
    <message>
        <source>read as %1 reads it</source>
        <translation>lido como o %1 o lê</translation>
    </message>
    <message>
        <source>cut from %1 to %2 bytes</source>
        <translation>cortado de %1 para %2 bytes</translation>
    </message>
    <message>
        <source>no glyph for code %1 (checkered)</source>
        <translation>sem glifo para o código %1 (quadriculado)</translation>
    </message>
    <message>
        <source>No game folder yet, choose it in Options</source>
        <translation>Ainda sem pasta do jogo, escolha-a em Opções</translation>
    </message>
    <message>
        <source>Nick is full: %1 characters</source>
        <translation>O nick está cheio: %1 caracteres</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A status line and a note added to it, such as &quot;Nick opened from x.cfg&quot; and &quot;cut from 20 to 15 bytes&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Name scripts (*.cfg)</source>
        <translation>Scripts de nome (*.cfg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>%1: choose Quake&apos;s folder in Options</source>
        <translation>%1: escolha a pasta do Quake em Opções</translation>
    </message>
    <message>
        <source>damaged picture (it ends before its size)</source>
        <translation>imagem danificada (termina antes do tamanho)</translation>
    </message>
</context>
<context>
    <name>app::EngineStart</name>
    <message>
        <source>Cannot make a folder for the engine&apos;s output: %1</source>
        <translation>Não é possível criar uma pasta para a saída da engine: %1</translation>
    </message>
    <message>
        <source>%1 did not start: it ended at once</source>
        <translation>%1 não iniciou: terminou na hora</translation>
    </message>
    <message>
        <source>%1 did not start: it ended at once, printing nothing</source>
        <translation>%1 não iniciou: terminou na hora, sem escrever nada</translation>
    </message>
    <message>
        <source>%1 did not start: it ended at once, printing:
%2</source>
        <translation>%1 não iniciou: terminou na hora, escrevendo:
%2</translation>
    </message>
    <message>
        <source>%1 started, but could not run %2</source>
        <translation>%1 iniciou, mas não conseguiu executar %2</translation>
    </message>
    <message>
        <source>%1 started, but could not run %2: it said &quot;couldn&apos;t exec&quot;</source>
        <translation>%1 iniciou, mas não conseguiu executar %2: disse &quot;couldn&apos;t exec&quot;</translation>
    </message>
    <message>
        <source>Started %1 with %2</source>
        <translation>%1 iniciado com %2</translation>
    </message>
    <message>
        <source>Started %1 with %2. %3</source>
        <translation>%1 iniciado com %2. %3</translation>
    </message>
</context>
<context>
    <name>app::FontMenu</name>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>&amp;Game font: %1</source>
        <translation>Fonte do &amp;jogo: %1</translation>
    </message>
    <message>
        <source>&amp;Game font</source>
        <translation>Fonte do &amp;jogo</translation>
    </message>
</context>
<context>
    <name>app::FontSwitch</name>
    <message>
        <source>Showing Glyphnick&apos;s font</source>
        <translation>Mostrando a fonte do Glyphnick</translation>
    </message>
    <message>
        <source>No game folder chosen, showing Glyphnick&apos;s font</source>
        <translation>Nenhuma pasta do jogo escolhida, mostrando a fonte do Glyphnick</translation>
    </message>
    <message>
        <source>No game font found in id1, showing Glyphnick&apos;s font</source>
        <translation>Nenhuma fonte do jogo em id1, mostrando a fonte do Glyphnick</translation>
    </message>
    <message>
        <source>Showing the game&apos;s font from %1</source>
        <translation>Mostrando a fonte do jogo de %1</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>Mostrando: %1</translation>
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
        <translation>Guia do Glyphnick</translation>
    </message>
    <message>
        <source>This guide and the manual are in English. The manual: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Este guia e o manual estão em inglês. O manual: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>app::NickCommands</name>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Branco</translation>
    </message>
    <message>
        <source>already white, or with no white form</source>
        <translation>já branco, ou sem forma branca</translation>
    </message>
    <message>
        <source>&amp;Brown-red</source>
        <translation>&amp;Marrom-avermelhado</translation>
    </message>
    <message>
        <source>already brown-red, or with no brown-red form</source>
        <translation>já marrom-avermelhado, ou sem forma marrom-avermelhada</translation>
    </message>
    <message>
        <source>&amp;Alternate</source>
        <translation>&amp;Alternar</translation>
    </message>
    <message>
        <source>already alternating, or with no other colour</source>
        <translation>já alternando, ou sem outra cor</translation>
    </message>
    <message>
        <source>&amp;Toggle</source>
        <translation>&amp;Inverter</translation>
    </message>
    <message>
        <source>no glyph with another colour</source>
        <translation>nenhum glifo com outra cor</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
    <message>
        <source>C&amp;olour</source>
        <translation>&amp;Cor</translation>
    </message>
    <message>
        <source>&amp;Wrap in brackets</source>
        <translation>Envolver em colc&amp;hetes</translation>
    </message>
    <message>
        <source>&amp;Find a glyph...</source>
        <translation>Locali&amp;zar glifo...</translation>
    </message>
    <message>
        <source>No nick to select</source>
        <translation>Nenhum nick para selecionar</translation>
    </message>
    <message>
        <source>No nick to colour</source>
        <translation>Nenhum nick para colorir</translation>
    </message>
    <message>
        <source>%1: nothing to change in the selection, %2</source>
        <translation>%1: nada a mudar na seleção, %2</translation>
    </message>
    <message>
        <source>%1: nothing to change in the nick, %2</source>
        <translation>%1: nada a mudar no nick, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of the selection changed</source>
        <translation>
            <numerusform>%1: %n caractere da seleção mudou</numerusform>
            <numerusform>%1: %n caracteres da seleção mudaram</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of the nick changed</source>
        <translation>
            <numerusform>%1: %n caractere do nick mudou</numerusform>
            <numerusform>%1: %n caracteres do nick mudaram</numerusform>
        </translation>
    </message>
    <message>
        <source>No nick to wrap in brackets</source>
        <translation>Nenhum nick para envolver em colchetes</translation>
    </message>
    <message>
        <source>No room for brackets: the nick holds %1 of %2 characters</source>
        <translation>Sem espaço para colchetes: o nick tem %1 de %2 caracteres</translation>
    </message>
    <message>
        <source>Wrapped in gold brackets</source>
        <translation>Envolvido em colchetes dourados</translation>
    </message>
    <message>
        <source>&amp;Gold digits and brackets</source>
        <translation>&amp;Dígitos e colchetes dourados</translation>
    </message>
    <message>
        <source>no plain or brown-red digits or square brackets</source>
        <translation>nenhum dígito ou colchete comum ou marrom-avermelhado</translation>
    </message>
</context>
<context>
    <name>app::NickSharing</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>Copy &amp;as</source>
        <translation>Copiar c&amp;omo</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Rece&amp;nt</source>
        <translation>Rece&amp;ntes</translation>
    </message>
    <message>
        <source>&amp;In the game</source>
        <translation>&amp;No jogo</translation>
    </message>
    <message>
        <source>No nick to copy</source>
        <translation>Nenhum nick para copiar</translation>
    </message>
    <message>
        <source>Selection copied as %1</source>
        <translation>Seleção copiada como %1</translation>
    </message>
    <message>
        <source>Nick copied as %1</source>
        <translation>Nick copiado como %1</translation>
    </message>
    <message>
        <source>No nick to cut</source>
        <translation>Nenhum nick para recortar</translation>
    </message>
    <message>
        <source>Nothing selected to cut: Shift and the arrow keys, a drag or Ctrl+A select</source>
        <translation>Nada selecionado para recortar: Shift e as setas, arrastar ou Ctrl+A selecionam</translation>
    </message>
    <message numerus="yes">
        <source>Cut %n as %1</source>
        <translation>
            <numerusform>%n caractere recortado como %1</numerusform>
            <numerusform>%n caracteres recortados como %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to paste</source>
        <translation>Nada para colar</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n read as %1</source>
        <translation>
            <numerusform>%n caractere colado, lido como %1</numerusform>
            <numerusform>%n caracteres colados, lidos como %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cut: %1 of %2 fit in %3</source>
        <translation>cortado: %1 de %2 cabem em %3</translation>
    </message>
    <message numerus="yes">
        <source>%n without a glyph (checkered)</source>
        <translation>
            <numerusform>%n sem glifo (quadriculado)</numerusform>
            <numerusform>%n sem glifo (quadriculados)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is in use by another Glyphnick: Recent is written later</source>
        <translation>%1 está em uso por outro Glyphnick: Recentes serão gravados depois</translation>
    </message>
    <message>
        <source>Recent not stored in %1: %2</source>
        <translation>Recentes não gravados em %1: %2</translation>
    </message>
    <message>
        <source>Nick taken from Recent</source>
        <translation>Nick tirado de Recentes</translation>
    </message>
</context>
<context>
    <name>app::SavedPanel</name>
    <message>
        <source>In the game&apos;s console type:</source>
        <translation>No console do jogo digite:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jogar</translation>
    </message>
    <message>
        <source>Starts the game with this name (F5)</source>
        <translation>Inicia o jogo com este nome (F5)</translation>
    </message>
    <message>
        <source>&amp;Run it at every start</source>
        <translation>&amp;Rodar a cada início</translation>
    </message>
    <message>
        <source>Saved to %1: the nick has changed since, save again to keep it</source>
        <translation>Salvo em %1: o nick mudou desde então, salve de novo para mantê-lo</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Copiado: %1</translation>
    </message>
    <message>
        <source>%1 runs it at every start</source>
        <translation>%1 o executa a cada início</translation>
    </message>
    <message>
        <source>adds the line to %1</source>
        <translation>adiciona a linha a %1</translation>
    </message>
    <message>
        <source>%1 already runs the name script %2 at every start.
Replace that line with %3?</source>
        <translation>%1 já executa o script de nome %2 a cada início.
Substituir essa linha por %3?</translation>
    </message>
    <message>
        <source>Added to %1</source>
        <translation>Adicionado a %1</translation>
    </message>
    <message>
        <source>Replaced %1 with %2 in %3</source>
        <translation>%1 substituído por %2 em %3</translation>
    </message>
    <message>
        <source>%1 already runs it</source>
        <translation>%1 já o executa</translation>
    </message>
    <message>
        <source>Saved to %1: the game folder has changed since, save again to use it</source>
        <translation>Salvo em %1: a pasta do jogo mudou desde então, salve de novo para usá-la</translation>
    </message>
</context>
<context>
    <name>app::TForm1</name>
    <message>
        <source>%1 is missing or damaged: picked glyphs show as a checkerboard</source>
        <translation>%1 está faltando ou danificado: os glifos escolhidos aparecem como tabuleiro</translation>
    </message>
    <message>
        <source>%1 damaged: replaced by the shipped copy</source>
        <translation>%1 danificado: substituído pela cópia original</translation>
    </message>
    <message>
        <source>%1 and %2 damaged: replaced by the shipped copy</source>
        <translation>%1 e %2 danificados: substituídos pela cópia original</translation>
    </message>
    <message>
        <source>No nick, cannot save</source>
        <translation>Sem nick, não dá para salvar</translation>
    </message>
    <message>
        <source>No help ... wait</source>
        <translation>Sem ajuda ... espere</translation>
    </message>
    <message>
        <source>About Glyphnick</source>
        <translation>Sobre o Glyphnick</translation>
    </message>
    <message>
        <source>Nick already errased!</source>
        <translation>Nick já apagado!</translation>
    </message>
    <message>
        <source>Nick errased...</source>
        <translation>Nick apagado...</translation>
    </message>
    <message>
        <source>%1 is still running: Play starts one game at a time</source>
        <translation>%1 ainda está rodando: Jogar inicia um jogo por vez</translation>
    </message>
    <message>
        <source>Starting %1 with %2...</source>
        <translation>Iniciando %1 com %2...</translation>
    </message>
    <message>
        <source>P&amp;lay in Quake with %1</source>
        <translation>&amp;Jogar no Quake com %1</translation>
    </message>
    <message>
        <source>P&amp;lay in Quake</source>
        <translation>&amp;Jogar no Quake</translation>
    </message>
    <message>
        <source>Play in Quake with %1 (F5)</source>
        <translation>Jogar no Quake com %1 (F5)</translation>
    </message>
    <message>
        <source>Play in Quake: no engine found yet (F5)</source>
        <translation>Jogar no Quake: nenhuma engine encontrada ainda (F5)</translation>
    </message>
</context>
<context>
    <name>charset</name>
    <message>
        <source>code %1 (0x%2)</source>
        <translation>código %1 (0x%2)</translation>
    </message>
    <message>
        <source>ezQuake&apos;s %1; here %2 is %3</source>
        <translation>No ezQuake, %1; aqui %2 é %3</translation>
    </message>
    <message>
        <source>%1 types it, as in ezQuake</source>
        <translation>%1 digita este, como no ezQuake</translation>
    </message>
</context>
<context>
    <name>clipboard</name>
    <message>
        <source>The clipboard did not answer</source>
        <translation>A área de transferência não respondeu</translation>
    </message>
    <message>
        <source>The clipboard holds more than 64 KB of text: not pasted</source>
        <translation>A área de transferência tem mais de 64 KB de texto: não colado</translation>
    </message>
</context>
<context>
    <name>clipboard::LineEditPastes</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <translation>Uso: glyphnick [OPÇÃO]
Monta um nome de jogador do Quake com a fonte do console do jogo e o salva como um
script name na pasta id1 do jogo. Sem opção, a janela abre.

  -h, --help       mostra esta ajuda e sai
      --version    mostra a versão e a licença e sai
      --language CÓDIGO
                   usa este idioma (de, en, pl, pt_BR, ru) e o mantém

As opções do próprio Qt, como -platform e -style, são passadas ao Qt.
</translation>
    </message>
    <message>
        <source>The manual: man glyphnick. Home page: %1
</source>
        <translation>O manual (em inglês): man glyphnick. Página: %1
</translation>
    </message>
    <message>
        <source>The manual: Help &gt; Guide in the window. Home page: %1
</source>
        <translation>O manual (em inglês): Ajuda &gt; Guia na janela. Página: %1
</translation>
    </message>
    <message>
        <source>Licence: %1
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licença: %1
Este é um software livre: você pode alterá-lo e redistribuí-lo.
NÃO HÁ GARANTIA, na máxima extensão permitida em lei.
</translation>
    </message>
    <message>
        <source>
Try &apos;glyphnick --help&apos; for more information.
</source>
        <translation>
Tente &apos;glyphnick --help&apos; para mais informações.
</translation>
    </message>
    <message>
        <source>option &apos;--language&apos; needs a language code</source>
        <translation>a opção &apos;--language&apos; precisa de um código de idioma</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Cannot open %1: it is a folder</source>
        <translation>Não é possível abrir %1: é uma pasta</translation>
    </message>
    <message>
        <source>Cannot open %1: not a regular file</source>
        <translation>Não é possível abrir %1: não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot open %1: larger than 1 MB</source>
        <translation>Não é possível abrir %1: maior que 1 MB</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>vkQuake servers rename it &quot;unnamed&quot; for %1</source>
        <translation>servidores vkQuake o renomeiam para &quot;unnamed&quot; por causa de %1</translation>
    </message>
    <message>
        <source>mvdsv servers rename it &quot;unnamed&quot; for %1</source>
        <translation>servidores mvdsv o renomeiam para &quot;unnamed&quot; por causa de %1</translation>
    </message>
    <message>
        <source>mvdsv servers cut the blanks at its ends</source>
        <translation>servidores mvdsv cortam os espaços nas pontas</translation>
    </message>
    <message>
        <source>mvdsv servers delete %1 from it</source>
        <translation>servidores mvdsv removem %1 dele</translation>
    </message>
    <message>
        <source>mvdsv servers refuse to connect it for %1</source>
        <translation>servidores mvdsv recusam a conexão por causa de %1</translation>
    </message>
    <message>
        <source>Double quote</source>
        <translation>Aspas duplas</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Barra invertida</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Código %1</translation>
    </message>
    <message>
        <source>Double quote in nick, cannot save</source>
        <translation>Aspas duplas no nick, não dá para salvar</translation>
    </message>
    <message>
        <source>%1 in team, cannot save for %2</source>
        <translation>%1 na equipe, não dá para salvar para %2</translation>
    </message>
    <message>
        <source>%1 in nick, cannot save for %2</source>
        <translation>%1 no nick, não dá para salvar para %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in team, cannot save for %2</source>
        <translation>&quot;%1&quot; na equipe, não dá para salvar para %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in nick, cannot save for %2</source>
        <translation>&quot;%1&quot; no nick, não dá para salvar para %2</translation>
    </message>
    <message>
        <source>Team too long, cannot save for %1</source>
        <translation>Equipe longa demais, não dá para salvar para %1</translation>
    </message>
    <message>
        <source>Nick too long, cannot save for %1</source>
        <translation>Nick longo demais, não dá para salvar para %1</translation>
    </message>
    <message>
        <source>A nick holding it cannot be saved for %1.</source>
        <translation>Um nick com ele não pode ser salvo para %1.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Double quote in team, cannot save</source>
        <translation>Aspas duplas na equipe, não dá para salvar</translation>
    </message>
</context>
<context>
    <name>exporting::TForm3</name>
    <message>
        <source>%1 is a link out of id1, to %2.
Replace %2?</source>
        <translation>%1 é um link para fora de id1, para %2.
Substituir %2?</translation>
    </message>
    <message>
        <source>%1 already exists and is not a name script.
Replace it?</source>
        <translation>%1 já existe e não é um script de nome.
Substituí-lo?</translation>
    </message>
    <message>
        <source>Nick not saved</source>
        <translation>Nick não salvo</translation>
    </message>
    <message>
        <source>%1 has other names (hard links), which would change with it.
Replace it?</source>
        <translation>%1 tem outros nomes (links físicos), que mudariam junto.
Substituir?</translation>
    </message>
</context>
<context>
    <name>fontfind</name>
    <message>
        <source>&quot;%1&quot; names no charset below the game folder</source>
        <translation>&quot;%1&quot; não aponta para um charset dentro da pasta do jogo</translation>
    </message>
    <message>
        <source>links to &quot;%1&quot;, outside the game&apos;s textures</source>
        <translation>aponta para &quot;%1&quot;, fora das texturas do jogo</translation>
    </message>
    <message>
        <source>ezQuake charset %1</source>
        <translation>charset do ezQuake %1</translation>
    </message>
    <message>
        <source>Wad font</source>
        <translation>Fonte do wad</translation>
    </message>
    <message>
        <source>FTE conchars</source>
        <translation>conchars do FTE</translation>
    </message>
    <message>
        <source>FTE conchars as FTE draws it</source>
        <translation>conchars do FTE como o FTE o desenha</translation>
    </message>
    <message>
        <source>Wad font as FTE draws it</source>
        <translation>Fonte do wad como o FTE a desenha</translation>
    </message>
    <message>
        <source>DarkPlaces conchars</source>
        <translation>conchars do DarkPlaces</translation>
    </message>
    <message>
        <source>vanished while being read</source>
        <translation>sumiu durante a leitura</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>ezQuake&apos;s default gl_consolefont %1: no config sets one</source>
        <translation>gl_consolefont padrão do ezQuake, %1: nenhuma config define um</translation>
    </message>
    <message>
        <source>gl_consolefont %1 in %2</source>
        <translation>gl_consolefont %1 em %2</translation>
    </message>
    <message>
        <source>NetQuake engines draw the console font of gfx.wad</source>
        <translation>as engines NetQuake desenham a fonte do console do gfx.wad</translation>
    </message>
    <message>
        <source>%1: ezQuake draws the console font of gfx.wad</source>
        <translation>%1: o ezQuake desenha a fonte do console do gfx.wad</translation>
    </message>
    <message>
        <source>no charset %1 found</source>
        <translation>nenhum charset %1 encontrado</translation>
    </message>
    <message>
        <source>DarkPlaces draws gfx/conchars before the console font of gfx.wad</source>
        <translation>o DarkPlaces desenha gfx/conchars antes da fonte do console do gfx.wad</translation>
    </message>
    <message>
        <source>DarkPlaces draws the console font of gfx.wad without a gfx/conchars</source>
        <translation>sem gfx/conchars, o DarkPlaces desenha a fonte do console do gfx.wad</translation>
    </message>
    <message>
        <source>%1; ezQuake&apos;s charset is not known</source>
        <translation>%1; o charset do ezQuake é desconhecido</translation>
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
        <translation>uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>holds no CONCHARS lump</source>
        <translation>não contém o lump CONCHARS</translation>
    </message>
    <message>
        <source>CONCHARS is compressed</source>
        <translation>CONCHARS está comprimido</translation>
    </message>
    <message>
        <source>CONCHARS is of type %1, not 68</source>
        <translation>CONCHARS é do tipo %1, não 68</translation>
    </message>
    <message>
        <source>CONCHARS holds %1 bytes, not 16384</source>
        <translation>CONCHARS tem %1 bytes, não 16384</translation>
    </message>
    <message>
        <source>%1 bytes, a palette needs 768</source>
        <translation>%1 bytes, uma paleta precisa de 768</translation>
    </message>
    <message>
        <source>too short for a pak (%1 bytes)</source>
        <translation>curto demais para um pak (%1 bytes)</translation>
    </message>
    <message>
        <source>not a pak file (no PACK at its start)</source>
        <translation>não é um arquivo pak (sem PACK no início)</translation>
    </message>
    <message>
        <source>negative directory offset or length</source>
        <translation>deslocamento ou tamanho de diretório negativo</translation>
    </message>
    <message>
        <source>directory length %1 is not a multiple of 64</source>
        <translation>o tamanho do diretório %1 não é múltiplo de 64</translation>
    </message>
    <message>
        <source>claims %1 entries; the game loads %2 at most</source>
        <translation>declara %1 entradas; o jogo carrega no máximo %2</translation>
    </message>
    <message>
        <source>directory lies past the end of the file</source>
        <translation>o diretório fica além do fim do arquivo</translation>
    </message>
    <message>
        <source>entry %1 has a name without a NUL</source>
        <translation>a entrada %1 tem um nome sem NUL</translation>
    </message>
    <message>
        <source>entry %1 has a negative offset or length</source>
        <translation>a entrada %1 tem deslocamento ou tamanho negativo</translation>
    </message>
    <message>
        <source>entry %1 lies past the end of the file</source>
        <translation>a entrada %1 fica além do fim do arquivo</translation>
    </message>
    <message>
        <source>too short for a PCX (%1 bytes)</source>
        <translation>curto demais para um PCX (%1 bytes)</translation>
    </message>
    <message>
        <source>not a run-length PCX file</source>
        <translation>não é um arquivo PCX com run-length</translation>
    </message>
    <message>
        <source>is not an 8-bit PCX with a palette</source>
        <translation>não é um PCX de 8 bits com paleta</translation>
    </message>
    <message>
        <source>has rows of %1 bytes, shorter than its width</source>
        <translation>tem linhas de %1 bytes, mais curtas que a largura</translation>
    </message>
    <message>
        <source>has no 256-colour palette at its end</source>
        <translation>não tem paleta de 256 cores no fim</translation>
    </message>
    <message>
        <source>ends inside its pixels</source>
        <translation>termina no meio dos pixels</translation>
    </message>
    <message>
        <source>has a run-length packet that runs past the picture&apos;s end</source>
        <translation>tem um pacote run-length que passa do fim da imagem</translation>
    </message>
    <message>
        <source>too short for a picture lump (%1 bytes)</source>
        <translation>curto demais para um lump de imagem (%1 bytes)</translation>
    </message>
    <message>
        <source>ends before the data it claims</source>
        <translation>termina antes dos dados que declara</translation>
    </message>
    <message>
        <source>is %1 pixels; a charset is at most %2 pixels a side</source>
        <translation>tem %1 pixels; um charset tem no máximo %2 pixels de lado</translation>
    </message>
    <message>
        <source>is %1 pixels; a charset&apos;s sides are multiples of 16</source>
        <translation>tem %1 pixels; os lados de um charset são múltiplos de 16</translation>
    </message>
    <message>
        <source>too short for a TGA (%1 bytes)</source>
        <translation>curto demais para um TGA (%1 bytes)</translation>
    </message>
    <message>
        <source>is a TGA of type %1; types 1, 2, 3, 9, 10 and 11 are read</source>
        <translation>é um TGA do tipo %1; são lidos os tipos 1, 2, 3, 9, 10 e 11</translation>
    </message>
    <message>
        <source>has a colour map Glyphnick cannot read</source>
        <translation>tem um mapa de cores que o Glyphnick não lê</translation>
    </message>
    <message>
        <source>has %1-bit pixels; 15, 16, 24 and 32 are read</source>
        <translation>tem pixels de %1 bits; são lidos 15, 16, 24 e 32</translation>
    </message>
    <message>
        <source>has %1-bit grey pixels; 8 and 16 are read</source>
        <translation>tem pixels cinza de %1 bits; são lidos 8 e 16</translation>
    </message>
    <message>
        <source>ends inside its colour map</source>
        <translation>termina no meio do mapa de cores</translation>
    </message>
    <message>
        <source>ends inside its header</source>
        <translation>termina no meio do cabeçalho</translation>
    </message>
    <message>
        <source>has a pixel of colour %1, outside its colour map</source>
        <translation>tem um pixel da cor %1, fora do mapa de cores</translation>
    </message>
    <message>
        <source>too short for a WAD2 (%1 bytes)</source>
        <translation>curto demais para um WAD2 (%1 bytes)</translation>
    </message>
    <message>
        <source>not a WAD2 file (no WAD2 at its start)</source>
        <translation>não é um arquivo WAD2 (sem WAD2 no início)</translation>
    </message>
    <message>
        <source>negative lump count or directory offset</source>
        <translation>número de lumps ou deslocamento do diretório negativo</translation>
    </message>
    <message>
        <source>claims %1 lumps, too many for its size</source>
        <translation>declara %1 lumps, demais para o tamanho</translation>
    </message>
    <message>
        <source>lump %1 has a name without a NUL</source>
        <translation>o lump %1 tem um nome sem NUL</translation>
    </message>
    <message>
        <source>lump %1 has a negative offset or size</source>
        <translation>o lump %1 tem deslocamento ou tamanho negativo</translation>
    </message>
    <message>
        <source>lump %1 lies past the end of the file</source>
        <translation>o lump %1 fica além do fim do arquivo</translation>
    </message>
    <message>
        <source>is a zip64 archive, which is not read</source>
        <translation>é um arquivo zip64, que não é lido</translation>
    </message>
    <message>
        <source>too short for a zip (%1 bytes)</source>
        <translation>curto demais para um zip (%1 bytes)</translation>
    </message>
    <message>
        <source>not a zip file (no end of central directory)</source>
        <translation>não é um arquivo zip (sem fim do diretório central)</translation>
    </message>
    <message>
        <source>spans several disks, which is not read</source>
        <translation>ocupa vários discos, o que não é lido</translation>
    </message>
    <message>
        <source>central directory lies past the end of the file</source>
        <translation>o diretório central fica além do fim do arquivo</translation>
    </message>
    <message>
        <source>central directory of %1 bytes is too large</source>
        <translation>o diretório central de %1 bytes é grande demais</translation>
    </message>
    <message>
        <source>claims %1 entries, too many for its central directory</source>
        <translation>declara %1 entradas, demais para o diretório central</translation>
    </message>
    <message>
        <source>entry %1 of the central directory is damaged</source>
        <translation>a entrada %1 do diretório central está danificada</translation>
    </message>
    <message>
        <source>entry %1 of the central directory runs past its end</source>
        <translation>a entrada %1 do diretório central passa do fim dele</translation>
    </message>
    <message>
        <source>entry %1 lies past the end of its data</source>
        <translation>a entrada %1 fica além do fim dos dados</translation>
    </message>
    <message>
        <source>is encrypted</source>
        <translation>está criptografado</translation>
    </message>
    <message>
        <source>is compressed with %1, which is not read</source>
        <translation>está comprimido com %1, que não é lido</translation>
    </message>
    <message>
        <source>inflates to %1 bytes, more than the %2 a charset may need</source>
        <translation>descompacta para %1 bytes, mais que os %2 que um charset pode precisar</translation>
    </message>
    <message>
        <source>is stored but gives two sizes</source>
        <translation>está sem compressão, mas informa dois tamanhos</translation>
    </message>
    <message>
        <source>has no local header where the directory points</source>
        <translation>não tem cabeçalho local onde o diretório aponta</translation>
    </message>
    <message>
        <source>lies past the end of the file</source>
        <translation>fica além do fim do arquivo</translation>
    </message>
    <message>
        <source>cannot be inflated (zlib would not start)</source>
        <translation>não pode ser descompactado (o zlib não inicia)</translation>
    </message>
    <message>
        <source>ends inside its compressed data</source>
        <translation>termina no meio dos dados comprimidos</translation>
    </message>
    <message>
        <source>inflates past its stated size of %1 bytes</source>
        <translation>descompacta além do tamanho declarado de %1 bytes</translation>
    </message>
    <message>
        <source>has damaged compressed data</source>
        <translation>tem dados comprimidos danificados</translation>
    </message>
    <message>
        <source>inflates to %1 bytes, not the %2 it states</source>
        <translation>descompacta para %1 bytes, não os %2 declarados</translation>
    </message>
    <message>
        <source>fails its CRC check</source>
        <translation>falha na verificação de CRC</translation>
    </message>
    <message>
        <source>is a JPEG of more than %1 scans, which Glyphnick does not decode</source>
        <translation>é um JPEG de mais de %1 varreduras, que o Glyphnick não decodifica</translation>
    </message>
    <message>
        <source>has a header of %1 bytes per row, more than its %2 bytes can hold</source>
        <translation>tem um cabeçalho de %1 bytes por linha, mais do que seus %2 bytes comportam</translation>
    </message>
    <message>
        <source>is %1 bytes, more than the %2 a charset may need</source>
        <translation>tem %1 bytes, mais que os %2 que um charset pode precisar</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>claims %1 lumps; Glyphnick reads %2 at most</source>
        <translation>declara %1 lumps; o Glyphnick lê no máximo %2</translation>
    </message>
    <message>
        <source>has pixel data that inflates past the %1 bytes its rows need</source>
        <translation>tem dados de pixels que se expandem além dos %1 bytes de que suas linhas precisam</translation>
    </message>
</context>
<context>
    <name>gameview::GameView</name>
    <message>
        <source>The nick in the game</source>
        <translation>O nick no jogo</translation>
    </message>
    <message>
        <source>In the game</source>
        <translation>No jogo</translation>
    </message>
    <message>
        <source>QuakeWorld scoreboards show its first 4 characters</source>
        <translation>Os placares do QuakeWorld mostram os 4 primeiros caracteres</translation>
    </message>
    <message>
        <source>&amp;Top colour</source>
        <translation>Cor de &amp;cima</translation>
    </message>
    <message>
        <source>&amp;Bottom colour</source>
        <translation>Cor de &amp;baixo</translation>
    </message>
    <message>
        <source>T&amp;eam</source>
        <translation>&amp;Equipe</translation>
    </message>
    <message>
        <source>Colour %1 as the scoreboard shows it</source>
        <translation>Cor %1 como o placar a mostra</translation>
    </message>
    <message>
        <source>the scoreboard shows %1 characters</source>
        <translation>o placar mostra %1 caracteres</translation>
    </message>
    <message>
        <source>%1 has no team</source>
        <translation>%1 não tem equipe</translation>
    </message>
</context>
<context>
    <name>language::LanguageMenu</name>
    <message>
        <source>&amp;System language</source>
        <translation>Idioma do &amp;sistema</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>O idioma do sistema</translation>
    </message>
    <message>
        <source>%1 from the next start of Glyphnick</source>
        <translation>%1 a partir do próximo início do Glyphnick</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Idioma</translation>
    </message>
</context>
<context>
    <name>launch</name>
    <message>
        <source>Quake would take the + in the game folder&apos;s path as a command: Play cannot pass it</source>
        <translation>O Quake tomaria o + no caminho da pasta do jogo como comando: Jogar não pode passá-lo</translation>
    </message>
    <message>
        <source>Quake&apos;s command line cannot carry the script name %1: save it under a name without + or &quot; or a blank before -</source>
        <translation>A linha de comando do Quake não comporta o nome de script %1: salve-o com um nome sem + nem &quot; nem espaço antes de -</translation>
    </message>
    <message>
        <source>No engine found for %1 (looked for %2).
Choose one in Options, under &quot;Play starts&quot;</source>
        <translation>Nenhum motor encontrado para %1 (procurados: %2).
Escolha um em Opções, em &quot;Jogar inicia&quot;</translation>
    </message>
    <message>
        <source>Flatpak is not installed: %1 cannot start</source>
        <translation>O Flatpak não está instalado: %1 não pode iniciar</translation>
    </message>
    <message>
        <source>Not a program that can be started: %1.
Choose another in Options, under &quot;Play starts&quot;</source>
        <translation>Não é um programa que possa ser iniciado: %1.
Escolha outro em Opções, em &quot;Jogar inicia&quot;</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Não é possível iniciar %1: %2</translation>
    </message>
    <message>
        <source>The engine chosen for Play is not named by a full path: %1.
Choose it again in Options, under &quot;Play starts&quot;</source>
        <translation>A engine escolhida para Jogar não está indicada por um caminho completo: %1.
Escolha-a de novo em Opções, em &quot;Jogar inicia&quot;</translation>
    </message>
    <message>
        <source>%1 is a launcher that starts the engine on a game folder of its own (-basedir), so it would not use yours.
Choose the engine&apos;s own program in Options, under &quot;Play starts&quot;</source>
        <translation>%1 é um lançador que inicia a engine numa pasta de jogo própria (-basedir), então não usaria a sua.
Escolha o programa da própria engine em Opções, em &quot;Jogar inicia&quot;</translation>
    </message>
</context>
<context>
    <name>nicktext</name>
    <message>
        <source>plain text</source>
        <translation>texto simples</translation>
    </message>
    <message>
        <source>ezQuake codes</source>
        <translation>códigos do ezQuake</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>Legível</translation>
    </message>
    <message>
        <source>Unicode Quake glyphs</source>
        <translation>Glifos do Quake em Unicode</translation>
    </message>
</context>
<context>
    <name>options::FolderLine</name>
    <message>
        <source>No id1 folder in %1, Ok cannot store it</source>
        <translation>Sem pasta id1 em %1, OK não pode gravá-la</translation>
    </message>
    <message>
        <source>Ok stores %1</source>
        <translation>OK grava %1</translation>
    </message>
    <message>
        <source>%1 is not a whole path, Ok cannot store it</source>
        <translation>%1 não é um caminho completo, OK não pode gravá-lo</translation>
    </message>
</context>
<context>
    <name>options::TForm2</name>
    <message>
        <source>Options: Quake Directory</source>
        <translation>Opções: pasta do Quake</translation>
    </message>
    <message>
        <source>No engine found</source>
        <translation>Nenhum motor encontrado</translation>
    </message>
    <message>
        <source>Other program...</source>
        <translation>Outro programa...</translation>
    </message>
    <message>
        <source>Choose the engine</source>
        <translation>Escolha o motor</translation>
    </message>
    <message>
        <source>Programs (*%1)</source>
        <translation>Programas (*%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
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
        <translation>Fonte: %1</translation>
    </message>
</context>
<context>
    <name>picker::GlyphFinder</name>
    <message>
        <source>Find a glyph</source>
        <translation>Localizar glifo</translation>
    </message>
    <message>
        <source>Find: name, code or character</source>
        <translation>Localizar: nome, código ou caractere</translation>
    </message>
    <message>
        <source>A name (gold 7, led, brown-red q), a code (209, 0xD1) or a character; Up and Down choose, Return puts it in, Escape leaves</source>
        <translation>Um nome em inglês (gold 7, led, brown-red q), um código (209, 0xD1) ou um caractere; Cima e Baixo escolhem, Enter insere, Esc sai</translation>
    </message>
    <message>
        <source>Type a glyph&apos;s name, code or character</source>
        <translation>Digite o nome, o código ou o caractere de um glifo</translation>
    </message>
    <message>
        <source>No glyph matches &quot;%1&quot;</source>
        <translation>Nenhum glifo corresponde a &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 of %2: %3, %4: Return puts it in</source>
        <translation>%1 de %2: %3, %4: Enter insere</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Too many levels of links</source>
        <translation>Níveis de links demais</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erro de E/S %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>A imagem bitmap não é válida</translation>
    </message>
    <message>
        <source>No home folder to keep Glyphnick&apos;s files in</source>
        <translation>Nenhuma pasta pessoal para guardar os arquivos do Glyphnick</translation>
    </message>
</context>
<context>
    <name>preview::StripView</name>
    <message>
        <source>Nick Preview</source>
        <translation>Prévia do nick</translation>
    </message>
</context>
<context>
    <name>script</name>
    <message>
        <source>it is UTF-16 text, which the game cannot read</source>
        <translation>é texto UTF-16, que o jogo não lê</translation>
    </message>
    <message>
        <source>it holds a NUL byte, past which the game reads nothing</source>
        <translation>contém um byte NUL, depois do qual o jogo não lê nada</translation>
    </message>
    <message>
        <source>Cannot change autoexec.cfg: it is a link</source>
        <translation>Não é possível alterar o autoexec.cfg: é um link</translation>
    </message>
    <message>
        <source>Cannot change autoexec.cfg: %1</source>
        <translation>Não é possível alterar o autoexec.cfg: %1</translation>
    </message>
    <message>
        <source>Cannot change autoexec.cfg: it would grow past 1 MB</source>
        <translation>Não é possível alterar o autoexec.cfg: passaria de 1 MB</translation>
    </message>
    <message>
        <source>File name only: no folders</source>
        <translation>Só o nome do arquivo: sem pastas</translation>
    </message>
    <message>
        <source>File name cannot start with - or +</source>
        <translation>O nome do arquivo não pode começar com - ou +</translation>
    </message>
    <message>
        <source>Cannot change autoexec.cfg: it has a second name (a hard link)</source>
        <translation>Não é possível alterar o autoexec.cfg: ele tem um segundo nome (um link físico)</translation>
    </message>
    <message>
        <source>The game runs %1 instead: it looks there before id1</source>
        <translation>O jogo executa %1 em vez deste: ele procura lá antes do id1</translation>
    </message>
    <message>
        <source>Nick saved at %1</source>
        <translation>Nick salvo em %1</translation>
    </message>
    <message>
        <source>Nick saved at %1. %2</source>
        <translation>Nick salvo em %1. %2</translation>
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
No console do jogo digite: %2</translation>
    </message>
    <message>
        <source>File name cannot end with a blank</source>
        <translation>O nome do arquivo não pode terminar com um espaço</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>%1 would grow past 64 KB: not written</source>
        <translation>%1 passaria de 64 KB: não gravado</translation>
    </message>
    <message>
        <source>Line break in folder name, cannot store</source>
        <translation>Quebra de linha no nome da pasta, não dá para gravar</translation>
    </message>
    <message>
        <source>Control character in folder name, cannot store</source>
        <translation>Caractere de controle no nome da pasta, não dá para gravar</translation>
    </message>
    <message>
        <source>Folder in tilk.set is longer than the system takes</source>
        <translation>A pasta em tilk.set é mais longa do que o sistema aceita</translation>
    </message>
</context>
<context>
    <name>widgets</name>
    <message>
        <source>Out of memory</source>
        <translation>Sem memória</translation>
    </message>
</context>
</TS>
