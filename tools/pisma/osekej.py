#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the program's fonts: Debian's Liberation Sans, Liberation Serif, EB Garamond and
Linux Libertine cut down to the Latin letters and punctuation the window can show, under
Tervana's own family names (the Liberation and Linux Libertine names are reserved for the
unmodified fonts, and an installed full font of the same name must not stand in for ours).
Any other character a user types is drawn by Qt's font fallback.

    tools/pisma/osekej.py FOLDER            writes the five fonts into FOLDER
    tools/pisma/osekej.py --porovnej FOLDER cuts them again and compares them with FOLDER

Needs Debian's python3-fonttools, fonts-liberation2, fonts-ebgaramond and
fonts-linuxlibertine (tools/install-deps fonts). The comparison looks at what is drawn
and under which name (tables, names, code points, glyphs, outlines, metrics, hinting),
not at the bytes, which change with the version of fontTools; without those packages it
says so and ends with 77, which ctest counts as skipped.
"""

import os
import sys
import tempfile

# Debian 12's fonts-liberation2 puts the fonts in liberation2/; on Debian 13 it is a
# transitional package, and fonts-liberation puts the same version in liberation/ (where
# Debian 12's fonts-liberation keeps the older 1.07, so liberation2/ comes first).
LIBERATION = next((d for d in ("/usr/share/fonts/truetype/liberation2",
                               "/usr/share/fonts/truetype/liberation")
                   if os.path.exists(f"{d}/LiberationSans-Regular.ttf")),
                  "/usr/share/fonts/truetype/liberation2")
EBGARAMOND = "/usr/share/fonts/opentype/ebgaramond"
LIBERTINE = "/usr/share/fonts/opentype/linux-libertine"

# file written, source, family, style
PISMA = [
    ("TervanaSans-Regular.ttf", f"{LIBERATION}/LiberationSans-Regular.ttf", "Tervana Sans", "Regular"),
    ("TervanaSans-Bold.ttf", f"{LIBERATION}/LiberationSans-Bold.ttf", "Tervana Sans", "Bold"),
    ("TervanaSerif-Regular.ttf", f"{LIBERATION}/LiberationSerif-Regular.ttf", "Tervana Serif", "Regular"),
    ("TervanaGaramond-Regular.otf", f"{EBGARAMOND}/EBGaramond12-Regular.otf", "Tervana Garamond", "Regular"),
    ("TervanaRoman-Regular.otf", f"{LIBERTINE}/LinLibertine_R.otf", "Tervana Roman", "Regular"),
]

# What the window can show: every Czech letter and whatever a user may type in Latin
# script, with the punctuation around it.
ROZSAHY = [
    (0x0020, 0x007E),  # Basic Latin
    (0x00A0, 0x00FF),  # Latin-1 Supplement
    (0x0100, 0x017F),  # Latin Extended-A
    (0x0218, 0x021B),  # Romanian S and T with comma below
    (0x02C6, 0x02C7),  # circumflex and caron
    (0x02D8, 0x02DD),  # breve, dot, ring, ogonek, tilde, double acute
    (0x2010, 0x2027),  # dashes, quotation marks, bullet, ellipsis
    (0x2030, 0x2030),  # per mille
    (0x2032, 0x2033),  # primes
    (0x2039, 0x203A),  # single guillemets
    (0x2044, 0x2044),  # fraction slash
    (0x20AC, 0x20AC),  # euro
    (0x2122, 0x2122),  # trade mark
    (0x2212, 0x2212),  # minus
]

PRIPONA_VERZE = "; Latin subset for Tervana"


def chybi_nastroje():
    try:
        import fontTools  # noqa: F401
    except ImportError:
        return "python3-fonttools"
    chybejici = [zdroj for _, zdroj, _, _ in PISMA if not os.path.exists(zdroj)]
    return ", ".join(chybejici)


def prejmenuj(font, rodina, styl):
    postscript = rodina.replace(" ", "") + "-" + styl
    cely = rodina if styl == "Regular" else f"{rodina} {styl}"
    nazvy = font["name"]
    verze = nazvy.getDebugName(5) or ""
    for zaznam in nazvy.names:
        novy = {
            1: rodina,
            2: styl,
            3: f"{verze.strip()};Tervana;{postscript}",
            4: cely,
            5: verze.rstrip() + PRIPONA_VERZE,
            6: postscript,
            16: rodina,
            17: styl,
            18: cely,
        }.get(zaznam.nameID)
        if novy is not None:
            zaznam.string = novy
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        horni = cff.topDictIndex[0]
        horni.FamilyName = rodina
        horni.FullName = cely
        if hasattr(horni, "Weight"):
            horni.Weight = styl


def odeber_nepouzita_jmena(font):
    """Drops the name records of IDs 256 and up that no table refers to any more: EB
    Garamond's name of its optical size, whose GPOS 'size' feature the subset leaves out.
    fontTools 4.57 (Debian 13) drops them itself, 4.38 (Debian 12) keeps them: so both cut
    the same fonts. The fonts have no STAT, fvar or CPAL, the other tables that refer to
    names; only the layout features' parameters do."""
    if any(tabulka in font for tabulka in ("STAT", "fvar", "CPAL")):
        return
    pouzita = set()
    for tabulka in ("GSUB", "GPOS"):
        if tabulka not in font or not font[tabulka].table.FeatureList:
            continue
        for zaznam in font[tabulka].table.FeatureList.FeatureRecord:
            parametry = zaznam.Feature.FeatureParams
            if parametry is None:
                continue
            for pole in ("UINameID", "SubfamilyNameID", "FeatUILabelNameID",
                         "FeatUITooltipTextNameID", "SampleTextNameID"):
                if getattr(parametry, pole, 0):
                    pouzita.add(getattr(parametry, pole))
            prvni = getattr(parametry, "FirstParamUILabelNameID", 0)
            if prvni:
                pouzita.update(range(prvni, prvni + parametry.NumNamedParameters))
    font["name"].names = [z for z in font["name"].names
                          if z.nameID < 256 or z.nameID in pouzita]


