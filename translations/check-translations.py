#!/usr/bin/env python3
"""Checks a translation file against the sources, as lupdate sees them.

usage: check-translations.py complete|placeholders LUPDATE WORK_DIR FILE.ts SOURCE_DIR...

The file is copied into WORK_DIR and refreshed there by lupdate from the sources (the
committed file stays as it is), so a text new in the sources that the file lacks shows
as unfinished too.

complete:      every text has a finished translation.
placeholders:  every finished translation keeps the source's %1 ... %9, each as often.
menu-names:    (usage: menu-names LUPDATE WORK_DIR FILE.ts DESKTOP_ENTRY SOURCE_DIR...)
               a text that tells the user to choose the desktop entry's Quit action
               calls it by the name the entry gives it in that language.

Prints the language and each text that fails, and exits 1 when any does.
"""
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
from collections import Counter
from pathlib import Path

PLACEHOLDER = re.compile(r"%(\d)")


def refreshed(lupdate: str, work: Path, ts: Path, sources: list[str]) -> Path:
    work.mkdir(parents=True, exist_ok=True)
    copy = work / ts.name
    shutil.copyfile(ts, copy)
    subprocess.run([lupdate, "-silent", "-locations", "none", "-no-ui-lines", "-no-obsolete",
                    "-source-language", "en", *sources, "-ts", str(copy)], check=True)
    return copy


def messages(ts: Path):
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source") or "", message.find("translation")


def action_names(entry: Path, action: str) -> dict[str, str]:
    """The action's Name and Name[lang] keys of a desktop entry, by language ("" for English)."""
    names = {}
    group = None
    for line in entry.read_text(encoding="utf-8").splitlines():
        if line.startswith("["):
            group = line.strip("[]")
        elif group == f"Desktop Action {action}" and line.startswith("Name"):
            key, _, value = line.partition("=")
            names[key[len("Name"):].strip("[]")] = value
    return names


def main() -> int:
    mode, lupdate, work, ts = sys.argv[1], sys.argv[2], Path(sys.argv[3]), Path(sys.argv[4])
    sources = sys.argv[5:]
    language = ts.stem.removeprefix("tira_")
    if mode == "menu-names":
        quit_names = action_names(Path(sources.pop(0)), "Quit")
        if language not in quit_names:
            print(f"{language}: the desktop entry has no Name[{language}] for its Quit action")
            return 1
    checked = refreshed(lupdate, work, ts, sources)
    failures = []
    total = 0
    for context, source, translation in messages(checked):
        total += 1
        text = translation.text or "" if translation is not None else ""
        finished = translation is not None and translation.get("type") not in ("unfinished", "vanished", "obsolete")
        if mode == "complete":
            if not finished or not text:
                failures.append(f"{context}: {source!r}")
        elif mode == "menu-names":
            if re.search(rf"\b{quit_names['']}\b", source) and quit_names[language] not in text:
                failures.append(f"{context}: {source!r} -> {text!r} (the menu says {quit_names[language]!r})")
        elif mode == "placeholders":
            if finished and Counter(PLACEHOLDER.findall(source)) != Counter(PLACEHOLDER.findall(text)):
                failures.append(f"{context}: {source!r} -> {text!r}")
        else:
            print(f"unknown mode {mode}", file=sys.stderr)
            return 2
    if failures:
        what = {"complete": "not translated", "placeholders": "with placeholders lost or added",
                "menu-names": "naming a menu entry otherwise than the desktop does"}[mode]
        print(f"{language}: {len(failures)} of {total} texts {what}:")
        for failure in failures:
            print(f"  {failure}")
        return 1
    print(f"{language}: {total} texts, " +
          {"complete": "all translated", "placeholders": "all placeholders kept",
           "menu-names": "menu entries named as the desktop names them"}[mode])
    return 0


if __name__ == "__main__":
    sys.exit(main())
