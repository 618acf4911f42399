"""Fails when a catalogue (a Qt translation file, ui/words/translations/TesmarP_LANGUAGE.ts) is not
finished: a message unfinished, vanished or obsolete, or with an empty translation; a plural
without every form of its language (as many as Qt's own rules give it, asked of lupdate); a
placeholder (%1 … %9, %n) that the source has and a translation lacks, or one it adds; an
accelerator (&X) lost; one source text translated twice in different words (in two contexts, or
with two comments), so that one phrase would read two ways; the facelets' letters other than T O
or U D; a font fontconfig does not know, or one of whose faces lacks a character of the
catalogue's words, which it would draw as a box or leave to another font; for Chinese, Japanese
and Korean, whose characters Unicode shares and each language's fonts draw in its own forms, a
font other than the sans-serif or serif one that fontconfig gives the language (Noto Sans CJK TC
for zh-tw, not SC); a language whose name and summary the desktop entry or the metainfo lacks.
Usage: catalogues.py LUPDATE CATALOGUE...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")
PACKAGING = Path(__file__).resolve().parents[1] / "packaging"
# The languages whose characters Unicode unifies, drawn in each one's own forms by its own fonts.
UNIFIED_HAN = ("ja", "ko", "zh")
ACCELERATOR = re.compile(r"&([^&\s])")
# A translation's words and placeholders, in their order.
WORD = re.compile(r"%(?:[1-9]|n)|\w+")


def forms_of(lupdate, language, cache={}):
    """How many numerus forms Qt gives the language: lupdate writes them for a new plural."""
    if language not in cache:
        with tempfile.TemporaryDirectory() as folder:
            source = Path(folder) / "plural.cpp"
            source.write_text('const char* plural = QT_TRANSLATE_N_NOOP("C", "%n");\n')
            catalogue = Path(folder) / "plural.ts"
            subprocess.run([lupdate, "-silent", "-target-language", language, str(source), "-ts", str(catalogue)],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            cache[language] = len(ElementTree.parse(catalogue).getroot().findall(".//numerusform"))
    return cache[language]


def charsets(family):
    """The characters of each face of the family, as fontconfig knows them, by the face's style."""
    listed = subprocess.run(["fc-list", f"{family}:", "style", "charset"], check=True, stdout=subprocess.PIPE,
                            text=True).stdout
    faces = {}
    for line in listed.splitlines():
        style, _, ranges = line.rpartition(":charset=")
        characters = set()
        for span in ranges.split():
            first, _, last = span.partition("-")
            characters.update(range(int(first, 16), int(last or first, 16) + 1))
        faces[style.removeprefix(":style=").split(",")[0]] = characters
    return faces


def own_families(language):
    """The sans-serif and serif families fontconfig gives the language (zh_TW: zh-tw)."""
    return {subprocess.run(["fc-match", "-f", "%{family[0]}", f"{generic}:lang={language.lower().replace('_', '-')}"],
                           check=True, stdout=subprocess.PIPE, text=True).stdout
            for generic in ("sans-serif", "serif")}


def words_of(texts):
    """The words of a translation, each plural form's: the spaces and punctuation between them
    aside, which a pattern that only joins values ("%1 %2", "%1、%2") may set by what it joins."""
    return tuple(tuple(WORD.findall(text)) for text in texts)


def language_of(path):
    return ElementTree.parse(path).getroot().get("language", "")


def faults(lupdate, path):
    root = ElementTree.parse(path).getroot()
    language = root.get("language", "")
    named = re.fullmatch(r"TesmarP_(.+)\.ts", Path(path).name)
    found = []
    if not named or named.group(1) != language:
        found.append(f"its language is {language!r}, its name says {named.group(1) if named else None!r}")
    forms = forms_of(lupdate, language) if language else 0
    families, words = {}, set()
    # Each source text's first translation, and where it stands.
    translated = {}
    for context in root.iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{context.findtext('name')} {source!r}"
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                found.append(f"{where} is {kind}")
                continue
            texts = ([form.text or "" for form in translation.findall("numerusform")]
                     if message.get("numerus") == "yes" else [translation.text or ""])
            if message.get("numerus") == "yes" and len(texts) != forms:
                found.append(f"{where} has {len(texts)} plural forms, and {language} has {forms}")
            wanted = sorted(PLACEHOLDER.findall(source))
            for text in texts:
                if not text.strip():
                    found.append(f"{where} has an empty translation")
                elif sorted(set(PLACEHOLDER.findall(text))) != sorted(set(wanted)):
                    found.append(f"{where} has the placeholders {sorted(set(PLACEHOLDER.findall(text)))} in {text!r}, "
                                 f"the source {sorted(set(wanted))}")
                if ACCELERATOR.findall(source) != ACCELERATOR.findall(text):
                    found.append(f"{where}: {text!r} does not keep the accelerator of the source")
            said = f"{context.findtext('name')}, {message.findtext('comment') or 'no comment'}"
            first = translated.setdefault(source, (texts, said))
            if words_of(texts) != words_of(first[0]):
                found.append(f"{source!r} is translated twice in different words: {first[0]} ({first[1]}) "
                             f"and {texts} ({said})")
            if context.findtext("name") == "Letters" and texts != ["T O"] and texts != ["U D"]:
                found.append(f"{where}: the letters are {texts}, not T O or U D")
            if context.findtext("name") == "Fonts":
                families.update((family, where) for family in texts if family not in families)
            elif context.findtext("name") != "Letters":
                words.update("".join(texts))
    for family, where in sorted(families.items()) if shutil.which("fc-list") else []:
        if language.split("_")[0] in UNIFIED_HAN and family not in own_families(language):
            found.append(f"{where}: {family} is not one of the fonts of {language}, {sorted(own_families(language))}")
        faces = charsets(family)
        if not faces:
            found.append(f"{where}: fontconfig knows no font {family!r}")
        for style, characters in sorted(faces.items()):
            lacking = "".join(sorted(c for c in words if ord(c) not in characters))
            if lacking:
                found.append(f"{where}: {family} {style} lacks {len(lacking)} characters of the words, "
                             f"such as {lacking[:20]!r}")
    return found


def unnamed(language):
    """What the desktop entry and the metainfo lack of the language's name and summary; English's
    are their untranslated ones."""
    if language == "en":
        return []
    entry = (PACKAGING / "org.tesmar.TesmarP.desktop").read_text(encoding="utf-8").splitlines()
    metainfo = ElementTree.parse(PACKAGING / "org.tesmar.TesmarP.metainfo.xml").getroot()
    lacking = [f"the desktop entry's {key}[{language}]" for key in ("Name", "GenericName", "Comment")
               if not any(line.startswith(f"{key}[{language}]=") for line in entry)]
    lacking += [f"the metainfo's {tag} in {language}" for tag in ("name", "summary")
                if metainfo.find(f"{tag}[@{{http://www.w3.org/XML/1998/namespace}}lang='{language}']") is None]
    return lacking


def main(lupdate, *catalogues):
    if not catalogues:
        print("no catalogue given")
        return 1
    failed = False
    for catalogue in catalogues:
        found = faults(lupdate, catalogue) + [f"{words} is missing" for words in unnamed(language_of(catalogue))]
        for fault in found:
            print(f"{Path(catalogue).name}: {fault}")
        failed |= bool(found)
        if not found:
            print(f"{Path(catalogue).name}: finished")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
