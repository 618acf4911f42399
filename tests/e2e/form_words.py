"""The form's words as a screen reader is told them: each control's name and hint, in Japanese
from the form itself and in another language from its catalogue (translation file)."""
import xml.etree.ElementTree as ElementTree
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
FORM = REPOSITORY / "ui" / "TesmarU.ui"
CATALOGUES = REPOSITORY / "ui" / "words" / "translations"
# The catalogues' contexts of the window's own texts, the form's and the review's.
WINDOWS = ("TFormTesmar", "TReview")


def translations(language):
    """Each of the windows' texts, as the form has it, and its words in the language; the texts
    the form tells apart by a comment (the menu's) are not its controls'."""
    root = ElementTree.parse(CATALOGUES / f"TesmarP_{language}.ts").getroot()
    return {message.findtext("source"): message.findtext("translation")
            for context in root.iter("context") if context.findtext("name") in WINDOWS
            for message in context.iter("message") if message.find("comment") is None}


def english():
    return translations("en")


def controls(translated=lambda text: text):
    """Every control of the form that has words, by its object name, as (name, hint): the name
    is the caption without its accelerator's mark, or the name the form gives it; the window's
    is its caption, padding aside; the hint is the description the form gives, else the tooltip."""
    words = {}
    for widget in ElementTree.parse(FORM).getroot().iter("widget"):
        properties = {element.get("name"): translated(element.findtext("string"))
                      for element in widget.findall("property")
                      if element.find("string") is not None and element.find("string").get("notr") != "true"}
        name = properties.get("accessibleName") or properties.get("text", "").replace("&", "")
        if widget.get("name") == "FormTesmar":
            name = properties["windowTitle"]
        hint = properties.get("accessibleDescription") or properties.get("toolTip", "")
        if name or hint:
            words[widget.get("name")] = (name.strip(), hint)
    return words
