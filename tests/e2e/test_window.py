"""The window: where it opens, which screens it runs on, its fonts and its hints."""
import time

import pytest

from waits import Deadline


def test_opens_centred_at_the_size_of_the_form(start_program, xserver, layout):
    window = start_program()
    form, placed = layout["FormTesmar"], window.geometry
    assert (placed.width, placed.height) == (form.width, form.height), \
        f"the window is {placed.width}x{placed.height}, the form {form.width}x{form.height}"
    centred = ((xserver.width - placed.width) // 2, (xserver.height - placed.height) // 2)
    assert (placed.x, placed.y) == centred, \
        f"not centred: at {placed.x},{placed.y} on a {xserver.width}x{xserver.height} screen"


@pytest.mark.screen(width=640, height=480)
def test_on_a_small_screen_keeps_its_top_left_corner_on_the_screen(start_program):
    # Too big to be centred: its top-left corner stays on the screen, as do the picture and the
    # first buttons.
    window = start_program(at_rest=False)
    assert (window.geometry.x, window.geometry.y) == (0, 0), \
        f"on a 640x480 screen the window is at {window.geometry.x},{window.geometry.y}"
    window.expect_scene("")
    window.key("6")
    window.expect_scene("R")


@pytest.mark.screen(depth=8)
def test_refuses_a_palette_screen_in_one_line(run_program, xserver):
    # Qt paints nothing on a screen with a colour palette: one line, status 1, not a black window.
    run_program(DISPLAY=xserver.name).expect_one_line_and_exit("starting on an 8-bit screen", 1, ["8-bit"])


@pytest.mark.screen(depth=15)
def test_shows_the_cube_on_a_screen_of_the_lowest_depth_it_accepts(start_program):
    # Fifteen bits, five a channel: the engine's pictures as such a screen shows them.
    window = start_program()
    window.key("6")
    window.expect_scene("R")


# Without the fonts it draws with, one warning that names them, and their packages where the
# program knows them, then the window: only DejaVu, or on a Chinese desktop the IPA fonts and
# DejaVu without the Noto CJK fonts its catalogue names (a catalogue names no package).
@pytest.mark.parametrize("folders, locale, saying, unsaid", [
    pytest.param(["truetype/dejavu"], {}, ["IPAPGothic", "IPAGothic", "IPAMincho", "IPAPMincho", "fonts-ipafont-gothic",
                                           "fonts-ipafont-mincho"], [], id="the IPA fonts"),
    pytest.param(["truetype/dejavu", "opentype/ipafont-gothic", "opentype/ipafont-mincho"], {"LANGUAGE": "zh_TW"},
                 ["Noto Sans CJK TC", "Noto Serif CJK TC"], ["IPA", "packages"], id="the catalogue's fonts"),
])
def test_without_its_fonts_warns_once_and_runs(start_program, work, folders, locale, saying, unsaid):
    fonts = work / "fonts.conf"
    dirs = "".join(f"<dir>/usr/share/fonts/{folder}</dir>" for folder in folders)
    cache = f"<cachedir>{work / 'font-cache'}</cachedir>"
    fonts.write_text(f'<?xml version="1.0"?>\n<fontconfig>{dirs}{cache}</fontconfig>\n')
    window = start_program(at_rest=False, FONTCONFIG_FILE=str(fonts), **locale)
    window.key("x")
    window.program.expect_one_line_and_exit("X without its fonts", 0, saying)
    said = window.program.messages()[0]
    assert not [word for word in unsaid if word in said], said


# Fontconfig names a font in the desktop's language where the font has a name in it, as the IPA
# fonts have in Japanese: installed, they are found by their names in every locale.
@pytest.mark.parametrize("locale", ["C.UTF-8", "ja_JP.UTF-8", "de_DE.UTF-8", "ru_RU.UTF-8"])
def test_with_the_fonts_installed_says_nothing_of_them(start_program, locale):
    window = start_program(LANG=locale)
    window.key("x")
    assert window.program.wait_for_exit(f"X on a desktop in {locale}") == 0
    assert window.program.messages() == [], f"in {locale} the program said {window.program.messages()}"


def test_the_mouse_resting_on_a_button_pops_up_its_hint(start_program, xserver):
    # The hint is a second window of the program's.
    window = start_program()
    window.point_at("ButtonXp", below_top=10)
    time.sleep(0.2)
    window.point_at("ButtonXp")
    deadline = Deadline(3)
    while not (others := [other for other in xserver.windows_of(window.program.pid) if other != window.window]):
        assert not deadline.passed, "no hint popped up"
        time.sleep(0.1)
    hint = xserver.geometry(others[0])
    assert hint.width < 400 and hint.height < 60, f"the pop-up is {hint.width}x{hint.height}, not a hint"