def osekej(zdroj, rodina, styl, cil):
    from fontTools import subset
    from fontTools.ttLib import TTFont

    volby = subset.Options()
    volby.name_IDs = ["*"]  # the copyright and licence records stay
    volby.notdef_outline = True  # a character no font has is still a box, as before
    volby.recalc_timestamp = False
    volby.drop_tables += ["FFTM"]  # FontForge's timestamps, of no use to a reader
    font = TTFont(zdroj, recalcTimestamp=False)
    znaky = set()
    for od, do in ROZSAHY:
        znaky.update(range(od, do + 1))
    rezac = subset.Subsetter(options=volby)
    rezac.populate(unicodes=znaky)
    rezac.subset(font)
    odeber_nepouzita_jmena(font)
    prejmenuj(font, rodina, styl)
    font.save(cil)


def popis(cesta):
    """What a font draws and under which name, in a form two fonts can be compared in."""
    from fontTools.pens.recordingPen import RecordingPen
    from fontTools.ttLib import TTFont

    font = TTFont(cesta)
    vysledek = {
        "tables": sorted(font.keys()),
        "names": sorted((z.nameID, z.platformID, z.platEncID, z.langID, z.toUnicode())
                        for z in font["name"].names),
        "cmap": sorted(font.getBestCmap().items()),
        "glyphs": font.getGlyphOrder(),
        "metrics": sorted(font["hmtx"].metrics.items()),
    }
    for tabulka in ("fpgm", "prep", "cvt ", "gasp"):
        if tabulka in font:
            vysledek[tabulka] = font.getTableData(tabulka)
    sada = font.getGlyphSet()
    obrysy = {}
    for jmeno in font.getGlyphOrder():
        pero = RecordingPen()
        sada[jmeno].draw(pero)
        obrysy[jmeno] = pero.value
        if "glyf" in font:
            glyf = font["glyf"][jmeno]
            if hasattr(glyf, "program"):
                obrysy[jmeno] = (pero.value, glyf.program.getBytecode())
    vysledek["outlines"] = obrysy
    return vysledek


def main(argumenty):
    porovnat = argumenty[:1] == ["--porovnej"]
    if porovnat:
        argumenty = argumenty[1:]
    if len(argumenty) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    slozka = argumenty[0]
    chybi = chybi_nastroje()
    if chybi:
        print(f"Missing {chybi}: install them with tools/install-deps fonts", file=sys.stderr)
        return 77 if porovnat else 1
    if not porovnat:
        os.makedirs(slozka, exist_ok=True)
        for soubor, zdroj, rodina, styl in PISMA:
            osekej(zdroj, rodina, styl, os.path.join(slozka, soubor))
            print(f"{soubor}: {os.path.getsize(os.path.join(slozka, soubor))} bytes")
        return 0
    rozdily = []
    with tempfile.TemporaryDirectory() as docasna:
        for soubor, zdroj, rodina, styl in PISMA:
            novy = os.path.join(docasna, soubor)
            osekej(zdroj, rodina, styl, novy)
            ulozeny = os.path.join(slozka, soubor)
            if not os.path.exists(ulozeny):
                rozdily.append(f"{soubor}: not in {slozka}")
                continue
            a, b = popis(novy), popis(ulozeny)
            for klic in a.keys() | b.keys():
                if a.get(klic) != b.get(klic):
                    rozdily.append(f"{soubor}: {klic.strip()} differ")
    for rozdil in sorted(rozdily):
        print(rozdil, file=sys.stderr)
    if rozdily:
        print("Cut again, the fonts differ from the committed ones: run the target "
              "osekej_pisma and commit them", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
