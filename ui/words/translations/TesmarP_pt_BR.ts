<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ja">
<context>
    <name>Describe</name>
    <message>
        <source>左上</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>em cima à esquerda</translation>
    </message>
    <message>
        <source>右上</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>em cima à direita</translation>
    </message>
    <message>
        <source>左下</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>embaixo à esquerda</translation>
    </message>
    <message>
        <source>右下</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>embaixo à direita</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a facelet: where it lies, then its colour</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <comment>a face&apos;s facelets, one more</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1：%2。</source>
        <comment>a face: its name, then its facelets</comment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>one face&apos;s sentence after another</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>緑</source>
        <comment>a facelet&apos;s colour, green (#00FF00)</comment>
        <translation>verde</translation>
    </message>
    <message>
        <source>赤</source>
        <comment>a facelet&apos;s colour, red (#FF0000)</comment>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>オリーブ</source>
        <comment>a facelet&apos;s colour, olive (#808000)</comment>
        <translation>oliva</translation>
    </message>
    <message>
        <source>青緑</source>
        <comment>a facelet&apos;s colour, teal (#008080)</comment>
        <translation>verde-azulado</translation>
    </message>
    <message>
        <source>青</source>
        <comment>a facelet&apos;s colour, blue (#0000FF)</comment>
        <translation>azul</translation>
    </message>
    <message>
        <source>赤紫</source>
        <comment>a facelet&apos;s colour, magenta (#FF00FF)</comment>
        <translation>magenta</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>IPAPGothic</source>
        <comment>the form&apos;s font</comment>
        <extracomment>The font of the form, its labels and the corner (ＭＳ Ｐゴシック, proportional): as fontconfig names it.</extracomment>
        <translation>IPAPGothic</translation>
    </message>
    <message>
        <source>IPAGothic</source>
        <comment>the exit&apos;s font</comment>
        <extracomment>The font of the exit button (ＭＳ ゴシック): as fontconfig names it.</extracomment>
        <translation>IPAGothic</translation>
    </message>
    <message>
        <source>IPAMincho</source>
        <comment>the buttons&apos; font</comment>
        <extracomment>The font of the turns&apos; buttons and 原形 (ＭＳ 明朝): as fontconfig names it.</extracomment>
        <translation>Nimbus Sans Narrow</translation>
    </message>
    <message>
        <source>IPAPMincho</source>
        <comment>the problems&apos; font</comment>
        <extracomment>The font of the problems&apos; buttons (ＭＳ Ｐ明朝, proportional): as fontconfig names it.</extracomment>
        <translation>Nimbus Sans Narrow</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message numerus="yes">
        <source>距離 %n の問題</source>
        <comment>a problem this many turns from solved</comment>
        <translation>
            <numerusform>Problema a %n giro</numerusform>
            <numerusform>Problema a %n giros</numerusform>
        </translation>
    </message>
    <message>
        <source>貼り付けた問題</source>
        <comment>a problem pasted in standard notation</comment>
        <translation>Problema colado</translation>
    </message>
    <message numerus="yes">
        <source>あと %n 手</source>
        <comment>a hint&apos;s turns left</comment>
        <translation>
            <numerusform>falta %n giro</numerusform>
            <numerusform>faltam %n giros</numerusform>
        </translation>
    </message>
    <message>
        <source>ヒント %1</source>
        <comment>a hint: the move that begins it</comment>
        <translation>Dica: %1</translation>
    </message>
    <message>
        <source>解いた %1</source>
        <comment>the program solved the cube in these turns</comment>
        <translation>Resolvido pelo programa em %1</translation>
    </message>
    <message>
        <source>完成 %1（最短 %2 手） %3</source>
        <comment>the turns made, the shortest, the time</comment>
        <translation>Resolvido em %1 (mínimo %2) %3</translation>
    </message>
    <message>
        <source>完成 %1（最短 %2 手） %3 最高</source>
        <comment>a result that is the best of its level: the turns made, the shortest, the time</comment>
        <translation>Recorde: %1 (mínimo %2) %3</translation>
    </message>
    <message>
        <source>記法エラー: 手順がありません</source>
        <comment>a scramble refused</comment>
        <translation>Erro de notação: nenhum movimento</translation>
    </message>
    <message>
        <source>記法エラー: %1 文字目から先は長すぎます</source>
        <comment>a scramble refused at this character</comment>
        <translation>Erro de notação: longo demais a partir do caractere %1</translation>
    </message>
    <message>
        <source>記法エラー: %1 文字目から先は手数が多すぎます</source>
        <comment>a scramble refused at this character</comment>
        <translation>Erro de notação: movimentos demais a partir do caractere %1</translation>
    </message>
    <message>
        <source>問題になりません: 完成した形のままです</source>
        <comment>a scramble refused</comment>
        <translation>Não é um problema: o cubo continua resolvido</translation>
    </message>
    <message>
        <source>記法エラー: %1 文字目 &apos;%2&apos;</source>
        <comment>a scramble refused at this character, which is shown</comment>
        <translation>Erro de notação: caractere %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>（なし）</source>
        <comment>nothing was copied</comment>
        <translation>(nada)</translation>
    </message>
    <message>
        <source>問題をコピー: %1</source>
        <comment>what went to the clipboard</comment>
        <translation>Problema copiado: %1</translation>
    </message>
    <message>
        <source>手順をコピー: %1</source>
        <comment>what went to the clipboard</comment>
        <translation>Movimentos copiados: %1</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <comment>a list, one item more</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <comment>a sentence, then the cube in words</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>出題中</source>
        <comment>a problem&apos;s scramble being played</comment>
        <translation>Embaralhando</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>the turns made, the hint&apos;s turns left, the time</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the turns made, the time</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>最高 %1 %2</source>
        <comment>the best turns and time of the level</comment>
        <translation>Melhor: %1, %2</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <comment>two lines of the status on one line of the title</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>面の文字を表示</source>
        <comment>the letters on the facelets switched on</comment>
        <translation>Letras nos adesivos</translation>
    </message>
    <message>
        <source>面の文字を消す</source>
        <comment>the letters on the facelets switched off</comment>
        <translation>Sem letras nos adesivos</translation>
    </message>
    <message>
        <source>出題</source>
        <comment>step 0 of a review: the problem as it was set</comment>
        <translation>Problema proposto</translation>
    </message>
    <message>
        <source>遠回り</source>
        <comment>a review&apos;s mark of a turn that brought the cube no nearer</comment>
        <translation>desvio</translation>
    </message>
    <message numerus="yes">
        <source>振り返り %1/%n 手 距離 %2</source>
        <comment>the step of the review shown, of how many, and its distance</comment>
        <translation>
            <numerusform>Revisão: %1 de %n giro, distância %2</numerusform>
            <numerusform>Revisão: %1 de %n giros, distância %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ロス %n 手（最初は %1 手目）</source>
        <comment>the turns lost, and the step that lost the first</comment>
        <translation>
            <numerusform>%n perdido (o primeiro no passo %1)</numerusform>
            <numerusform>%n perdidos (o primeiro no passo %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>ロスなし</source>
        <comment>no turn lost</comment>
        <translation>nenhum perdido</translation>
    </message>
    <message>
        <source>%1（最短 %2 手） %3</source>
        <comment>the turns made, the shortest, the turns lost</comment>
        <translation>%1 (mínimo %2), %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a review&apos;s summary, then the time</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>手ごとの距離: %1。最短なら %n 手で 0</source>
        <comment>the distances after every step, and the shortest path&apos;s turns</comment>
        <translation>
            <numerusform>Distância após cada passo: %1. O mais curto: 0 após %n giro</numerusform>
            <numerusform>Distância após cada passo: %1. O mais curto: 0 após %n giros</numerusform>
        </translation>
    </message>
    <message>
        <source>プログラム</source>
        <comment>a review&apos;s mark of a turn the program made, solving the cube</comment>
        <translation>programa</translation>
    </message>
    <message>
        <source>最善</source>
        <comment>a review&apos;s mark of a turn that was one of the best there were</comment>
        <translation>melhor</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a review&apos;s summary, then that the program solved the cube</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>距離 %1</source>
        <comment>a step of the solve copied as text: the distance after it</comment>
        <translation>distância %1</translation>
    </message>
    <message>
        <source>問題は出ていません</source>
        <comment>asked about the game: no problem is set</comment>
        <translation>Nenhum problema proposto</translation>
    </message>
    <message>
        <source>まだ何も読み上げていません</source>
        <comment>asked for the last words again before any</comment>
        <translation>Nada anunciado ainda</translation>
    </message>
</context>
<context>
    <name>Letters</name>
    <message>
        <source>T O</source>
        <comment>the facelets&apos; letters</comment>
        <extracomment>The letters on the facelets of the top and bottom faces: T O, the program&apos;s own (with R L F B), or U D, the standard letters of cube notation (R L U D F B). Nothing else.</extracomment>
        <translation>U D</translation>
    </message>
</context>
<context>
    <name>Phrases</name>
    <message>
        <source>左面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>右面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Direita</translation>
    </message>
    <message>
        <source>下面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>上面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Cima</translation>
    </message>
    <message>
        <source>後面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Trás</translation>
    </message>
    <message>
        <source>前面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Frente</translation>
    </message>
    <message>
        <source>右左一緒に</source>
        <comment>a whole-cube turn: its button and a review&apos;s move</comment>
        <translation>Direita e esquerda</translation>
    </message>
    <message>
        <source>上下一緒に</source>
        <comment>a whole-cube turn: its button and a review&apos;s move</comment>
        <translation>Cima e baixo</translation>
    </message>
    <message>
        <source>前後一緒に</source>
        <comment>a whole-cube turn: its button and a review&apos;s move</comment>
        <translation>Frente e trás</translation>
    </message>
    <message>
        <source>問題（易）</source>
        <comment>a problem&apos;s level: its button, its menu item, the corner and the title</comment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>問題（中）</source>
        <comment>a problem&apos;s level: its button, its menu item, the corner and the title</comment>
        <translation>Médio</translation>
    </message>
    <message>
        <source>問題（難）</source>
        <comment>a problem&apos;s level: its button, its menu item, the corner and the title</comment>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>完成</source>
        <comment>the cube solved: the corner, a screen reader and the sound server&apos;s name for its sound</comment>
        <translation>Resolvido</translation>
    </message>
    <message numerus="yes">
        <source>%n 手</source>
        <comment>face turns: those made, in the corner and the title; a problem&apos;s distance, in the menu</comment>
        <translation>
            <numerusform>%n giro</numerusform>
            <numerusform>%n giros</numerusform>
        </translation>
    </message>
    <message>
        <source>振り返り</source>
        <comment>the review: its window&apos;s title and the menu item that opens it</comment>
        <translation>Revisão</translation>
    </message>
</context>
<context>
    <name>TFormTesmar</name>
    <message>
        <source>&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;テスマルキューブ</source>
        <translation>Cubo Tesmar</translation>
    </message>
    <message>
        <source>キューブ</source>
        <translation>Cubo</translation>
    </message>
    <message>
        <source> &amp;X 終了</source>
        <translation> &amp;X Sair</translation>
    </message>
    <message>
        <source>テスマルキューブを終了する</source>
        <translation>Sair do Cubo Tesmar</translation>
    </message>
    <message>
        <source>配&#x3000;&#x3000;置</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>完成した形に戻す</source>
        <translation>Voltar ao cubo resolvido</translation>
    </message>
    <message>
        <source>&amp;0 原形</source>
        <translation>&amp;0 Reiniciar</translation>
    </message>
    <message>
        <source>でたらめな形</source>
        <translation>Um problema difícil: qualquer posição</translation>
    </message>
    <message>
        <source>下段が完成、上段の小キューブの位置が合っている形</source>
        <translation>Um problema fácil: a camada de baixo resolvida, e cada peça da camada de cima no seu lugar</translation>
    </message>
    <message>
        <source>下段が完成している形</source>
        <translation>Um problema médio: a camada de baixo resolvida</translation>
    </message>
    <message>
        <source>全体回転</source>
        <translation>Giros do cubo</translation>
    </message>
    <message>
        <source>一面回転</source>
        <translation>Giros das faces</translation>
    </message>
    <message>
        <source>右面を時計回りに90゜回す</source>
        <translation>Girar a face direita 90° no sentido horário</translation>
    </message>
    <message>
        <source>上面を時計回りに90゜回す</source>
        <translation>Girar a face de cima 90° no sentido horário</translation>
    </message>
    <message>
        <source>前面を時計回りに90゜回す</source>
        <translation>Girar a face da frente 90° no sentido horário</translation>
    </message>
    <message>
        <source>左面を時計回りに90゜回す</source>
        <translation>Girar a face esquerda 90° no sentido horário</translation>
    </message>
    <message>
        <source>下面を時計回りに90゜回す</source>
        <translation>Girar a face de baixo 90° no sentido horário</translation>
    </message>
    <message>
        <source>後面を時計回りに90゜回す</source>
        <translation>Girar a face de trás 90° no sentido horário</translation>
    </message>
    <message>
        <source>右面を時計回り左面を反時計回りに90゜回す</source>
        <translation>Girar o cubo inteiro 90°: a face direita no sentido horário, a esquerda no anti-horário</translation>
    </message>
    <message>
        <source>上面を時計回り下面を反時計回りに90゜回す</source>
        <translation>Girar o cubo inteiro 90°: a face de cima no sentido horário, a de baixo no anti-horário</translation>
    </message>
    <message>
        <source>前面を時計回り後面を反時計回りに90゜回す</source>
        <translation>Girar o cubo inteiro 90°: a face da frente no sentido horário, a de trás no anti-horário</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>解く</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>問題を貼り付け</source>
        <translation>Colar um problema</translation>
    </message>
    <message>
        <source>手順をコピー</source>
        <translation>Copiar os movimentos</translation>
    </message>
    <message>
        <source>問題をコピー</source>
        <translation>Copiar o problema</translation>
    </message>
    <message>
        <source>距離を選んだ問題</source>
        <translation>Problema por distância</translation>
    </message>
    <message>
        <source>面に文字</source>
        <translation>Letras nos adesivos</translation>
    </message>
    <message>
        <source>効果音</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>効果音オン</source>
        <comment>the desktop&apos;s sounds switched on, as a screen reader hears it</comment>
        <translation>Sons ligados</translation>
    </message>
    <message>
        <source>効果音オフ</source>
        <comment>the desktop&apos;s sounds switched off, as a screen reader hears it</comment>
        <translation>Sons desligados</translation>
    </message>
    <message>
        <source>キューブ全体</source>
        <comment>a menu item: the whole cube read</comment>
        <translation>O cubo inteiro</translation>
    </message>
    <message>
        <source>問題の状況</source>
        <comment>a menu item: the game read as the corner shows it</comment>
        <translation>Situação do jogo</translation>
    </message>
    <message>
        <source>最後の読み上げ</source>
        <comment>a menu item: the last announcement read again</comment>
        <translation>Último anúncio</translation>
    </message>
    <message>
        <source>読み上げ</source>
        <comment>a submenu: what the cube and the game are, told to a screen reader</comment>
        <translation>Ler em voz alta</translation>
    </message>
</context>
<context>
    <name>TReview</name>
    <message>
        <source>距離の推移</source>
        <translation>Distância após cada passo</translation>
    </message>
    <message>
        <source>手順</source>
        <translation>Passos</translation>
    </message>
    <message>
        <source>解をコピー</source>
        <translation>Copiar a solução</translation>
    </message>
    <message>
        <source>手</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>記法</source>
        <translation>Notação</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>印</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>最短の解: %1</source>
        <translation>Uma solução mais curta: %1</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>振り返りをコピー</source>
        <translation>Copiar a resolução</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>最善手</source>
        <translation>Melhores</translation>
    </message>
</context>
<context>
    <name>TSound</name>
    <message>
        <source>問題が出ました</source>
        <comment>the sound server&apos;s name for the sound of a problem set</comment>
        <translation>Problema proposto</translation>
    </message>
    <message>
        <source>受け付けません</source>
        <comment>the sound server&apos;s name for the sound of a scramble refused</comment>
        <translation>Não aceito</translation>
    </message>
</context>
</TS>
