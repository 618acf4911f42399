#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QtTest>

#include "ui/Describe.h"
#include "tests/SolvedTurned.h"
#include "turns/Turns.h"
#include "ui/Fonts.h"
#include "ui/Language.h"
#include "ui/TesmarU.h"

using namespace tesmar;

namespace {

const QStringList TranslationFolders{QStringLiteral(TESMAR_BUILT_TRANSLATIONS)};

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
    texts[QStringLiteral("FormTesmar.windowTitle")] = form->windowTitle();
    return texts;
}

// Japanese is written in its own scripts, its punctuation and the full-width forms, all from
// U+3000 on; English needs none of them.
bool HasJapanese(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormTesmar> japanese;
    std::unique_ptr<TFormTesmar> english;

    template <typename T = QPushButton>
    T* Find(TFormTesmar* form, const QString& name)
    {
        T* widget = form->findChild<T*>(name);
        if (widget == nullptr) qFatal("no control named %s", qPrintable(name));
        return widget;
    }

private slots:
    void initTestCase()
    {
        InstallFontSubstitutes();
        japanese = std::make_unique<TFormTesmar>();
        QVERIFY(SpeakLanguage(Language::English, TranslationFolders));
        english = std::make_unique<TFormTesmar>();
        english->show();
        QVERIFY(QTest::qWaitForWindowExposed(english.get()));
    }

    void cleanupTestCase()
    {
        english.reset();
        japanese.reset();
        QVERIFY(SpeakLanguage(Language::Japanese, TranslationFolders));
    }

    // The first of the desktop's languages that the program speaks; Japanese when it speaks none.
    void theDesktopsFirstLanguageWithATranslationIsSpoken_data()
    {
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<int>("spoken");
        const struct {
            const char* name;
            QStringList desktop;
            Language spoken;
        } rows[] = {
            {"English", {"en"}, Language::English},
            {"British English", {"en-GB", "en"}, Language::English},
            {"German, then English", {"de-DE", "de", "en-US"}, Language::English},
            {"Japanese, then English", {"ja-JP", "en-US"}, Language::Japanese},
            {"German alone", {"de-DE", "de"}, Language::Japanese},
            {"the C locale", {"C"}, Language::Japanese},
            {"none", {}, Language::Japanese},
            {"a name that is none", {"@@.x", "zz"}, Language::Japanese},
        };
        for (const auto& row : rows) QTest::newRow(row.name) << row.desktop << int(row.spoken);
    }

    void theDesktopsFirstLanguageWithATranslationIsSpoken()
    {
        QFETCH(QStringList, desktop);
        QFETCH(int, spoken);
        QCOMPARE(int(DesktopLanguage(desktop)), spoken);
    }

    // With the English translation, no text of the form's is left in Japanese, and none is
    // lost; the window's name follows the caption.
    void everyTextShownHasItsEnglish()
    {
        QCOMPARE(WindowLanguage(), Language::English);
        const Texts inJapanese = ShownTexts(japanese.get());
        const Texts inEnglish = ShownTexts(english.get());
        QCOMPARE(inEnglish.keys(), inJapanese.keys());
        for (auto text = inEnglish.begin(); text != inEnglish.end(); ++text)
            QVERIFY2(!HasJapanese(text.value()), qPrintable(text.key() + QStringLiteral(" is ") + text.value()));
        QCOMPARE(QAccessible::queryAccessibleInterface(english.get())->text(QAccessible::Name),
                 QStringLiteral("Tesmar Cube"));
    }

    // The keys stay where they are: each caption keeps its accelerator character, and that key
    // still clicks it.
    void captionsKeepTheirAccelerators()
    {
        for (QPushButton* button : japanese->findChildren<QPushButton*>()) {
            const QKeySequence key = QKeySequence::mnemonic(button->text());
            QPushButton* translated = Find(english.get(), button->objectName());
            QCOMPARE(QKeySequence::mnemonic(translated->text()), key);
            if (!key.isEmpty())
                QCOMPARE(english->AcceleratorButton(key[0].key(), Qt::NoModifier), translated);
        }
    }

    // Each caption fits its control in the form's own font, nothing of it clipped.
    void captionsFitTheirControls()
    {
        for (QWidget* control : english->findChildren<QWidget*>()) {
            QRect room;
            QString caption;
            if (auto* button = qobject_cast<QPushButton*>(control)) {
                QStyleOptionButton option;
                option.initFrom(button);
                room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                caption = button->text().remove(QLatin1Char('&'));
            } else if (auto* label = qobject_cast<QLabel*>(control)) {
                room = label->contentsRect();
                caption = label->text();
            } else {
                continue;
            }
            const QSize size = QFontMetrics(control->font()).size(Qt::TextSingleLine, caption);
            QVERIFY2(size.width() <= room.width() && size.height() <= room.height(),
                     qPrintable(QStringLiteral("%1 needs %2×%3 for \"%4\", and has %5×%6")
                                    .arg(control->objectName()).arg(size.width()).arg(size.height()).arg(caption)
                                    .arg(room.width()).arg(room.height())));
        }
    }

    // The picture is described in English, at start-up and after each operation.
    void theCubeIsDescribedInEnglish()
    {
        auto* picture = english->findChild<QWidget*>(QStringLiteral("ImageTesmar"));
        QCOMPARE(picture->accessibleDescription(), QString::fromStdString(DescribeCube(CubeState, Language::English)));
        SetFrameHook([] {});
        QTest::mouseClick(Find(english.get(), QStringLiteral("ButtonXp")), Qt::LeftButton);
        SetFrameHook(nullptr);
        QCOMPARE(CubeState, testing::SolvedTurned(Turn::R));
        QCOMPARE(picture->accessibleDescription(), QString::fromStdString(DescribeCube(CubeState, Language::English)));
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
