<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ja">
<context>
    <name>Describe</name>
    <message>
        <source>左上</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>右上</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>左下</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>右下</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>en bas à droite</translation>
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
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>one face&apos;s sentence after another</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>緑</source>
        <comment>a facelet&apos;s colour, green (#00FF00)</comment>
        <translation>vert</translation>
    </message>
    <message>
        <source>赤</source>
        <comment>a facelet&apos;s colour, red (#FF0000)</comment>
        <translation>rouge</translation>
    </message>
    <message>
        <source>オリーブ</source>
        <comment>a facelet&apos;s colour, olive (#808000)</comment>
        <translation>olive</translation>
    </message>
    <message>
        <source>青緑</source>
        <comment>a facelet&apos;s colour, teal (#008080)</comment>
        <translation>bleu-vert</translation>
    </message>
    <message>
        <source>青</source>
        <comment>a facelet&apos;s colour, blue (#0000FF)</comment>
        <translation>bleu</translation>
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
            <numerusform>Problème à %n coup</numerusform>
            <numerusform>Problème à %n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>貼り付けた問題</source>
        <comment>a problem pasted in standard notation</comment>
        <translation>Problème collé</translation>
    </message>
    <message numerus="yes">
        <source>あと %n 手</source>
        <comment>a hint&apos;s turns left</comment>
        <translation>
            <numerusform>encore %n coup</numerusform>
            <numerusform>encore %n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>ヒント %1</source>
        <comment>a hint: the move that begins it</comment>
        <translation>Indice&#xa0;: %1</translation>
    </message>
    <message>
        <source>解いた %1</source>
        <comment>the program solved the cube in these turns</comment>
        <translation>Résolu par le programme en %1</translation>
    </message>
    <message>
        <source>完成 %1（最短 %2 手） %3</source>
        <comment>the turns made, the shortest, the time</comment>
        <translation>Résolu en %1 (minimum %2) %3</translation>
    </message>
    <message>
        <source>完成 %1（最短 %2 手） %3 最高</source>
        <comment>a result that is the best of its level: the turns made, the shortest, the time</comment>
        <translation>Record&#xa0;: %1 (minimum %2) %3</translation>
    </message>
    <message>
        <source>記法エラー: 手順がありません</source>
        <comment>a scramble refused</comment>
        <translation>Erreur de notation&#xa0;: aucun mouvement</translation>
    </message>
    <message>
        <source>記法エラー: %1 文字目から先は長すぎます</source>
        <comment>a scramble refused at this character</comment>
        <translation>Erreur de notation&#xa0;: trop long à partir du caractère %1</translation>
    </message>
    <message>
        <source>記法エラー: %1 文字目から先は手数が多すぎます</source>
        <comment>a scramble refused at this character</comment>
        <translation>Erreur de notation&#xa0;: trop de mouvements à partir du caractère %1</translation>
    </message>
    <message>
        <source>問題になりません: 完成した形のままです</source>
        <comment>a scramble refused</comment>
        <translation>Pas un problème&#xa0;: le cube reste résolu</translation>
    </message>
    <message>
        <source>記法エラー: %1 文字目 &apos;%2&apos;</source>
        <comment>a scramble refused at this character, which is shown</comment>
        <translation>Erreur de notation&#xa0;: caractère %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>（なし）</source>
        <comment>nothing was copied</comment>
        <translation>(rien)</translation>
    </message>
    <message>
        <source>問題をコピー: %1</source>
        <comment>what went to the clipboard</comment>
        <translation>Problème copié&#xa0;: %1</translation>
    </message>
    <message>
        <source>手順をコピー: %1</source>
        <comment>what went to the clipboard</comment>
        <translation>Mouvements copiés&#xa0;: %1</translation>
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
        <translation>Mélange en cours</translation>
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
        <translation>Meilleur&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <comment>two lines of the status on one line of the title</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>面の文字を表示</source>
        <comment>the letters on the facelets switched on</comment>
        <translation>Lettres sur les facettes</translation>
    </message>
    <message>
        <source>面の文字を消す</source>
        <comment>the letters on the facelets switched off</comment>
        <translation>Sans lettres sur les facettes</translation>
    </message>
    <message>
        <source>出題</source>
        <comment>step 0 of a review: the problem as it was set</comment>
        <translation>Problème posé</translation>
    </message>
    <message>
        <source>遠回り</source>
        <comment>a review&apos;s mark of a turn that brought the cube no nearer</comment>
        <translation>détour</translation>
    </message>
    <message numerus="yes">
        <source>振り返り %1/%n 手 距離 %2</source>
        <comment>the step of the review shown, of how many, and its distance</comment>
        <translation>
            <numerusform>Analyse&#xa0;: %1 sur %n coup, distance %2</numerusform>
            <numerusform>Analyse&#xa0;: %1 sur %n coups, distance %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ロス %n 手（最初は %1 手目）</source>
        <comment>the turns lost, and the step that lost the first</comment>
        <translation>
            <numerusform>%n coup perdu (dès l&apos;étape %1)</numerusform>
            <numerusform>%n coups perdus (dès l&apos;étape %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>ロスなし</source>
        <comment>no turn lost</comment>
        <translation>aucun perdu</translation>
    </message>
    <message>
        <source>%1（最短 %2 手） %3</source>
        <comment>the turns made, the shortest, the turns lost</comment>
        <translation>%1 (minimum %2), %3</translation>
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
            <numerusform>Distance après chaque étape&#xa0;: %1. Au plus court&#xa0;: 0 après %n coup</numerusform>
            <numerusform>Distance après chaque étape&#xa0;: %1. Au plus court&#xa0;: 0 après %n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>プログラム</source>
        <comment>a review&apos;s mark of a turn the program made, solving the cube</comment>
        <translation>programme</translation>
    </message>
    <message>
        <source>最善</source>
        <comment>a review&apos;s mark of a turn that was one of the best there were</comment>
        <translation>meilleur</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a review&apos;s summary, then that the program solved the cube</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>距離 %1</source>
        <comment>a step of the solve copied as text: the distance after it</comment>
        <translation>distance %1</translation>
    </message>
    <message>
        <source>問題は出ていません</source>
        <comment>asked about the game: no problem is set</comment>
        <translation>Aucun problème posé</translation>
    </message>
    <message>
        <source>まだ何も読み上げていません</source>
        <comment>asked for the last words again before any</comment>
        <translation>Rien n&apos;a encore été annoncé</translation>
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
        <translation>Gauche</translation>
    </message>
    <message>
        <source>右面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Droite</translation>
    </message>
    <message>
        <source>下面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>上面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Haut</translation>
    </message>
    <message>
        <source>後面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>前面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Avant</translation>
    </message>
    <message>
        <source>右左一緒に</source>
        <comment>a whole-cube turn: its button and a review&apos;s move</comment>
        <translation>Droite et gauche</translation>
    </message>
    <message>
        <source>上下一緒に</source>
        <comment>a whole-cube turn: its button and a review&apos;s move</comment>
        <translation>Haut et bas</translation>
    </message>
    <message>
        <source>前後一緒に</source>
        <comment>a whole-cube turn: its button and a review&apos;s move</comment>
        <translation>Avant et arrière</translation>
    </message>
    <message>
        <source>問題（易）</source>
        <comment>a problem&apos;s level: its button, its menu item, the corner and the title</comment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>問題（中）</source>
        <comment>a problem&apos;s level: its button, its menu item, the corner and the title</comment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>問題（難）</source>
        <comment>a problem&apos;s level: its button, its menu item, the corner and the title</comment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>完成</source>
        <comment>the cube solved: the corner, a screen reader and the sound server&apos;s name for its sound</comment>
        <translation>Résolu</translation>
    </message>
    <message numerus="yes">
        <source>%n 手</source>
        <comment>face turns: those made, in the corner and the title; a problem&apos;s distance, in the menu</comment>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>振り返り</source>
        <comment>the review: its window&apos;s title and the menu item that opens it</comment>
        <translation>Analyse</translation>
    </message>
</context>
<context>
    <name>TFormTesmar</name>
    <message>
        <source>&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;テスマルキューブ</source>
        <translation>Cube Tesmar</translation>
    </message>
    <message>
        <source>キューブ</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source> &amp;X 終了</source>
        <translation> &amp;X Quitter</translation>
    </message>
    <message>
        <source>テスマルキューブを終了する</source>
        <translation>Quitter le Cube Tesmar</translation>
    </message>
    <message>
        <source>配&#x3000;&#x3000;置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>完成した形に戻す</source>
        <translation>Revenir au cube résolu</translation>
    </message>
    <message>
        <source>&amp;0 原形</source>
        <translation>&amp;0 Réinitialiser</translation>
    </message>
    <message>
        <source>でたらめな形</source>
        <translation>Un problème difficile&#xa0;: n&apos;importe quelle position</translation>
    </message>
    <message>
        <source>下段が完成、上段の小キューブの位置が合っている形</source>
        <translation>Un problème facile&#xa0;: la couche du bas résolue, et chaque pièce de la couche du haut à sa place</translation>
    </message>
    <message>
        <source>下段が完成している形</source>
        <translation>Un problème moyen&#xa0;: la couche du bas résolue</translation>
    </message>
    <message>
        <source>全体回転</source>
        <translation>Rotations du cube</translation>
    </message>
    <message>
        <source>一面回転</source>
        <translation>Rotations des faces</translation>
    </message>
    <message>
        <source>右面を時計回りに90゜回す</source>
        <translation>Tourner la face droite de 90° dans le sens horaire</translation>
    </message>
    <message>
        <source>上面を時計回りに90゜回す</source>
        <translation>Tourner la face du haut de 90° dans le sens horaire</translation>
    </message>
    <message>
        <source>前面を時計回りに90゜回す</source>
        <translation>Tourner la face avant de 90° dans le sens horaire</translation>
    </message>
    <message>
        <source>左面を時計回りに90゜回す</source>
        <translation>Tourner la face gauche de 90° dans le sens horaire</translation>
    </message>
    <message>
        <source>下面を時計回りに90゜回す</source>
        <translation>Tourner la face du bas de 90° dans le sens horaire</translation>
    </message>
    <message>
        <source>後面を時計回りに90゜回す</source>
        <translation>Tourner la face arrière de 90° dans le sens horaire</translation>
    </message>
    <message>
        <source>右面を時計回り左面を反時計回りに90゜回す</source>
        <translation>Tourner tout le cube de 90°&#xa0;: la face droite dans le sens horaire, la gauche dans le sens inverse</translation>
    </message>
    <message>
        <source>上面を時計回り下面を反時計回りに90゜回す</source>
        <translation>Tourner tout le cube de 90°&#xa0;: la face du haut dans le sens horaire, celle du bas dans le sens inverse</translation>
    </message>
    <message>
        <source>前面を時計回り後面を反時計回りに90゜回す</source>
        <translation>Tourner tout le cube de 90°&#xa0;: la face avant dans le sens horaire, l&apos;arrière dans le sens inverse</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Refaire</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>解く</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>問題を貼り付け</source>
        <translation>Coller un problème</translation>
    </message>
    <message>
        <source>手順をコピー</source>
        <translation>Copier les mouvements</translation>
    </message>
    <message>
        <source>問題をコピー</source>
        <translation>Copier le problème</translation>
    </message>
    <message>
        <source>距離を選んだ問題</source>
        <translation>Problème par distance</translation>
    </message>
    <message>
        <source>面に文字</source>
        <translation>Lettres sur les facettes</translation>
    </message>
    <message>
        <source>効果音</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>効果音オン</source>
        <comment>the desktop&apos;s sounds switched on, as a screen reader hears it</comment>
        <translation>Sons activés</translation>
    </message>
    <message>
        <source>効果音オフ</source>
        <comment>the desktop&apos;s sounds switched off, as a screen reader hears it</comment>
        <translation>Sons désactivés</translation>
    </message>
    <message>
        <source>キューブ全体</source>
        <comment>a menu item: the whole cube read</comment>
        <translation>Le cube entier</translation>
    </message>
    <message>
        <source>問題の状況</source>
        <comment>a menu item: the game read as the corner shows it</comment>
        <translation>État de la partie</translation>
    </message>
    <message>
        <source>最後の読み上げ</source>
        <comment>a menu item: the last announcement read again</comment>
        <translation>Dernière annonce</translation>
    </message>
    <message>
        <source>読み上げ</source>
        <comment>a submenu: what the cube and the game are, told to a screen reader</comment>
        <translation>Lire à voix haute</translation>
    </message>
</context>
<context>
    <name>TReview</name>
    <message>
        <source>距離の推移</source>
        <translation>Distance après chaque étape</translation>
    </message>
    <message>
        <source>手順</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>解をコピー</source>
        <translation>Copier la solution</translation>
    </message>
    <message>
        <source>手</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>記法</source>
        <translation>Notation</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>印</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>最短の解: %1</source>
        <translation>Une solution la plus courte&#xa0;: %1</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>振り返りをコピー</source>
        <translation>Copier la résolution</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>最善手</source>
        <translation>Meilleurs</translation>
    </message>
</context>
<context>
    <name>TSound</name>
    <message>
        <source>問題が出ました</source>
        <comment>the sound server&apos;s name for the sound of a problem set</comment>
        <translation>Problème posé</translation>
    </message>
    <message>
        <source>受け付けません</source>
        <comment>the sound server&apos;s name for the sound of a scramble refused</comment>
        <translation>Refusé</translation>
    </message>
</context>
</TS>
