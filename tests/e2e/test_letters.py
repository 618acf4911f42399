"""Letters on the facelets for players who cannot tell the colours apart: switched by C, alone or
with Alt, in either case, and from the context menu; on, every picture is the engine's with the
letters, in every language's own letters; off, the picture is exactly as before."""
import pytest


@pytest.mark.parametrize("language, environment", [
    pytest.param("ja", {}, id="japanese"),
    pytest.param("en", {"LANGUAGE": "en"}, id="english"),
])
def test_c_puts_the_letters_on_and_takes_them_off(start_program, language, environment):
    window = start_program(**environment)
    window.key("c")
    window.expect_scene("", letters=language)
    # They follow the facelets through a turn.
    window.key("6")
    window.expect_scene("R", letters=language)
    window.key("alt+C")
    window.expect_scene("R")
    window.key("shift+c")
    window.expect_scene("R", letters=language)
    window.key("alt+c")
    window.expect_scene("R")


def test_the_switch_is_heard_once_and_is_in_the_menu(start_accessible, scenes):
    window, application = start_accessible()
    window.key("shift+F10")
    letters = [item for item, _, _ in application.menu_items() if item.name == "面に文字"][0]
    letters.queryAction().doAction(0)
    window.expect_scene("", letters="ja")
    assert application.announcement_after(0) == scenes.switched(on=True)
    window.key("c")
    window.expect_scene("")
    assert application.announcement_after(1) == scenes.switched(on=False)
    assert len(application.announced()) == 2, application.announced()
