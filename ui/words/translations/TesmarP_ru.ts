<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ja">
<context>
    <name>Describe</name>
    <message>
        <source>左上</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>слева вверху</translation>
    </message>
    <message>
        <source>右上</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>справа вверху</translation>
    </message>
    <message>
        <source>左下</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>слева внизу</translation>
    </message>
    <message>
        <source>右下</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>справа внизу</translation>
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
        <translation>зелёный</translation>
    </message>
    <message>
        <source>赤</source>
        <comment>a facelet&apos;s colour, red (#FF0000)</comment>
        <translation>красный</translation>
    </message>
    <message>
        <source>オリーブ</source>
        <comment>a facelet&apos;s colour, olive (#808000)</comment>
        <translation>оливковый</translation>
    </message>
    <message>
        <source>青緑</source>
        <comment>a facelet&apos;s colour, teal (#008080)</comment>
        <translation>сине-зелёный</translation>
    </message>
    <message>
        <source>青</source>
        <comment>a facelet&apos;s colour, blue (#0000FF)</comment>
        <translation>синий</translation>
    </message>
    <message>
        <source>赤紫</source>
        <comment>a facelet&apos;s colour, magenta (#FF00FF)</comment>
        <translation>пурпурный</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>IPAPGothic</source>
        <comment>the form&apos;s font</comment>
        <extracomment>The font of the form, its labels and the corner (ＭＳ Ｐゴシック, proportional): as fontconfig names it.</extracomment>
        <translation>DejaVu Sans</translation>
    </message>
    <message>
        <source>IPAGothic</source>
        <comment>the exit&apos;s font</comment>
        <extracomment>The font of the exit button (ＭＳ ゴシック): as fontconfig names it.</extracomment>
        <translation>Nimbus Sans Narrow</translation>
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
            <numerusform>Задача в %n ход</numerusform>
            <numerusform>Задача в %n хода</numerusform>
            <numerusform>Задача в %n ходов</numerusform>
        </translation>
    </message>
    <message>
        <source>貼り付けた問題</source>
        <comment>a problem pasted in standard notation</comment>
        <translation>Вставленная задача</translation>
    </message>
    <message numerus="yes">
        <source>あと %n 手</source>
        <comment>a hint&apos;s turns left</comment>
        <translation>
            <numerusform>остался %n ход</numerusform>
            <numerusform>осталось %n хода</numerusform>
            <numerusform>осталось %n ходов</numerusform>
        </translation>
    </message>
    <message>
        <source>ヒント %1</source>
        <comment>a hint: the move that begins it</comment>
        <translation>Подсказка: %1</translation>
    </message>
    <message>
        <source>解いた %1</source>
        <comment>the program solved the cube in these turns</comment>
        <translation>Собран программой за %1</translation>
    </message>
    <message>
        <source>完成 %1（最短 %2 手） %3</source>
        <comment>the turns made, the shortest, the time</comment>
        <translation>Собран: %1 (мин. %2) %3</translation>
    </message>
    <message>
        <source>完成 %1（最短 %2 手） %3 最高</source>
        <comment>a result that is the best of its level: the turns made, the shortest, the time</comment>
        <translation>Рекорд: %1 (мин. %2) %3</translation>
    </message>
    <message>
        <source>記法エラー: 手順がありません</source>
        <comment>a scramble refused</comment>
        <translation>Ошибка записи: нет ходов</translation>
    </message>
    <message>
        <source>記法エラー: %1 文字目から先は長すぎます</source>
        <comment>a scramble refused at this character</comment>
        <translation>Ошибка записи: слишком длинно с символа %1</translation>
    </message>
    <message>
        <source>記法エラー: %1 文字目から先は手数が多すぎます</source>
        <comment>a scramble refused at this character</comment>
        <translation>Ошибка записи: слишком много ходов с символа %1</translation>
    </message>
    <message>
        <source>問題になりません: 完成した形のままです</source>
        <comment>a scramble refused</comment>
        <translation>Не задача: кубик остаётся собранным</translation>
    </message>
    <message>
        <source>記法エラー: %1 文字目 &apos;%2&apos;</source>
        <comment>a scramble refused at this character, which is shown</comment>
        <translation>Ошибка записи: символ %1 «%2»</translation>
    </message>
    <message>
        <source>（なし）</source>
        <comment>nothing was copied</comment>
        <translation>(ничего)</translation>
    </message>
    <message>
        <source>問題をコピー: %1</source>
        <comment>what went to the clipboard</comment>
        <translation>Задача скопирована: %1</translation>
    </message>
    <message>
        <source>手順をコピー: %1</source>
        <comment>what went to the clipboard</comment>
        <translation>Ходы скопированы: %1</translation>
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
        <translation>Перемешивание</translation>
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
        <translation>Лучшее: %1, %2</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <comment>two lines of the status on one line of the title</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>面の文字を表示</source>
        <comment>the letters on the facelets switched on</comment>
        <translation>Буквы на наклейках</translation>
    </message>
    <message>
        <source>面の文字を消す</source>
        <comment>the letters on the facelets switched off</comment>
        <translation>Без букв на наклейках</translation>
    </message>
    <message>
        <source>出題</source>
        <comment>step 0 of a review: the problem as it was set</comment>
        <translation>Исходная задача</translation>
    </message>
    <message>
        <source>遠回り</source>
        <comment>a review&apos;s mark of a turn that brought the cube no nearer</comment>
        <translation>лишний</translation>
    </message>
    <message numerus="yes">
        <source>振り返り %1/%n 手 距離 %2</source>
        <comment>the step of the review shown, of how many, and its distance</comment>
        <translation>
            <numerusform>Разбор: %1 из %n хода, расстояние %2</numerusform>
            <numerusform>Разбор: %1 из %n ходов, расстояние %2</numerusform>
            <numerusform>Разбор: %1 из %n ходов, расстояние %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ロス %n 手（最初は %1 手目）</source>
        <comment>the turns lost, and the step that lost the first</comment>
        <translation>
            <numerusform>потерян %n ход (первый на шаге %1)</numerusform>
            <numerusform>потеряно %n хода (первый на шаге %1)</numerusform>
            <numerusform>потеряно %n ходов (первый на шаге %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>ロスなし</source>
        <comment>no turn lost</comment>
        <translation>без потерь</translation>
    </message>
    <message>
        <source>%1（最短 %2 手） %3</source>
        <comment>the turns made, the shortest, the turns lost</comment>
        <translation>%1 (мин. %2), %3</translation>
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
            <numerusform>Расстояние после каждого шага: %1. Кратчайший путь: 0 через %n ход</numerusform>
            <numerusform>Расстояние после каждого шага: %1. Кратчайший путь: 0 через %n хода</numerusform>
            <numerusform>Расстояние после каждого шага: %1. Кратчайший путь: 0 через %n ходов</numerusform>
        </translation>
    </message>
    <message>
        <source>プログラム</source>
        <comment>a review&apos;s mark of a turn the program made, solving the cube</comment>
        <translation>программа</translation>
    </message>
    <message>
        <source>最善</source>
        <comment>a review&apos;s mark of a turn that was one of the best there were</comment>
        <translation>лучший</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a review&apos;s summary, then that the program solved the cube</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>距離 %1</source>
        <comment>a step of the solve copied as text: the distance after it</comment>
        <translation>расстояние %1</translation>
    </message>
    <message>
        <source>問題は出ていません</source>
        <comment>asked about the game: no problem is set</comment>
        <translation>Задача не задана</translation>
    </message>
    <message>
        <source>まだ何も読み上げていません</source>
        <comment>asked for the last words again before any</comment>
        <translation>Пока ничего не объявлено</translation>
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
        <translation>Левая</translation>
    </message>
    <message>
        <source>右面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Правая</translation>
    </message>
    <message>
        <source>下面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Нижняя</translation>
    </message>
    <message>
        <source>上面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Верхняя</translation>
    </message>
    <message>
        <source>後面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Задняя</translation>
    </message>
    <message>
        <source>前面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>Передняя</translation>
    </message>
    <message>
        <source>右左一緒に</source>
        <comment>a whole-cube turn: its button and a review&apos;s move</comment>
        <translation>Правая и левая</translation>
    </message>
    <message>
        <source>上下一緒に</source>
        <comment>a whole-cube turn: its button and a review&apos;s move</comment>
        <translation>Верхняя и нижняя</translation>
    </message>
    <message>
        <source>前後一緒に</source>
        <comment>a whole-cube turn: its button and a review&apos;s move</comment>
        <translation>Передняя и задняя</translation>
    </message>
    <message>
        <source>問題（易）</source>
        <comment>a problem&apos;s level: its button, its menu item, the corner and the title</comment>
        <translation>Лёгкая</translation>
    </message>
    <message>
        <source>問題（中）</source>
        <comment>a problem&apos;s level: its button, its menu item, the corner and the title</comment>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>問題（難）</source>
        <comment>a problem&apos;s level: its button, its menu item, the corner and the title</comment>
        <translation>Сложная</translation>
    </message>
    <message>
        <source>完成</source>
        <comment>the cube solved: the corner, a screen reader and the sound server&apos;s name for its sound</comment>
        <translation>Собран</translation>
    </message>
    <message numerus="yes">
        <source>%n 手</source>
        <comment>face turns: those made, in the corner and the title; a problem&apos;s distance, in the menu</comment>
        <translation>
            <numerusform>%n ход</numerusform>
            <numerusform>%n хода</numerusform>
            <numerusform>%n ходов</numerusform>
        </translation>
    </message>
    <message>
        <source>振り返り</source>
        <comment>the review: its window&apos;s title and the menu item that opens it</comment>
        <translation>Разбор</translation>
    </message>
</context>
<context>
    <name>TFormTesmar</name>
    <message>
        <source>&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;テスマルキューブ</source>
        <translation>Кубик Тесмар</translation>
    </message>
    <message>
        <source>キューブ</source>
        <translation>Кубик</translation>
    </message>
    <message>
        <source> &amp;X 終了</source>
        <translation> &amp;X Выход</translation>
    </message>
    <message>
        <source>テスマルキューブを終了する</source>
        <translation>Закрыть «Кубик Тесмар»</translation>
    </message>
    <message>
        <source>配&#x3000;&#x3000;置</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>完成した形に戻す</source>
        <translation>Вернуть собранный кубик</translation>
    </message>
    <message>
        <source>&amp;0 原形</source>
        <translation>&amp;0 Сбросить</translation>
    </message>
    <message>
        <source>でたらめな形</source>
        <translation>Сложная задача: любая позиция</translation>
    </message>
    <message>
        <source>下段が完成、上段の小キューブの位置が合っている形</source>
        <translation>Лёгкая задача: нижний слой собран, и каждый кубик верхнего слоя на своём месте</translation>
    </message>
    <message>
        <source>下段が完成している形</source>
        <translation>Средняя задача: нижний слой собран</translation>
    </message>
    <message>
        <source>全体回転</source>
        <translation>Повороты кубика</translation>
    </message>
    <message>
        <source>一面回転</source>
        <translation>Повороты граней</translation>
    </message>
    <message>
        <source>右面を時計回りに90゜回す</source>
        <translation>Повернуть правую грань на 90° по часовой стрелке</translation>
    </message>
    <message>
        <source>上面を時計回りに90゜回す</source>
        <translation>Повернуть верхнюю грань на 90° по часовой стрелке</translation>
    </message>
    <message>
        <source>前面を時計回りに90゜回す</source>
        <translation>Повернуть переднюю грань на 90° по часовой стрелке</translation>
    </message>
    <message>
        <source>左面を時計回りに90゜回す</source>
        <translation>Повернуть левую грань на 90° по часовой стрелке</translation>
    </message>
    <message>
        <source>下面を時計回りに90゜回す</source>
        <translation>Повернуть нижнюю грань на 90° по часовой стрелке</translation>
    </message>
    <message>
        <source>後面を時計回りに90゜回す</source>
        <translation>Повернуть заднюю грань на 90° по часовой стрелке</translation>
    </message>
    <message>
        <source>右面を時計回り左面を反時計回りに90゜回す</source>
        <translation>Повернуть весь кубик на 90°: правую грань по часовой стрелке, левую — против</translation>
    </message>
    <message>
        <source>上面を時計回り下面を反時計回りに90゜回す</source>
        <translation>Повернуть весь кубик на 90°: верхнюю грань по часовой стрелке, нижнюю — против</translation>
    </message>
    <message>
        <source>前面を時計回り後面を反時計回りに90゜回す</source>
        <translation>Повернуть весь кубик на 90°: переднюю грань по часовой стрелке, заднюю — против</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>解く</source>
        <translation>Решить</translation>
    </message>
    <message>
        <source>問題を貼り付け</source>
        <translation>Вставить задачу</translation>
    </message>
    <message>
        <source>手順をコピー</source>
        <translation>Копировать ходы</translation>
    </message>
    <message>
        <source>問題をコピー</source>
        <translation>Копировать задачу</translation>
    </message>
    <message>
        <source>距離を選んだ問題</source>
        <translation>Задача по расстоянию</translation>
    </message>
    <message>
        <source>面に文字</source>
        <translation>Буквы на наклейках</translation>
    </message>
    <message>
        <source>効果音</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>効果音オン</source>
        <comment>the desktop&apos;s sounds switched on, as a screen reader hears it</comment>
        <translation>Звуки включены</translation>
    </message>
    <message>
        <source>効果音オフ</source>
        <comment>the desktop&apos;s sounds switched off, as a screen reader hears it</comment>
        <translation>Звуки выключены</translation>
    </message>
    <message>
        <source>キューブ全体</source>
        <comment>a menu item: the whole cube read</comment>
        <translation>Весь кубик</translation>
    </message>
    <message>
        <source>問題の状況</source>
        <comment>a menu item: the game read as the corner shows it</comment>
        <translation>Состояние игры</translation>
    </message>
    <message>
        <source>最後の読み上げ</source>
        <comment>a menu item: the last announcement read again</comment>
        <translation>Последнее сообщение</translation>
    </message>
    <message>
        <source>読み上げ</source>
        <comment>a submenu: what the cube and the game are, told to a screen reader</comment>
        <translation>Прочитать вслух</translation>
    </message>
</context>
<context>
    <name>TReview</name>
    <message>
        <source>距離の推移</source>
        <translation>Расстояние после каждого шага</translation>
    </message>
    <message>
        <source>手順</source>
        <translation>Шаги</translation>
    </message>
    <message>
        <source>解をコピー</source>
        <translation>Копировать решение</translation>
    </message>
    <message>
        <source>手</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>記法</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Ход</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>印</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>最短の解: %1</source>
        <translation>Кратчайшее решение: %1</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>振り返りをコピー</source>
        <translation>Копировать сборку</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>最善手</source>
        <translation>Лучшие ходы</translation>
    </message>
</context>
<context>
    <name>TSound</name>
    <message>
        <source>問題が出ました</source>
        <comment>the sound server&apos;s name for the sound of a problem set</comment>
        <translation>Задача поставлена</translation>
    </message>
    <message>
        <source>受け付けません</source>
        <comment>the sound server&apos;s name for the sound of a scramble refused</comment>
        <translation>Не принято</translation>
    </message>
</context>
</TS>
