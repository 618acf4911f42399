#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>
#include <functional>

#include "model/Cube.h"
#include "model/Solver.h"
#include "render/FaceMap.h"
#include "render/Painters.h"
#include "tests/FacePoints.h"
#include "tests/SolvedTurned.h"
#include "turns/Scrambles.h"
#include "turns/Turns.h"
#include "ui/TesmarU.h"
#include "ui/hearing/Announcer.h"
#include "ui/picture/Animator.h"
#include "ui/picture/ImageTesmar.h"
#include "ui/platform/Fonts.h"
#include "ui/review/Review.h"
#include "ui/review/ReviewPlot.h"
#include "ui/words/Describe.h"

using namespace tesmar;

namespace {

const QStringList ButtonsInTabOrder{"ButtonSyuuryou", "ButtonGenkei", "ButtonRandom", "ButtonRandom1", "ButtonRandom2",
                                    "ButtonXp",       "ButtonYp",     "ButtonZp",     "ButtonXm",      "ButtonYm",
                                    "ButtonZm",       "ButtonXpm",    "ButtonYpm",    "ButtonZpm"};

// The picture comes after the buttons, so that a screen reader's user can read the cube.
const QStringList TabOrder = ButtonsInTabOrder + QStringList{"ImageTesmar"};

// The whole form as it looks at start-up, drawn offscreen with the installed fonts. Written
// afresh only on request, for review: TESMAR_WRITE_FORM_PICTURE=1.
const QString FormPicture = QStringLiteral(TESMAR_FORM_PICTURE);

// Where two pictures of one size differ: the differing pixels red over a faint copy of the
// expected picture, the rectangle around them and their number.
struct Differences {
    QImage marked;
    QRect bounds;
    int count = 0;
};

Differences Compare(const QImage& expected, const QImage& shown)
{
    Differences differences{expected, {}, 0};
    QPainter(&differences.marked).fillRect(expected.rect(), QColor(255, 255, 255, 200));
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (expected.pixel(x, y) != shown.pixel(x, y)) {
                differences.marked.setPixel(x, y, qRgb(255, 0, 0));
                differences.bounds |= QRect(x, y, 1, 1);
                ++differences.count;
            }
    return differences;
}

// What a screen reader is told after operations: each announcement when it is shown, which is
// when a screen reader speaks it, with the number of animation frames drawn by then, its words
// and its role.
struct Heard {
    int frames;
    QString text;
    QAccessible::Role role;
};

class Listener : public QObject {
public:
    explicit Listener(TFormTesmar* form)
        : announcer_(form->findChild<TAnnouncer*>(QStringLiteral("Announcer")))
    {
        announcer_->installEventFilter(this);
        connect(form->findChild<TAnimator*>(), &TAnimator::FrameDrawn, this, [this] { ++frames; });
    }

    std::vector<Heard> heard;
    int frames = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == announcer_ && event->type() == QEvent::ChildAdded)
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        if (watched->parent() == announcer_ && event->type() == QEvent::Show) {
            auto* announcement = static_cast<QWidget*>(watched);
            heard.push_back({frames, announcement->accessibleName(),
                             QAccessible::queryAccessibleInterface(announcement)->role()});
        }
        return false;
    }

private:
    TAnnouncer* announcer_;
};

// The window's title each time the picture is painted.
class TitlesAtPaint : public QObject {
public:
    TitlesAtPaint(QWidget* window, QWidget* picture)
        : window_(window)
    {
        picture->installEventFilter(this);
    }

    QStringList seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) seen << window_->windowHandle()->title();
        return false;
    }

private:
    QWidget* window_;
};

// What takes a press on a face away before its release.
enum class Interruption { RightButton, MenuKey, WindowLost, PointerGrabbed, TouchCancelled };

