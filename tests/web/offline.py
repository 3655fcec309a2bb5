#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page without the network, installable, and updated by a new build. One browser
profile of its own through all visits, each a new Chromium on it:

1. a visit with the server up: the service worker keeps every file of the site in the cache
   named in sw.js; Chromium finds the page installable; nothing was downloaded twice;
2. the server stopped (by its pid): a whole run by clicks, as stranka.py's, and its end;
3. a new build (the site changed in its page and its program's start-up code, sw.js written
   again by the build's own script) on the same address: the visit runs the new one, and
   its service worker replaces the old cache with the new;
4. the server stopped again: the new build starts.

    offline.py SITE OUTDIR     (TERVANA_WEB_VZOR: the Linux build's tests/web_vzor)"""

import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # the tests write nothing into the source tree
from prohlizec import KOREN, LIMIT, Chyba, Prohlizec, Server, cekej
import stranka

# The service worker, its registration and the caches, as the page sees them.
STAV_PRACOVNIKA = """
const hotovo = arguments[arguments.length - 1];
(async () => {
  const registrace = await navigator.serviceWorker.getRegistration();
  const caches_ = {};
  for (const jmeno of await caches.keys())
    caches_[jmeno] = (await (await caches.open(jmeno)).keys()).map((r) => new URL(r.url).pathname);
  return { aktivni: !!(registrace && registrace.active && registrace.active.state === "activated"),
           ridi: !!navigator.serviceWorker.controller, caches: caches_ };
})().then(hotovo, (chyba) => hotovo({ chyba: String(chyba) }));
"""
# What each build marks itself with: the page (index.html) and the program's start-up code.
ZNACKA = "return [document.body.dataset.sestaveni || '1', String(window.tervanaSestaveni || 1)]"


def cache_webu(sit):
    """The cache name and the paths that the site's sw.js keeps."""
    text = open(os.path.join(sit, "sw.js")).read()
    jmeno = re.search(r'const CACHE = "([^"]+)"', text).group(1)
    soubory = re.findall(r'"([^"]+)"', re.search(r"const SOUBORY = \[(.*?)\]", text).group(1))
    return jmeno, sorted("/" + s.removeprefix("./") for s in soubory)


def cekej_na_cache(p, jmeno, soubory, co):
    """Waits until the service worker is active, controls the page and keeps exactly the
    files of soubory in the cache jmeno, and no other cache of the page's is left."""
    posledni = {}

    def hotovo():
        posledni.update(p.driver.execute_async_script(STAV_PRACOVNIKA))
        return (posledni.get("aktivni") and posledni.get("ridi") and
                {k: sorted(v) for k, v in posledni.get("caches", {}).items()} == {jmeno: soubory})
    try:
        cekej(f"{co}: the service worker keeps {soubory} in {jmeno}", hotovo, limit=60)
    except Chyba as chyba:
        raise Chyba(f"{chyba}; it has {posledni}")


def stazeno_dvakrat(log):
    """The files that the server sent whole more than once (its --log lines: method, path,
    status, coding, bytes)."""
    cele = collections.Counter()
    for radek in open(log):
        casti = radek.split()
        if len(casti) == 5 and casti[0] == "GET" and casti[2] == "200":
            cele[casti[1]] += 1
    return {cesta: pocet for cesta, pocet in cele.items() if pocet > 1}, cele


def navsteva(adresa, slozka, vystup, jmeno):
    """A new Chromium on the profile of slozka, on the page, until the program's window."""
    p = Prohlizec(slozka)
    try:
        p.otevri(adresa)
        p.cekej_na_okno()
        p.driver.save_screenshot(f"{vystup}-{jmeno}.png")
    except Exception:
        p.zavri()
        raise
    return p


def nove_sestaveni(sit, slozka):
    """A copy of the site changed in its page and its program's start-up code, and its
    service worker written again by the build's script; the stale compressed copies of
    what changed left out (the server then sends the files themselves)."""
    nova = os.path.join(slozka, "nova")
    shutil.copytree(sit, nova)
    stranka_ = os.path.join(nova, "index.html")
    text = open(stranka_, encoding="utf-8").read().replace(
        '<body data-stav="nacita">', '<body data-stav="nacita" data-sestaveni="2">')
    open(stranka_, "w", encoding="utf-8").write(text)
    with open(os.path.join(nova, "tervana.js"), "a") as soubor:
        soubor.write("\nglobalThis.tervanaSestaveni = 2;\n")
    for nazev in ("index.html", "tervana.js", "sw.js"):
        for pripona in (".gz", ".br"):  # the copies are optional: a site may have none
            if os.path.exists(os.path.join(nova, nazev + pripona)):
                os.remove(os.path.join(nova, nazev + pripona))
    skript = os.path.join(KOREN, "packaging/web/pracovnik.cmake")
    try:
        subprocess.run(["cmake", f"-DSLOZKA={nova}", "-P", skript], check=True,
                       capture_output=True, text=True, timeout=LIMIT)
    except subprocess.TimeoutExpired:
        raise Chyba(f"{skript} did not end within {LIMIT:.0f} s") from None
    except subprocess.CalledProcessError as chyba:
        raise Chyba(f"{skript} failed: {chyba.stderr}") from None
    return nova


def bez_site(sit, slozka, vystup):
    jmeno, soubory = cache_webu(sit)
    log = os.path.join(slozka, "server.log")
    with open(log, "w") as zapis:
        server = Server(sit, ["--log"], log=zapis)
    adresa = server.adresa
    try:
        p = navsteva(adresa, slozka, vystup, "1-se-siti")
        try:
            cekej_na_cache(p, jmeno, soubory, "the first visit")
            chyby = p.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
            if chyby.get("installabilityErrors"):
                raise Chyba(f"Chromium finds the page not installable: {chyby}")
            manifest = p.driver.execute_cdp_cmd("Page.getAppManifest", {})
            if manifest.get("errors") or not manifest.get("data"):
                raise Chyba(f"the manifest: {manifest}")
            if p.zprava_konzole():
                raise Chyba(f"errors in the console: {p.konzole}")
        finally:
            p.zavri()
    finally:
        server.ukonci()
    dvakrat, cele = stazeno_dvakrat(log)
    if dvakrat or cele["/tervana.wasm"] != 1:
        raise Chyba(f"downloaded whole more than once: {dvakrat}; the program {cele['/tervana.wasm']} "
                    f"times (the server's log: {log})")
    print(f"first visit: {jmeno} keeps {len(soubory)} files; each sent whole once")

    # The server stopped: a whole run, the end and a new start.
    stranka.cela_cesta_mysi(adresa, slozka, vystup + "-2-bez-site")
    print("without the server: a whole run and its end")

    nova = nove_sestaveni(sit, slozka)
    nove_jmeno, nove_soubory = cache_webu(nova)
    if nove_jmeno == jmeno:
        raise Chyba(f"the new build's service worker keeps the old cache name {jmeno}")
    server = Server(nova, ["--port", adresa.rsplit(":", 1)[1].rstrip("/")])
    try:
        if server.adresa != adresa:
            raise Chyba(f"the new build is served on {server.adresa}, not {adresa}: the port "
                        "was taken meanwhile")
        p = navsteva(adresa, slozka, vystup, "3-nove-sestaveni")
        try:
            znacka = p.driver.execute_script(ZNACKA)
            if znacka != ["2", "2"]:
                raise Chyba(f"the visit after a new build runs page and program of builds {znacka}")
            cekej_na_cache(p, nove_jmeno, nove_soubory, "after the new build")
        finally:
            p.zavri()
    finally:
        server.ukonci()

    p = navsteva(adresa, slozka, vystup, "4-nove-bez-site")
    try:
        znacka = p.driver.execute_script(ZNACKA)
        if znacka != ["2", "2"]:
            raise Chyba(f"without the server the page runs page and program of builds {znacka}")
    finally:
        p.zavri()
    print(f"the new build {nove_jmeno} ran at the next visit, and without the server after it")


def main():
    sit, vystup = sys.argv[1:3]
    os.makedirs(vystup, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="tervana-offline-") as slozka:
        try:
            bez_site(sit, slozka, os.path.join(vystup, "offline"))
        except Chyba as chyba:
            print(f"FAIL: {chyba}", file=sys.stderr)
            sys.exit(1)
    print("PASS")


if __name__ == "__main__":
    main()
