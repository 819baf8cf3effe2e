#!/usr/bin/env python3
"""Checks a translation file against the sources, as lupdate sees them.

usage: check-translations.py complete|placeholders LUPDATE WORK_DIR FILE.ts SOURCE_DIR...

The file is copied into WORK_DIR and refreshed there by lupdate from the sources (the
committed file stays as it is), so a text new in the sources that the file lacks shows
as unfinished too.

complete:      every text has a finished translation.
placeholders:  every finished translation keeps the source's %1 ... %9, each as often.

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


def main() -> int:
    mode, lupdate, work, ts = sys.argv[1], sys.argv[2], Path(sys.argv[3]), Path(sys.argv[4])
    sources = sys.argv[5:]
    language = ts.stem.removeprefix("tira_")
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
        elif mode == "placeholders":
            if finished and Counter(PLACEHOLDER.findall(source)) != Counter(PLACEHOLDER.findall(text)):
                failures.append(f"{context}: {source!r} -> {text!r}")
        else:
            print(f"unknown mode {mode}", file=sys.stderr)
            return 2
    if failures:
        what = "not translated" if mode == "complete" else "with placeholders lost or added"
        print(f"{language}: {len(failures)} of {total} texts {what}:")
        for failure in failures:
            print(f"  {failure}")
        return 1
    print(f"{language}: {total} texts, all {'translated' if mode == 'complete' else 'placeholders kept'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
