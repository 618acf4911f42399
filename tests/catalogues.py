"""Fails when a catalogue (a Qt translation file, ui/translations/TesmarP_LANGUAGE.ts) is not
finished: a message unfinished, vanished or obsolete, or with an empty translation; a plural
without every form of its language (as many as Qt's own rules give it, asked of lupdate); a
placeholder (%1 … %9, %n) that the source has and a translation lacks, or one it adds; an
accelerator (&X) lost; the facelets' letters other than T O or U D; a font fontconfig does not
know. Usage: catalogues.py LUPDATE CATALOGUE...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")
ACCELERATOR = re.compile(r"&([^&\s])")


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


def faults(lupdate, path):
    root = ElementTree.parse(path).getroot()
    language = root.get("language", "")
    named = re.fullmatch(r"TesmarP_(.+)\.ts", Path(path).name)
    found = []
    if not named or named.group(1) != language:
        found.append(f"its language is {language!r}, its name says {named.group(1) if named else None!r}")
    forms = forms_of(lupdate, language) if language else 0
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
            if context.findtext("name") == "Letters" and texts != ["T O"] and texts != ["U D"]:
                found.append(f"{where}: the letters are {texts}, not T O or U D")
            if context.findtext("name") == "Fonts" and shutil.which("fc-list"):
                for family in texts:
                    listed = subprocess.run(["fc-list", f"{family}:", "family"], check=True, stdout=subprocess.PIPE,
                                            text=True).stdout
                    if not listed.strip():
                        found.append(f"{where}: fontconfig knows no font {family!r}")
    return found


def main(lupdate, *catalogues):
    if not catalogues:
        print("no catalogue given")
        return 1
    failed = False
    for catalogue in catalogues:
        found = faults(lupdate, catalogue)
        for fault in found:
            print(f"{Path(catalogue).name}: {fault}")
        failed |= bool(found)
        if not found:
            print(f"{Path(catalogue).name}: finished")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
