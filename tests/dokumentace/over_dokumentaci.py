#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every file path that README.md and docs/*.md name exists in the tree, every page of docs/
is one link away from the README, every preset they name (`--preset NAME`, "preset `NAME`")
is in CMakePresets.json, the number of cores below which they say ./test leaves out a cross
stage whose Qt is not cached ("fewer than N cores") is ./test's, and they say it leaves it out,
never that it waits, no line of prose runs past 100 characters
(tables, code blocks and comments aside), and docs/benchmarks.md gives the goals of bench/run's
table (bench/run --goals) as they are there.

   over_dokumentaci.py ROOT

A path is named in code (`tests/program/`, a command such as `tools/windows/build --test`,
a line of a fenced code block) or as a link's target. Paths in code are read from the root of the
tree, a link's target from the page's own folder. A word in code counts as a path when it
holds a slash and only the characters of a path; a glob (`resources/pisma/COPYRIGHT.*`)
must match at least one file. Left out: what the build makes (build/...), absolute paths
and those of the home folder (the installed files, ~/.local), and web addresses."""

import glob
import json
import os
import re
import subprocess
import sys

KOD_BLOK = re.compile(r"^(```|~~~).*?^\1", re.S | re.M)
KOD = re.compile(r"(`+)(.+?)\1", re.S)
ODKAZ = re.compile(r"\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)")
CESTA = re.compile(r"^[A-Za-z0-9_.*?/-]+$")
PRESET = re.compile(r"--preset[ =]([A-Za-z0-9_-]+)|preset `([A-Za-z0-9_-]+)`")
MALO_JADER = re.compile(r"fewer\s+than\s+(\d+)\s+cores")
VETA = re.compile(r"(?<=[.:;])\s+|\n\s*\n")
CEKA = re.compile(r"\bwait", re.I)
RADEK = 100


def slova_kodu(text):
    """The words of every fenced code block and code span."""
    bloky = [m.group(0) for m in KOD_BLOK.finditer(text)]
    zbytek = KOD_BLOK.sub("", text)
    bloky += [m.group(2) for m in KOD.finditer(zbytek)]
    for blok in bloky:
        for slovo in blok.split():
            yield slovo.strip("\"'(),;:")


def je_cesta(slovo):
    if "/" not in slovo or slovo == "/" or "://" in slovo:
        return False
    if slovo.startswith(("/", "~", "build/", "./build/")):
        return False
    return bool(CESTA.match(slovo))


def existuje(koren, cesta):
    plna = os.path.normpath(os.path.join(koren, cesta))
    if os.path.relpath(plna, koren).startswith(".."):
        return False
    if any(z in cesta for z in "*?"):
        return bool(glob.glob(plna))
    if cesta.endswith("/"):
        return os.path.isdir(plna)
    return os.path.exists(plna)


def presety(koren):
    with open(os.path.join(koren, "CMakePresets.json"), encoding="utf-8") as f:
        data = json.load(f)
    return {p["name"] for druh in ("configurePresets", "buildPresets", "testPresets")
            for p in data.get(druh, [])}


def jader_testu(koren):
    """The number of cores below which ./test leaves out a cross stage whose Qt is not cached."""
    with open(os.path.join(koren, "test"), encoding="utf-8") as f:
        m = re.search(r'"\$\(nproc\)" -lt (\d+)', f.read())
    return m and m.group(1)


def dlouhe_radky(text):
    """The numbers of the lines of prose longer than RADEK: not in a code block, a table or an
    HTML comment."""
    v_kodu = False
    for cislo, radek in enumerate(text.splitlines(), start=1):
        if radek.lstrip().startswith(("```", "~~~")):
            v_kodu = not v_kodu
            continue
        if v_kodu or radek.lstrip().startswith(("|", "<!--")) or radek.startswith("    "):
            continue
        if len(radek) > RADEK:
            yield cislo


def main():
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} ROOT", file=sys.stderr)
        return 2
    koren = os.path.abspath(sys.argv[1])
    stranky = ["README.md"] + sorted(
        os.path.relpath(s, koren) for s in glob.glob(os.path.join(koren, "docs", "*.md")))
    chyby = []
    odkazy_readme = set()
    znama = presety(koren)
    jader = jader_testu(koren)
    if not jader:
        chyby.append("test: no rule of cores (\"$(nproc)\" -lt N) for the cross stages")
    for stranka in stranky:
        with open(os.path.join(koren, stranka), encoding="utf-8") as f:
            text = f.read()
        for m in PRESET.finditer(text):
            nazev = m.group(1) or m.group(2)
            if nazev not in znama:
                chyby.append(f"{stranka}: the preset {nazev} is not in CMakePresets.json")
        for m in MALO_JADER.finditer(text):
            if jader and m.group(1) != jader:
                chyby.append(f"{stranka}: \"{' '.join(m.group(0).split())}\", where ./test's "
                             f"rule is fewer than {jader}")
        for veta in VETA.split(text):
            if MALO_JADER.search(veta) and CEKA.search(veta):
                chyby.append(f"{stranka}: \"{' '.join(veta.split())}\": on fewer cores "
                             "./test leaves the stage out, it does not wait")
        for cislo in dlouhe_radky(text):
            chyby.append(f"{stranka}:{cislo}: longer than {RADEK} characters")
        for slovo in sorted(set(slova_kodu(text))):
            if je_cesta(slovo) and not existuje(koren, slovo.removeprefix("./")):
                chyby.append(f"{stranka}: `{slovo}` is not in the tree")
        slozka = os.path.dirname(stranka)
        for m in ODKAZ.finditer(KOD_BLOK.sub("", text)):
            cil = m.group(1).split("#")[0]
            if not cil or "://" in cil or cil.startswith("mailto:"):
                continue
            cesta = os.path.normpath(os.path.join(slozka, cil))
            if stranka == "README.md":
                odkazy_readme.add(cesta)
            if not existuje(koren, cesta):
                chyby.append(f"{stranka}: the link to {cil} leads nowhere")
    for stranka in stranky[1:]:
        if stranka not in odkazy_readme:
            chyby.append(f"{stranka}: no link to it from README.md")
    # It prints a table and ends at once: a minute is for a hang.
    try:
        cile = subprocess.run([os.path.join(koren, "bench", "run"), "--goals"], check=True,
                              capture_output=True, text=True, timeout=60).stdout
    except subprocess.TimeoutExpired:
        cile = None
        chyby.append("bench/run --goals did not end within 60 s")
    with open(os.path.join(koren, "docs", "benchmarks.md"), encoding="utf-8") as f:
        if cile is not None and cile not in f.read():
            chyby.append("docs/benchmarks.md: the goals are not those of bench/run --goals:\n"
                         + cile)
    for chyba in chyby:
        print("FAIL:", chyba, file=sys.stderr)
    return 1 if chyby else 0


if __name__ == "__main__":
    sys.exit(main())
