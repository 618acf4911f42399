<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ja">
<context>
    <name>Describe</name>
    <message>
        <source>左上</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>左上</translation>
    </message>
    <message>
        <source>右上</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>右上</translation>
    </message>
    <message>
        <source>左下</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>左下</translation>
    </message>
    <message>
        <source>右下</source>
        <comment>where a facelet lies on its face, seen from outside</comment>
        <translation>右下</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a facelet: where it lies, then its colour</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <comment>a face&apos;s facelets, one more</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1：%2。</source>
        <comment>a face: its name, then its facelets</comment>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>one face&apos;s sentence after another</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>緑</source>
        <comment>a facelet&apos;s colour, green (#00FF00)</comment>
        <translation>绿色</translation>
    </message>
    <message>
        <source>赤</source>
        <comment>a facelet&apos;s colour, red (#FF0000)</comment>
        <translation>红色</translation>
    </message>
    <message>
        <source>オリーブ</source>
        <comment>a facelet&apos;s colour, olive (#808000)</comment>
        <translation>橄榄色</translation>
    </message>
    <message>
        <source>青緑</source>
        <comment>a facelet&apos;s colour, teal (#008080)</comment>
        <translation>蓝绿色</translation>
    </message>
    <message>
        <source>青</source>
        <comment>a facelet&apos;s colour, blue (#0000FF)</comment>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>赤紫</source>
        <comment>a facelet&apos;s colour, magenta (#FF00FF)</comment>
        <translation>品红色</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>IPAPGothic</source>
        <comment>the form&apos;s font</comment>
        <extracomment>The font of the form, its labels and the corner (ＭＳ Ｐゴシック, proportional): as fontconfig names it.</extracomment>
        <translation>Noto Sans CJK SC</translation>
    </message>
    <message>
        <source>IPAGothic</source>
        <comment>the exit&apos;s font</comment>
        <extracomment>The font of the exit button (ＭＳ ゴシック): as fontconfig names it.</extracomment>
        <translation>Noto Sans CJK SC</translation>
    </message>
    <message>
        <source>IPAMincho</source>
        <comment>the buttons&apos; font</comment>
        <extracomment>The font of the turns&apos; buttons and 原形 (ＭＳ 明朝): as fontconfig names it.</extracomment>
        <translation>Noto Serif CJK SC</translation>
    </message>
    <message>
        <source>IPAPMincho</source>
        <comment>the problems&apos; font</comment>
        <extracomment>The font of the problems&apos; buttons (ＭＳ Ｐ明朝, proportional): as fontconfig names it.</extracomment>
        <translation>Noto Serif CJK SC</translation>
    </message>
</context>
<context>
    <name>GameWords</name>
    <message numerus="yes">
        <source>距離 %n の問題</source>
        <comment>a problem this many turns from solved</comment>
        <translation>
            <numerusform>离还原 %n 步的题目</numerusform>
        </translation>
    </message>
    <message>
        <source>貼り付けた問題</source>
        <comment>a problem pasted in standard notation</comment>
        <translation>粘贴的题目</translation>
    </message>
    <message numerus="yes">
        <source>あと %n 手</source>
        <comment>a hint&apos;s turns left</comment>
        <translation>
            <numerusform>还剩 %n 步</numerusform>
        </translation>
    </message>
    <message>
        <source>ヒント %1</source>
        <comment>a hint: the move that begins it</comment>
        <translation>提示：%1</translation>
    </message>
    <message>
        <source>解いた %1</source>
        <comment>the program solved the cube in these turns</comment>
        <translation>程序用 %1还原</translation>
    </message>
    <message>
        <source>完成 %1（最短 %2 手） %3</source>
        <comment>the turns made, the shortest, the time</comment>
        <translation>用 %1还原（最少 %2 步） %3</translation>
    </message>
    <message>
        <source>完成 %1（最短 %2 手） %3 最高</source>
        <comment>a result that is the best of its level: the turns made, the shortest, the time</comment>
        <translation>用 %1还原（最少 %2 步） %3 纪录</translation>
    </message>
    <message>
        <source>記法エラー: 手順がありません</source>
        <comment>a scramble refused</comment>
        <translation>记号错误：没有转动</translation>
    </message>
    <message>
        <source>記法エラー: %1 文字目から先は長すぎます</source>
        <comment>a scramble refused at this character</comment>
        <translation>记号错误：从第 %1 个字符起过长</translation>
    </message>
    <message>
        <source>記法エラー: %1 文字目から先は手数が多すぎます</source>
        <comment>a scramble refused at this character</comment>
        <translation>记号错误：从第 %1 个字符起步数过多</translation>
    </message>
    <message>
        <source>問題になりません: 完成した形のままです</source>
        <comment>a scramble refused</comment>
        <translation>无法出题：魔方仍是还原状态</translation>
    </message>
    <message>
        <source>記法エラー: %1 文字目 &apos;%2&apos;</source>
        <comment>a scramble refused at this character, which is shown</comment>
        <translation>记号错误：第 %1 个字符“%2”</translation>
    </message>
    <message>
        <source>（なし）</source>
        <comment>nothing was copied</comment>
        <translation>（无）</translation>
    </message>
    <message>
        <source>問題をコピー: %1</source>
        <comment>what went to the clipboard</comment>
        <translation>已复制题目：%1</translation>
    </message>
    <message>
        <source>手順をコピー: %1</source>
        <comment>what went to the clipboard</comment>
        <translation>已复制步骤：%1</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <comment>a list, one item more</comment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <comment>a sentence, then the cube in words</comment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>出題中</source>
        <comment>a problem&apos;s scramble being played</comment>
        <translation>正在出题</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>the turns made, the hint&apos;s turns left, the time</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the turns made, the time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>最高 %1 %2</source>
        <comment>the best turns and time of the level</comment>
        <translation>最佳 %1 %2</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <comment>two lines of the status on one line of the title</comment>
        <translation>%1&#x3000;%2</translation>
    </message>
    <message>
        <source>面の文字を表示</source>
        <comment>the letters on the facelets switched on</comment>
        <translation>色块上显示字母</translation>
    </message>
    <message>
        <source>面の文字を消す</source>
        <comment>the letters on the facelets switched off</comment>
        <translation>色块上不显示字母</translation>
    </message>
    <message>
        <source>問題は出ていません</source>
        <comment>asked about the game: no problem is set</comment>
        <translation>当前没有题目</translation>
    </message>
    <message>
        <source>まだ何も読み上げていません</source>
        <comment>asked for the last words again before any</comment>
        <translation>还没有朗读过任何内容</translation>
    </message>
    <message>
        <source>出題</source>
        <comment>step 0 of a review: the problem as it was set</comment>
        <translation>原题</translation>
    </message>
    <message>
        <source>プログラム</source>
        <comment>a review&apos;s mark of a turn the program made, solving the cube</comment>
        <translation>程序</translation>
    </message>
    <message>
        <source>遠回り</source>
        <comment>a review&apos;s mark of a turn that brought the cube no nearer</comment>
        <translation>绕远</translation>
    </message>
    <message>
        <source>最善</source>
        <comment>a review&apos;s mark of a turn that was one of the best there were</comment>
        <translation>最优</translation>
    </message>
    <message numerus="yes">
        <source>振り返り %1/%n 手 距離 %2</source>
        <comment>the step of the review shown, of how many, and its distance</comment>
        <translation>
            <numerusform>复盘 %1/%n 步 距离 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ロス %n 手（最初は %1 手目）</source>
        <comment>the turns lost, and the step that lost the first</comment>
        <translation>
            <numerusform>多走 %n 步（首次在第 %1 步）</numerusform>
        </translation>
    </message>
    <message>
        <source>ロスなし</source>
        <comment>no turn lost</comment>
        <translation>没有多走</translation>
    </message>
    <message>
        <source>%1（最短 %2 手） %3</source>
        <comment>the turns made, the shortest, the turns lost</comment>
        <translation>%1（最少 %2 步） %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a review&apos;s summary, then that the program solved the cube</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a review&apos;s summary, then the time</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>手ごとの距離: %1。最短なら %n 手で 0</source>
        <comment>the distances after every step, and the shortest path&apos;s turns</comment>
        <translation>
            <numerusform>每步后的距离：%1。最少 %n 步到 0</numerusform>
        </translation>
    </message>
    <message>
        <source>距離 %1</source>
        <comment>a step of the solve copied as text: the distance after it</comment>
        <translation>距离 %1</translation>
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
        <translation>左面</translation>
    </message>
    <message>
        <source>右面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>右面</translation>
    </message>
    <message>
        <source>下面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>下面</translation>
    </message>
    <message>
        <source>上面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>上面</translation>
    </message>
    <message>
        <source>後面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>后面</translation>
    </message>
    <message>
        <source>前面</source>
        <comment>a face: its button, its turn (with its letter) and the cube&apos;s description</comment>
        <translation>前面</translation>
    </message>
    <message>
        <source>右左一緒に</source>
        <comment>a whole-cube turn: its button and a review&apos;s move</comment>
        <translation>右左一起转</translation>
    </message>
    <message>
        <source>上下一緒に</source>
        <comment>a whole-cube turn: its button and a review&apos;s move</comment>
        <translation>上下一起转</translation>
    </message>
    <message>
        <source>前後一緒に</source>
        <comment>a whole-cube turn: its button and a review&apos;s move</comment>
        <translation>前后一起转</translation>
    </message>
    <message>
        <source>問題（易）</source>
        <comment>a problem&apos;s level: its button, its menu item, the corner and the title</comment>
        <translation>简单题目</translation>
    </message>
    <message>
        <source>問題（中）</source>
        <comment>a problem&apos;s level: its button, its menu item, the corner and the title</comment>
        <translation>中等题目</translation>
    </message>
    <message>
        <source>問題（難）</source>
        <comment>a problem&apos;s level: its button, its menu item, the corner and the title</comment>
        <translation>困难题目</translation>
    </message>
    <message>
        <source>完成</source>
        <comment>the cube solved: the corner, a screen reader and the sound server&apos;s name for its sound</comment>
        <translation>已还原</translation>
    </message>
    <message numerus="yes">
        <source>%n 手</source>
        <comment>face turns: those made, in the corner and the title; a problem&apos;s distance, in the menu</comment>
        <translation>
            <numerusform>%n 步</numerusform>
        </translation>
    </message>
    <message>
        <source>振り返り</source>
        <comment>the review: its window&apos;s title and the menu item that opens it</comment>
        <translation>复盘</translation>
    </message>
</context>
<context>
    <name>TFormTesmar</name>
    <message>
        <source>&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;テスマルキューブ</source>
        <translation>Tesmar 魔方</translation>
    </message>
    <message>
        <source>キューブ</source>
        <translation>魔方</translation>
    </message>
    <message>
        <source> &amp;X 終了</source>
        <translation> &amp;X 退出</translation>
    </message>
    <message>
        <source>テスマルキューブを終了する</source>
        <translation>退出 Tesmar 魔方</translation>
    </message>
    <message>
        <source>配&#x3000;&#x3000;置</source>
        <translation>状&#x3000;&#x3000;态</translation>
    </message>
    <message>
        <source>完成した形に戻す</source>
        <translation>回到已还原的状态</translation>
    </message>
    <message>
        <source>&amp;0 原形</source>
        <translation>&amp;0 还原</translation>
    </message>
    <message>
        <source>でたらめな形</source>
        <translation>困难题目：任意打乱的状态</translation>
    </message>
    <message>
        <source>下段が完成、上段の小キューブの位置が合っている形</source>
        <translation>简单题目：底层已还原，顶层角块都已归位</translation>
    </message>
    <message>
        <source>下段が完成している形</source>
        <translation>中等题目：底层已还原</translation>
    </message>
    <message>
        <source>全体回転</source>
        <translation>整体转动</translation>
    </message>
    <message>
        <source>一面回転</source>
        <translation>单面转动</translation>
    </message>
    <message>
        <source>右面を時計回りに90゜回す</source>
        <translation>将右面顺时针转 90°</translation>
    </message>
    <message>
        <source>上面を時計回りに90゜回す</source>
        <translation>将上面顺时针转 90°</translation>
    </message>
    <message>
        <source>前面を時計回りに90゜回す</source>
        <translation>将前面顺时针转 90°</translation>
    </message>
    <message>
        <source>左面を時計回りに90゜回す</source>
        <translation>将左面顺时针转 90°</translation>
    </message>
    <message>
        <source>下面を時計回りに90゜回す</source>
        <translation>将下面顺时针转 90°</translation>
    </message>
    <message>
        <source>後面を時計回りに90゜回す</source>
        <translation>将后面顺时针转 90°</translation>
    </message>
    <message>
        <source>右面を時計回り左面を反時計回りに90゜回す</source>
        <translation>整个魔方转 90°：右面顺时针，左面逆时针</translation>
    </message>
    <message>
        <source>上面を時計回り下面を反時計回りに90゜回す</source>
        <translation>整个魔方转 90°：上面顺时针，下面逆时针</translation>
    </message>
    <message>
        <source>前面を時計回り後面を反時計回りに90゜回す</source>
        <translation>整个魔方转 90°：前面顺时针，后面逆时针</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>解く</source>
        <translation>自动还原</translation>
    </message>
    <message>
        <source>問題を貼り付け</source>
        <translation>粘贴题目</translation>
    </message>
    <message>
        <source>手順をコピー</source>
        <translation>复制步骤</translation>
    </message>
    <message>
        <source>問題をコピー</source>
        <translation>复制题目</translation>
    </message>
    <message>
        <source>面に文字</source>
        <translation>色块上的字母</translation>
    </message>
    <message>
        <source>効果音</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>キューブ全体</source>
        <comment>a menu item: the whole cube read</comment>
        <translation>整个魔方</translation>
    </message>
    <message>
        <source>問題の状況</source>
        <comment>a menu item: the game read as the corner shows it</comment>
        <translation>当前状况</translation>
    </message>
    <message>
        <source>最後の読み上げ</source>
        <comment>a menu item: the last announcement read again</comment>
        <translation>上次朗读</translation>
    </message>
    <message>
        <source>効果音オン</source>
        <comment>the desktop&apos;s sounds switched on, as a screen reader hears it</comment>
        <translation>音效已开启</translation>
    </message>
    <message>
        <source>効果音オフ</source>
        <comment>the desktop&apos;s sounds switched off, as a screen reader hears it</comment>
        <translation>音效已关闭</translation>
    </message>
    <message>
        <source>距離を選んだ問題</source>
        <translation>按步数出题</translation>
    </message>
    <message>
        <source>読み上げ</source>
        <comment>a submenu: what the cube and the game are, told to a screen reader</comment>
        <translation>朗读</translation>
    </message>
</context>
<context>
    <name>TReview</name>
    <message>
        <source>距離の推移</source>
        <translation>距离变化</translation>
    </message>
    <message>
        <source>手順</source>
        <translation>步骤</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>振り返りをコピー</source>
        <translation>复制复盘</translation>
    </message>
    <message>
        <source>解をコピー</source>
        <translation>复制解法</translation>
    </message>
    <message>
        <source>手</source>
        <translation>步</translation>
    </message>
    <message>
        <source>記法</source>
        <translation>记号</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>转动</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>最善手</source>
        <translation>最优步</translation>
    </message>
    <message>
        <source>印</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>最短の解: %1</source>
        <translation>最优解：%1</translation>
    </message>
</context>
<context>
    <name>TSound</name>
    <message>
        <source>問題が出ました</source>
        <comment>the sound server&apos;s name for the sound of a problem set</comment>
        <translation>已出题</translation>
    </message>
    <message>
        <source>受け付けません</source>
        <comment>the sound server&apos;s name for the sound of a scramble refused</comment>
        <translation>不接受</translation>
    </message>
</context>
</TS>
