<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="ja">
<context>
    <name>Describe</name>
    <message>
        <source>左上</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>u góry po lewej</translation>
    </message>
    <message>
        <source>右上</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>u góry po prawej</translation>
    </message>
    <message>
        <source>左下</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>na dole po lewej</translation>
    </message>
    <message>
        <source>右下</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>na dole po prawej</translation>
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
        <translation>zielony</translation>
    </message>
    <message>
        <source>赤</source>
        <comment>a facelet&apos;s colour, red (#FF0000)</comment>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>オリーブ</source>
        <comment>a facelet&apos;s colour, olive (#808000)</comment>
        <translation>oliwkowy</translation>
    </message>
    <message>
        <source>青緑</source>
        <comment>a facelet&apos;s colour, teal (#008080)</comment>
        <translation>morski</translation>
    </message>
    <message>
        <source>青</source>
        <comment>a facelet&apos;s colour, blue (#0000FF)</comment>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>赤紫</source>
        <comment>a facelet&apos;s colour, magenta (#FF00FF)</comment>
        <translation>purpurowy</translation>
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
            <numerusform>Zadanie na %n ruch</numerusform>
            <numerusform>Zadanie na %n ruchy</numerusform>
            <numerusform>Zadanie na %n ruchów</numerusform>
        </translation>
    </message>
    <message>
        <source>貼り付けた問題</source>
        <comment>a problem pasted in standard notation</comment>
        <translation>Wklejone zadanie</translation>
    </message>
    <message numerus="yes">
        <source>あと %n 手</source>
        <comment>a hint&apos;s turns left</comment>
        <translation>
            <numerusform>został %n ruch</numerusform>
            <numerusform>zostały %n ruchy</numerusform>
            <numerusform>zostało %n ruchów</numerusform>
        </translation>
    </message>
    <message>
        <source>ヒント %1</source>
        <comment>a hint: the move that begins it</comment>
        <translation>Podpowiedź: %1</translation>
    </message>
    <message>
        <source>解いた %1</source>
        <comment>the program solved the cube in these turns</comment>
        <translation>Ułożona przez program: %1</translation>
    </message>
    <message>
        <source>完成 %1（最短 %2 手） %3</source>
        <comment>the turns made, the shortest, the time</comment>
        <translation>Ułożona: %1 (minimum %2) %3</translation>
    </message>
    <message>
        <source>完成 %1（最短 %2 手） %3 最高</source>
        <comment>a result that is the best of its level: the turns made, the shortest, the time</comment>
        <translation>Rekord: %1 (minimum %2) %3</translation>
    </message>
    <message>
        <source>記法エラー: 手順がありません</source>
        <comment>a scramble refused</comment>
        <translation>Błąd zapisu: brak ruchów</translation>
    </message>
    <message>
        <source>記法エラー: %1 文字目から先は長すぎます</source>
        <comment>a scramble refused at this character</comment>
        <translation>Błąd zapisu: za długo od znaku %1</translation>
    </message>
    <message>
        <source>記法エラー: %1 文字目から先は手数が多すぎます</source>
        <comment>a scramble refused at this character</comment>
        <translation>Błąd zapisu: za dużo ruchów od znaku %1</translation>
    </message>
    <message>
        <source>問題になりません: 完成した形のままです</source>
        <comment>a scramble refused</comment>
        <translation>To nie zadanie: kostka pozostaje ułożona</translation>
    </message>
    <message>
        <source>記法エラー: %1 文字目 &apos;%2&apos;</source>
        <comment>a scramble refused at this character, which is shown</comment>
        <translation>Błąd zapisu: znak %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>（なし）</source>
        <comment>nothing was copied</comment>
        <translation>(nic)</translation>
    </message>
    <message>
        <source>問題をコピー: %1</source>
        <comment>what went to the clipboard</comment>
        <translation>Skopiowano zadanie: %1</translation>
    </message>
    <message>
        <source>手順をコピー: %1</source>
        <comment>what went to the clipboard</comment>
        <translation>Skopiowano ruchy: %1</translation>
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
        <translation>Mieszanie</translation>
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
        <translation>Najlepiej: %1, %2</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <comment>two lines of the status on one line of the title</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>面の文字を表示</source>
        <comment>the letters on the facelets switched on</comment>
        <translation>Litery na naklejkach</translation>
    </message>
    <message>
        <source>面の文字を消す</source>
        <comment>the letters on the facelets switched off</comment>
        <translation>Bez liter na naklejkach</translation>
    </message>
    <message>
        <source>出題</source>
        <comment>step 0 of a review: the problem as it was set</comment>
        <translation>Zadanie wyjściowe</translation>
    </message>
    <message>
        <source>遠回り</source>
        <comment>a review&apos;s mark of a turn that brought the cube no nearer</comment>
        <translation>zbędny</translation>
    </message>
    <message numerus="yes">
        <source>振り返り %1/%n 手 距離 %2</source>
        <comment>the step of the review shown, of how many, and its distance</comment>
        <translation>
            <numerusform>Analiza: %1 z %n ruchu, odległość %2</numerusform>
            <numerusform>Analiza: %1 z %n ruchów, odległość %2</numerusform>
            <numerusform>Analiza: %1 z %n ruchów, odległość %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ロス %n 手（最初は %1 手目）</source>
        <comment>the turns lost, and the step that lost the first</comment>
        <translation>
            <numerusform>%n ruch stracony (pierwszy w kroku %1)</numerusform>
            <numerusform>%n ruchy stracone (pierwszy w kroku %1)</numerusform>
            <numerusform>%n ruchów straconych (pierwszy w kroku %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>ロスなし</source>
        <comment>no turn lost</comment>
        <translation>bez strat</translation>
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
            <numerusform>Odległość po każdym kroku: %1. Najkrócej: 0 po %n ruchu</numerusform>
            <numerusform>Odległość po każdym kroku: %1. Najkrócej: 0 po %n ruchach</numerusform>
            <numerusform>Odległość po każdym kroku: %1. Najkrócej: 0 po %n ruchach</numerusform>
        </translation>
    </message>
    <message>
        <source>プログラム</source>
        <comment>a review&apos;s mark of a turn the program made, solving the cube</comment>
        <translation>program</translation>
    </message>
    <message>
        <source>最善</source>
        <comment>a review&apos;s mark of a turn that was one of the best there were</comment>
        <translation>najlepszy</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a review&apos;s summary, then that the program solved the cube</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>距離 %1</source>
        <comment>a step of the solve copied as text: the distance after it</comment>
        <translation>odległość %1</translation>
    </message>
    <message>
        <source>問題は出ていません</source>
        <comment>asked about the game: no problem is set</comment>
        <translation>Brak zadania</translation>
    </message>
    <message>
        <source>まだ何も読み上げていません</source>
        <comment>asked for the last words again before any</comment>
        <translation>Jeszcze nic nie ogłoszono</translation>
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
        <translation>Lewa</translation>
    </message>
    <message>
        <source>右面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Prawa</translation>
    </message>
    <message>
        <source>下面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Dolna</translation>
    </message>
    <message>
        <source>上面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Górna</translation>
    </message>
    <message>
        <source>後面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Tylna</translation>
    </message>
    <message>
        <source>前面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Przednia</translation>
    </message>
    <message>
        <source>右左一緒に</source>
        <comment>a whole-cube turn: its button and a review&apos;s move</comment>
        <translation>Prawa i lewa</translation>
    </message>
    <message>
        <source>上下一緒に</source>
        <comment>a whole-cube turn: its button and a review&apos;s move</comment>
        <translation>Górna i dolna</translation>
    </message>
    <message>
        <source>前後一緒に</source>
        <comment>a whole-cube turn: its button and a review&apos;s move</comment>
        <translation>Przednia i tylna</translation>
    </message>
    <message>
        <source>問題（易）</source>
        <comment>a problem&apos;s level: its button, its menu item, the corner and the title</comment>
        <translation>Łatwe</translation>
    </message>
    <message>
        <source>問題（中）</source>
        <comment>a problem&apos;s level: its button, its menu item, the corner and the title</comment>
        <translation>Średnie</translation>
    </message>
    <message>
        <source>問題（難）</source>
        <comment>a problem&apos;s level: its button, its menu item, the corner and the title</comment>
        <translation>Trudne</translation>
    </message>
    <message>
        <source>完成</source>
        <comment>the cube solved: the corner, a screen reader and the sound server&apos;s name for its sound</comment>
        <translation>Ułożona</translation>
    </message>
    <message numerus="yes">
        <source>%n 手</source>
        <comment>face turns: those made, in the corner and the title; a problem&apos;s distance, in the menu</comment>
        <translation>
            <numerusform>%n ruch</numerusform>
            <numerusform>%n ruchy</numerusform>
            <numerusform>%n ruchów</numerusform>
        </translation>
    </message>
    <message>
        <source>振り返り</source>
        <comment>the review: its window&apos;s title and the menu item that opens it</comment>
        <translation>Analiza</translation>
    </message>
</context>
<context>
    <name>TFormTesmar</name>
    <message>
        <source>&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;テスマルキューブ</source>
        <translation>Kostka Tesmar</translation>
    </message>
    <message>
        <source>キューブ</source>
        <translation>Kostka</translation>
    </message>
    <message>
        <source> &amp;X 終了</source>
        <translation> &amp;X Zakończ</translation>
    </message>
    <message>
        <source>テスマルキューブを終了する</source>
        <translation>Zakończ Kostkę Tesmar</translation>
    </message>
    <message>
        <source>配&#x3000;&#x3000;置</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>完成した形に戻す</source>
        <translation>Przywróć ułożoną kostkę</translation>
    </message>
    <message>
        <source>&amp;0 原形</source>
        <translation>&amp;0 Przywróć</translation>
    </message>
    <message>
        <source>でたらめな形</source>
        <translation>Trudne zadanie: dowolna pozycja</translation>
    </message>
    <message>
        <source>下段が完成、上段の小キューブの位置が合っている形</source>
        <translation>Łatwe zadanie: dolna warstwa ułożona, a każdy element górnej warstwy na swoim miejscu</translation>
    </message>
    <message>
        <source>下段が完成している形</source>
        <translation>Średnie zadanie: dolna warstwa ułożona</translation>
    </message>
    <message>
        <source>全体回転</source>
        <translation>Obroty kostki</translation>
    </message>
    <message>
        <source>一面回転</source>
        <translation>Obroty ścian</translation>
    </message>
    <message>
        <source>右面を時計回りに90゜回す</source>
        <translation>Obróć prawą ścianę o 90° zgodnie z ruchem wskazówek zegara</translation>
    </message>
    <message>
        <source>上面を時計回りに90゜回す</source>
        <translation>Obróć górną ścianę o 90° zgodnie z ruchem wskazówek zegara</translation>
    </message>
    <message>
        <source>前面を時計回りに90゜回す</source>
        <translation>Obróć przednią ścianę o 90° zgodnie z ruchem wskazówek zegara</translation>
    </message>
    <message>
        <source>左面を時計回りに90゜回す</source>
        <translation>Obróć lewą ścianę o 90° zgodnie z ruchem wskazówek zegara</translation>
    </message>
    <message>
        <source>下面を時計回りに90゜回す</source>
        <translation>Obróć dolną ścianę o 90° zgodnie z ruchem wskazówek zegara</translation>
    </message>
    <message>
        <source>後面を時計回りに90゜回す</source>
        <translation>Obróć tylną ścianę o 90° zgodnie z ruchem wskazówek zegara</translation>
    </message>
    <message>
        <source>右面を時計回り左面を反時計回りに90゜回す</source>
        <translation>Obróć całą kostkę o 90°: prawą ścianę zgodnie z ruchem wskazówek zegara, lewą przeciwnie</translation>
    </message>
    <message>
        <source>上面を時計回り下面を反時計回りに90゜回す</source>
        <translation>Obróć całą kostkę o 90°: górną ścianę zgodnie z ruchem wskazówek zegara, dolną przeciwnie</translation>
    </message>
    <message>
        <source>前面を時計回り後面を反時計回りに90゜回す</source>
        <translation>Obróć całą kostkę o 90°: przednią ścianę zgodnie z ruchem wskazówek zegara, tylną przeciwnie</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>解く</source>
        <translation>Ułóż</translation>
    </message>
    <message>
        <source>問題を貼り付け</source>
        <translation>Wklej zadanie</translation>
    </message>
    <message>
        <source>手順をコピー</source>
        <translation>Kopiuj ruchy</translation>
    </message>
    <message>
        <source>問題をコピー</source>
        <translation>Kopiuj zadanie</translation>
    </message>
    <message>
        <source>距離を選んだ問題</source>
        <translation>Zadanie według odległości</translation>
    </message>
    <message>
        <source>面に文字</source>
        <translation>Litery na naklejkach</translation>
    </message>
    <message>
        <source>効果音</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>効果音オン</source>
        <comment>the desktop&apos;s sounds switched on, as a screen reader hears it</comment>
        <translation>Dźwięki włączone</translation>
    </message>
    <message>
        <source>効果音オフ</source>
        <comment>the desktop&apos;s sounds switched off, as a screen reader hears it</comment>
        <translation>Dźwięki wyłączone</translation>
    </message>
    <message>
        <source>キューブ全体</source>
        <comment>a menu item: the whole cube read</comment>
        <translation>Cała kostka</translation>
    </message>
    <message>
        <source>問題の状況</source>
        <comment>a menu item: the game read as the corner shows it</comment>
        <translation>Stan gry</translation>
    </message>
    <message>
        <source>最後の読み上げ</source>
        <comment>a menu item: the last announcement read again</comment>
        <translation>Ostatni komunikat</translation>
    </message>
    <message>
        <source>読み上げ</source>
        <comment>a submenu: what the cube and the game are, told to a screen reader</comment>
        <translation>Czytaj na głos</translation>
    </message>
</context>
<context>
    <name>TReview</name>
    <message>
        <source>距離の推移</source>
        <translation>Odległość po każdym kroku</translation>
    </message>
    <message>
        <source>手順</source>
        <translation>Kroki</translation>
    </message>
    <message>
        <source>解をコピー</source>
        <translation>Kopiuj rozwiązanie</translation>
    </message>
    <message>
        <source>手</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>記法</source>
        <translation>Zapis</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>印</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>最短の解: %1</source>
        <translation>Najkrótsze rozwiązanie: %1</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>振り返りをコピー</source>
        <translation>Kopiuj ułożenie</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>最善手</source>
        <translation>Najlepsze</translation>
    </message>
</context>
<context>
    <name>TSound</name>
    <message>
        <source>問題が出ました</source>
        <comment>the sound server&apos;s name for the sound of a problem set</comment>
        <translation>Zadanie gotowe</translation>
    </message>
    <message>
        <source>受け付けません</source>
        <comment>the sound server&apos;s name for the sound of a scramble refused</comment>
        <translation>Nie przyjęto</translation>
    </message>
</context>
</TS>
