"""The program speaks the desktop's language, as a screen reader hears it: English where the
desktop asks for English before any other language the program has, else Japanese, its own.
Every control's name and hint, the picture's description and the announcement after a turn."""
import pytest

import form_words

SPOKEN = [
    pytest.param({"LANGUAGE": "en"}, "English", id="LANGUAGE=en"),
    pytest.param({"LANG": "en_GB.UTF-8"}, "English", id="LANG=en_GB"),
    pytest.param({"LANGUAGE": "de:en_US"}, "English", id="LANGUAGE=de:en_US"),
    pytest.param({"LANG": "C"}, "Japanese", id="LANG=C"),
    pytest.param({"LANGUAGE": "de"}, "Japanese", id="LANGUAGE=de"),
    pytest.param({"LANGUAGE": "ja"}, "Japanese", id="LANGUAGE=ja"),
]


@pytest.mark.parametrize("locale, language", SPOKEN)
def test_a_screen_reader_hears_the_desktops_language(start_accessible, screen_reader, scenes, locale, language):
    english = language == "English"
    expected = form_words.controls(form_words.english().__getitem__ if english else lambda text: text)
    window, application = start_accessible(**locale)
    picture = application.picture
    # The picture's description is the cube's, and the notification says nothing yet.
    heard = sorted((name.strip(), hint) for role, name, hint in application.controls()
                   if (name or hint) and role != "notification" and name != picture.name)
    assert heard == sorted(words for control, words in expected.items() if control != "ImageTesmar"), \
        f"under {locale} a screen reader meets {heard}"
    assert picture.name == expected["ImageTesmar"][0], f"under {locale} the picture is named {picture.name!r}"
    assert picture.description == scenes.describe("", english=english), \
        f"under {locale} the solved cube is described as: {picture.description}"
    window.key("6")
    # Once the turn is announced, which a loaded machine may do late, the new description, given
    # before it, has been heard too.
    assert (announced := application.announcement_after(0)) == scenes.announce("R", english=english), \
        f"under {locale}, after R: {announced}"
    screen_reader.listen(1)
    assert application.announced() == [announced], f"under {locale}, after R: {application.announced()}"
    assert application.described() == [scenes.describe("R", english=english)], \
        f"under {locale}, after R the cube is described as {application.described()}"
    assert not [line for line in window.program.messages() if "translation" in line], window.program.messages()
