"""On a screen of more device pixels than logical ones (QT_SCALE_FACTOR, as a desktop at 200 %
or 150 % sets it) the picture is drawn in the screen's own pixels, exactly as the engine draws
it at that ratio, and laid on them one to one; the window keeps its size in logical pixels."""
import pytest

RATIOS = [2, 1.5]


@pytest.mark.screen(width=2560, height=1600)
@pytest.mark.parametrize("ratio", RATIOS)
def test_the_window_keeps_its_size_in_logical_pixels(start_program, layout, ratio):
    window = start_program(at_rest=False, ratio=ratio)
    form = layout["FormTesmar"].in_device_pixels(ratio)
    assert (window.geometry.width, window.geometry.height) == (form.width, form.height), \
        f"at {ratio} the window is {window.geometry.width}x{window.geometry.height} device pixels, " \
        f"the form {form.width}x{form.height}"


@pytest.mark.screen(width=2560, height=1600)
@pytest.mark.parametrize("ratio", RATIOS)
def test_the_picture_is_the_engines_in_device_pixels(start_program, ratio):
    # Pixel for pixel the engine's picture at the ratio: not the picture at ratio 1 enlarged,
    # whose lines would be two device pixels wide, nor one blended or moved by half a pixel.
    window = start_program(ratio=ratio)
    window.key("6")
    window.expect_scene("R")
    window.click("ButtonYp")
    window.expect_scene("RT")
