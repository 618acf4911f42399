"""The program speaks the desktop's language, as a player and a screen reader meet it: the first
of the desktop's languages that it has a catalogue for (German, Russian, English, French, Spanish,
Brazilian Portuguese, Italian, Polish, Ukrainian, Chinese in either script, Korean), or one of
another territory in the same script (Portugal's takes Brazil's), or Japanese, its own; English
where the desktop names only languages it has none for; Japanese in the C locale. Every control's
name and hint, the picture's description, the announcement after a turn, the corner and the title
of a problem, and Russian, Polish and Ukrainian counts in their plurals."""
import unicodedata

import pytest

import form_words
import waits

SPOKEN = [
    pytest.param({"LANGUAGE": "en"}, "en", id="LANGUAGE=en"),
    pytest.param({"LANG": "en_GB.UTF-8"}, "en", id="LANG=en_GB"),
    pytest.param({"LANG": "de_DE.UTF-8"}, "de", id="LANG=de_DE"),
    pytest.param({"LANGUAGE": "de:en_US"}, "de", id="LANGUAGE=de:en_US"),
    pytest.param({"LANG": "ru_RU.UTF-8"}, "ru", id="LANG=ru_RU"),
    pytest.param({"LANGUAGE": "nl:ru"}, "ru", id="LANGUAGE=nl:ru"),
    pytest.param({"LANG": "fr_FR.UTF-8"}, "fr", id="LANG=fr_FR"),
    pytest.param({"LANGUAGE": "nl:es"}, "es", id="LANGUAGE=nl:es"),
    pytest.param({"LANG": "es_ES.UTF-8"}, "es", id="LANG=es_ES"),
    pytest.param({"LANG": "pt_BR.UTF-8"}, "pt_BR", id="LANG=pt_BR"),
    pytest.param({"LANG": "pt_PT.UTF-8"}, "pt_BR", id="LANG=pt_PT"),
    pytest.param({"LANG": "it_IT.UTF-8"}, "it", id="LANG=it_IT"),
    pytest.param({"LANG": "pl_PL.UTF-8"}, "pl", id="LANG=pl_PL"),
    pytest.param({"LANG": "uk_UA.UTF-8"}, "uk", id="LANG=uk_UA"),
    pytest.param({"LANG": "nl_NL.UTF-8"}, "en", id="LANG=nl_NL"),
    pytest.param({"LANGUAGE": "zh_CN:es"}, "zh_CN", id="LANGUAGE=zh_CN:es"),
    pytest.param({"LANGUAGE": "zh_TW"}, "zh_TW", id="LANGUAGE=zh_TW"),
    pytest.param({"LANG": "ko_KR.UTF-8"}, "ko", id="LANG=ko_KR"),
    pytest.param({"LANG": "zh_HK.UTF-8"}, "zh_TW", id="LANG=zh_HK"),
    pytest.param({"LANG": "zh_SG.UTF-8"}, "zh_CN", id="LANG=zh_SG"),
    pytest.param({"LANG": "C"}, "ja", id="LANG=C"),
    pytest.param({"LANG": "POSIX"}, "ja", id="LANG=POSIX"),
    pytest.param({"LANGUAGE": "ja"}, "ja", id="LANGUAGE=ja"),
]

# A desktop of each language, and one of a language the program has no catalogue for.
PLAYED = [
    pytest.param({"LANG": "de_DE.UTF-8"}, "de", id="German"),
    pytest.param({"LANG": "ru_RU.UTF-8"}, "ru", id="Russian"),
    pytest.param({"LANG": "fr_FR.UTF-8"}, "fr", id="French"),
    pytest.param({"LANG": "es_ES.UTF-8"}, "es", id="Spanish"),
    pytest.param({"LANG": "pt_BR.UTF-8"}, "pt_BR", id="Brazilian"),
    pytest.param({"LANG": "it_IT.UTF-8"}, "it", id="Italian"),
    pytest.param({"LANG": "pl_PL.UTF-8"}, "pl", id="Polish"),
    pytest.param({"LANG": "uk_UA.UTF-8"}, "uk", id="Ukrainian"),
    pytest.param({"LANG": "nl_NL.UTF-8"}, "en", id="Dutch"),
    pytest.param({"LANGUAGE": "zh_CN"}, "zh_CN", id="Simplified Chinese"),
    pytest.param({"LANGUAGE": "zh_TW"}, "zh_TW", id="Traditional Chinese"),
    pytest.param({"LANGUAGE": "ko"}, "ko", id="Korean"),
]


def words_in(language):
    return (lambda text: text) if language == "ja" else form_words.translations(language).__getitem__


