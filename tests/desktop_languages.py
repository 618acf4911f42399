"""Fails unless the desktop entry and the metainfo speak every language the program speaks, each
under its own key: the name, the generic name and the comment of the desktop entry, the name
and the summary of the metainfo. English, the words of a desktop whose language has none, stands
under the keys without a language; Japanese and every other catalogue's language under its own,
and no language the program does not speak has one. The name is the window's title in that
language; the other texts differ from the English and are written in the letters of that
language's own words (its catalogue's translations; Japanese's, the sources).
Usage: desktop_languages.py DESKTOP_ENTRY METAINFO CATALOGUE...
"""
import re
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree
from pathlib import Path

# The sources' own language, which has no catalogue, and the language of the unmarked keys.
SOURCE_LANGUAGE = "ja"
DEFAULT_LANGUAGE = "en"
# The window's title in the sources, padded in front as it once was to be centred.
TITLE_SOURCE = re.compile(r"\s*テスマルキューブ")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def scripts(text):
    """The scripts of the text's letters, as Unicode names them (LATIN, CYRILLIC, CJK …)."""
    return {unicodedata.name(letter).split()[0] for letter in text if letter.isalpha()}


def words_of(catalogues):
    """Each language's own words, and its window title: a catalogue's translations, the sources
    of any for Japanese."""
    words, titles = {SOURCE_LANGUAGE: []}, {}
    for path in catalogues:
        root = ElementTree.parse(path).getroot()
        language = root.get("language")
        words[language] = []
        for message in root.iter("message"):
            source = message.findtext("source") or ""
            texts = [form.text or "" for form in message.iter("numerusform")] or [message.findtext("translation") or ""]
            words[SOURCE_LANGUAGE].append(source)
            words[language] += texts
            if TITLE_SOURCE.fullmatch(source):
                titles[SOURCE_LANGUAGE] = source.strip()
                titles[language] = texts[0]
    return words, titles


def desktop_entry(path):
    """The desktop entry's keys, each by its language (None for the unmarked key)."""
    entries = {}
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if found := re.fullmatch(r"(\w+)(?:\[([^]]+)\])?=(.*)", line):
            key, language, value = found.groups()
            entries.setdefault(key, {})[language] = value
    return entries


def metainfo(path):
    root = ElementTree.parse(path).getroot()
    return {tag: {element.get(XML_LANG): element.text or "" for element in root.findall(tag)}
            for tag in ("name", "summary")}


def faults(texts, where, words, titles, named):
    """What is wrong with one text in every language: texts by language, None the unmarked."""
    found = []
    spoken = set(words) - {DEFAULT_LANGUAGE}
    for language in sorted(set(texts) - spoken - {None}):
        found.append(f"{where} has a text for {language}, which the program does not speak: {texts[language]!r}")
    english = texts.get(None)
    if english is None:
        return found + [f"{where} has no text without a language, for English"]
    letters = {language: scripts(" ".join(own)) for language, own in words.items()}
    for language in [DEFAULT_LANGUAGE, *sorted(spoken)]:
        text = english if language == DEFAULT_LANGUAGE else texts.get(language)
        # A language written in letters English has none of (Japanese's, Russian's) uses some.
        own_only = letters[language] - letters[DEFAULT_LANGUAGE]
        label = f"{where}[{language}]"
        if text is None:
            found.append(f"{label} is missing")
        elif named and text != titles[language]:
            found.append(f"{label} is {text!r}, not the window's title in {language}, {titles[language]!r}")
        elif language != DEFAULT_LANGUAGE and text == english:
            found.append(f"{label} is the English {text!r}")
        elif not scripts(text) <= letters[language] or (own_only and not scripts(text) & own_only):
            found.append(f"{label} is {text!r}, not written in the letters of {language}")
    return found


def main(desktop, meta, *catalogues):
    if not catalogues:
        print("no catalogue given")
        return 1
    words, titles = words_of(catalogues)
    entry, info = desktop_entry(desktop), metainfo(meta)
    found = [fault for key in ("Name", "GenericName", "Comment")
             for fault in faults(entry.get(key, {}), f"the desktop entry's {key}", words, titles, key == "Name")]
    found += [fault for tag in ("name", "summary")
              for fault in faults(info[tag], f"the metainfo's {tag}", words, titles, tag == "name")]
    for fault in found:
        print(fault)
    if not found:
        print(f"the desktop entry and the metainfo speak {', '.join(sorted(words))}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