// The faces as the table of face turns orders them.
constexpr std::array FaceNames{"L", "R", "O", "T", "B", "F"};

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

    TAnimator* Animator() const { return form->findChild<TAnimator*>(); }

    // Told of each frame drawn from now on, instead of whatever was told before.
    void OnFrame(std::function<void()> told)
    {
        disconnect(onFrame);
        onFrame = connect(Animator(), &TAnimator::FrameDrawn, this, std::move(told));
    }

    // Until the motions have played and what waited for them has been carried out: the next
    // frame is always on its way from a timer.
    void Rest() const
    {
        while (Animator()->Busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // A key, a click or a double click as QTest makes them, and the rest that follows.
    void Type(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(widget, key, modifiers);
        Rest();
    }
    void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {},
               QPoint at = {})
    {
        QTest::mouseClick(widget, button, modifiers, at);
        Rest();
    }
    void DoubleClick(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at)
    {
        QTest::mouseDClick(widget, button, modifiers, at);
        Rest();
    }

    void CountFrames()
    {
        frames = 0;
        OnFrame([this] { ++frames; });
    }

    Game& TheGame() { return form->Game(); }

    // An easy problem; its shortest solution's length. This seed's first easy draw leaves the
    // cube solved, and is drawn again: the problem still has turns to make.
    int SetProblem()
    {
        TheGame().SeedRandom(6);
        Click(Find("ButtonRandom1"), Qt::LeftButton);
        const std::optional<Hint> hint = FindHint(CubeState);
        if (!hint || hint->turnsLeft == 0) qFatal("the easy problem of seed 6 is the solved cube");
        return hint->turnsLeft;
    }

    // The face the focused button turns, as its caption names it.
    static QString HintedFace() { return QApplication::focusWidget()->property("text").toString().remove('&').section(' ', 1); }

    // H, then Space on the button it names; the turn it made.
    Turn HintPlayed()
    {
        Type(QApplication::focusWidget(), Qt::Key_H);
        const Turn turn = *FindHint(CubeState)->firstTurn;
        Type(QApplication::focusWidget(), Qt::Key_Space);
        return turn;
    }

    // The resting picture of the cube as it stands, or of other facelets, drawn by the engine alone.
    QImage EnginePicture() { return EnginePictureOf(CubeState); }
    QImage EnginePictureOf(const Facelets& cube)
    {
        Picture& shown = Find<TImageTesmar>("ImageTesmar")->Canvas();
        Picture expected(shown.Width(), shown.Height());
        AttachPicture(expected);
        DrawRestingState(cube);
        AttachPicture(shown);
        return QImage(reinterpret_cast<const uchar*>(expected.Pixels()), expected.Width(), expected.Height(),
                      QImage::Format_RGB32)
            .copy();
    }

    // The picture with its status corner blanked out.
    static QImage WithoutCorner(const QImage& picture)
    {
        QImage blanked = picture.convertToFormat(QImage::Format_RGB32);
        QPainter(&blanked).fillRect(StatusCorner.x, StatusCorner.y, StatusCorner.width, StatusCorner.height, Qt::white);
        return blanked;
    }

    // The faces of the picture as the engine maps them.
    FaceMap Faces() { return FaceMap(Find<TImageTesmar>("ImageTesmar")->Canvas()); }

    // A click, or a press, a move or a release, as the window system brings it, at a point of
    // the picture; the offscreen screen has one device pixel to a logical one.
    void Pointer(void (*act)(QWindow*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint, int), QPoint at,
                 Qt::MouseButton button = Qt::LeftButton)
    {
        act(form->windowHandle(), button, Qt::NoModifier, Find<TImageTesmar>("ImageTesmar")->mapTo(form.get(), at), -1);
        Rest();
    }
    void Move(QPoint at)
    {
        QTest::mouseMove(form->windowHandle(), Find<TImageTesmar>("ImageTesmar")->mapTo(form.get(), at));
        Rest();
    }

    // The picture as the control shows it, and as the engine draws the cube with the face's edge
    // marked in the form's highlight colour, or unmarked.
    QImage Shown() { return Find<TImageTesmar>("ImageTesmar")->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage Marked(std::optional<int> face)
    {
        QImage picture = EnginePicture();
        if (!face) return picture;
        QPainter painter(&picture);
        for (const PixelRun& run : Faces().Edge(*face, MarkedEdgeWidth))
            painter.fillRect(run.left, run.y, run.right - run.left, 1, form->palette().color(QPalette::Highlight));
        return picture;
    }

    // Keys typed after this go to the main window, as the player's would.
    void ActivateMainWindow()
    {
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get())) qFatal("the main window is not active");
    }

    // A scramble on the clipboard, pasted as the player pastes it into the main window.
    void Paste(const QString& scramble)
    {
        ActivateMainWindow();
        QGuiApplication::clipboard()->setText(scramble);
        Type(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    }

    // Ctrl+R on the main window; the review, once it is the active window.
    TReview* OpenReview()
    {
        ActivateMainWindow();
        Type(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
        TReview* review = nullptr;
        if (!QTest::qWaitFor([&] { return (review = qobject_cast<TReview*>(QApplication::activeWindow())) != nullptr; }))
            qFatal("the review did not open");
        return review;
    }
    static QTableView* StepsOf(TReview* review) { return review->findChild<QTableView*>("TableSteps"); }
    static QString Cell(QTableView* steps, int row, int column)
    {
        return steps->model()->index(row, column).data().toString();
    }
    // A click on the row, in the middle of its first cell.
    void ClickRow(QTableView* steps, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        Click(steps->viewport(), button, Qt::NoModifier, steps->visualRect(steps->model()->index(row, 0)).center());
    }
    // The picture shown, its corner blanked, and the engine's picture of a step's cube.
    QImage ShownStep() { return WithoutCorner(Shown()); }
    QImage StepPicture(int step)
    {
        return WithoutCorner(EnginePictureOf(CurrentReview(TheGame())->steps.at(std::size_t(step)).cube));
    }
    // The plot as painted, and the columns of it that hold the colour.
    static QImage PlotOf(TReview* review) { return review->findChild<TReviewPlot*>("PlotDistances")->grab().toImage(); }
    static QList<int> ColumnsWith(const QImage& plot, QColor colour)
    {
        QList<int> columns;
        for (int x = 0; x < plot.width(); ++x)
            for (int y = 0; y < plot.height(); ++y)
                if (plot.pixelColor(x, y) == colour) {
                    columns << x;
                    break;
                }
        return columns;
    }

    // A press, a move with the left button held or a release at a point of the picture, this many
    // milliseconds after the last, by the window system's clock, from which Qt tells a double
    // click: the second press of a quick pair comes as one.
    void Quick(QEvent::Type type, QPoint at, int after)
    {
        QWindow* window = form->windowHandle();
        const QPointF inWindow(Find<TImageTesmar>("ImageTesmar")->mapTo(form.get(), at));
        QTest::lastMouseTimestamp += after;
        qt_handleMouseEvent(window, inWindow, window->mapToGlobal(inWindow),
                            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type, Qt::NoModifier,
                            QTest::lastMouseTimestamp);
        Rest();
    }
    // So that the next press, QTest's own included, is not taken for a double click.
    static void Pause() { QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval; }
    void QuickClicks(QPoint at, int count, int apart)
    {
        constexpr int Held = 40;
        for (int click = 0; click < count; ++click) {
            Quick(QEvent::MouseButtonPress, at, apart - Held);
            Quick(QEvent::MouseButtonRelease, at, Held);
        }
        Pause();
    }

    // A pixel of face a beside a pixel of face b, across or down: where the two faces meet.
    static std::pair<QPoint, QPoint> Meeting(const FaceMap& faces, int a, int b)
    {
        for (int y = 0; y < faces.Height(); ++y)
            for (int x = 0; x < faces.Width(); ++x)
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                    if (faces.FaceAtPixel(x, y) == a && faces.FaceAtPixel(x + step.x(), y + step.y()) == b)
                        return {QPoint(x, y), QPoint(x, y) + step};
        qFatal("faces %d and %d do not meet", a, b);
    }

    // The picture as the engine left it, without the window's marks and corner.
    QImage Drawn()
    {
        const Picture& drawn = Find<TImageTesmar>("ImageTesmar")->Canvas();
        return QImage(reinterpret_cast<const uchar*>(drawn.Pixels()), drawn.Width(), drawn.Height(),
                      QImage::Format_RGB32)
            .copy();
    }

    // A face's sentence of the cube's description, from its name to its end.
    static QString SentenceOf(const QString& description, const char* face)
    {
        const qsizetype start = description.indexOf(QString::fromUtf8(face) + QStringLiteral("："));
        if (start < 0) qFatal("the description names no face %s", face);
        return description.mid(start, description.indexOf(QStringLiteral("。"), start) - start + 1);
    }

    // The words a question is answered in, asked by Ctrl and its key from the focused control.
    QString Asked(Listener& listener, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        listener.heard.clear();
        Type(QApplication::focusWidget(), key, Qt::ControlModifier | modifiers);
        if (listener.heard.size() != 1) qFatal("%zu answers heard", listener.heard.size());
        return listener.heard.front().text;
    }

    std::unique_ptr<TFormTesmar> form;
    QMetaObject::Connection onFrame;
    int frames = 0;
    std::int64_t clockAt = 0;

private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void init()
    {
        clockAt = 0;
        form = std::make_unique<TFormTesmar>();
        TheGame().SetClock([this] { return clockAt; });
        // Frames are counted, not held to the screen's refresh, so that operations run at once.
        Animator()->HoldToTheRefresh(false);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup()
    {
        form.reset();
    }

    void windowIsFramelessAndFixed()
    {
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!form->windowIcon().isNull());
        QCOMPARE(form->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    }

    // Size, geometry, captions, fonts, colours, frames and the focus at start, in one picture.
    void formLooksAsInItsPicture()
    {
        const QImage shown = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (qEnvironmentVariableIsSet("TESMAR_WRITE_FORM_PICTURE")) {
            QVERIFY(shown.save(FormPicture));
            QSKIP(qPrintable(QStringLiteral("wrote a fresh %1 for review").arg(FormPicture)));
        }
        const QImage expected = QImage(FormPicture).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!expected.isNull(), qPrintable(FormPicture + QStringLiteral(" is missing")));
        if (shown == expected) return;

        const QString base = FormPicture.chopped(4);
        QVERIFY(shown.save(base + QStringLiteral(".actual.png")));
        if (shown.size() != expected.size())
            QFAIL(qPrintable(QStringLiteral("the form is %1×%2, its picture %3×%4; it is drawn in %5.actual.png")
                                 .arg(shown.width()).arg(shown.height()).arg(expected.width())
                                 .arg(expected.height()).arg(base)));
        const Differences differences = Compare(expected, shown);
        QVERIFY(differences.marked.save(base + QStringLiteral(".diff.png")));
        const QRect& bounds = differences.bounds;
        QFAIL(qPrintable(QStringLiteral("the form differs from its picture in %1 pixels within %2×%3 at %4, %5; "
                                        "see %6.actual.png and %6.diff.png")
                             .arg(differences.count).arg(bounds.width()).arg(bounds.height()).arg(bounds.x())
                             .arg(bounds.y()).arg(base)));
    }

    // Each caption's font family comes from the form; the font drawn is the program's stand-in.
    void captionsHaveTheirHintsAndInstalledFonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("installed");
        const struct {
            const char* name;
            const char* hint;
            const char* installed;
        } rows[] = {
            {"ButtonSyuuryou", "", "IPAGothic"},
            {"ButtonGenkei", "完成した形に戻す", "IPAMincho"},
            {"ButtonRandom", "でたらめな形", "IPAPMincho"},
            {"ButtonRandom1", "下段が完成、上段の小キューブの位置が合っている形", "IPAPMincho"},
            {"ButtonRandom2", "下段が完成している形", "IPAPMincho"},
            {"ButtonXp", "右面を時計回りに90゜回す", "IPAMincho"},
            {"ButtonYp", "上面を時計回りに90゜回す", "IPAMincho"},
            {"ButtonZp", "前面を時計回りに90゜回す", "IPAMincho"},
            {"ButtonXm", "左面を時計回りに90゜回す", "IPAMincho"},
            {"ButtonYm", "下面を時計回りに90゜回す", "IPAMincho"},
            {"ButtonZm", "後面を時計回りに90゜回す", "IPAMincho"},
            {"ButtonXpm", "右面を時計回り左面を反時計回りに90゜回す", "IPAMincho"},
            {"ButtonYpm", "上面を時計回り下面を反時計回りに90゜回す", "IPAMincho"},
            {"ButtonZpm", "前面を時計回り後面を反時計回りに90゜回す", "IPAMincho"},
            {"LabelHaichi", "", "IPAPGothic"},
            {"LabelKaiten1men", "", "IPAPGothic"},
            {"LabelKaitenZentai", "", "IPAPGothic"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromUtf8(row.hint)
                                    << QString::fromLatin1(row.installed);
    }

    void captionsHaveTheirHintsAndInstalledFonts()
    {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        QFETCH(QString, installed);
        QWidget* control = form->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->toolTip(), hint);
        control->ensurePolished();
        QCOMPARE(QFontInfo(control->font()).family(), installed);
    }

    void startsWithTheSolvedCubeAndFocusOnExit()
    {
        QCOMPARE(CubeState, SolvedState);
        QCOMPARE(FrameCount, NormalFrameCount);
        QCOMPARE(QApplication::focusWidget(), Find("ButtonSyuuryou"));
        auto* image = Find<TImageTesmar>("ImageTesmar");
        Picture& shown = image->Canvas();
        QCOMPARE(QSize(shown.Width(), shown.Height()), image->size());
        Picture expected(shown.Width(), shown.Height());
        AttachPicture(expected);
        ClearPicture();
        DrawRestingCube();
        AttachPicture(shown);
        QVERIFY(std::equal(shown.Pixels(), shown.Pixels() + shown.Width() * shown.Height(), expected.Pixels()));
        // Unscaled, from the control's top-left corner.
        const QImage drawn(reinterpret_cast<const uchar*>(expected.Pixels()), expected.Width(), expected.Height(),
                           QImage::Format_RGB32);
        QCOMPARE(image->grab().toImage().convertToFormat(QImage::Format_RGB32), drawn);
    }

    void tabOrderRunsThroughThePanelsToThePicture()
    {
        const QStringList& expected = TabOrder;
        QStringList order;
        for (int i = 0; i < expected.size(); ++i) {
            order << QApplication::focusWidget()->objectName();
            Type(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, expected);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected.front());
        Type(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected.back());
    }

    void arrowsMoveFocusWithinAPanel()
    {
        Find("ButtonRandom2")->setFocus();
        Type(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ButtonGenkei"));
        Type(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ButtonRandom2"));
        Type(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ButtonRandom1"));
        Find("ButtonZpm")->setFocus();
        Type(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ButtonXp"));
        Find("ButtonSyuuryou")->setFocus();
        Type(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ButtonSyuuryou"));
    }

    // Roles a screen reader understands: the panels group buttons, the window is a window.
    void controlsHaveTheirAccessibleRoles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        const struct {
            const char* name;
            QAccessible::Role role;
        } rows[] = {
            {"FormTesmar", QAccessible::Window},     {"PanelTesmar", QAccessible::Grouping},
            {"PanelHaichi", QAccessible::Grouping},  {"PanelKaiten", QAccessible::Grouping},
            {"ImageTesmar", QAccessible::Graphic},   {"ButtonXp", QAccessible::PushButton},
            {"LabelHaichi", QAccessible::StaticText}, {"FormClient", QAccessible::Client},
        };
        for (const auto& row : rows) QTest::newRow(row.name) << QString::fromLatin1(row.name) << int(row.role);
    }

    void controlsHaveTheirAccessibleRoles()
    {
        QFETCH(QString, name);
        QFETCH(int, role);
        QWidget* control = name == form->objectName() ? form.get() : form->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible != nullptr);
        QCOMPARE(int(accessible->role()), role);
        if (control == form.get()) QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("テスマルキューブ"));
    }

    // Once, after the last frame, with what the operation did: the facelets a turn moved, the
    // whole cube after any other operation.
    void eachOperationIsAnnouncedOnceWhenItHasEnded()
    {
        const struct {
            const char* name;
            std::optional<Turn> turn;
            int frames;
            const char* news;
        } rows[] = {{"ButtonXp", Turn::R, 18, ""},
                    {"ButtonZpm", Turn::Z, 18, ""},
                    {"ButtonGenkei", std::nullopt, 0, ""},
                    {"ButtonRandom1", std::nullopt, 720, "問題（易）。"}};
        Listener listener(form.get());
        for (const auto& row : rows) {
            listener.heard.clear();
            listener.frames = 0;
            Click(Find(row.name), Qt::LeftButton);
            QCOMPARE(listener.heard.size(), 1u);
            QCOMPARE(listener.heard[0].frames, row.frames);
            const QString told = row.turn ? DescribeTurn(*row.turn, CubeState) : DescribeCube(CubeState);
            QCOMPARE(listener.heard[0].text, QString::fromUtf8(row.news) + told);
            QCOMPARE(listener.heard[0].role, QAccessible::Notification);
        }
    }

    // Each announcement is a notification of its own: the next one leaves its words as they
    // were, for a screen reader that reads them late; after its lifetime it is released.
    void eachAnnouncementKeepsItsWordsUntilItIsReleased()
    {
        auto* announcer = Find<TAnnouncer>("Announcer");
        Click(Find("ButtonXp"), Qt::LeftButton);
        Click(Find("ButtonYp"), Qt::LeftButton);
        const QList<TAnnouncement*> kept = announcer->findChildren<TAnnouncement*>();
        QCOMPARE(kept.size(), 2);
        const QString right = DescribeTurn(Turn::R, testing::SolvedTurned(Turn::R));
        QCOMPARE(kept[0]->accessibleName(), right);
        QCOMPARE(kept[1]->accessibleName(), DescribeTurn(Turn::T, CubeState));
        QTest::qWait(static_cast<int>(AnnouncementLifetime.count()) / 2);
        QCOMPARE(announcer->findChildren<TAnnouncement*>().size(), 2);
        QVERIFY(QTest::qWaitFor([&] { return announcer->findChildren<TAnnouncement*>().isEmpty(); },
                                static_cast<int>(AnnouncementLifetime.count())));
    }

    // An operation asked for during another's animation is announced after its own, each with
    // what it did.
    void queuedOperationsAreAnnouncedInTheirOrder()
    {
        Listener listener(form.get());
        OnFrame([&] {
            if (listener.frames == 3) Find("ButtonZp")->click();
        });
        Click(Find("ButtonXp"), Qt::LeftButton);
        const std::vector<Heard>& heard = listener.heard;
        QCOMPARE(heard.size(), 2u);
        QCOMPARE(heard[0].frames, 18);
        QCOMPARE(heard[0].text, DescribeTurn(Turn::R, testing::SolvedTurned(Turn::R)));
        QCOMPARE(heard[1].frames, 36);
        QCOMPARE(heard[1].text, DescribeTurn(Turn::F, CubeState));
    }

    // Undo and redo tell the facelets their turn moved, as the turn did; with nothing to take
    // back or make again nothing is said. The turn that solves the cube, in a problem or not,
    // says so first.
    void undoRedoAndTheSolvedCubeAreAnnounced()
    {
        Listener listener(form.get());
        const auto keys = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            listener.heard.clear();
            Type(QApplication::focusWidget(), key, modifiers);
            return listener.heard;
        };
        QCOMPARE(keys(Qt::Key_Z, Qt::ControlModifier).size(), 0u);
        Click(Find("ButtonYp"), Qt::LeftButton);
        const std::vector<Heard> undone = keys(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(undone.size(), 1u);
        QCOMPARE(undone[0].text, QStringLiteral("完成。") + DescribeTurn(Turn::T, SolvedState));
        const std::vector<Heard> redone = keys(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(redone.size(), 1u);
        QCOMPARE(redone[0].text, DescribeTurn(Turn::T, CubeState));
        QCOMPARE(keys(Qt::Key_Y, Qt::ControlModifier).size(), 0u);

        // A problem solved by the hint's turns says so, with its result, before the last turn.
        const int shortest = SetProblem();
        for (int left = shortest; left > 1; --left) HintPlayed();
        Type(QApplication::focusWidget(), Qt::Key_H);
        const Turn last = *FindHint(CubeState)->firstTurn;
        listener.heard.clear();
        Type(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(listener.heard.size(), 1u);
        QCOMPARE(listener.heard[0].text, QStringLiteral("完成 %1 手（最短 %1 手） 0:00.00 最高。").arg(shortest) +
                                             DescribeTurn(last, CubeState));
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
            Click(Find(row.name), Qt::LeftButton);
            QCOMPARE(CubeState, testing::SolvedTurned(row.turn));
            QCOMPARE(frames, 18);
        }

        // Each problem button sets the problem its scramble makes from the same random numbers,
        // animated; the hard one goes on from the cube as it is.
        const struct {
            const char* name;
            Motion (*scramble)(Random&, const Facelets&);
        } scrambles[] = {{"ButtonRandom", ScrambleHard},
                         {"ButtonRandom2", [](Random& random, const Facelets&) { return ScrambleMedium(random); }},
                         {"ButtonRandom1", [](Random& random, const Facelets&) { return ScrambleEasy(random); }}};
        for (const auto& row : scrambles) {
            const Facelets before = CubeState;
            constexpr std::uint32_t Seed = 2026;
            TheGame().SeedRandom(Seed);
            CountFrames();
            Click(Find(row.name), Qt::LeftButton);
            QVERIFY(frames > 0);
            Random random(Seed);
            QCOMPARE(CubeState, EndOf(row.scramble(random, before)));
        }

        CountFrames();
        Click(Find("ButtonGenkei"), Qt::LeftButton);
        QCOMPARE(CubeState, SolvedState);
        QCOMPARE(frames, 0);

        Click(Find("ButtonSyuuryou"), Qt::LeftButton);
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
        QPushButton* button = form->findChild<QPushButton*>(name);
        // Accelerators are ours alone; a mnemonic of Qt's would click a second time, later.
        QVERIFY(button->shortcut().isEmpty());
        QSignalSpy clicked(button, &QPushButton::clicked);
        // From whichever button has the focus.
        Find("ButtonZm")->setFocus();
        Type(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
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
            Type(QApplication::focusWidget(), Qt::Key(key));
        Type(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
        Type(QApplication::focusWidget(), Qt::Key_6, Qt::ControlModifier);
        for (QSignalSpy* spy : spies) QCOMPARE(spy->count(), 0);
        qDeleteAll(spies);
        QCOMPARE(CubeState, SolvedState);
    }

    void aCloseDuringAnAnimationWaitsForItsEnd()
    {
        bool visibleAfterClose = false;
        frames = 0;
        OnFrame([&] {
            if (++frames == 3) {
                form->close();
                visibleAfterClose = form->isVisible();
            }
        });
        Click(Find("ButtonZp"), Qt::LeftButton);
        QVERIFY(visibleAfterClose);
        QCOMPARE(frames, 18);
        QVERIFY(!form->isVisible());
        QCOMPARE(CubeState, testing::SolvedTurned(Turn::F));
    }

    // Keys typed while the cube turns act once it has ended, on the state the one before left:
    // the hint moves the focus to its button, and Space then plays the hinted turn, not the
    // button that had the focus as the key was typed.
    void keysTypedDuringATurnActOnTheStateTheyFind()
    {
        const Facelets turned = testing::SolvedTurned(Turn::R);
        const Turn hinted = *FindHint(turned)->firstTurn;
        frames = 0;
        OnFrame([&] {
            if (++frames != 3) return;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        });
        Type(QApplication::focusWidget(), Qt::Key_6);
        QVERIFY(form->isVisible());
        QCOMPARE(CubeState, testing::Turned(turned, {hinted}));
        QCOMPARE(frames, 2 * int(NormalFrameCount));
    }

    // The desktop's undo and redo keys take back the last turn and make it again, animated;
    // asked for during a turn, they wait for it.
    void undoAndRedoKeysTakeBackAndMakeAgain()
    {
        const struct {
            const char* keys;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            std::initializer_list<Turn> after;
        } steps[] = {
            {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, {Turn::R}},
            {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, {Turn::R, Turn::T}},
            {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, {Turn::R}},
            {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, {Turn::R, Turn::T}},
            {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, {Turn::R, Turn::T}},
        };
        Click(Find("ButtonXp"), Qt::LeftButton);
        Click(Find("ButtonYp"), Qt::LeftButton);
        for (const auto& step : steps) {
            CountFrames();
            const Facelets before = CubeState;
            Type(QApplication::focusWidget(), step.key, step.modifiers);
            QCOMPARE(CubeState, testing::SolvedAfter(step.after));
            QCOMPARE(frames, CubeState == before ? 0 : int(NormalFrameCount));
        }

        frames = 0;
        OnFrame([&] {
            if (++frames == 3) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        });
        Click(Find("ButtonZp"), Qt::LeftButton);
        QCOMPARE(frames, 2 * NormalFrameCount);
        QCOMPARE(CubeState, testing::SolvedAfter({Turn::R, Turn::T}));
    }

    // During a problem the corner and the title count the face turns made and the time since
    // the first; once solved they give the result; outside a problem the picture is the engine's.
    void theCornerAndTheTitleTellTheGame()
    {
        auto* image = Find<TImageTesmar>("ImageTesmar");
        const QString name = QCoreApplication::applicationName();
        const auto told = [&](const QStringList& lines) {
            QCOMPARE(image->Status(), lines);
            QCOMPARE(form->windowHandle()->title(), lines.isEmpty() ? name : name + " — " + lines.join(QStringLiteral("　")));
        };
        told({});
        const int shortest = SetProblem();
        told({"問題（易）", "0 手 0:00"});
        // The clock waits for the first face turn.
        Click(Find("ButtonXpm"), Qt::LeftButton);
        clockAt += 5'000'000'000;
        Type(QApplication::focusWidget(), Qt::Key_H);
        const QString face = HintedFace();
        told({"問題（易）", QStringLiteral("0 手 あと %1 手 0:00").arg(shortest), "ヒント " + face});
        Type(QApplication::focusWidget(), Qt::Key_Space);
        clockAt += 12'300'000'000;
        Type(QApplication::focusWidget(), Qt::Key_H);
        told({"問題（易）", QStringLiteral("1 手 あと %1 手 0:12").arg(shortest - 1), "ヒント " + HintedFace()});
        for (int left = shortest - 1; left > 1; --left) HintPlayed();
        clockAt += 51'000'000'000;
        HintPlayed();
        const QString result = QStringLiteral("完成 %1 手（最短 %1 手） 1:03.30 最高").arg(shortest);
        const QString best = QStringLiteral("最高 %1 手 1:03.30").arg(shortest);
        told({"問題（易）", result, best});
        // A hint on the solved cube keeps the result.
        Type(QApplication::focusWidget(), Qt::Key_H);
        told({"問題（易）", result, best});
        // The last turn taken back sets the clock going again.
        Type(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        told({"問題（易）", QStringLiteral("%1 手 1:03").arg(shortest - 1)});
        Click(Find("ButtonGenkei"), Qt::LeftButton);
        told({});
        QCOMPARE(image->grab().toImage().convertToFormat(QImage::Format_RGB32), EnginePicture());
    }

    // While a problem's clock runs, the window wakes by itself to show each new second of it in
    // the corner and the title, with no input at all.
    void theRunningClockShowsEachNewSecondByItself()
    {
        auto* image = Find<TImageTesmar>("ImageTesmar");
        const auto told = [&](const QString& line) {
            const QStringList lines{"問題（易）", line};
            return image->Status() == lines &&
                   form->windowHandle()->title() == QCoreApplication::applicationName() + " — " + lines.join("　");
        };
        SetProblem();
        HintPlayed();
        QVERIFY(told("1 手 0:00"));
        clockAt += 1'700'000'000;
        QTRY_VERIFY(told("1 手 0:01"));
        clockAt += 1'000'000'000;
        QTRY_VERIFY(told("1 手 0:02"));
    }

    // One context menu holds the actions with their keys; an action with nothing to do is
    // disabled and so are its keys; an action from the menu runs as its key does.
    void theContextMenuHoldsTheActionsWithTheirKeys()
    {
        auto* menu = Find<QMenu>("MenuTesmar");
        QStringList items;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) items << action->text() + '\t' + action->shortcut().toString();
        QCOMPARE(items, (QStringList{"元に戻す\tCtrl+Z", "やり直す\tCtrl+Shift+Z", "ヒント\tH", "解く\tShift+H",
                                     "問題（易）\t", "問題（中）\t", "問題（難）\t", "距離を選んだ問題\t",
                                     "問題を貼り付け\tCtrl+V", "手順をコピー\tCtrl+C", "問題をコピー\tCtrl+Shift+C",
                                     "面に文字\tC", "効果音\t", "振り返り\tCtrl+R", "読み上げ\t"}));
        QStringList distances;
        for (const QAction* action : Find<QMenu>("MenuDistances")->actions()) distances << action->text();
        QCOMPARE(distances.size(), FarthestDistance);
        QCOMPARE(distances.front(), QStringLiteral("1 手"));
        QCOMPARE(distances.back(), QStringLiteral("19 手"));
        // The faces in the order the description reads them, by their buttons' keys held with Ctrl.
        QStringList queries;
        for (const QAction* action : Find<QMenu>("MenuQueries")->actions())
            queries << action->text() + '\t' + action->shortcut().toString();
        QCOMPARE(queries, (QStringList{"前面 F\tCtrl+5", "右面 R\tCtrl+6", "上面 T\tCtrl+8", "後面 B\tCtrl+9",
                                       "左面 L\tCtrl+4", "下面 O\tCtrl+2", "キューブ全体\tCtrl+0", "問題の状況\tCtrl+I",
                                       "最後の読み上げ\tCtrl+L"}));
        QAction* undo = menu->actions().value(0);
        QAction* redo = menu->actions().value(1);
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());
        Click(Find("ButtonXp"), Qt::LeftButton);
        QVERIFY(undo->isEnabled() && !redo->isEnabled());

        // Opened by the right button on the picture, and by Shift+F10 where the focus is. The
        // window's own click goes through the window system, which turns it into the request.
        auto* image = Find<TImageTesmar>("ImageTesmar");
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, Qt::NoModifier, image->mapTo(form.get(), QPoint(300, 300)));
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
        Type(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menu->isVisible());
        CountFrames();
        undo->trigger();
        Rest();
        QCOMPARE(CubeState, SolvedState);
        QCOMPARE(frames, int(NormalFrameCount));
        QVERIFY(!undo->isEnabled() && redo->isEnabled());
        menu->hide();
    }

    // The desktop's sounds are on at start; the menu's item switches them off and on at once,
    // and a screen reader hears each switch.
    void theSoundsAreSwitchedFromTheMenu()
    {
        Listener listener(form.get());
        auto* sounds = Find<QAction>("ActionSounds");
        QVERIFY(sounds->isCheckable() && sounds->isChecked());
        sounds->trigger();
        QVERIFY(!sounds->isChecked());
        Click(Find("ButtonXp"), Qt::LeftButton);
        sounds->trigger();
        QVERIFY(sounds->isChecked());
        QStringList heard;
        for (const Heard& announcement : listener.heard) heard << announcement.text;
        QCOMPARE(heard, (QStringList{"効果音オフ", DescribeTurn(Turn::R, CubeState), "効果音オン"}));
    }

    // Each question is answered at once, in words, as a notification: a face in its own sentence
    // of the cube's description, the cube in the whole of it, the game in the corner's lines and
    // the last words again, by Ctrl with the main keys or the keypad's and from the menu's
    // 読み上げ alike. It changes nothing: not the cube, the picture, the corner, the title, the
    // game, its steps, the hint shown or the focus.
    void eachQuestionIsAnsweredInWordsAndChangesNothing()
    {
        Listener listener(form.get());
        QCOMPARE(Asked(listener, Qt::Key_L), QStringLiteral("まだ何も読み上げていません"));
        SetProblem();
        Type(QApplication::focusWidget(), Qt::Key_6);
        listener.heard.clear();
        Type(QApplication::focusWidget(), Qt::Key_H);
        const QString hint = listener.heard.at(0).text;
        const QString description = DescribeCube(CubeState);
        const QString corner = Find<TImageTesmar>("ImageTesmar")->Status().join(QStringLiteral("、"));
        QVERIFY(corner.contains(QStringLiteral("ヒント")));
        const struct {
            Qt::Key key;
            QString told;
        } rows[] = {
            {Qt::Key_L, hint},
            {Qt::Key_5, SentenceOf(description, "前面")},
            {Qt::Key_6, SentenceOf(description, "右面")},
            {Qt::Key_8, SentenceOf(description, "上面")},
            {Qt::Key_9, SentenceOf(description, "後面")},
            {Qt::Key_4, SentenceOf(description, "左面")},
            {Qt::Key_2, SentenceOf(description, "下面")},
            {Qt::Key_0, description},
            {Qt::Key_I, corner},
            {Qt::Key_L, corner},
        };
        const Facelets cube = CubeState;
        const GameView game = TheGame().CurrentView();
        const std::optional<ProblemHistory> history = TheGame().CurrentHistory();
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused->property("hinted").toBool());
        const QImage picture = Shown();
        const QStringList status = Find<TImageTesmar>("ImageTesmar")->Status();
        const QString title = form->windowHandle()->title();
        const QString picturesWords = Find<TImageTesmar>("ImageTesmar")->accessibleDescription();
        const QList<QAction*> items = Find<QMenu>("MenuQueries")->actions();
        QSet<QKeySequence> asked;
        CountFrames();
        for (const auto& row : rows) {
            const QKeySequence key(Qt::CTRL | row.key);
            QCOMPARE(Asked(listener, row.key), row.told);
            QCOMPARE(listener.heard.front().role, QAccessible::Notification);
            QCOMPARE(Asked(listener, row.key, Qt::KeypadModifier), row.told);
            const auto item = std::ranges::find(items, key, &QAction::shortcut);
            QVERIFY2(item != items.end(), qPrintable(key.toString()));
            listener.heard.clear();
            (*item)->trigger();
            QCOMPARE(listener.heard.size(), 1u);
            QCOMPARE(listener.heard.front().text, row.told);
            asked << key;
            QCOMPARE(CubeState, cube);
            QCOMPARE(TheGame().CurrentView(), game);
            QCOMPARE(TheGame().CurrentHistory(), history);
            QVERIFY(TheGame().CanUndo() && !TheGame().CanRedo());
            QCOMPARE(QApplication::focusWidget(), focused);
            QVERIFY(focused->property("hinted").toBool());
            QCOMPARE(Shown(), picture);
            QCOMPARE(Find<TImageTesmar>("ImageTesmar")->Status(), status);
            QCOMPARE(form->windowHandle()->title(), title);
            QCOMPARE(Find<TImageTesmar>("ImageTesmar")->accessibleDescription(), picturesWords);
        }
        QCOMPARE(frames, 0);
        // Every item of the menu was asked.
        QCOMPARE(asked.size(), items.size());
    }

    // A question asked while a turn runs, as a screen reader's press or a key comes, is answered
    // once the turn has ended and been announced, in the order asked: the last words again are
    // the turn's, and the face is the turned cube's.
    void aQuestionDuringATurnIsAnsweredAfterIt()
    {
        Listener listener(form.get());
        OnFrame([&] {
            if (listener.frames == 3) QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier);
            if (listener.frames == 5) QTest::keyClick(form.get(), Qt::Key_5, Qt::ControlModifier);
        });
        Click(Find("ButtonXp"), Qt::LeftButton);
        const std::vector<Heard>& heard = listener.heard;
        QCOMPARE(heard.size(), 3u);
        const QString turned = DescribeTurn(Turn::R, testing::SolvedTurned(Turn::R));
        QCOMPARE(heard[0].text, turned);
        QCOMPARE(heard[1].frames, int(NormalFrameCount));
        QCOMPARE(heard[1].text, turned);
        QCOMPARE(heard[2].frames, int(NormalFrameCount));
        QCOMPARE(heard[2].text, SentenceOf(DescribeCube(testing::SolvedTurned(Turn::R)), "前面"));
    }

    // While the picture shows a step looked back on, a face and the cube asked for, from the
    // review's window or the main one, are that step's, and the step stays shown; a question
    // asked during a replay's turn is answered of the step it turned to, and the replay plays on.
    void aStepLookedBackOnIsTheCubeAskedAbout()
    {
        Listener listener(form.get());
        SetProblem();
        for (const Qt::Key key : {Qt::Key_6, Qt::Key_8}) Type(QApplication::focusWidget(), key);
        TReview* review = OpenReview();
        QTableView* steps = StepsOf(review);
        Type(steps, Qt::Key_Home);
        const auto stepCube = [this](int step) { return CurrentReview(TheGame())->steps.at(std::size_t(step)).cube; };
        const QStringList corner = Find<TImageTesmar>("ImageTesmar")->Status();
        QCOMPARE(Asked(listener, Qt::Key_5), SentenceOf(DescribeCube(stepCube(0)), "前面"));
        QCOMPARE(Asked(listener, Qt::Key_0), DescribeCube(stepCube(0)));
        QCOMPARE(ShownStep(), StepPicture(0));
        QCOMPARE(Find<TImageTesmar>("ImageTesmar")->Status(), corner);
        listener.heard.clear();
        CountFrames();
        QSignalSpy rows(steps->selectionModel(), &QItemSelectionModel::currentRowChanged);
        OnFrame([&] {
            if (++frames == 5) Find<QMenu>("MenuQueries")->actions().value(6)->trigger();
        });
        Type(steps, Qt::Key_Space);
        QTRY_VERIFY(!review->findChild<QPushButton*>("ButtonReplay")->isChecked());
        QCOMPARE(frames, 2 * int(NormalFrameCount));
        QCOMPARE(rows.count(), 2);
        QCOMPARE(listener.heard.size(), 1u);
        QCOMPARE(listener.heard.front().text, DescribeCube(stepCube(1)));
        Type(steps, Qt::Key_Escape);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(Asked(listener, Qt::Key_0), DescribeCube(CubeState));
    }

    // Questions asked one after another during one of a replay's turns are each answered, in the
    // order asked, of the step that turn shows, once it has ended; and the replay plays on.
    void questionsDuringOneOfAReplaysTurnsAreAllAnsweredOfItsStep()
    {
        Listener listener(form.get());
        SetProblem();
        for (const Qt::Key key : {Qt::Key_6, Qt::Key_8}) Type(QApplication::focusWidget(), key);
        TReview* review = OpenReview();
        QTableView* steps = StepsOf(review);
        Type(steps, Qt::Key_Home);
        const Facelets turnedTo = CurrentReview(TheGame())->steps.at(1).cube;
        listener.heard.clear();
        CountFrames();
        QSignalSpy rows(steps->selectionModel(), &QItemSelectionModel::currentRowChanged);
        // The whole cube, the front face, the right face, as the menu holds them.
        const QList<QAction*> questions = Find<QMenu>("MenuQueries")->actions();
        OnFrame([&] {
            ++frames;
            if (frames == 5) questions.value(6)->trigger();
            if (frames == 7) questions.value(0)->trigger();
            if (frames == 9) QTest::keyClick(steps, Qt::Key_6, Qt::ControlModifier);
        });
        Type(steps, Qt::Key_Space);
        QTRY_VERIFY(!review->findChild<QPushButton*>("ButtonReplay")->isChecked());
        QCOMPARE(frames, 2 * int(NormalFrameCount));
        QCOMPARE(rows.count(), 2);
        QStringList heard;
        for (const Heard& answer : listener.heard) heard << answer.text;
        QCOMPARE(heard, QStringList({DescribeCube(turnedTo), SentenceOf(DescribeCube(turnedTo), "前面"),
                                     SentenceOf(DescribeCube(turnedTo), "右面")}));
    }

    // The review can be opened from the moment a problem is set, solved or not, until 原形; taken
    // back, 原形 gives the problem back to look at. Ctrl+R opens it as a window of its own, and
    // nothing at all outside a problem.
    void theReviewIsThereWhileAProblemIsSetOrSolved()
    {
        auto* review = Find<QAction>("ActionReview");
        const auto reviewWindows = [] {
            int shown = 0;
            for (const QWidget* window : QApplication::topLevelWidgets())
                shown += qobject_cast<const TReview*>(window) != nullptr && window->isVisible() ? 1 : 0;
            return shown;
        };
        const auto ctrlR = [this] { Type(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier); };
        CountFrames();
        const struct {
            const char* what;
            std::function<void()> step;
            bool enabled;
        } rows[] = {
            {"start", [] {}, false},
            {"turn", [this] { Type(QApplication::focusWidget(), Qt::Key_6); }, false},
            {"problem", [this] { SetProblem(); }, true},
            {"solve", [this] { Type(QApplication::focusWidget(), Qt::Key_H, Qt::ShiftModifier); }, true},
            {"reset", [this] { Click(Find("ButtonGenkei"), Qt::LeftButton); }, false},
            {"reset taken back", [this] { Type(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier); }, true},
        };
        for (const auto& row : rows) {
            row.step();
            QVERIFY2(review->isEnabled() == row.enabled, row.what);
        }
        QVERIFY(IsSolvedUpToOrientation(CubeState));
        ctrlR();
        QTRY_COMPARE(reviewWindows(), 1);
        Click(Find("ButtonGenkei"), Qt::LeftButton);
        QCOMPARE(reviewWindows(), 0);
        ctrlR();
        QCOMPARE(reviewWindows(), 0);
    }

    // The faces are found on the picture the first time the pointer comes over it, by drawing
    // the cube at rest again: a step chosen in the review before then stays shown all the same.
    void aStepOfTheReviewStaysShownWhenThePointerComesOverTheCube()
    {
        SetProblem();
        Type(QApplication::focusWidget(), Qt::Key_6);
        // Inside the front face, lattice point 23 being (1, 0, 1).
        const ScreenPoint front = ProjectPoint(23);
        Type(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
        QTableView* steps = nullptr;
        QTRY_VERIFY((steps = QApplication::activeWindow()->findChild<QTableView*>("TableSteps")) != nullptr);
        steps->setCurrentIndex(steps->model()->index(0, 0));
        const QImage problem = WithoutCorner(Shown());
        QVERIFY(problem != WithoutCorner(EnginePicture()));
        Move(QPoint(front.x - 10, front.y - 10));
        QCOMPARE(WithoutCorner(Shown()), problem);
    }

    // A step shown carries no mark of the present: the hint's face on the cube and its button
    // stand out again only with the cube as it stands.
    void aStepShownCarriesNoMarkOfTheHint()
    {
        Paste(QStringLiteral("R"));
        Type(QApplication::focusWidget(), Qt::Key_5);
        Type(QApplication::focusWidget(), Qt::Key_5);
        Type(QApplication::focusWidget(), Qt::Key_H);
        const int face = int(std::ranges::find(FaceTurns, *FindHint(CubeState)->firstTurn) - FaceTurns.begin());
        const auto hinted = [this] {
            int standing = 0;
            for (const QPushButton* button : form->findChildren<QPushButton*>()) standing += button->property("hinted").toBool();
            return standing;
        };
        QCOMPARE(hinted(), 1);
        QTableView* steps = StepsOf(OpenReview());
        Type(steps, Qt::Key_Home);
        QCOMPARE(ShownStep(), StepPicture(0));
        QCOMPARE(hinted(), 0);
        Type(steps, Qt::Key_Escape);
        QCOMPARE(WithoutCorner(Shown()), WithoutCorner(Marked(face)));
        QCOMPARE(hinted(), 1);
    }

    // The review asked for during a turn, as a screen reader may ask, opens once the turn has
    // ended, with that turn in it.
    void theReviewAskedForDuringATurnOpensAfterIt()
    {
        SetProblem();
        bool shownDuringTheTurn = false;
        frames = 0;
        OnFrame([&] {
            if (++frames == 5) Find<QAction>("ActionReview")->trigger();
            for (const QWidget* window : QApplication::topLevelWidgets())
                shownDuringTheTurn = shownDuringTheTurn || (qobject_cast<const TReview*>(window) && window->isVisible());
        });
        Click(Find("ButtonXp"), Qt::LeftButton);
        QVERIFY(!shownDuringTheTurn);
        TReview* review = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<TReview*>(window); shown && shown->isVisible()) review = shown;
        QVERIFY(review != nullptr);
        QCOMPARE(StepsOf(review)->model()->rowCount(), 2);
    }

    // Only the left button chooses a row; the right and the middle ones, clicked once or twice
    // quickly, choose none.
    void onlyTheLeftButtonChoosesARow()
    {
        SetProblem();
        Type(QApplication::focusWidget(), Qt::Key_6);
        TReview* review = OpenReview();
        QTableView* steps = StepsOf(review);
        QSignalSpy chosen(review, &TReview::StepChosen);
        const QImage standing = ShownStep();
        for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            ClickRow(steps, 0, button);
            DoubleClick(steps->viewport(), button, Qt::NoModifier,
                        steps->visualRect(steps->model()->index(0, 0)).center());
            QCOMPARE(chosen.count(), 0);
            QCOMPARE(ShownStep(), standing);
        }
        ClickRow(steps, 0);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(ShownStep(), StepPicture(0));
    }

    // Each row tells its step: the face turns made up to it (a whole-cube turn shows the count of
    // the row before, as it adds none), its move, its time on the problem's clock (none before
    // the clock started), its distance, the best turns there were before it, and whether it was
    // one of them or lost ground, or the program's.
    void eachRowTellsItsCountTimeDistanceBestTurnsAndMark()
    {
        Paste(QStringLiteral("R U F"));
        Type(QApplication::focusWidget(), Qt::Key_Asterisk);
        clockAt = 2'000'000'000;
        Type(QApplication::focusWidget(), Qt::Key_6);
        clockAt = 3'250'000'000;
        Type(QApplication::focusWidget(), Qt::Key_6);
        Type(QApplication::focusWidget(), Qt::Key_H, Qt::ShiftModifier);
        TReview* review = OpenReview();
        QTableView* steps = StepsOf(review);
        const Review engine = *CurrentReview(TheGame());
        QCOMPARE(steps->model()->rowCount(), int(engine.steps.size()));
        const QStringList headers{"手", "記法", "操作", "時間", "距離", "最善手", "印"};
        for (int column = 0; column < headers.size(); ++column)
            QCOMPARE(steps->model()->headerData(column, Qt::Horizontal).toString(), headers[column]);
        const QStringList times{"", "", "0:00.00", "0:01.25"};
        for (int row = 0; row < steps->model()->rowCount(); ++row) {
            const ReviewStep& step = engine.steps[std::size_t(row)];
            const QByteArray which = "row " + QByteArray::number(row);
            QVERIFY2(Cell(steps, row, TReviewSteps::Number) == QString::number(row == 1 ? 0 : std::max(0, row - 1)), which);
            QVERIFY2(Cell(steps, row, TReviewSteps::Notation) == QString::fromStdString(NotationOf(step)), which);
            QVERIFY2(Cell(steps, row, TReviewSteps::Time) == (row < times.size() ? times[row] : QStringLiteral("0:01.25")), which);
            QVERIFY2(Cell(steps, row, TReviewSteps::Distance) == QString::number(step.distance), which);
            QVERIFY2(Cell(steps, row, TReviewSteps::Best) == QString::fromStdString(FormatNotation(step.bestTurns)), which);
            const QString mark = row < 2   ? QString()
                                 : row > 3 ? QStringLiteral("プログラム")
                                 : step.lost ? QStringLiteral("遠回り")
                                             : QStringLiteral("最善");
            QVERIFY2(Cell(steps, row, TReviewSteps::Mark) == mark, which);
        }
        QVERIFY2(review->Summary().endsWith(QStringLiteral("解いた %1 手").arg(engine.steps.size() - 4)),
                 qPrintable(review->Summary()));
    }

    // The rows span the table, and still do once the review has followed an operation.
    void theRowsSpanTheTableAfterAnOperation()
    {
        SetProblem();
        QTableView* steps = StepsOf(OpenReview());
        const auto spanned = [steps] {
            const QHeaderView* header = steps->horizontalHeader();
            return header->sectionViewportPosition(TReviewSteps::Mark) + header->sectionSize(TReviewSteps::Mark);
        };
        QCOMPARE(spanned(), steps->viewport()->width());
        Type(form.get(), Qt::Key_6);
        QCOMPARE(steps->model()->rowCount(), 2);
        QCOMPARE(spanned(), steps->viewport()->width());
    }

    // A click on a button of the review leaves the keys to the table: the first arrow steps.
    void aClickOnAReviewButtonLeavesTheArrowsToTheTable()
    {
        SetProblem();
        Type(QApplication::focusWidget(), Qt::Key_6);
        TReview* review = OpenReview();
        QTableView* steps = StepsOf(review);
        Type(steps, Qt::Key_Home);
        QSignalSpy chosen(review, &TReview::StepChosen);
        for (const char* name : {"ButtonCopySolution", "ButtonCopyReview"}) {
            Click(review->findChild<QPushButton*>(name), Qt::LeftButton);
            Type(QApplication::focusWidget(), Qt::Key_Down);
            Type(QApplication::focusWidget(), Qt::Key_Up);
        }
        QCOMPARE(chosen.count(), 4);
        QCOMPARE(ShownStep(), StepPicture(0));
    }

    // The plot marks the step chosen, and none but the one chosen now: after an operation, or
    // with the review closed and opened again, none at all.
    void thePlotMarksOnlyTheStepChosenNow()
    {
        SetProblem();
        Type(QApplication::focusWidget(), Qt::Key_6);
        Type(QApplication::focusWidget(), Qt::Key_6);
        TReview* review = OpenReview();
        QTableView* steps = StepsOf(review);
        const QColor chosen = review->findChild<TReviewPlot*>("PlotDistances")->palette().color(QPalette::Highlight);
        QCOMPARE(ColumnsWith(PlotOf(review), chosen).size(), 0);
        ClickRow(steps, 1);
        const QList<int> first = ColumnsWith(PlotOf(review), chosen);
        QCOMPARE(first.size(), 1);
        Type(form.get(), Qt::Key_6);
        QCOMPARE(ColumnsWith(PlotOf(review), chosen).size(), 0);
        ClickRow(steps, 2);
        const QList<int> second = ColumnsWith(PlotOf(review), chosen);
        QCOMPARE(second.size(), 1);
        QVERIFY(second.front() > first.front());
        Type(steps, Qt::Key_Escape);
        review = OpenReview();
        QCOMPARE(ColumnsWith(PlotOf(review), chosen).size(), 0);
    }

    // The plot's axis runs as far as the longer of the face turns made and the shortest
    // solution: nothing is drawn to the right of its end, whichever is longer.
    void thePlotsAxisReachesTheLongerOfTheTurnsAndTheShortest()
    {
        const struct {
            const char* what;
            const char* problem;
            std::vector<Qt::Key> keys;
        } rows[] = {
            {"turns longer", "R", {Qt::Key_5, Qt::Key_5, Qt::Key_5, Qt::Key_5, Qt::Key_Asterisk, Qt::Key_Plus}},
            {"shortest longer", "R U F", {Qt::Key_Asterisk, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Asterisk, Qt::Key_6}},
        };
        for (const auto& row : rows) {
            Paste(QString::fromLatin1(row.problem));
            for (const Qt::Key key : row.keys) Type(form.get(), key);
            TReview* review = OpenReview();
            const QImage plot = PlotOf(review).convertToFormat(QImage::Format_RGB32);
            const QRgb axis = review->palette().color(QPalette::Text).rgb();
            const QRgb background = review->palette().color(QPalette::Base).rgb();
            // The x axis: the row with the longest run of the axis' colour, and where it ends.
            int axisY = 0;
            int axisEnd = 0;
            for (int y = 0; y < plot.height(); ++y) {
                int last = -1;
                int count = 0;
                for (int x = 0; x < plot.width(); ++x)
                    if (plot.pixel(x, y) == axis) {
                        last = x;
                        ++count;
                    }
                if (count > plot.width() / 2) {
                    axisY = y;
                    axisEnd = last;
                }
            }
            QVERIFY2(axisEnd > 0, row.what);
            for (int y = 0; y < axisY; ++y)
                // A lost turn's mark may stand a few pixels over the end.
                for (int x = axisEnd + 5; x < plot.width(); ++x)
                    QVERIFY2(plot.pixel(x, y) == background,
                             qPrintable(QStringLiteral("%1: drawn at %2, %3, beyond the axis' end at %4")
                                            .arg(row.what)
                                            .arg(x)
                                            .arg(y)
                                            .arg(axisEnd)));
            Type(StepsOf(review), Qt::Key_Escape);
        }
    }

    // The axis' numbers stand each on its line: the highest distance beside the top of the axis,
    // 0 beside its bottom.
    void thePlotsLabelsStandOnTheirLines()
    {
        Paste(QStringLiteral("R U F"));
        TReview* review = OpenReview();
        const QImage plot = PlotOf(review).convertToFormat(QImage::Format_RGB32);
        const QRgb axis = review->palette().color(QPalette::Text).rgb();
        const QRgb background = review->palette().color(QPalette::Base).rgb();
        // The y axis: the first column with a long run of the axis' colour, from its top to its
        // bottom; the labels are the ink left of it.
        int axisX = -1;
        int top = 0;
        int bottom = 0;
        for (int x = 0; x < plot.width() && axisX < 0; ++x) {
            QList<int> rows;
            for (int y = 0; y < plot.height(); ++y)
                if (plot.pixel(x, y) == axis) rows << y;
            if (rows.size() > plot.height() / 2) {
                axisX = x;
                top = rows.front();
                bottom = rows.back();
            }
        }
        QVERIFY(axisX > 0);
        const auto inkCentre = [&](int from, int to) {
            int first = -1;
            int last = -1;
            for (int y = from; y < to; ++y)
                for (int x = 0; x < axisX - 1; ++x)
                    if (plot.pixel(x, y) != background) {
                        if (first < 0) first = y;
                        last = y;
                        break;
                    }
            return (first + last) / 2.0;
        };
        const int middle = (top + bottom) / 2;
        const std::pair<double, int> labels[] = {{inkCentre(0, middle), top}, {inkCentre(middle, plot.height()), bottom}};
        for (const auto& [label, line] : labels)
            QVERIFY2(std::abs(label - line) <= 1.0,
                     qPrintable(QStringLiteral("a label at %1, its line at %2").arg(label).arg(line)));
    }

    // The step shown last is shown again when chosen again: after an operation, and with the
    // review closed and opened again.
    void theStepShownLastIsShownAgainWhenChosenAgain()
    {
        SetProblem();
        Type(QApplication::focusWidget(), Qt::Key_6);
        Type(QApplication::focusWidget(), Qt::Key_6);
        TReview* review = OpenReview();
        ClickRow(StepsOf(review), 1);
        QCOMPARE(ShownStep(), StepPicture(1));
        Type(form.get(), Qt::Key_Asterisk);
        QCOMPARE(ShownStep(), WithoutCorner(EnginePicture()));
        ClickRow(StepsOf(review), 1);
        QCOMPARE(ShownStep(), StepPicture(1));
        Type(StepsOf(review), Qt::Key_Escape);
        QCOMPARE(ShownStep(), WithoutCorner(EnginePicture()));
        review = OpenReview();
        ClickRow(StepsOf(review), 1);
        QCOMPARE(ShownStep(), StepPicture(1));
    }

    // 再生, or Space, plays the steps from the problem to the last on the main picture, each turn
    // in the game's frames, the table following; the game is as it was, and Esc puts the cube
    // as it stands back.
    void aReplayPlaysTheStepsOnThePictureAndLeavesTheGame()
    {
        SetProblem();
        for (const Qt::Key key : {Qt::Key_6, Qt::Key_Asterisk, Qt::Key_8}) Type(QApplication::focusWidget(), key);
        TReview* review = OpenReview();
        QTableView* steps = StepsOf(review);
        const Facelets cube = CubeState;
        const Score score = TheGame().CurrentScore();
        const Timing timing = TheGame().CurrentTiming();
        const std::optional<ProblemHistory> history = TheGame().CurrentHistory();
        // Each row the table follows to, and the picture then: the step before, whose turn is
        // about to be played.
        QList<int> rows;
        QList<QImage> pictures;
        connect(steps->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [&](const QModelIndex& row) {
            rows << row.row();
            pictures << WithoutCorner(Drawn());
        });
        CountFrames();
        Type(steps, Qt::Key_Space);
        auto* replay = review->findChild<QPushButton*>("ButtonReplay");
        QTRY_VERIFY(!replay->isChecked());
        QCOMPARE(rows, (QList<int>{0, 1, 2, 3}));
        for (int row = 0; row < rows.size(); ++row) QCOMPARE(pictures[row], StepPicture(std::max(0, row - 1)));
        QCOMPARE(frames, 3 * int(NormalFrameCount));
        QCOMPARE(ShownStep(), StepPicture(3));
        QVERIFY(Find<TImageTesmar>("ImageTesmar")->Status().value(0).startsWith(QStringLiteral("振り返り 2/2 手")));
        QCOMPARE(CubeState, cube);
        QCOMPARE(TheGame().CurrentScore(), score);
        QCOMPARE(TheGame().CurrentTiming(), timing);
        QCOMPARE(TheGame().CurrentHistory(), history);
        Type(steps, Qt::Key_Escape);
        QCOMPARE(WithoutCorner(Shown()), WithoutCorner(EnginePicture()));
    }

    // Space pauses a replay after the turn it is showing, on that step, and plays on from there;
    // an operation asked for during a turn stops the replay with that turn, puts the cube back
    // and then runs; Esc stops it so too, closing the review.
    void aReplayPausesOnSpaceAndStopsForAnOperationOrEsc()
    {
        SetProblem();
        for (const Qt::Key key : {Qt::Key_6, Qt::Key_8, Qt::Key_5, Qt::Key_4}) Type(QApplication::focusWidget(), key);
        TReview* review = OpenReview();
        QTableView* steps = StepsOf(review);
        auto* replay = review->findChild<QPushButton*>("ButtonReplay");
        Type(steps, Qt::Key_Home);
        frames = 0;
        OnFrame([&] {
            if (++frames == NormalFrameCount + 5) QTest::keyClick(steps, Qt::Key_Space);
        });
        Type(steps, Qt::Key_Space);
        QTRY_VERIFY(!replay->isChecked());
        QCOMPARE(frames, 2 * int(NormalFrameCount));
        QCOMPARE(ShownStep(), StepPicture(2));
        const Facelets cube = CubeState;
        frames = 0;
        OnFrame([&] {
            if (++frames == 5) Find("ButtonXp")->click();
        });
        Click(replay, Qt::LeftButton);
        QTRY_COMPARE(frames, 2 * int(NormalFrameCount));
        QTest::qWait(50);
        QCOMPARE(frames, 2 * int(NormalFrameCount));
        QVERIFY(!replay->isChecked());
        QCOMPARE(CubeState, testing::Turned(cube, {Turn::R}));
        QCOMPARE(WithoutCorner(Shown()), WithoutCorner(EnginePicture()));
        // Esc during a turn closes the review with the turn, and the cube as it stands is back.
        Type(steps, Qt::Key_Home);
        frames = 0;
        OnFrame([&] {
            if (++frames == 5) QTest::keyClick(steps, Qt::Key_Escape);
        });
        Type(steps, Qt::Key_Space);
        QTRY_VERIFY(!review->isVisible());
        QTest::qWait(50);
        QCOMPARE(frames, int(NormalFrameCount));
        QCOMPARE(WithoutCorner(Shown()), WithoutCorner(EnginePicture()));
    }

    // Closed while a replay's turn animates, the window waits for that turn's end, then closes,
    // the review with it, and no turn starts after it.
    void aCloseDuringAReplaysTurnEndsItWithThatTurn()
    {
        SetProblem();
        for (const Qt::Key key : {Qt::Key_6, Qt::Key_8, Qt::Key_5}) Type(QApplication::focusWidget(), key);
        TReview* review = OpenReview();
        QTableView* steps = StepsOf(review);
        Type(steps, Qt::Key_Home);
        bool visibleAfterClose = false;
        frames = 0;
        OnFrame([&] {
            if (++frames != 5) return;
            form->close();
            visibleAfterClose = form->isVisible();
        });
        Type(steps, Qt::Key_Space);
        QTRY_VERIFY(!form->isVisible());
        QVERIFY(visibleAfterClose);
        QCOMPARE(frames, int(NormalFrameCount));
        QVERIFY(!review->isVisible());
        QTest::qWait(50);
        QCOMPARE(frames, int(NormalFrameCount));
    }

    // 振り返りをコピー puts the solve on the clipboard: first the scramble that 問題をコピー gives,
    // which pasted sets the same problem again, then a line a step with its time, its distance and
    // the program's mark.
    void theSolveCopiedSetsTheSameProblemAgain()
    {
        Paste(QStringLiteral("R U F"));
        const Facelets problem = CubeState;
        Type(QApplication::focusWidget(), Qt::Key_Asterisk);
        clockAt = 1'500'000'000;
        Type(QApplication::focusWidget(), Qt::Key_6);
        Type(QApplication::focusWidget(), Qt::Key_H, Qt::ShiftModifier);
        Find<QAction>("ActionCopyProblem")->trigger();
        const QString scramble = QGuiApplication::clipboard()->text();
        TReview* review = OpenReview();
        Click(review->findChild<QPushButton*>("ButtonCopyReview"), Qt::LeftButton);
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
        const Review engine = *CurrentReview(TheGame());
        QCOMPARE(lines.size(), int(engine.steps.size()));
        QCOMPARE(lines[0], scramble);
        QCOMPARE(lines[1], QStringLiteral("x // 距離 %1").arg(engine.steps[1].distance));
        QCOMPARE(lines[2], QStringLiteral("R // 0:00.00 距離 %1").arg(engine.steps[2].distance));
        for (std::size_t step = 3; step < engine.steps.size(); ++step)
            QCOMPARE(lines[int(step)], QStringLiteral("%1 // 0:00.00 距離 %2 プログラム")
                                           .arg(QString::fromStdString(NotationOf(engine.steps[step])))
                                           .arg(engine.steps[step].distance));
        Type(StepsOf(review), Qt::Key_Escape);
        Paste(lines[0]);
        QCOMPARE(CubeState, problem);
        QCOMPARE(TheGame().CurrentScore().stage, Stage::Playing);
    }

    // A stray 原形 or problem loses nothing: Ctrl+Z brings back the cube and the game as they
    // were, Ctrl+Y makes the step again, neither playing a scramble.
    void aResetOrAProblemIsTakenBackAndMadeAgain()
    {
        SetProblem();
        Type(QApplication::focusWidget(), Qt::Key_6);
        const Facelets played = CubeState;
        const QString title = form->windowHandle()->title();
        for (const char* name : {"ButtonGenkei", "ButtonRandom2"}) {
            Click(Find(name), Qt::LeftButton);
            const Facelets after = CubeState;
            const QString titleAfter = form->windowHandle()->title();
            CountFrames();
            Type(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(CubeState, played);
            QCOMPARE(form->windowHandle()->title(), title);
            QCOMPARE(WithoutCorner(Find<TImageTesmar>("ImageTesmar")->grab().toImage()), WithoutCorner(EnginePicture()));
            Type(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(CubeState, after);
            QCOMPARE(form->windowHandle()->title(), titleAfter);
            QCOMPARE(frames, 0);
            Type(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        }
    }

    // The text is drawn in the corner only, over the picture the engine drew.
    void theCornerAloneShowsTheText()
    {
        SetProblem();
        const QImage shown = Find<TImageTesmar>("ImageTesmar")->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage engine = EnginePicture();
        const QRect corner(StatusCorner.x, StatusCorner.y, StatusCorner.width, StatusCorner.height);
        int inCorner = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) == engine.pixel(x, y)) continue;
                QVERIFY2(corner.contains(x, y), qPrintable(QStringLiteral("%1, %2 differs").arg(x).arg(y)));
                ++inCorner;
            }
        QVERIFY(inCorner > 100);
    }

    // Once a problem starts being set the title says so, in every frame shown, not what the
    // last game came to. The frames are shown at the screen's pace, as the program shows them.
    void theTitleTellsOfAProblemBeingSet()
    {
        SetProblem();
        Click(Find("ButtonXm"), Qt::LeftButton);
        // The picture after that turn is painted before the problem is asked for.
        QTest::qWait(50);
        TitlesAtPaint titles(form.get(), Find<TImageTesmar>("ImageTesmar"));
        Animator()->HoldToTheRefresh(true);
        Click(Find("ButtonRandom2"), Qt::LeftButton);
        QStringList seen = titles.seen;
        QVERIFY(seen.size() > 10);
        // The last paint shows the problem set.
        seen.removeLast();
        seen.removeDuplicates();
        QCOMPARE(seen, QStringList{QCoreApplication::applicationName() + QStringLiteral(" — 問題（中）　出題中")});
    }

    // H puts the focus on the button that begins a shortest solution and says how many turns
    // are left; H and Space again and again solve the cube in that many turns.
    void hintAndSpaceSolveTheCubeInTheFewestTurns()
    {
        Listener listener(form.get());
        TheGame().SeedRandom(12);
        Click(Find("ButtonRandom"), Qt::LeftButton);
        const std::optional<Hint> first = FindHint(CubeState);
        QVERIFY(first && first->turnsLeft > 0);
        auto* image = Find<TImageTesmar>("ImageTesmar");
        for (int left = first->turnsLeft; left > 0; --left) {
            const Facelets before = CubeState;
            Type(QApplication::focusWidget(), Qt::Key_H, left % 2 == 0 ? Qt::NoModifier : Qt::AltModifier);
            // Beside the count, and the button it names stands out until the next operation.
            QCOMPARE(image->Status().value(1), QStringLiteral("%1 手 あと %2 手 0:00").arg(first->turnsLeft - left).arg(left));
            QCOMPARE(listener.heard.back().text, QStringLiteral("あと %1 手").arg(left));
            QCOMPARE(CubeState, before);
            auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
            QVERIFY(focused != nullptr);
            QVERIFY(focused->property("hinted").toBool());
            QVERIFY(image->Status().value(2).endsWith(focused->text().remove(QLatin1Char('&')).section(QLatin1Char(' '), 1)));
            Type(QApplication::focusWidget(), Qt::Key_Space);
            QVERIFY(!focused->property("hinted").toBool());
            QCOMPARE(FindHint(CubeState)->turnsLeft, left - 1);
        }
        QVERIFY(IsSolvedUpToOrientation(CubeState));
        const QString title = form->windowHandle()->title();
        QVERIFY2(title.contains(QStringLiteral("完成 %1 手").arg(first->turnsLeft)), qPrintable(title));
        QWidget* focused = QApplication::focusWidget();
        listener.frames = 0;
        Type(focused, Qt::Key_H, Qt::AltModifier);
        QCOMPARE(form->windowHandle()->title(), title);
        QCOMPARE(listener.heard.back().text, QStringLiteral("完成"));
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(listener.frames, 0);
    }

    // A click inside a face or on its outline turns that face as its button does, counted and
    // undoable; a quick second click, which comes as a double click, turns it again; the
    // background beside it turns nothing, nor does the status corner.
    void aClickOnAFaceTurnsItAsItsButtonDoes()
    {
        const FaceMap faces = Faces();
        for (int face = 0; face < 6; ++face) {
            const std::vector<testing::FacePoint> points = testing::PointsOf(faces, face);
            QVERIFY(points.size() >= 5);
            for (const testing::FacePoint& point : points) {
                Click(Find("ButtonGenkei"), Qt::LeftButton);
                CountFrames();
                Pointer(QTest::mouseClick, QPoint(point.x, point.y));
                const QByteArray where = QByteArray(point.kind.data(), qsizetype(point.kind.size())) + " of face " +
                                         QByteArray::number(face);
                if (!point.face) {
                    QVERIFY2(CubeState == SolvedState && frames == 0, where.constData());
                    continue;
                }
                const Turn turn = FaceTurns[std::size_t(face)];
                QVERIFY2(CubeState == testing::SolvedTurned(turn), where.constData());
                QCOMPARE(frames, int(NormalFrameCount));
                QVERIFY(TheGame().CanUndo());
            }
        }
        // Where the four facelets of a near face meet, on their outlines, is that face too.
        for (const auto& [centre, face] : {std::pair{22, 1}, std::pair{16, 3}, std::pair{14, 5}}) {
            const ScreenPoint point = ProjectPoint(centre);
            QCOMPARE(EnginePicture().pixel(point.x, point.y), PixelOf(OutlineColour));
            Click(Find("ButtonGenkei"), Qt::LeftButton);
            Pointer(QTest::mouseClick, QPoint(point.x, point.y));
            QCOMPARE(CubeState, testing::SolvedTurned(FaceTurns[std::size_t(face)]));
        }
        const testing::FacePoint front = testing::PointsOf(faces, 5).front();
        Click(Find("ButtonGenkei"), Qt::LeftButton);
        Pointer(QTest::mouseDClick, QPoint(front.x, front.y));
        QCOMPARE(CubeState, testing::SolvedAfter({Turn::F, Turn::F}));
        Type(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CubeState, testing::SolvedTurned(Turn::F));
        Pointer(QTest::mouseClick, QPoint(StatusCorner.x + 10, StatusCorner.y + 10));
        QCOMPARE(CubeState, testing::SolvedTurned(Turn::F));
    }

    // While the left button is held on a face, its edge is marked; the mark goes when the pointer
    // leaves the face, comes back with it, and goes on the release, which turns the face. Without
    // a press, nothing is marked.
    void aPressMarksItsFaceUntilTheReleaseOrTheFaceIsLeft()
    {
        // The leftmost pixel of the left face, and the background beside it.
        const std::vector<testing::FacePoint> points = testing::PointsOf(Faces(), 0);
        const auto on = std::ranges::find(points, std::string_view("left"), &testing::FacePoint::kind);
        const auto off = std::ranges::find(points, std::string_view("beside"), &testing::FacePoint::kind);
        QVERIFY(on != points.end() && off != points.end());
        const QPoint face(on->x, on->y);
        const QPoint beside(off->x, off->y);
        Move(face);
        QCOMPARE(Shown(), Marked(std::nullopt));
        Pointer(QTest::mousePress, face);
        QCOMPARE(Shown(), Marked(0));
        Move(beside);
        QCOMPARE(Shown(), Marked(std::nullopt));
        Move(face);
        QCOMPARE(Shown(), Marked(0));
        QCOMPARE(CubeState, SolvedState);
        Pointer(QTest::mouseRelease, face);
        QCOMPARE(CubeState, testing::SolvedTurned(Turn::L));
        QCOMPARE(Shown(), Marked(std::nullopt));
        // Released off the face, the press turns nothing.
        Pointer(QTest::mousePress, face);
        Move(beside);
        Pointer(QTest::mouseRelease, beside);
        QCOMPARE(CubeState, testing::SolvedTurned(Turn::L));
        QCOMPARE(Shown(), Marked(std::nullopt));
    }

    // A press on a face and a move beyond the drag distance move the window, turn nothing and
    // take the mark away; the right button opens the menu and the middle one does nothing.
    void aDragOrAnotherButtonFromAFaceTurnsNothing()
    {
        const testing::FacePoint inner = testing::PointsOf(Faces(), 5).front();
        const QPoint start(inner.x, inner.y);
        const QPoint before = form->pos();
        Pointer(QTest::mousePress, start);
        const QPoint far = start + QPoint(3 * QApplication::startDragDistance(), 0);
        Move(start + QPoint(QApplication::startDragDistance(), 0));
        Move(far);
        QCOMPARE(Shown(), Marked(std::nullopt));
        Pointer(QTest::mouseRelease, far);
        QVERIFY(form->pos() != before);
        QCOMPARE(CubeState, SolvedState);
        Pointer(QTest::mouseClick, start, Qt::MiddleButton);
        QCOMPARE(CubeState, SolvedState);
        Pointer(QTest::mouseClick, start, Qt::RightButton);
        QTRY_VERIFY(Find<QMenu>("MenuTesmar")->isVisible());
        Find<QMenu>("MenuTesmar")->hide();
        QCOMPARE(CubeState, SolvedState);
        QCOMPARE(Shown(), Marked(std::nullopt));
    }

    // A tap on a touch screen is a click.
    void aTapOnAFaceTurnsIt()
    {
        const testing::FacePoint inner = testing::PointsOf(Faces(), 3).front();
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        const QPoint at = Find<TImageTesmar>("ImageTesmar")->mapTo(form.get(), QPoint(inner.x, inner.y));
        QTest::touchEvent(form->windowHandle(), screen.get()).press(0, at);
        QTest::touchEvent(form->windowHandle(), screen.get()).release(0, at);
        QTRY_COMPARE(CubeState, testing::SolvedTurned(Turn::T));
    }

    // The faces may first be asked for while the cube turns, the pointer coming over it then for
    // the first time: they are found apart from the picture, whose frame stays as it was drawn,
    // and they are the cube's at rest.
    void thePointerFirstOverATurningCubeSpoilsNoFrame()
    {
        const testing::FacePoint front = testing::PointsOf(Faces(), 5).front();
        auto* image = Find<TImageTesmar>("ImageTesmar");
        QImage drawn;
        QImage afterTheMove;
        frames = 0;
        OnFrame([&] {
            if (++frames != 3) return;
            drawn = Drawn();
            const QPointF at(front.x, front.y);
            QMouseEvent move(QEvent::MouseMove, at, image->mapTo(form.get(), at), image->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(image, &move);
            afterTheMove = Drawn();
        });
        Type(QApplication::focusWidget(), Qt::Key_6);
        QCOMPARE(frames, int(NormalFrameCount));
        QVERIFY(!drawn.isNull());
        QCOMPARE(afterTheMove, drawn);
        QCOMPARE(image->cursor().shape(), Qt::PointingHandCursor);
        Pointer(QTest::mouseClick, QPoint(front.x, front.y));
        QCOMPARE(CubeState, testing::SolvedAfter({Turn::R, Turn::F}));
    }

    // After H the face that begins a shortest solution is marked on the cube too, until the next
    // operation.
    void theHintMarksItsFaceOnTheCube()
    {
        Click(Find("ButtonXp"), Qt::LeftButton);
        Click(Find("ButtonYp"), Qt::LeftButton);
        QCOMPARE(Shown(), Marked(std::nullopt));
        Type(QApplication::focusWidget(), Qt::Key_H);
        const Turn first = *FindHint(CubeState)->firstTurn;
        const int face = int(std::ranges::find(FaceTurns, first) - FaceTurns.begin());
        QCOMPARE(WithoutCorner(Shown()), WithoutCorner(Marked(face)));
        Type(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(WithoutCorner(Shown()), WithoutCorner(Marked(std::nullopt)));
    }

    void quickClicksOnAFaceEachTurnIt_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("apart");
        QTest::newRow("2 clicks 120 ms apart") << 2 << 120;
        QTest::newRow("3 clicks 150 ms apart") << 3 << 150;
        QTest::newRow("6 clicks 150 ms apart") << 6 << 150;
    }

    // However quickly clicks on a face follow one another, each turns it, as each click on its
    // button does.
    void quickClicksOnAFaceEachTurnIt()
    {
        QFETCH(int, clicks);
        QFETCH(int, apart);
        const testing::FacePoint right = testing::PointsOf(Faces(), 1).front();
        CountFrames();
        QuickClicks(QPoint(right.x, right.y), clicks, apart);
        QCOMPARE(frames, clicks * NormalFrameCount);
        const Facelets clicked = CubeState;
        Click(Find("ButtonGenkei"), Qt::LeftButton);
        for (int click = 0; click < clicks; ++click) Click(Find("ButtonXp"), Qt::LeftButton);
        QCOMPARE(clicked, CubeState);
    }

    // The second press of a quick pair drags the window as any press does.
    void aQuickSecondPressDragsTheWindow()
    {
        const testing::FacePoint right = testing::PointsOf(Faces(), 1).front();
        const QPoint face(right.x, right.y);
        const QPoint moved(0, QApplication::startDragDistance());
        const QPoint before = form->pos();
        Quick(QEvent::MouseButtonPress, face, 0);
        Quick(QEvent::MouseButtonRelease, face, 40);
        Quick(QEvent::MouseButtonPress, face, 100);
        Quick(QEvent::MouseMove, face + moved, 20);
        Quick(QEvent::MouseButtonRelease, face, 20);
        Pause();
        QCOMPARE(form->pos(), before + moved);
        QCOMPARE(CubeState, testing::SolvedTurned(Turn::R));
    }

    void noMarkOnceThePressIsTakenAway_data()
    {
        QTest::addColumn<int>("interruption");
        QTest::newRow("the right button, the menu and Esc") << int(Interruption::RightButton);
        QTest::newRow("the menu by Shift+F10 and Esc") << int(Interruption::MenuKey);
        QTest::newRow("the window no longer active") << int(Interruption::WindowLost);
        QTest::newRow("the release lost to a grab elsewhere") << int(Interruption::PointerGrabbed);
        QTest::newRow("a touch cancelled") << int(Interruption::TouchCancelled);
    }

    // Whatever takes the pointer or the window while the left button is held on a face gives the
    // press up: its mark goes, the release turns nothing, and no move, turn or key brings the
    // mark back before the next press.
    void noMarkOnceThePressIsTakenAway()
    {
        QFETCH(int, interruption);
        const std::vector<testing::FacePoint> points = testing::PointsOf(Faces(), 0);
        const QPoint face(points.front().x, points.front().y);
        const auto beside = std::ranges::find(points, std::string_view("beside"), &testing::FacePoint::kind);
        QVERIFY(beside != points.end());
        auto* menu = Find<QMenu>("MenuTesmar");
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        const QPoint inWindow = Find<TImageTesmar>("ImageTesmar")->mapTo(form.get(), face);
        if (Interruption(interruption) == Interruption::TouchCancelled)
            QTest::touchEvent(form->windowHandle(), screen.get()).press(0, inWindow);
        else
            Pointer(QTest::mousePress, face);
        QTRY_COMPARE(Shown(), Marked(0));
        switch (Interruption(interruption)) {
        case Interruption::RightButton:
            Pointer(QTest::mousePress, face, Qt::RightButton);
            QTRY_VERIFY(menu->isVisible());
            Pointer(QTest::mouseRelease, face, Qt::RightButton);
            Pointer(QTest::mouseRelease, face);
            Type(menu, Qt::Key_Escape);
            break;
        case Interruption::MenuKey:
            Type(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
            QTRY_VERIFY(menu->isVisible());
            Pointer(QTest::mouseRelease, face);
            Type(menu, Qt::Key_Escape);
            break;
        case Interruption::WindowLost: {
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            Pointer(QTest::mouseRelease, face);
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
            break;
        }
        case Interruption::PointerGrabbed:
            // The release went to whatever took the pointer, a compositor's own grab, say: the
            // picture next hears of the pointer as it moves, with no button held.
            QTestPrivate::qtestMouseButtons = Qt::NoButton;
            Move(QPoint(beside->x, beside->y));
            break;
        case Interruption::TouchCancelled: {
            // As Qt tells a touch cancelled by the window system: the window hears of it, then the
            // press Qt made of the touch is released where the touch last was.
            QTouchEvent cancel(QEvent::TouchCancel, screen.get());
            QCoreApplication::sendEvent(form->windowHandle(), &cancel);
            Pointer(QTest::mouseRelease, face);
            break;
        }
        }
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(Shown(), Marked(std::nullopt));
        QCOMPARE(CubeState, SolvedState);
        Move(QPoint(beside->x, beside->y));
        Move(face);
        QCOMPARE(Shown(), Marked(std::nullopt));
        Type(QApplication::focusWidget(), Qt::Key_8);
        QCOMPARE(CubeState, testing::SolvedTurned(Turn::T));
        QCOMPARE(Shown(), Marked(std::nullopt));
    }

    // An operation that starts while the left button is held on a face, a key's turn here, takes
    // the press away before its first frame: no frame shows the mark, and the release after it
    // turns nothing.
    void anOperationTakesThePressAway()
    {
        const testing::FacePoint right = testing::PointsOf(Faces(), 1).front();
        const QPoint face(right.x, right.y);
        Pointer(QTest::mousePress, face);
        QCOMPARE(Shown(), Marked(1));
        int marked = 0;
        int drawn = 0;
        OnFrame([&] {
            ++drawn;
            if (WithoutCorner(Shown()) != WithoutCorner(Drawn())) ++marked;
        });
        Type(QApplication::focusWidget(), Qt::Key_8);
        QCOMPARE(drawn, int(NormalFrameCount));
        QCOMPARE(marked, 0);
        Pointer(QTest::mouseRelease, face);
        QCOMPARE(CubeState, testing::SolvedTurned(Turn::T));
        QCOMPARE(Shown(), Marked(std::nullopt));
    }

    void aPressMarksNoFaceButItsOwn_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("beside");
        for (const auto& [a, b] : {std::pair{1, 5}, std::pair{3, 5}, std::pair{1, 3}}) {
            QTest::addRow("%s to %s", FaceNames[a], FaceNames[b]) << a << b;
            QTest::addRow("%s to %s", FaceNames[b], FaceNames[a]) << b << a;
        }
    }

    // A press beside the edge that two faces share, moved over the other face within the drag
    // distance, marks that face at no moment, and released there turns neither.
    void aPressMarksNoFaceButItsOwn()
    {
        QFETCH(int, pressed);
        QFETCH(int, beside);
        const auto [from, to] = Meeting(Faces(), pressed, beside);
        QVERIFY((to - from).manhattanLength() < QApplication::startDragDistance());
        Pointer(QTest::mousePress, from);
        QCOMPARE(Shown(), Marked(pressed));
        Move(to);
        QCOMPARE(Shown(), Marked(std::nullopt));
        Move(from);
        QCOMPARE(Shown(), Marked(pressed));
        Move(to);
        Pointer(QTest::mouseRelease, to);
        QCOMPARE(CubeState, SolvedState);
        QCOMPARE(Shown(), Marked(std::nullopt));
    }

    void aMoveOfTheDragDistanceIsADrag_data()
    {
        const int distance = QApplication::startDragDistance();
        QTest::addColumn<QPoint>("moved");
        QTest::addColumn<bool>("drags");
        QTest::newRow("the distance across") << QPoint(distance, 0) << true;
        QTest::newRow("the distance up") << QPoint(0, -distance) << true;
        QTest::newRow("the distance slantwise") << QPoint(distance / 2, distance - distance / 2) << true;
        QTest::newRow("a pixel less across") << QPoint(distance - 1, 0) << false;
        QTest::newRow("a pixel less slantwise") << QPoint(-(distance / 2), distance / 2 - 1) << false;
    }

    // A press on a face and a move of the drag distance or more, in Manhattan length, drag the
    // window and turn nothing, even back on the pressed point; any less is a click.
    void aMoveOfTheDragDistanceIsADrag()
    {
        QFETCH(QPoint, moved);
        QFETCH(bool, drags);
        const testing::FacePoint front = testing::PointsOf(Faces(), 5).front();
        const QPoint start(front.x, front.y);
        const QPoint before = form->pos();
        Pointer(QTest::mousePress, start);
        Move(start + moved);
        QCOMPARE(Shown(), Marked(drags ? std::nullopt : std::optional(5)));
        QCOMPARE(form->pos(), drags ? before + moved : before);
        // Released where the pointer stands, the window having come along with it or not.
        Pointer(QTest::mouseRelease, start + moved - (form->pos() - before));
        QCOMPARE(CubeState, drags ? SolvedState : testing::SolvedTurned(Turn::F));
    }

    void thePointerIsAHandOverAFace_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("hand");
        // o a point of the face, b the background beside it; m a move there, p a press, r a release.
        QTest::newRow("over a face") << "mb mo" << true;
        QTest::newRow("off the cube") << "mo mb" << false;
        QTest::newRow("released over the face") << "mo po ro" << true;
        QTest::newRow("pressed on the face, released off the cube") << "mo po mb rb" << false;
        QTest::newRow("pressed off the cube, released over the face") << "mb pb mo ro" << true;
    }

    // With no button held, the pointer over a face is a pointing hand and off the cube the
    // ordinary arrow, however it came there.
    void thePointerIsAHandOverAFace()
    {
        QFETCH(QString, steps);
        QFETCH(bool, hand);
        const std::vector<testing::FacePoint> points = testing::PointsOf(Faces(), 0);
        const auto on = std::ranges::find(points, std::string_view("left"), &testing::FacePoint::kind);
        const auto off = std::ranges::find(points, std::string_view("beside"), &testing::FacePoint::kind);
        QVERIFY(on != points.end() && off != points.end());
        for (const QString& step : steps.split(' ')) {
            const QPoint at = step[1] == 'o' ? QPoint(on->x, on->y) : QPoint(off->x, off->y);
            if (step[0] == 'm') Move(at);
            if (step[0] == 'p') Pointer(QTest::mousePress, at);
            if (step[0] == 'r') Pointer(QTest::mouseRelease, at);
        }
        QCOMPARE(Find<TImageTesmar>("ImageTesmar")->cursor().shape(), hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    // After H the hint's face stays marked through a press off the cube and the drag that
    // follows; a press on another face marks that face alone, and when it ends in a drag or a
    // move off that face, the mark goes back to the hint's face.
    void aPressOnAnotherFaceLendsItTheHintsMark()
    {
        Click(Find("ButtonXp"), Qt::LeftButton);
        Click(Find("ButtonYp"), Qt::LeftButton);
        Type(QApplication::focusWidget(), Qt::Key_H);
        const int hinted = int(std::ranges::find(FaceTurns, *FindHint(CubeState)->firstTurn) - FaceTurns.begin());
        const Facelets cube = CubeState;
        const auto shows = [this](std::optional<int> face) { return WithoutCorner(Shown()) == WithoutCorner(Marked(face)); };
        QVERIFY(shows(hinted));
        const std::vector<testing::FacePoint> points = testing::PointsOf(Faces(), 0);
        const auto on = std::ranges::find(points, std::string_view("left"), &testing::FacePoint::kind);
        const auto off = std::ranges::find(points, std::string_view("beside"), &testing::FacePoint::kind);
        QVERIFY(on != points.end() && off != points.end() && hinted != 0);
        const QPoint face(on->x, on->y);
        const QPoint background(off->x, off->y);
        const QPoint far(QApplication::startDragDistance(), 0);

        Pointer(QTest::mousePress, background);
        QVERIFY(shows(hinted));
        Pointer(QTest::mouseRelease, background);
        QVERIFY(shows(hinted));
        Pointer(QTest::mousePress, background);
        Move(background + far);
        QVERIFY(shows(hinted));
        Pointer(QTest::mouseRelease, background + far);
        QVERIFY(shows(hinted));

        Pointer(QTest::mousePress, face);
        QVERIFY(shows(0));
        Move(background);
        QVERIFY(shows(hinted));
        Move(face);
        QVERIFY(shows(0));
        Move(background);
        Pointer(QTest::mouseRelease, background);
        QVERIFY(shows(hinted));

        Pointer(QTest::mousePress, face);
        QVERIFY(shows(0));
        Move(face + far);
        QVERIFY(shows(hinted));
        Pointer(QTest::mouseRelease, face + far);
        QVERIFY(shows(hinted));
        QCOMPARE(CubeState, cube);
    }

    void spaceAndEnterClickTheFocusedButton_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const struct {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } keys[] = {{"Space", Qt::Key_Space, Qt::NoModifier},
                    {"Return", Qt::Key_Return, Qt::NoModifier},
                    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};
        for (const QString& name : ButtonsInTabOrder)
            for (const auto& key : keys)
                QTest::newRow(qPrintable(name + ' ' + key.name)) << name << int(key.key) << int(key.modifiers);
    }

    void spaceAndEnterClickTheFocusedButton()
    {
        QFETCH(QString, name);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        CountFrames();
        QPushButton* button = Find(qPrintable(name));
        QSignalSpy clicked(button, &QPushButton::clicked);
        button->setFocus();
        Type(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(FormTest)
#include "FormTest.moc"