def in_language(text, language):
    """Whether the text is written in the language as far as its script tells: Japanese in its own
    scripts, punctuation and full-width forms, all from U+3000 on; Chinese in the Han characters
    and that punctuation, without kana; Korean in Hangul alone from there on; the other languages
    in none of them."""
    wide = [unicodedata.name(c, "") for c in text if ord(c) >= 0x3000]
    if language == "ja":
        return bool(wide)
    if language.startswith("zh"):
        return bool(wide) and not any(name.startswith(("HIRAGANA", "KATAKANA", "HANGUL")) for name in wide)
    if language == "ko":
        return bool(wide) and all(name.startswith("HANGUL") for name in wide)
    return not wide


@pytest.mark.parametrize("locale, language", SPOKEN)
def test_a_screen_reader_hears_the_desktops_language(start_accessible, screen_reader, scenes, locale, language):
    expected = form_words.controls(words_in(language))
    window, application = start_accessible(**locale)
    picture = application.picture
    # The picture's description is the cube's, and the notification says nothing yet.
    heard = sorted((name.strip(), hint) for role, name, hint in application.controls()
                   if (name or hint) and role != "notification" and name != picture.name)
    assert heard == sorted(words for control, words in expected.items() if control != "ImageTesmar"), \
        f"under {locale} a screen reader meets {heard}"
    assert picture.name == expected["ImageTesmar"][0], f"under {locale} the picture is named {picture.name!r}"
    assert picture.description == scenes.describe("", language=language) and \
        in_language(picture.description, language), f"under {locale} the solved cube is described as: {picture.description}"
    window.key("6")
    # Once the turn is announced, which a loaded machine may do late, the new description, given
    # before it, has been heard too.
    announced = application.announcement_after(0)
    assert announced == scenes.announce("R", language=language) and in_language(announced, language), \
        f"under {locale}, after R: {announced}"
    screen_reader.listen(waits.seconds(1))
    assert application.announced() == [announced], f"under {locale}, after R: {application.announced()}"
    assert application.described() == [scenes.describe("R", language=language)], \
        f"under {locale}, after R the cube is described as {application.described()}"
    assert not [line for line in window.program.messages() if "translation" in line], window.program.messages()


@pytest.mark.parametrize("locale, language", PLAYED)
def test_a_problem_is_told_in_the_desktops_language(start_program, scenes, locale, language):
    """The buttons the player presses are the language's, the problem's corner and title are
    in it, and the corner is not the Japanese one."""
    japanese = start_program()
    japanese.click("ButtonRandom1")
    japanese_corner = japanese.wait_for_rest().area(japanese.status_corner)
    japanese.program.stop()

    window = start_program(**locale)
    window.click("ButtonRandom1")
    title = window.expect_title(scenes.title(stage="playing", level="easy", count=0, language=language))
    assert in_language(title, language), f"under {locale} the title is {title!r}"
    problem = window.wait_for_rest()
    window.expect_cube_as_the_engine_draws_it(problem, corner=True)
    assert problem.area(window.status_corner) != japanese_corner, "the corner is written as in Japanese"
    # A button pressed by its accelerator, the same key in every language.
    window.key("6")
    window.expect_title(scenes.title_at_any_time(stage="playing", level="easy", count=1, language=language))
    window.key("0")
    window.expect_scene("")
    window.expect_title(scenes.title(language=language))
    assert not [line for line in window.program.messages() if "translation" in line], window.program.messages()


@pytest.mark.parametrize("locale, language, counts", [
    pytest.param("ru_RU.UTF-8", "ru", {1: "1 ход", 2: "2 хода", 5: "5 ходов", 11: "11 ходов", 21: "21 ход"}, id="Russian"),
    pytest.param("pl_PL.UTF-8", "pl", {1: "1 ruch", 2: "2 ruchy", 5: "5 ruchów", 12: "12 ruchów", 22: "22 ruchy"},
                 id="Polish"),
    pytest.param("uk_UA.UTF-8", "uk", {1: "1 хід", 2: "2 ходи", 5: "5 ходів", 11: "11 ходів", 21: "21 хід"},
                 id="Ukrainian"),
])
def test_counts_take_the_languages_plurals(start_program, scenes, locale, language, counts):
    """1 ход, 2 хода, 5 ходов, 11 ходов, 21 ход; 1 ruch, 2 ruchy, 5 ruchów, 12 ruchów, 22 ruchy;
    1 хід, 2 ходи, 5 ходів, 11 ходів, 21 хід: the title, as the corner, counts each turn in the
    form its number takes."""
    window = start_program(LANG=locale)
    window.click("ButtonRandom1")
    window.expect_title(scenes.title(stage="playing", level="easy", count=0, language=language))
    window.wait_for_rest()
    counted = {}
    for turn in range(1, max(counts) + 1):
        # The right and top faces by turns: no easy problem is solved by them so soon.
        window.key("6" if turn % 2 else "8")
        if turn in counts:
            shown = window.expect_title(scenes.title_at_any_time(stage="playing", level="easy", count=turn,
                                                                 language=language), timeout=10)
            counted[turn] = shown.split(", ")[1]
    assert counted == counts, counted
