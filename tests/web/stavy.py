#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's states said apart, by their names in the body's data-stav: "nacita" while the
program loads, "bezi" when it runs, "chyba" where it cannot run or its download fails (not
"konec", which only the program's own end gives: the whole runs of stranka.py and
offline.py end in it). Each case records every state the page passes through.

    stavy.py SITE OUTDIR"""

import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True  # the tests write nothing into the source tree
from prohlizec import HROB, Chyba, Prohlizec, Server, cekej, ohlas

# Every state the page takes, in turn, from its first parsed body on.
ZAZNAM_STAVU = """
window.tervanaStavy = [];
new MutationObserver(() => {
  const stav = document.body && document.body.dataset.stav;
  const stavy = window.tervanaStavy;
  if (stav !== undefined && stavy[stavy.length - 1] !== stav) stavy.push(stav);
}).observe(document, { subtree: true, childList: true, attributes: true,
                       attributeFilter: ["data-stav"] });
"""
BEZ_WEBGL = ("const g = HTMLCanvasElement.prototype.getContext;"
             "HTMLCanvasElement.prototype.getContext = function (typ, ...z) {"
             "  return /webgl/.test(typ) ? null : g.call(this, typ, ...z); };")

# (case, a script run before the page, the URLs blocked, the site: "poskozena" has its
# program cut short, the states in turn, the text of the last, its button or None)
PRIPADY = [
    ("nacita-bezi", None, None, None, ["nacita", "bezi"], None, None),
    ("bez-webassembly", "delete window.WebAssembly;", None, None, ["nacita", "chyba"],
     "neumí WebAssembly", None),
    ("bez-webgl", BEZ_WEBGL, None, None, ["nacita", "chyba"], "nemá zapnuté WebGL", None),
    ("bez-programu", None, "*.wasm", None, ["nacita", "chyba"], "nepodařilo stáhnout",
     "Zkusit znovu"),
    ("bez-nacitace", None, "*/qtloader.js", None, ["nacita", "chyba"], "nepodařilo stáhnout",
     "Zkusit znovu"),
    ("poskozeny-program", None, None, "poskozena", ["nacita", "chyba"],
     "nepodařilo stáhnout", "Zkusit znovu"),
]


def poskozena_kopie(sit, slozka):
    """The site with its program cut to half, as a broken download leaves it."""
    kopie = os.path.join(slozka, "poskozena")
    shutil.copytree(sit, kopie)
    program = os.path.join(kopie, "tervana.wasm")
    with open(program, "r+b") as soubor:
        soubor.truncate(os.path.getsize(program) // 2)
    for pripona in (".gz", ".br"):  # the copies are optional: a site may have none
        if os.path.exists(program + pripona):
            os.remove(program + pripona)
    return kopie


def stavy(p):
    return p.driver.execute_script("return window.tervanaStavy")


def over(p, jmeno, ocekavane, text, tlacitko, vystup):
    videne = []

    def hotovo():
        videne[:] = [stavy(p)]
        return videne[0] == ocekavane and (ocekavane[-1] != "bezi" or p.nakresleno(HROB))
    try:
        cekej(f"the page passes through {ocekavane} ({jmeno})", hotovo, limit=60)
    except Chyba as chyba:
        raise Chyba(f"{chyba}; it passed through {videne[0]}") from None
    p.driver.save_screenshot(f"{vystup}-{jmeno}.png")
    zprava, popisek, canvas = p.driver.execute_script(
        "const z = document.getElementById('znovu');"
        "return [document.getElementById('text').textContent, z.hidden ? null : z.textContent,"
        "        !!document.getElementById('platno').offsetParent];")
    if ocekavane[-1] == "bezi":
        if not canvas:
            raise Chyba(f"{jmeno}: running, but no canvas shown")
    elif text not in zprava or popisek != tlacitko or canvas:
        raise Chyba(f"{jmeno}: the page says {zprava!r}, button {popisek!r}, "
                    f"canvas {'shown' if canvas else 'hidden'}")


def main():
    sit, vystup = sys.argv[1:3]
    os.makedirs(vystup, exist_ok=True)
    vystup = os.path.join(vystup, "stavy")
    chyby = []
    with tempfile.TemporaryDirectory(prefix="tervana-stavy-") as slozka:
        weby = {None: sit, "poskozena": poskozena_kopie(sit, slozka)}
        servery = {klic: Server(cesta) for klic, cesta in weby.items()}
        try:
            for jmeno, skript, blokovat, web, ocekavane, text, tlacitko in PRIPADY:
                p = Prohlizec(os.path.join(slozka, jmeno))
                try:
                    p.pred_nactenim(ZAZNAM_STAVU + (skript or ""))
                    if blokovat:
                        p.blokuj(blokovat)
                    p.otevri(servery[web].adresa)
                    over(p, jmeno, ocekavane, text, tlacitko, vystup)
                    if blokovat:
                        # The download is possible again: its button starts the program.
                        p.blokuj(None)
                        p.driver.execute_script("document.getElementById('znovu').click()")
                        over(p, jmeno + "-znovu", ["nacita", "bezi"], None, None, vystup)
                    print(f"{jmeno}: {' -> '.join(ocekavane)}")
                except Chyba as chyba:
                    chyby.append(str(chyba))
                finally:
                    p.zavri()
        finally:
            for server in servery.values():
                server.ukonci()
    ohlas(chyby)


if __name__ == "__main__":
    main()
