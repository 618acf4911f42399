// The form in one language, with the catalogue the build made: TESMAR_LANGUAGE names it (ja, the
// sources' own, or a catalogue's language such as de). Every text translated, every accelerator
// kept, each phrase alike wherever it stands, every text fitting where it stands at scale 1, the
// cube described in that language; and how the language is chosen from the desktop's.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QToolTip>
#include <QtTest>
#include <cstdlib>

#include "render/Painters.h"
#include "tests/SolvedTurned.h"
#include "turns/Review.h"
#include "turns/Turns.h"
#include "ui/TesmarU.h"
#include "ui/picture/Animator.h"
#include "ui/platform/Fonts.h"
#include "ui/review/Review.h"
#include "ui/words/Describe.h"
#include "ui/words/GameWords.h"
#include "ui/words/Language.h"

using namespace tesmar;

namespace {

const QStringList TranslationFolders{QStringLiteral(TESMAR_BUILT_TRANSLATIONS)};
// The context menu's submenus: the problems at a distance, and the questions read aloud.
const QStringList SubmenuNames{QStringLiteral("MenuDistances"), QStringLiteral("MenuQueries")};

QString LanguageUnderTest()
{
    const char* language = std::getenv("TESMAR_LANGUAGE");
    return QString::fromLatin1(language != nullptr ? language : "en");
}

// Every text the form shows or gives a screen reader, by control and property.
using Texts = QMap<QString, QString>;

Texts ShownTexts(QWidget* form)
{
    Texts texts;
    QList<QWidget*> controls = form->findChildren<QWidget*>();
    controls.prepend(form);
    for (QWidget* control : controls) {
        const auto add = [&](const char* property, const QString& text) {
            if (!text.isEmpty()) texts[control->objectName() + QLatin1Char('.') + QLatin1String(property)] = text;
        };
        if (auto* button = qobject_cast<QPushButton*>(control)) add("text", button->text());
        if (auto* label = qobject_cast<QLabel*>(control)) add("text", label->text());
        add("toolTip", control->toolTip());
        add("accessibleName", control->accessibleName());
        add("accessibleDescription", control->accessibleDescription());
    }
    for (const QAction* action : form->findChildren<QAction*>())
        if (!action->text().isEmpty()) texts[action->objectName() + QStringLiteral(".text")] = action->text();
    texts[QStringLiteral("FormTesmar.windowTitle")] = form->windowTitle();
    return texts;
}

// Japanese is written in its own scripts, its punctuation and the full-width forms, all from
// U+3000 on. Chinese shares its Han characters, punctuation and full-width forms there, but not
// its kana; Korean writes Hangul alone there; the other languages need none of them.
bool WritesWide(const QString& language)
{
    const QLocale::Script script = QLocale(language).script();
    return script == QLocale::JapaneseScript || script == QLocale::SimplifiedHanScript ||
           script == QLocale::TraditionalHanScript || script == QLocale::KoreanScript;
}

bool WideCharacterOf(QChar c, const QString& language)
{
    switch (QLocale(language).script()) {
    case QLocale::JapaneseScript:
        return true;
    case QLocale::SimplifiedHanScript:
    case QLocale::TraditionalHanScript:
        return c.script() != QChar::Script_Hiragana && c.script() != QChar::Script_Katakana &&
               c.script() != QChar::Script_Hangul;
    case QLocale::KoreanScript:
        return c.script() == QChar::Script_Hangul;
    default:
        return false;
    }
}

// No character of the text lies outside the language's script: none is left in Japanese.
bool NothingLeftInJapanese(const QString& text, const QString& language)
{
    return std::all_of(text.begin(), text.end(),
                       [&](QChar c) { return c.unicode() < 0x3000 || WideCharacterOf(c, language); });
}

// Written in the language, as far as its script tells: nothing outside it, and something from
// U+3000 on where the language is written there.
bool WrittenIn(const QString& text, const QString& language)
{
    const bool wide = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
    return NothingLeftInJapanese(text, language) && wide == WritesWide(language);
}

// Where the picture writes the corner's lines: inside a margin of 6 pixels.
QRect CornerRoom() { return QRect(0, 0, StatusCorner.width - 12, StatusCorner.height - 12); }

// The corner's lines of the game as it stands.
QStringList CornerOf(const GameView& game) { return Tell({.played = {}, .standing = {.game = game}}, QString()).status; }

// A problem's longest lines in the corner: the longest counts, times, refusals and the review's.
QList<QStringList> LongestCorners()
{
    const Score playing{.stage = Stage::Playing, .level = Level::Distance, .distance = 19, .turns = 1234, .shortest = 19};
    Score solved = playing;
    solved.stage = Stage::Solved;
    solved.bestTurns = solved.bestTime = true;
    Score helped = solved;
    helped.solvedForPlayer = true;
    helped.solutionTurns = 19;
    const Timing running{.started = true, .running = true, .elapsed = 5999'000'000'000};
    const Timing stopped{.started = true, .running = false, .elapsed = 5999'990'000'000};
    const Hint hint{.turnsLeft = 19, .firstTurn = Turn::B};
    QList<QStringList> corners;
    for (const Level level : {Level::Easy, Level::Medium, Level::Hard, Level::Distance, Level::Given}) {
        Score score = playing;
        score.level = level;
        corners << CornerOf({.score = score, .timing = running, .hint = hint});
        score.stage = Stage::Setting;
        corners << CornerOf({.score = score});
    }
    corners << CornerOf({.score = solved, .timing = stopped, .best = {.turns = 1234, .time = stopped.elapsed}});
    corners << CornerOf({.score = helped, .timing = stopped});
    corners << CornerOf({.hint = hint});
    for (const NotationError::Kind kind : {NotationError::Kind::Unknown, NotationError::Kind::Empty,
                                           NotationError::Kind::TooLong, NotationError::Kind::TooManyMoves,
                                           NotationError::Kind::LeavesSolved})
        corners << CornerOf({.score = playing, .timing = running,
                             .refusal = NotationError{.kind = kind, .position = 2001, .character = "M"}});
    Review review{.steps = {}, .turnsMade = 300, .shortest = 19, .turnsLost = 281, .firstLost = 1};
    for (int step = 0; step <= 300; ++step) review.steps.push_back({.number = step, .count = step, .turn = Turn::R, .distance = 19, .lost = false});
    corners << ReviewCornerLines(review, 299);
    return corners;
}

// The corner at the longest values a game shows: 19 face turns with a shortest of 14, a minute short
// of ten on the clock, a hint of each face the cube shows, a result marked best by its count, its
// time or both, the program's solve, and the review's step.
QList<QStringList> LongestGameCorners()
{
    const Score playing{.stage = Stage::Playing, .level = Level::Distance, .distance = 19, .turns = 19, .shortest = 14};
    const Timing running{.started = true, .running = true, .elapsed = 599'000'000'000};
    const Timing stopped{.started = true, .running = false, .elapsed = 599'990'000'000};
    const Best best{.turns = 19, .time = stopped.elapsed};
    QList<QStringList> corners;
    for (const Level level : {Level::Easy, Level::Medium, Level::Hard, Level::Distance, Level::Given}) {
        Score score = playing;
        score.level = level;
        for (const Turn face : {Turn::R, Turn::T, Turn::F}) {
            const Hint hint{.turnsLeft = 19, .firstTurn = face};
            corners << CornerOf({.score = score, .timing = running, .hint = hint});
            if (level == Level::Easy) corners << CornerOf({.hint = hint});
        }
        score.stage = Stage::Setting;
        corners << CornerOf({.score = score});
        score.stage = Stage::Solved;
        for (const auto& [turns, time] : {std::pair(true, false), std::pair(false, true), std::pair(true, true)}) {
            score.bestTurns = turns;
            score.bestTime = time;
            corners << CornerOf({.score = score, .timing = stopped, .best = best});
        }
        score.solvedForPlayer = true;
        score.solutionTurns = 19;
        corners << CornerOf({.score = score, .timing = stopped});
    }
    Review review{.steps = {}, .turnsMade = 19, .shortest = 14, .turnsLost = 5, .firstLost = 1};
    for (int step = 0; step <= 19; ++step)
        review.steps.push_back({.number = step, .count = step, .turn = Turn::R, .distance = 19, .lost = false});
    corners << ReviewCornerLines(review, 19);
    return corners;
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private:
    QString language = LanguageUnderTest();
    std::unique_ptr<TFormTesmar> japanese;
    std::unique_ptr<TFormTesmar> translated;

    bool Translated() const { return language != QLatin1String(SourceLanguage); }

    template <typename T = QPushButton>
    T* Find(TFormTesmar* form, const QString& name)
    {
        T* widget = form->findChild<T*>(name);
        if (widget == nullptr) qFatal("no control named %s", qPrintable(name));
        return widget;
    }

    // The controls whose text would be cut where it stands: a button's caption beyond its
    // contents, a label's text beyond its room (wrapped where it wraps).
    static QStringList CutTexts(QWidget* window)
    {
        QStringList cut;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            QRect room;
            QString text;
            QSize size;
            const QFontMetrics metrics(control->font());
            if (auto* button = qobject_cast<QPushButton*>(control)) {
                QStyleOptionButton option;
                option.initFrom(button);
                room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                text = button->text().remove(QLatin1Char('&'));
                size = metrics.size(Qt::TextSingleLine, text);
            } else if (auto* label = qobject_cast<QLabel*>(control)) {
                room = label->contentsRect();
                text = label->text();
                size = label->wordWrap() ? metrics.boundingRect(room, Qt::TextWordWrap, text).size()
                                         : metrics.size(Qt::TextSingleLine, text);
            } else {
                continue;
            }
            if (text.isEmpty() || (size.width() <= room.width() && size.height() <= room.height())) continue;
            cut << QStringLiteral("%1 needs %2×%3 for \"%4\", and has %5×%6")
                       .arg(control->objectName()).arg(size.width()).arg(size.height()).arg(text)
                       .arg(room.width()).arg(room.height());
        }
        return cut;
    }

private slots:
    void initTestCase()
    {
        InstallFontSubstitutes();
        japanese = std::make_unique<TFormTesmar>();
        QVERIFY(SpeakLanguage(language, TranslationFolders));
        QCOMPARE(WindowLanguage(), language);
        // The fonts the catalogue names, as the program installs them once it speaks it.
        InstallFontSubstitutes();
        translated = std::make_unique<TFormTesmar>();
        translated->show();
        QVERIFY(QTest::qWaitForWindowExposed(translated.get()));
    }

    void cleanupTestCase()
    {
        translated.reset();
        japanese.reset();
        QVERIFY(SpeakLanguage(QString::fromLatin1(SourceLanguage), TranslationFolders));
    }

    // The first of the desktop's languages that has a catalogue, or is Japanese; English when
    // none is and the desktop names a language; Japanese when it names none.
    void theDesktopsFirstLanguageWithACatalogueIsSpoken_data()
    {
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QStringList>("catalogued");
        QTest::addColumn<QString>("spoken");
        const QStringList ours{QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("ru")};
        // Brazil's Portuguese and both scripts of Chinese among others, as a build may hold them.
        const QStringList many{"de", "en", "es", "fr", "it", "ko", "pl", "pt_BR", "ru", "uk", "zh_CN", "zh_TW"};
        const QStringList simplified{"en", "zh_CN"};
        const QString tooLong = QStringLiteral("de-") + QString(62, QLatin1Char('x'));
        QStringList crowded(32, QStringLiteral("C"));
        crowded << QStringLiteral("de");
        const struct {
            const char* name;
            QStringList desktop;
            QStringList catalogued;
            const char* spoken;
        } rows[] = {
            {"English", {"en"}, ours, "en"},
            {"British English", {"en-GB", "en"}, ours, "en"},
            {"German", {"de-DE", "de"}, ours, "de"},
            {"Austrian German, then English", {"de-AT", "de", "en-US"}, ours, "de"},
            {"Russian", {"ru-RU", "ru"}, ours, "ru"},
            {"French, then German", {"fr-FR", "fr", "de-DE", "de"}, ours, "de"},
            {"French alone", {"fr-FR", "fr"}, ours, "en"},
            {"Chinese", {"zh-CN", "zh"}, ours, "en"},
            {"Spanish, then Japanese", {"es-ES", "es", "ja-JP"}, ours, "ja"},
            {"Japanese, then English", {"ja-JP", "en-US"}, ours, "ja"},
            {"the C locale", {"C"}, ours, "ja"},
            {"none", {}, ours, "ja"},
            {"names that are none", {"@@.x", "zz"}, ours, "ja"},
            {"a path, then German", {"../../x", "de"}, ours, "de"},
            {"a path alone", {"../../../tmp/x"}, ours, "ja"},
            {"a name too long", {tooLong}, ours, "ja"},
            {"German beyond the names looked at", crowded, ours, "ja"},
            {"a region's catalogue", {"pt-BR", "pt"}, {"pt_BR"}, "pt_BR"},
            {"another region's", {"pt-PT", "pt"}, {"pt_BR"}, "pt_BR"},
            {"a language's catalogue for its regions", {"pt-BR"}, {"pt"}, "pt"},
            {"Portugal's Portuguese", {"pt-PT", "pt-Latn-PT"}, many, "pt_BR"},
            {"Portuguese alone", {"pt"}, many, "pt_BR"},
            {"Brazil's Portuguese", {"pt-BR"}, many, "pt_BR"},
            {"Chinese of China", {"zh-CN", "zh-Hans-CN"}, many, "zh_CN"},
            {"Chinese of Taiwan", {"zh-TW", "zh-Hant-TW"}, many, "zh_TW"},
            {"Chinese of Hong Kong", {"zh-HK", "zh-Hant-HK"}, many, "zh_TW"},
            {"Chinese of Macao", {"zh-MO", "zh-Hant-MO"}, many, "zh_TW"},
            {"Chinese of Singapore", {"zh-SG", "zh-Hans-SG"}, many, "zh_CN"},
            {"Chinese alone", {"zh"}, many, "zh_CN"},
            {"traditional Chinese", {"zh-Hant"}, many, "zh_TW"},
            {"Hong Kong's, with only the simplified", {"zh-HK", "zh-Hant-HK"}, simplified, "en"},
            {"Hong Kong's, then Singapore's", {"zh-HK", "zh-SG"}, simplified, "zh_CN"},
            {"French of Canada", {"fr-CA", "fr"}, many, "fr"},
            {"Spanish of Mexico", {"es-MX", "es"}, many, "es"},
            {"Polish", {"pl-PL", "pl"}, many, "pl"},
            {"Ukrainian", {"uk-UA", "uk"}, many, "uk"},
            {"Korean", {"ko-KR", "ko"}, many, "ko"},
            {"Dutch", {"nl-NL", "nl-Latn-NL", "nl"}, many, "en"},
            {"Dutch, then Italian", {"nl-NL", "it-IT"}, many, "it"},
            {"the C locale, with many", {"C"}, many, "ja"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.desktop << row.catalogued << QString::fromLatin1(row.spoken);
    }

    void theDesktopsFirstLanguageWithACatalogueIsSpoken()
    {
        QFETCH(QStringList, desktop);
        QFETCH(QStringList, catalogued);
        QFETCH(QString, spoken);
        QCOMPARE(DesktopLanguage(desktop, catalogued), spoken);
    }

    // The program offers every catalogue the build made, by its file's name, and nothing else
    // that lies in the folder.
    void everyCatalogueIsOfferedByItsName()
    {
        QStringList built = QStringLiteral(TESMAR_CATALOGUES).split(QLatin1Char(','));
        built.sort();
        QCOMPARE(Catalogues(TranslationFolders).keys(), built);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const char* name : {"TesmarP_de.qm", "TesmarP_pt_BR.qm", "TesmarP_x.qm", "TesmarP_de.qm.orig",
                                 "TesmarP_..qm", "TesmarP_de-AT.qm", "Other_fr.qm", "TesmarP_.qm", "TesmarP_d3.qm",
                                 "TesmarP_de_A.qm", "TesmarP_de_ÄT.qm", "TesmarP_de__AT.qm"}) {
            QFile file(folder.filePath(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QDir(folder.path()).mkdir(QStringLiteral("TesmarP_fr.qm"));
        QCOMPARE(Catalogues({folder.path()}).keys(), QStringList({QStringLiteral("de"), QStringLiteral("pt_BR")}));
    }

    // A language without its catalogue is not spoken: one line says so.
    void aMissingCatalogueLeavesJapanese()
    {
        QVERIFY(!SpeakLanguage(QStringLiteral("nl"), TranslationFolders));
        QCOMPARE(WindowLanguage(), QString::fromLatin1(SourceLanguage));
        QVERIFY(SpeakLanguage(language, TranslationFolders));
    }

    // In a translated language no text of the form's is left in Japanese, and none is lost.
    void everyTextShownIsTranslated()
    {
        if (!Translated()) QSKIP("Japanese is the sources' own");
        const Texts inJapanese = ShownTexts(japanese.get());
        const Texts inLanguage = ShownTexts(translated.get());
        QCOMPARE(inLanguage.keys(), inJapanese.keys());
        for (auto text = inLanguage.begin(); text != inLanguage.end(); ++text)
            QVERIFY2(NothingLeftInJapanese(text.value(), language),
                     qPrintable(text.key() + QStringLiteral(" is ") + text.value()));
        QCOMPARE(QAccessible::queryAccessibleInterface(translated.get())->text(QAccessible::Name),
                 translated->windowTitle().trimmed());
        for (const QString& name : SubmenuNames) {
            const QMenu* submenu = translated->findChild<QMenu*>(name);
            QVERIFY(NothingLeftInJapanese(submenu->title(), language));
            for (const QAction* action : submenu->actions())
                QVERIFY2(NothingLeftInJapanese(action->text(), language), qPrintable(action->text()));
        }
    }

    // The keys stay where they are: each caption keeps its accelerator character, and that key
    // still clicks it.
    void captionsKeepTheirAccelerators()
    {
        for (QPushButton* button : japanese->findChildren<QPushButton*>()) {
            const QKeySequence key = QKeySequence::mnemonic(button->text());
            QPushButton* inLanguage = Find(translated.get(), button->objectName());
            QCOMPARE(QKeySequence::mnemonic(inLanguage->text()), key);
            if (!key.isEmpty()) QCOMPARE(translated->AcceleratorButton(key[0].key(), Qt::NoModifier), inLanguage);
        }
    }

    // A phrase shown in several places reads alike in each: a level on its button, in its menu
    // item and in the corner; a face beside its key on its button, in the questions' submenu and
    // in the cube's description; the review in the menu and as its window's title.
    void aPhraseReadsAlikeWhereverItStands()
    {
        const struct {
            const char* button;
            const char* item;
            Level level;
        } levels[] = {{"ButtonRandom1", "ActionRandom1", Level::Easy},
                      {"ButtonRandom2", "ActionRandom2", Level::Medium},
                      {"ButtonRandom", "ActionRandom", Level::Hard}};
        for (const auto& level : levels) {
            const QString corner = CornerOf({.score = {.stage = Stage::Playing, .level = level.level}}).value(0);
            QCOMPARE(Find(translated.get(), QLatin1String(level.button))->text(), corner);
            QCOMPARE(Find<QAction>(translated.get(), QLatin1String(level.item))->text(), corner);
        }
        const QString description = DescribeCube(SolvedState);
        const QList<QAction*> faces = translated->findChild<QMenu*>(QStringLiteral("MenuQueries"))->actions().mid(0, 6);
        for (const QAction* face : faces) {
            const QString key = face->shortcut().toString().section(QLatin1Char('+'), 1);
            const QPushButton* button = translated->AcceleratorButton(QKeySequence(key)[0].key(), Qt::NoModifier);
            QVERIFY2(button != nullptr, qPrintable(face->text()));
            QCOMPARE(button->text(), QLatin1Char('&') + key + QLatin1Char(' ') + face->text());
            const QString name = face->text().section(QLatin1Char(' '), 0, -2);
            QVERIFY2(description.contains(name), qPrintable(name + QStringLiteral(" is not in ") + description));
        }
        TReview review;
        QCOMPARE(review.windowTitle(), Find<QAction>(translated.get(), QStringLiteral("ActionReview"))->text());
    }

    // Every caption and label fits its control in the form's own fonts at scale 1, nothing of it
    // cut; the window keeps its size.
    void captionsAndLabelsFitTheirControls()
    {
        QCOMPARE(translated->size(), japanese->size());
        const QStringList cut = CutTexts(translated.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The corner's lines fit it, wrapped where a line is longer than the corner is wide, with no
    // word wider than the corner, for the longest counts, times and refusals.
    void theCornerFitsItsLongestLines()
    {
        // As the picture draws them, in the form's font.
        const QRect room = CornerRoom();
        const QFontMetrics metrics(translated->font());
        for (const QStringList& lines : LongestCorners()) {
            const QString text = lines.join(QLatin1Char('\n'));
            const QRect needed = metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
            QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                     qPrintable(QStringLiteral("the corner needs %1×%2 for \"%3\", and has %4×%5")
                                    .arg(needed.width()).arg(needed.height()).arg(text)
                                    .arg(room.width()).arg(room.height())));
        }
    }

    // At the longest values a game shows, each of the corner's lines fits its width: none is
    // wrapped, so that no word of a line stands on a line of its own.
    void theCornersLinesNeverWrap()
    {
        const QRect room = CornerRoom();
        const QFontMetrics metrics(translated->font());
        QStringList wrapped;
        for (const QStringList& lines : LongestGameCorners()) {
            for (const QString& line : lines) {
                const int needed = metrics.size(Qt::TextSingleLine, line).width();
                const QString cut = QStringLiteral("\"%1\" needs %2 of the corner's %3").arg(line).arg(needed).arg(room.width());
                if (needed > room.width() && !wrapped.contains(cut)) wrapped << cut;
            }
            const QString text = lines.join(QLatin1Char('\n'));
            QVERIFY2(metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop, text).height() <= room.height(), qPrintable(text));
        }
        QVERIFY2(wrapped.isEmpty(), qPrintable(wrapped.join(QLatin1Char('\n'))));
    }

    // The context menu and its submenus, and every hint, are shown whole: none is
    // wider than the window they belong to.
    void menusAndHintsAreShownWhole()
    {
        QList<QMenu*> menus{translated->findChild<QMenu*>(QStringLiteral("MenuTesmar"))};
        for (const QString& name : SubmenuNames) menus << translated->findChild<QMenu*>(name);
        for (QMenu* shown : menus)
            QVERIFY2(shown->sizeHint().width() <= translated->width(),
                     qPrintable(QStringLiteral("%1 is %2 wide").arg(shown->objectName()).arg(shown->sizeHint().width())));
        const QFontMetrics metrics(QToolTip::font());
        for (QWidget* control : translated->findChildren<QWidget*>()) {
            if (control->toolTip().isEmpty()) continue;
            const int width = metrics.horizontalAdvance(control->toolTip());
            QVERIFY2(width <= translated->width(), qPrintable(QStringLiteral("%1's hint is %2 wide: %3")
                                                                  .arg(control->objectName()).arg(width)
                                                                  .arg(control->toolTip())));
        }
    }

    // The menu names its keys as the language's desktop does, in Qt's own words for them (a
    // German menu reads Strg+Z); Japanese, which takes none of Qt's, keeps the names it had.
    void theMenuNamesTheKeysInTheLanguage()
    {
        const QMap<QString, QStringList> named{
            {"ja", {"Ctrl+Z", "Ctrl+Shift+Z", "Shift+H"}},
            {"en", {"Ctrl+Z", "Ctrl+Shift+Z", "Shift+H"}},
            {"de", {"Strg+Z", "Strg+Umschalt+Z", "Umschalt+H"}},
            {"ru", {"Ctrl+Z", "Ctrl+Shift+Z", "Shift+H"}},
            {"fr", {"Ctrl+Z", "Ctrl+Maj+Z", "Maj+H"}},
            {"es", {"Control+Z", "Control+Mayúsculas+Z", "Mayúsculas+H"}},
            {"pt_BR", {"Ctrl+Z", "Ctrl+Shift+Z", "Shift+H"}},
            {"it", {"Ctrl+Z", "Ctrl+Shift+Z", "Shift+H"}},
            {"pl", {"Ctrl+Z", "Ctrl+Shift+Z", "Shift+H"}},
            {"uk", {"Ctrl+Z", "Ctrl+Shift+Z", "Shift+H"}},
            {"zh_CN", {"Ctrl+Z", "Ctrl+Shift+Z", "Shift+H"}},
            {"zh_TW", {"Ctrl+Z", "Ctrl+Shift+Z", "Shift+H"}},
            {"ko", {"Ctrl+Z", "Ctrl+Shift+Z", "Shift+H"}},
        };
        if (!named.contains(language)) QSKIP("no keys' names written down for this language");
        const QMenu* menu = translated->findChild<QMenu*>(QStringLiteral("MenuTesmar"));
        QStringList shown;
        for (const char* name : {"ActionUndo", "ActionRedo", "ActionSolve"}) {
            const QAction* action = translated->findChild<QAction*>(QLatin1String(name));
            QVERIFY(menu->actions().contains(action));
            // As the menu draws an item's key beside its text.
            shown << action->shortcut().toString(QKeySequence::NativeText);
        }
        QCOMPARE(shown, named[language]);
    }

    // The review's window shown for a long problem.
    static bool ShowLongReview(TReview& window)
    {
        ProblemHistory history{.problem = testing::Turned(SolvedState, {Turn::R, Turn::T, Turn::F, Turn::L, Turn::B}),
                               .turns = {}};
        // Timed up to a hundred minutes, the last turns the program's.
        for (int turn = 0; turn < 300; ++turn) {
            const std::int64_t made = std::int64_t{turn} * 20'000'000'000;
            history.turns.push_back({.turn = turn % 2 == 0 ? Turn::R : Turn::X,
                                     .maker = turn < 290 ? Maker::Player : Maker::Program,
                                     .begun = made,
                                     .ended = made});
        }
        const std::optional<Review> review = ReviewOf(history);
        if (!review) return false;
        Score score{.stage = Stage::Solved, .level = Level::Hard, .turns = 150, .shortest = 19};
        window.Show(*review, {.score = score, .timing = {.started = true, .running = false, .elapsed = 5999'990'000'000}});
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // The review's window keeps its captions and labels whole too, for a long problem.
    void theReviewFitsItsWords()
    {
        TReview window;
        QVERIFY(ShowLongReview(window));
        const QStringList cut = CutTexts(&window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        // Its table's columns whole, side by side, with no need to scroll across.
        const auto* table = window.findChild<QTableView*>(QStringLiteral("TableSteps"));
        const int columns = table->horizontalHeader()->length();
        QVERIFY2(columns <= table->viewport()->width(),
                 qPrintable(QStringLiteral("the columns take %1 of %2").arg(columns).arg(table->viewport()->width())));
    }

    // Every character shown is drawn by the font its text is given, none as a box: the form's
    // captions and labels, the corner's lines, the menus, the hints and the review's words. None is
    // left to fontconfig's fallback, which chooses by the desktop's locale and not by the window's
    // language, and would draw Chinese in the Japanese forms of the IPA fonts; but in Japanese, the
    // sources' own, whose menus and hints the desktop's font draws with the IPA fonts' help.
    void everyCharacterIsDrawnInItsOwnFont()
    {
        QStringList faults;
        const auto drawn = [&](const QString& where, const QString& text, const QFont& font) {
            QTextLayout layout(text, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            // As fontconfig names it, without the foundry that Qt adds to tell families apart.
            const QString own = QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0);
            for (const QGlyphRun& run : layout.glyphRuns()) {
                const QString family = run.rawFont().familyName();
                if (run.glyphIndexes().contains(0)) faults << QStringLiteral("%1 draws a box in \"%2\"").arg(where, text);
                if (Translated() && family.compare(own, Qt::CaseInsensitive) != 0)
                    faults << QStringLiteral("%1 draws \"%2\" partly in %3, not in %4").arg(where, text, family, own);
            }
        };
        const auto controls = [&](QWidget* window) {
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (auto* button = qobject_cast<QPushButton*>(control))
                    drawn(control->objectName(), button->text().remove(QLatin1Char('&')), button->font());
                if (auto* label = qobject_cast<QLabel*>(control)) drawn(control->objectName(), label->text(), label->font());
                if (!control->toolTip().isEmpty()) drawn(control->objectName(), control->toolTip(), QToolTip::font());
            }
        };
        controls(translated.get());
        for (const QStringList& lines : LongestCorners())
            for (const QString& line : lines) drawn(QStringLiteral("the corner"), line, translated->font());
        QList<QMenu*> menus{translated->findChild<QMenu*>(QStringLiteral("MenuTesmar"))};
        for (const QString& name : SubmenuNames) menus << translated->findChild<QMenu*>(name);
        for (const QMenu* menu : menus)
            for (const QAction* action : menu->actions()) drawn(menu->objectName(), action->text(), menu->font());

        TReview review;
        QVERIFY(ShowLongReview(review));
        controls(&review);
        const auto* table = review.findChild<QTableView*>(QStringLiteral("TableSteps"));
        const QAbstractItemModel* steps = table->model();
        for (int column = 0; column < steps->columnCount(); ++column) {
            drawn(table->objectName(), steps->headerData(column, Qt::Horizontal).toString(), table->horizontalHeader()->font());
            for (int row = 0; row < steps->rowCount(); ++row)
                drawn(table->objectName(), steps->index(row, column).data().toString(), table->font());
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The picture is described in the language, at start-up and after each operation.
    void theCubeIsDescribedInTheLanguage()
    {
        auto* picture = translated->findChild<QWidget*>(QStringLiteral("ImageTesmar"));
        QCOMPARE(picture->accessibleDescription(), DescribeCube(CubeState));
        QVERIFY2(WrittenIn(picture->accessibleDescription(), language), qPrintable(picture->accessibleDescription()));
        QTest::mouseClick(Find(translated.get(), QStringLiteral("ButtonXp")), Qt::LeftButton);
        // Told once the turn has ended.
        const auto* animator = translated->findChild<TAnimator*>();
        while (animator->Busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCOMPARE(CubeState, testing::SolvedTurned(Turn::R));
        QCOMPARE(picture->accessibleDescription(), DescribeCube(CubeState));
    }

    // Every language but Japanese writes the standard letters on the facelets.
    void theLettersAreTheLanguages()
    {
        QCOMPARE(WindowLetters(), Translated() ? FaceLetters::Standard : FaceLetters::Program);
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
