#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "model/Cube.h"
#include "render/Painters.h"
#include "turns/Turns.h"
#include "ui/ImageTesmar.h"
#include "ui/TesmarU.h"

using namespace tesmar;

namespace {

// The state one turn takes the solved cube to, leaving the cube as it is.
Facelets SolvedTurned(Turn turn)
{
    const Facelets saved = CubeState;
    CubeState = SolvedState;
    ApplyTurnTable(TableOf(turn));
    const Facelets turned = CubeState;
    CubeState = saved;
    return turned;
}

}  // namespace

class FormTest : public QObject {
    Q_OBJECT

private:
    template <typename T = QPushButton>
    T* Find(const char* name)
    {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) qFatal("no control named %s", name);
        return widget;
    }

    // Frames are counted instead of held on the screen, so operations run at full speed.
    void CountFrames()
    {
        frames = 0;
        SetFrameHook([this] { ++frames; });
    }

    std::unique_ptr<TFormTesmar> form;
    int frames = 0;

private slots:
    void init()
    {
        form = std::make_unique<TFormTesmar>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() { form.reset(); }

    void windowIsFramelessFixedAndCentred()
    {
        QCOMPARE(form->size(), QSize(867, 533));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(form->geometry().center(), form->screen()->geometry().center());
        QCOMPARE(form->windowTitle(), QString(26, QChar(0x3000)) + QStringLiteral("テスマルキューブ"));
        QVERIFY(!form->windowIcon().isNull());
        QCOMPARE(form->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    }

    void controlsStandWhereTheFormPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        const struct {
            const char* name;
            const char* parent;
            QRect geometry;
        } rows[] = {
            {"ImageTesmar", "FormClient", {0, 0, 616, 531}},
            {"PanelTesmar", "FormClient", {616, 0, 249, 531}},
            {"ButtonSyuuryou", "PanelTesmar", {70, 490, 105, 38}},
            {"PanelHaichi", "PanelTesmar", {1, 1, 247, 128}},
            {"LabelHaichi", "PanelHaichi", {0, 0, 247, 29}},
            {"ButtonGenkei", "PanelHaichi", {14, 33, 105, 39}},
            {"ButtonRandom", "PanelHaichi", {14, 81, 105, 39}},
            {"ButtonRandom1", "PanelHaichi", {134, 33, 105, 39}},
            {"ButtonRandom2", "PanelHaichi", {134, 81, 105, 39}},
            {"PanelKaiten", "PanelTesmar", {1, 129, 247, 352}},
            {"LabelKaitenZentai", "PanelKaiten", {0, 177, 247, 33}},
            {"LabelKaiten1men", "PanelKaiten", {0, 0, 247, 177}},
            {"ButtonXp", "PanelKaiten", {21, 77, 105, 39}},
            {"ButtonYp", "PanelKaiten", {21, 120, 105, 39}},
            {"ButtonZp", "PanelKaiten", {21, 34, 105, 39}},
            {"ButtonXm", "PanelKaiten", {135, 77, 105, 39}},
            {"ButtonYm", "PanelKaiten", {135, 120, 105, 39}},
            {"ButtonZm", "PanelKaiten", {135, 34, 105, 39}},
            {"ButtonXpm", "PanelKaiten", {30, 262, 200, 39}},
            {"ButtonYpm", "PanelKaiten", {30, 213, 200, 39}},
            {"ButtonZpm", "PanelKaiten", {30, 311, 200, 39}},
            {"FormClient", "FormTesmar", {1, 1, 865, 531}},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.parent) << row.geometry;
    }

    void controlsStandWhereTheFormPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        const QWidget* widget = form->findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), geometry);
    }

    void buttonsHaveTheirCaptionsHintsAndFonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        const struct {
            const char* name;
            const char* caption;
            const char* hint;
            const char* family;
            int pixels;
        } rows[] = {
            {"ButtonSyuuryou", " &X 終了", "", "ＭＳ ゴシック", 16},
            {"ButtonGenkei", "&0 原形", "完成した形に戻す", "ＭＳ 明朝", 19},
            {"ButtonRandom", "問題（難）", "でたらめな形", "ＭＳ Ｐ明朝", 19},
            {"ButtonRandom1", "問題（易）", "下段が完成、上段の小キューブの位置が合っている形", "ＭＳ Ｐ明朝", 19},
            {"ButtonRandom2", "問題（中）", "下段が完成している形", "ＭＳ Ｐ明朝", 19},
            {"ButtonXp", "&6 右面 R", "右面を時計回りに90゜回す", "ＭＳ 明朝", 19},
            {"ButtonYp", "&8 上面 T", "上面を時計回りに90゜回す", "ＭＳ 明朝", 19},
            {"ButtonZp", "&5 前面 F", "前面を時計回りに90゜回す", "ＭＳ 明朝", 19},
            {"ButtonXm", "&4 左面 L", "左面を時計回りに90゜回す", "ＭＳ 明朝", 19},
            {"ButtonYm", "&2 下面 O", "下面を時計回りに90゜回す", "ＭＳ 明朝", 19},
            {"ButtonZm", "&9 後面 B", "後面を時計回りに90゜回す", "ＭＳ 明朝", 19},
            {"ButtonXpm", "&*  右左一緒に", "右面を時計回り左面を反時計回りに90゜回す", "ＭＳ 明朝", 19},
            {"ButtonYpm", "&+  上下一緒に", "上面を時計回り下面を反時計回りに90゜回す", "ＭＳ 明朝", 19},
            {"ButtonZpm", "&-  前後一緒に", "前面を時計回り後面を反時計回りに90゜回す", "ＭＳ 明朝", 19},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromUtf8(row.caption)
                                    << QString::fromUtf8(row.hint) << QString::fromUtf8(row.family) << row.pixels;
    }

    void buttonsHaveTheirCaptionsHintsAndFonts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QPushButton* button = form->findChild<QPushButton*>(name);
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->toolTip(), hint);
        button->ensurePolished();
        QCOMPARE(button->font().family(), family);
        QCOMPARE(button->font().pixelSize(), pixels);
        QVERIFY(button->font().bold());
        // Accelerators are ours alone; a mnemonic of Qt's would click a second time, later.
        QVERIFY(button->shortcut().isEmpty());
    }

    void labelsAndPanels()
    {
        const struct {
            const char* name;
            const char* text;
            Qt::Alignment alignment;
        } labels[] = {
            {"LabelHaichi", "配　　置", Qt::AlignHCenter | Qt::AlignVCenter},
            {"LabelKaiten1men", "一面回転", Qt::AlignHCenter | Qt::AlignTop},
            {"LabelKaitenZentai", "全体回転", Qt::AlignHCenter | Qt::AlignTop},
        };
        for (const auto& row : labels) {
            auto* label = Find<QLabel>(row.name);
            QCOMPARE(label->text(), QString::fromUtf8(row.text));
            QCOMPARE(label->alignment(), row.alignment);
            label->ensurePolished();
            QCOMPARE(label->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
            QCOMPARE(label->font().pixelSize(), 19);
            QVERIFY(label->font().bold());
        }
        form->ensurePolished();
        QCOMPARE(form->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
        QCOMPARE(form->font().pixelSize(), 16);
        QCOMPARE(Find<QFrame>("PanelTesmar")->frameShadow(), QFrame::Raised);
        QCOMPARE(Find<QFrame>("PanelHaichi")->frameShape(), QFrame::NoFrame);
        QCOMPARE(Find<QFrame>("PanelKaiten")->frameShape(), QFrame::NoFrame);
    }

    void startsWithTheSolvedCubeAndFocusOnExit()
    {
        QCOMPARE(CubeState, SolvedState);
        QCOMPARE(FrameCount, NormalFrameCount);
        QCOMPARE(QApplication::focusWidget(), Find("ButtonSyuuryou"));
        Picture expected(616, 531);
        Picture& shown = Find<TImageTesmar>("ImageTesmar")->Canvas();
        AttachPicture(expected);
        ClearPicture();
        DrawRestingCube();
        AttachPicture(shown);
        QVERIFY(std::equal(shown.Pixels(), shown.Pixels() + 616 * 531, expected.Pixels()));
        const QImage grabbed = Find<TImageTesmar>("ImageTesmar")->grab().toImage();
        QCOMPARE(grabbed.pixelColor(318, 245), QColor(255, 0, 255));
        QCOMPARE(grabbed.pixelColor(128, 300), QColor(0, 255, 0));
    }

    void tabOrderRunsThroughThePanels()
    {
        const QStringList expected{"ButtonSyuuryou", "ButtonGenkei", "ButtonRandom", "ButtonRandom1", "ButtonRandom2",
                                   "ButtonXp", "ButtonYp", "ButtonZp", "ButtonXm", "ButtonYm", "ButtonZm",
                                   "ButtonXpm", "ButtonYpm", "ButtonZpm"};
        QStringList order;
        for (int i = 0; i < expected.size(); ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, expected);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected.front());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected.back());
    }

    void arrowsMoveFocusWithinAPanel()
    {
        Find("ButtonRandom2")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ButtonGenkei"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ButtonRandom2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ButtonRandom1"));
        Find("ButtonZpm")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ButtonXp"));
        Find("ButtonSyuuryou")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ButtonSyuuryou"));
    }

    void eachButtonRunsItsOperation()
    {
        const struct {
            const char* name;
            Turn turn;
        } turns[] = {{"ButtonXp", Turn::R}, {"ButtonYp", Turn::T}, {"ButtonZp", Turn::F},
                     {"ButtonXm", Turn::L}, {"ButtonYm", Turn::O}, {"ButtonZm", Turn::B},
                     {"ButtonXpm", Turn::X}, {"ButtonYpm", Turn::Y}, {"ButtonZpm", Turn::Z}};
        for (const auto& row : turns) {
            ResetState();
            CountFrames();
            QTest::mouseClick(Find(row.name), Qt::LeftButton);
            QCOMPARE(CubeState, SolvedTurned(row.turn));
            QCOMPARE(frames, 18);
        }

        const struct {
            const char* name;
            int frames;
        } scrambles[] = {{"ButtonRandom", 300}, {"ButtonRandom2", 810}, {"ButtonRandom1", 720}};
        for (const auto& row : scrambles) {
            CountFrames();
            QTest::mouseClick(Find(row.name), Qt::LeftButton);
            QCOMPARE(frames, row.frames);
            QCOMPARE(FrameCount, NormalFrameCount);
        }

        CountFrames();
        QTest::mouseClick(Find("ButtonGenkei"), Qt::LeftButton);
        QCOMPARE(CubeState, SolvedState);
        QCOMPARE(frames, 0);

        QTest::mouseClick(Find("ButtonSyuuryou"), Qt::LeftButton);
        QVERIFY(!form->isVisible());
    }

    void acceleratorsClickTheirButtonExactlyOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const struct {
            const char* name;
            Qt::Key key;
            bool onKeypad;
        } rows[] = {
            {"ButtonGenkei", Qt::Key_0, true}, {"ButtonXp", Qt::Key_6, true},  {"ButtonYp", Qt::Key_8, true},
            {"ButtonZp", Qt::Key_5, true},     {"ButtonXm", Qt::Key_4, true},  {"ButtonYm", Qt::Key_2, true},
            {"ButtonZm", Qt::Key_9, true},     {"ButtonXpm", Qt::Key_Asterisk, true},
            {"ButtonYpm", Qt::Key_Plus, true}, {"ButtonZpm", Qt::Key_Minus, true},
            {"ButtonSyuuryou", Qt::Key_X, false},
        };
        for (const auto& row : rows) {
            const QByteArray name(row.name);
            QTest::newRow(name + " alone") << QString(name) << int(row.key) << int(Qt::NoModifier);
            QTest::newRow(name + " with Alt") << QString(name) << int(row.key) << int(Qt::AltModifier);
            if (row.onKeypad) {
                QTest::newRow(name + " keypad") << QString(name) << int(row.key) << int(Qt::KeypadModifier);
                QTest::newRow(name + " keypad with Alt") << QString(name) << int(row.key) << int(Qt::KeypadModifier | Qt::AltModifier);
            } else {
                QTest::newRow(name + " upper case") << QString(name) << int(row.key) << int(Qt::ShiftModifier);
                QTest::newRow(name + " upper case with Alt") << QString(name) << int(row.key) << int(Qt::ShiftModifier | Qt::AltModifier);
            }
        }
    }

    void acceleratorsClickTheirButtonExactlyOnce()
    {
        QFETCH(QString, name);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        CountFrames();
        QSignalSpy clicked(form->findChild<QPushButton*>(name), &QPushButton::clicked);
        // From whichever button has the focus.
        Find("ButtonZm")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicked.count(), 1);
        QTest::qWait(150);
        QCOMPARE(clicked.count(), 1);
    }

    void otherKeysClickNothing()
    {
        CountFrames();
        QList<QSignalSpy*> spies;
        for (QPushButton* button : form->findChildren<QPushButton*>()) spies << new QSignalSpy(button, &QPushButton::clicked);
        for (const int key : {int(Qt::Key_1), int(Qt::Key_A), int(Qt::Key_R), int(Qt::Key_F1)})
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_6, Qt::ControlModifier);
        for (QSignalSpy* spy : spies) QCOMPARE(spy->count(), 0);
        qDeleteAll(spies);
        QCOMPARE(CubeState, SolvedState);
    }

    void aCloseDuringAnAnimationWaitsForItsEnd()
    {
        bool visibleAfterClose = false;
        frames = 0;
        SetFrameHook([&] {
            if (++frames == 3) {
                form->close();
                visibleAfterClose = form->isVisible();
            }
        });
        QTest::mouseClick(Find("ButtonZp"), Qt::LeftButton);
        QVERIFY(visibleAfterClose);
        QCOMPARE(frames, 18);
        QVERIFY(!form->isVisible());
        QCOMPARE(CubeState, SolvedTurned(Turn::F));
    }

    void spaceAndEnterClickTheFocusedButton()
    {
        CountFrames();
        QPushButton* button = Find("ButtonYp");
        QSignalSpy clicked(button, &QPushButton::clicked);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicked.count(), 3);
        QCOMPARE(frames, 54);
    }
};

QTEST_MAIN(FormTest)
#include "FormTest.moc"
