"""The form's words as a screen reader is told them: each control's name and hint, in Japanese
from the form itself and in another language from its catalogue (translation file)."""
import re
import xml.etree.ElementTree as ElementTree
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
FORM = REPOSITORY / "ui" / "TesmarU.ui"
CATALOGUES = REPOSITORY / "ui" / "words" / "translations"
# The catalogues' contexts of the window's own texts, the form's and the review's.
WINDOWS = ("TFormTesmar", "TReview")
# The contexts of the phrases the window makes captions of (a face's name, a level's), and of the
# faces' letters beside them.
PHRASES = ("Phrases", "Letters")
# A caption the window makes of a phrase: the key and the spaces after it, the phrase, and a
# face's letter ("&6 右面 R", "&*  右左一緒に", "問題（易）").
MADE_CAPTION = re.compile(r"(&\S\s+)?(\S+?)(?: ([A-Z]))?")


def translations(language):
    """Each of the windows' texts and phrases, as the sources have it, and its words in the
    language; the windows' texts that the sources tell apart by a comment (the menu's) are not
    their controls'."""
    root = ElementTree.parse(CATALOGUES / f"TesmarP_{language}.ts").getroot()
    return {message.findtext("source"): message.findtext("translation")
            for context in root.iter("context")
            for message in context.iter("message")
            if context.findtext("name") in PHRASES
            or (context.findtext("name") in WINDOWS and message.find("comment") is None)}


def english():
    return translations("en")


def made_caption(caption, translated):
    """The caption the window makes from the form's own, which is not translated as it stands: its
    key, then its phrase in the language, then a face's letter in the language's letters (U and D
    for the program's T and O)."""
    key, phrase, letter = MADE_CAPTION.fullmatch(caption).groups()
    letters = dict(zip(["T", "O"], translated("T O").split()))
    return (key or "") + translated(phrase) + (f" {letters.get(letter, letter)}" if letter else "")


def controls(translated=lambda text: text):
    """Every control of the form that has words, by its object name, as (name, hint): the name
    is the caption without its accelerator's mark, or the name the form gives it; the window's
    is its caption, padding aside; the hint is the description the form gives, else the tooltip."""
    words = {}
    for widget in ElementTree.parse(FORM).getroot().iter("widget"):
        properties = {}
        for element in widget.findall("property"):
            string = element.find("string")
            if string is not None and string.get("notr") != "true":
                properties[element.get("name")] = translated(string.text)
            elif string is not None and element.get("name") == "text":
                properties["text"] = made_caption(string.text, translated)
        name = properties.get("accessibleName") or properties.get("text", "").replace("&", "")
        if widget.get("name") == "FormTesmar":
            name = properties["windowTitle"]
        hint = properties.get("accessibleDescription") or properties.get("toolTip", "")
        if name or hint:
            words[widget.get("name")] = (name.strip(), hint)
    return words
