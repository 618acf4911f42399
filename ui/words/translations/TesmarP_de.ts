<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ja">
<context>
    <name>Describe</name>
    <message>
        <source>左上</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>oben links</translation>
    </message>
    <message>
        <source>右上</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>左下</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>unten links</translation>
    </message>
    <message>
        <source>右下</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>unten rechts</translation>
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
        <translation>grün</translation>
    </message>
    <message>
        <source>赤</source>
        <comment>a facelet&apos;s colour, red (#FF0000)</comment>
        <translation>rot</translation>
    </message>
    <message>
        <source>オリーブ</source>
        <comment>a facelet&apos;s colour, olive (#808000)</comment>
        <translation>oliv</translation>
    </message>
    <message>
        <source>青緑</source>
        <comment>a facelet&apos;s colour, teal (#008080)</comment>
        <translation>blaugrün</translation>
    </message>
    <message>
        <source>青</source>
        <comment>a facelet&apos;s colour, blue (#0000FF)</comment>
        <translation>blau</translation>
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
        <translation>IPAMincho</translation>
    </message>
    <message>
        <source>IPAPMincho</source>
        <comment>the problems&apos; font</comment>
        <extracomment>The font of the problems&apos; buttons (ＭＳ Ｐ明朝, proportional): as fontconfig names it.</extracomment>
        <translation>IPAPMincho</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message numerus="yes">
        <source>距離 %n の問題</source>
        <comment>a problem this many turns from solved</comment>
        <translation>
            <numerusform>Aufgabe in %n Zug</numerusform>
            <numerusform>Aufgabe in %n Zügen</numerusform>
        </translation>
    </message>
    <message>
        <source>貼り付けた問題</source>
        <comment>a problem pasted in standard notation</comment>
        <translation>Eingefügte Aufgabe</translation>
    </message>
    <message numerus="yes">
        <source>あと %n 手</source>
        <comment>a hint&apos;s turns left</comment>
        <translation>
            <numerusform>noch %n Zug</numerusform>
            <numerusform>noch %n Züge</numerusform>
        </translation>
    </message>
    <message>
        <source>ヒント %1</source>
        <comment>a hint: the move that begins it</comment>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>解いた %1</source>
        <comment>the program solved the cube in these turns</comment>
        <translation>Vom Programm gelöst: %1</translation>
    </message>
    <message>
        <source>完成 %1（最短 %2 手） %3</source>
        <comment>the turns made, the shortest, the time</comment>
        <translation>Gelöst: %1 (optimal %2) %3</translation>
    </message>
    <message>
        <source>完成 %1（最短 %2 手） %3 最高</source>
        <comment>a result that is the best of its level: the turns made, the shortest, the time</comment>
        <translation>Rekord: %1 (optimal %2) %3</translation>
    </message>
    <message>
        <source>記法エラー: 手順がありません</source>
        <comment>a scramble refused</comment>
        <translation>Notationsfehler: keine Züge</translation>
    </message>
    <message>
        <source>記法エラー: %1 文字目から先は長すぎます</source>
        <comment>a scramble refused at this character</comment>
        <translation>Notationsfehler: zu lang ab Zeichen %1</translation>
    </message>
    <message>
        <source>記法エラー: %1 文字目から先は手数が多すぎます</source>
        <comment>a scramble refused at this character</comment>
        <translation>Notationsfehler: zu viele Züge ab Zeichen %1</translation>
    </message>
    <message>
        <source>問題になりません: 完成した形のままです</source>
        <comment>a scramble refused</comment>
        <translation>Keine Aufgabe: der Würfel bleibt gelöst</translation>
    </message>
    <message>
        <source>記法エラー: %1 文字目 &apos;%2&apos;</source>
        <comment>a scramble refused at this character, which is shown</comment>
        <translation>Notationsfehler: Zeichen %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>（なし）</source>
        <comment>nothing was copied</comment>
        <translation>(nichts)</translation>
    </message>
    <message>
        <source>問題をコピー: %1</source>
        <comment>what went to the clipboard</comment>
        <translation>Aufgabe kopiert: %1</translation>
    </message>
    <message>
        <source>手順をコピー: %1</source>
        <comment>what went to the clipboard</comment>
        <translation>Züge kopiert: %1</translation>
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
        <translation>Aufgabe wird gemischt</translation>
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
        <translation>Bestwert %1, %2</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <comment>two lines of the status on one line of the title</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>面の文字を表示</source>
        <comment>the letters on the facelets switched on</comment>
        <translation>Buchstaben auf den Feldern</translation>
    </message>
    <message>
        <source>面の文字を消す</source>
        <comment>the letters on the facelets switched off</comment>
        <translation>Keine Buchstaben auf den Feldern</translation>
    </message>
    <message>
        <source>出題</source>
        <comment>step 0 of a review: the problem as it was set</comment>
        <translation>Gestellte Aufgabe</translation>
    </message>
    <message>
        <source>遠回り</source>
        <comment>a review&apos;s mark of a turn that brought the cube no nearer</comment>
        <translation>Umweg</translation>
    </message>
    <message numerus="yes">
        <source>振り返り %1/%n 手 距離 %2</source>
        <comment>the step of the review shown, of how many, and its distance</comment>
        <translation>
            <numerusform>Rückblick %1/%n, Abstand %2</numerusform>
            <numerusform>Rückblick %1/%n, Abstand %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ロス %n 手（最初は %1 手目）</source>
        <comment>the turns lost, and the step that lost the first</comment>
        <translation>
            <numerusform>%n Zug verloren (zuerst bei Schritt %1)</numerusform>
            <numerusform>%n Züge verloren (zuerst bei Schritt %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>ロスなし</source>
        <comment>no turn lost</comment>
        <translation>nichts verloren</translation>
    </message>
    <message>
        <source>%1（最短 %2 手） %3</source>
        <comment>the turns made, the shortest, the turns lost</comment>
        <translation>%1 (kürzeste Lösung: %2), %3</translation>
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
            <numerusform>Abstand nach jedem Schritt: %1. Am kürzesten: 0 nach %n Zug</numerusform>
            <numerusform>Abstand nach jedem Schritt: %1. Am kürzesten: 0 nach %n Zügen</numerusform>
        </translation>
    </message>
    <message>
        <source>プログラム</source>
        <comment>a review&apos;s mark of a turn the program made, solving the cube</comment>
        <translation>Programm</translation>
    </message>
    <message>
        <source>最善</source>
        <comment>a review&apos;s mark of a turn that was one of the best there were</comment>
        <translation>bester</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a review&apos;s summary, then that the program solved the cube</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>距離 %1</source>
        <comment>a step of the solve copied as text: the distance after it</comment>
        <translation>Abstand %1</translation>
    </message>
    <message>
        <source>問題は出ていません</source>
        <comment>asked about the game: no problem is set</comment>
        <translation>Keine Aufgabe gestellt</translation>
    </message>
    <message>
        <source>まだ何も読み上げていません</source>
        <comment>asked for the last words again before any</comment>
        <translation>Noch nichts angesagt</translation>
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
        <translation>Links</translation>
    </message>
    <message>
        <source>右面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>下面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Unten</translation>
    </message>
    <message>
        <source>上面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Oben</translation>
    </message>
    <message>
        <source>後面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>前面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>右左一緒に</source>
        <comment>a whole-cube turn: its button and a review&apos;s move</comment>
        <translation>Rechts und links</translation>
    </message>
    <message>
        <source>上下一緒に</source>
        <comment>a whole-cube turn: its button and a review&apos;s move</comment>
        <translation>Oben und unten</translation>
    </message>
    <message>
        <source>前後一緒に</source>
        <comment>a whole-cube turn: its button and a review&apos;s move</comment>
        <translation>Vorne und hinten</translation>
    </message>
    <message>
        <source>問題（易）</source>
        <comment>a problem&apos;s level: its button, its menu item, the corner and the title</comment>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>問題（中）</source>
        <comment>a problem&apos;s level: its button, its menu item, the corner and the title</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>問題（難）</source>
        <comment>a problem&apos;s level: its button, its menu item, the corner and the title</comment>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>完成</source>
        <comment>the cube solved: the corner, a screen reader and the sound server&apos;s name for its sound</comment>
        <translation>Gelöst</translation>
    </message>
    <message numerus="yes">
        <source>%n 手</source>
        <comment>face turns: those made, in the corner and the title; a problem&apos;s distance, in the menu</comment>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message>
        <source>振り返り</source>
        <comment>the review: its window&apos;s title and the menu item that opens it</comment>
        <translation>Rückblick</translation>
    </message>
</context>
<context>
    <name>TFormTesmar</name>
    <message>
        <source>&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;テスマルキューブ</source>
        <translation>Tesmar-Würfel</translation>
    </message>
    <message>
        <source>キューブ</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source> &amp;X 終了</source>
        <translation> &amp;X Beenden</translation>
    </message>
    <message>
        <source>テスマルキューブを終了する</source>
        <translation>Tesmar-Würfel beenden</translation>
    </message>
    <message>
        <source>配&#x3000;&#x3000;置</source>
        <translation>Stellung</translation>
    </message>
    <message>
        <source>完成した形に戻す</source>
        <translation>Zurück zum gelösten Würfel</translation>
    </message>
    <message>
        <source>&amp;0 原形</source>
        <translation>&amp;0 Ordnen</translation>
    </message>
    <message>
        <source>でたらめな形</source>
        <translation>Eine schwere Aufgabe: irgendeine Stellung</translation>
    </message>
    <message>
        <source>下段が完成、上段の小キューブの位置が合っている形</source>
        <translation>Eine leichte Aufgabe: die untere Schicht gelöst und jedes Teil der oberen an seinem Platz</translation>
    </message>
    <message>
        <source>下段が完成している形</source>
        <translation>Eine mittlere Aufgabe: die untere Schicht gelöst</translation>
    </message>
    <message>
        <source>全体回転</source>
        <translation>Würfeldrehungen</translation>
    </message>
    <message>
        <source>一面回転</source>
        <translation>Seitendrehungen</translation>
    </message>
    <message>
        <source>右面を時計回りに90゜回す</source>
        <translation>Die rechte Seite um 90° im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>上面を時計回りに90゜回す</source>
        <translation>Die obere Seite um 90° im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>前面を時計回りに90゜回す</source>
        <translation>Die vordere Seite um 90° im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>左面を時計回りに90゜回す</source>
        <translation>Die linke Seite um 90° im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>下面を時計回りに90゜回す</source>
        <translation>Die untere Seite um 90° im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>後面を時計回りに90゜回す</source>
        <translation>Die hintere Seite um 90° im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>右面を時計回り左面を反時計回りに90゜回す</source>
        <translation>Den ganzen Würfel um 90° drehen: die rechte Seite im Uhrzeigersinn, die linke gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>上面を時計回り下面を反時計回りに90゜回す</source>
        <translation>Den ganzen Würfel um 90° drehen: die obere Seite im Uhrzeigersinn, die untere gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>前面を時計回り後面を反時計回りに90゜回す</source>
        <translation>Den ganzen Würfel um 90° drehen: die vordere Seite im Uhrzeigersinn, die hintere gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>解く</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>問題を貼り付け</source>
        <translation>Aufgabe einfügen</translation>
    </message>
    <message>
        <source>手順をコピー</source>
        <translation>Züge kopieren</translation>
    </message>
    <message>
        <source>問題をコピー</source>
        <translation>Aufgabe kopieren</translation>
    </message>
    <message>
        <source>距離を選んだ問題</source>
        <translation>Aufgabe nach Abstand</translation>
    </message>
    <message>
        <source>面に文字</source>
        <translation>Buchstaben auf den Feldern</translation>
    </message>
    <message>
        <source>効果音</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>効果音オン</source>
        <comment>the desktop&apos;s sounds switched on, as a screen reader hears it</comment>
        <translation>Klänge an</translation>
    </message>
    <message>
        <source>効果音オフ</source>
        <comment>the desktop&apos;s sounds switched off, as a screen reader hears it</comment>
        <translation>Klänge aus</translation>
    </message>
    <message>
        <source>キューブ全体</source>
        <comment>a menu item: the whole cube read</comment>
        <translation>Der ganze Würfel</translation>
    </message>
    <message>
        <source>問題の状況</source>
        <comment>a menu item: the game read as the corner shows it</comment>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>最後の読み上げ</source>
        <comment>a menu item: the last announcement read again</comment>
        <translation>Letzte Ansage</translation>
    </message>
    <message>
        <source>読み上げ</source>
        <comment>a submenu: what the cube and the game are, told to a screen reader</comment>
        <translation>Vorlesen</translation>
    </message>
</context>
<context>
    <name>TReview</name>
    <message>
        <source>距離の推移</source>
        <translation>Abstand nach jedem Schritt</translation>
    </message>
    <message>
        <source>手順</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>解をコピー</source>
        <translation>Lösung kopieren</translation>
    </message>
    <message>
        <source>手</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>記法</source>
        <translation>Notation</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>印</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>最短の解: %1</source>
        <translation>Eine kürzeste Lösung: %1</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>振り返りをコピー</source>
        <translation>Lösungsweg kopieren</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>最善手</source>
        <translation>Beste Züge</translation>
    </message>
</context>
<context>
    <name>TSound</name>
    <message>
        <source>問題が出ました</source>
        <comment>the sound server&apos;s name for the sound of a problem set</comment>
        <translation>Aufgabe gestellt</translation>
    </message>
    <message>
        <source>受け付けません</source>
        <comment>the sound server&apos;s name for the sound of a scramble refused</comment>
        <translation>Nicht angenommen</translation>
    </message>
</context>
</TS>
