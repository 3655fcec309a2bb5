#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's first frame in headless Chromium, from navigation start, against the bare
window of bench/web/zaklad.cpp built with the same Qt and flags; the cache off, each served
on loopback by a server of its own, started in turns. Reports the medians, their ratio, the renderer's
memory with Tervana's window up, and the site's size, for each build given (the Debian 12 and
the Debian 13 build measured in one run). No assertion: figures only.

    bench/web/prvni_snimek.py BUILD_WEB... [ROUNDS]     (BUILD_WEB: build/web)"""

import os
import re
import statistics
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests/web"))
from prohlizec import Prohlizec, Server, cekej  # noqa: E402

# The page's first draw: Qt 6.4 for WebAssembly draws each frame with WebGL, Qt 6.8 a widget
# window's into a 2D canvas of its own.
PRVNI_KRESBA = """
for (const [Typ, jmena] of [[WebGLRenderingContext, ["drawArrays", "drawElements"]],
                            [WebGL2RenderingContext, ["drawArrays", "drawElements"]],
                            [CanvasRenderingContext2D, ["putImageData", "drawImage"]]])
  for (const jmeno of jmena) {
    const puvodni = Typ.prototype[jmeno];
    Typ.prototype[jmeno] = function (...a) {
      if (window.prvniKresba === undefined) window.prvniKresba = performance.now();
      return puvodni.apply(this, a);
    };
  }
"""


def pamet_rendereru(ovladac_pid):
    """The proportional set size (PSS) of the renderer processes under the driver, in MB."""
    vysledek = 0
    potomci = subprocess.run(["pgrep", "-f", "--", "--type=renderer"], capture_output=True,
                             text=True).stdout.split()
    for pid in potomci:
        try:
            predci, p = set(), pid
            while p not in ("0", "1"):
                with open(f"/proc/{p}/stat") as s:
                    p = s.read().rsplit(")", 1)[1].split()[1]
                predci.add(p)
            if str(ovladac_pid) not in predci:
                continue
            with open(f"/proc/{pid}/smaps_rollup") as s:
                for radek in s:
                    if radek.startswith("Pss:"):
                        vysledek += int(radek.split()[1])
        except OSError:
            pass
    return vysledek / 1024


def prvni_snimek(slozka, adresa):
    p = Prohlizec(slozka)
    try:
        p.driver.execute_cdp_cmd("Network.enable", {})
        p.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        p.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": PRVNI_KRESBA})
        p.otevri(adresa)
        cas = cekej("the page's first frame",
                    lambda: p.driver.execute_script("return window.prvniKresba"), limit=120)
        pamet = pamet_rendereru(p.driver.service.process.pid)
        return cas / 1000, pamet
    finally:
        p.zavri()


def main():
    """Each build's two pages in turn, round by round, so that the builds meet the same load."""
    argumenty = sys.argv[1:]
    kol = int(argumenty.pop()) if argumenty and argumenty[-1].isdigit() else 5
    stavby = [os.path.abspath(web) for web in argumenty]
    casy = {(web, sit): [] for web in stavby for sit in ("site", "bench-site")}
    pameti = {klic: [] for klic in casy}
    servery = {}
    try:
        for web, sit in casy:
            servery[web, sit] = Server(os.path.join(web, sit))
        with tempfile.TemporaryDirectory(prefix="tervana-bench-") as slozka:
            for kolo in range(kol):
                for i, (web, sit) in enumerate(casy):
                    cas, pamet = prvni_snimek(os.path.join(slozka, f"{i}-{kolo}"),
                                              servery[web, sit].adresa)
                    casy[web, sit].append(cas)
                    pameti[web, sit].append(pamet)
    finally:
        for server in servery.values():
            server.ukonci()
    for web in stavby:
        print(f"== {web} (Qt {verze_qt(web)})")
        t, z = (statistics.median(casy[web, sit]) for sit in ("site", "bench-site"))
        print(f"first frame from navigation start, median of {kol}: Tervana {t:.3f} s, "
              f"bare window {z:.3f} s, ratio {t / z:.2f}")
        print(f"renderer memory (PSS) at the first frame: Tervana "
              f"{statistics.median(pameti[web, 'site']):.0f} MB, "
              f"bare window {statistics.median(pameti[web, 'bench-site']):.0f} MB")
        sit = os.path.join(web, "site")
        for jmeno in sorted(os.listdir(sit)):
            if jmeno.endswith((".gz", ".br")):
                continue
            cesta = os.path.join(sit, jmeno)
            velikosti = [os.path.getsize(cesta + k) if os.path.exists(cesta + k) else 0
                         for k in ("", ".gz", ".br")]
            print(f"{jmeno}: {velikosti[0] / 1e6:.2f} MB raw, {velikosti[1] / 1e6:.2f} MB gzip, "
                  f"{velikosti[2] / 1e6:.2f} MB brotli")


def verze_qt(web):
    """The version of the build's Qt, as the cache folder of tools/web/qt names it."""
    with open(os.path.join(web, "CMakeCache.txt")) as soubor:
        cesta = next(r for r in soubor if r.startswith("Qt6_DIR:"))
    return re.search(r"/qt-([0-9.]+)", cesta).group(1)


if __name__ == "__main__":
    main()
