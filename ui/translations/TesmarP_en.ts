<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>TFormTesmar</name>
    <message>
        <source>&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;テスマルキューブ</source>
        <translation>Tesmar Cube</translation>
    </message>
    <message>
        <source>キューブ</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source> &amp;X 終了</source>
        <translation> &amp;X Quit</translation>
    </message>
    <message>
        <source>テスマルキューブを終了する</source>
        <translation>Quit Tesmar Cube</translation>
    </message>
    <message>
        <source>配&#x3000;&#x3000;置</source>
        <translation>Arrangement</translation>
    </message>
    <message>
        <source>完成した形に戻す</source>
        <translation>Back to the solved cube</translation>
    </message>
    <message>
        <source>&amp;0 原形</source>
        <translation>&amp;0 Solved</translation>
    </message>
    <message>
        <source>でたらめな形</source>
        <translation>A hard problem: any arrangement at all</translation>
    </message>
    <message>
        <source>問題（難）</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>下段が完成、上段の小キューブの位置が合っている形</source>
        <translation>An easy problem: the bottom layer solved, and every piece of the top layer in its place</translation>
    </message>
    <message>
        <source>問題（易）</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>下段が完成している形</source>
        <translation>A medium problem: the bottom layer solved</translation>
    </message>
    <message>
        <source>問題（中）</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>全体回転</source>
        <translation>Whole-cube turns</translation>
    </message>
    <message>
        <source>一面回転</source>
        <translation>Face turns</translation>
    </message>
    <message>
        <source>右面を時計回りに90゜回す</source>
        <translation>Turn the right face 90° clockwise</translation>
    </message>
    <message>
        <source>&amp;6 右面 R</source>
        <translation>&amp;6 Right R</translation>
    </message>
    <message>
        <source>上面を時計回りに90゜回す</source>
        <translation>Turn the up face 90° clockwise</translation>
    </message>
    <message>
        <source>&amp;8 上面 T</source>
        <translation>&amp;8 Up U</translation>
    </message>
    <message>
        <source>前面を時計回りに90゜回す</source>
        <translation>Turn the front face 90° clockwise</translation>
    </message>
    <message>
        <source>&amp;5 前面 F</source>
        <translation>&amp;5 Front F</translation>
    </message>
    <message>
        <source>左面を時計回りに90゜回す</source>
        <translation>Turn the left face 90° clockwise</translation>
    </message>
    <message>
        <source>&amp;4 左面 L</source>
        <translation>&amp;4 Left L</translation>
    </message>
    <message>
        <source>下面を時計回りに90゜回す</source>
        <translation>Turn the down face 90° clockwise</translation>
    </message>
    <message>
        <source>&amp;2 下面 O</source>
        <translation>&amp;2 Down D</translation>
    </message>
    <message>
        <source>後面を時計回りに90゜回す</source>
        <translation>Turn the back face 90° clockwise</translation>
    </message>
    <message>
        <source>&amp;9 後面 B</source>
        <translation>&amp;9 Back B</translation>
    </message>
    <message>
        <source>右面を時計回り左面を反時計回りに90゜回す</source>
        <translation>Turn the whole cube 90°: the right face clockwise, the left face anticlockwise</translation>
    </message>
    <message>
        <source>&amp;*  右左一緒に</source>
        <translation>&amp;*  Right and Left</translation>
    </message>
    <message>
        <source>上面を時計回り下面を反時計回りに90゜回す</source>
        <translation>Turn the whole cube 90°: the up face clockwise, the down face anticlockwise</translation>
    </message>
    <message>
        <source>&amp;+  上下一緒に</source>
        <translation>&amp;+  Up and Down</translation>
    </message>
    <message>
        <source>前面を時計回り後面を反時計回りに90゜回す</source>
        <translation>Turn the whole cube 90°: the front face clockwise, the back face anticlockwise</translation>
    </message>
    <message>
        <source>&amp;-  前後一緒に</source>
        <translation>&amp;-  Front and Back</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>問題（易）</source>
        <comment>menu item</comment>
        <translation>Easy problem</translation>
    </message>
    <message>
        <source>問題（中）</source>
        <comment>menu item</comment>
        <translation>Medium problem</translation>
    </message>
    <message>
        <source>問題（難）</source>
        <comment>menu item</comment>
        <translation>Hard problem</translation>
    </message>
    <message>
        <source>解く</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>問題を貼り付け</source>
        <translation>Paste a problem</translation>
    </message>
    <message>
        <source>手順をコピー</source>
        <translation>Copy the turns</translation>
    </message>
    <message>
        <source>問題をコピー</source>
        <translation>Copy the problem</translation>
    </message>
    <message>
        <source>距離を選んだ問題</source>
        <translation>Problem at a distance</translation>
    </message>
    <message numerus="yes">
        <source>%n 手</source>
        <translation>
            <numerusform>%n turn from solved</numerusform>
            <numerusform>%n turns from solved</numerusform>
        </translation>
    </message>
    <message>
        <source>面に文字</source>
        <translation>Letters on the facelets</translation>
    </message>
    <message>
        <source>振り返り</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>効果音</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>効果音オン</source>
        <translation>Sounds on</translation>
    </message>
    <message>
        <source>効果音オフ</source>
        <translation>Sounds off</translation>
    </message>
</context>
<context>
    <name>TReview</name>
    <message>
        <source>振り返り</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>距離の推移</source>
        <translation>Distance after each step</translation>
    </message>
    <message>
        <source>手順</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>解をコピー</source>
        <translation>Copy the solution</translation>
    </message>
    <message>
        <source>手</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>記法</source>
        <translation>Notation</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>印</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>最短の解: %1</source>
        <translation>A shortest solution: %1</translation>
    </message>
</context>
<context>
    <name>TSound</name>
    <message>
        <source>問題が出ました</source>
        <translation>Problem set</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>受け付けません</source>
        <translation>Not accepted</translation>
    </message>
</context>
</TS>
