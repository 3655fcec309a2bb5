#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page in headless Chromium, as a user meets it. Each test serves the site on
127.0.0.1 itself and ends with no error in the browser's console.

    stranka.py SITE OUTDIR TEST     (TERVANA_WEB_VZOR: the Linux build's tests/web_vzor)

OUTDIR gets what a test saw (TEST-*.png) beside the Linux build's pictures."""

import os
import shutil

from prohlizec import (BOD, HROB, KURZOR_POLI, NAPIS, PLAMEN, TEXT, Chyba, Prohlizec,
                       cekej, shoda, spust, vzor)

# The Linux build's window after the same steps, and the browser's: equal pixels but for
# the text cursors, which blink in the browser (and the flame, which flickers).
PRAH_OKNA = 0.995


class Beh:
    """One browser on the page, and the steps taken in it, which vzor() repeats in the
    Linux build."""

    def __init__(self, adresa, slozka, vystup, **kwargs):
        self.prohlizec = Prohlizec(slozka, **kwargs)
        self.adresa, self.slozka, self.vystup = adresa, slozka, vystup
        self.kroky = []
        self.cislo_snimku = 0

    def __enter__(self):
        self.prohlizec.otevri(self.adresa)
        self.prohlizec.cekej_na_okno()
        return self

    def __exit__(self, typ, *_):
        try:
            if typ is None:
                chyby = self.prohlizec.zprava_konzole()
                if chyby:
                    raise Chyba("errors in the console: " + " | ".join(chyby))
        finally:
            if typ is not None:
                self.uloz("chyba")
            self.prohlizec.zavri()

    def uloz(self, jmeno):
        try:
            self.prohlizec.driver.save_screenshot(f"{self.vystup}-{jmeno}.png")
        except Exception:  # a browser that is gone leaves no picture
            pass

    def _pockej_na_zmenu(self, pred, co):
        """Waits until the canvas stops changing after a step that changes it."""
        p = self.prohlizec
        cekej(co, lambda: shoda(p.snimek(), pred, bez=KURZOR_POLI) < 1, limit=10)

    def klik(self, co):
        self.kroky.append("k:%d,%d" % (BOD[co] if isinstance(co, str) else co))
        self.prohlizec.klikni(co)

    def pis(self, text):
        self.kroky.append("t:" + text)
        self.prohlizec.pis(text)

    def klavesa(self, jmeno):
        from selenium.webdriver.common.keys import Keys
        self.kroky.append("K:" + jmeno)
        klavesy = {"Tab": Keys.TAB, "Return": Keys.ENTER, "Space": Keys.SPACE,
                   "Up": Keys.ARROW_UP, "Down": Keys.ARROW_DOWN}
        self.prohlizec.pis(klavesy[jmeno])

    def srovnej(self, jmeno, prah=PRAH_OKNA, bez=()):
        """The window now against the Linux build's after the same steps; waits for the
        browser to draw what it must. Returns the boxes the Linux build showed."""
        linux, boxy = vzor(self.slozka, jmeno, *self.kroky)
        linux.save(f"{self.vystup}-{jmeno}-linux.png")
        p = self.prohlizec
        bez = tuple(KURZOR_POLI) + tuple(bez)
        try:
            cekej(f"the window after {' '.join(self.kroky)} as the Linux build's "
                  f"({jmeno})", lambda: shoda(p.snimek(), linux, bez=bez) >= prah, limit=15)
        finally:
            p.snimek().save(f"{self.vystup}-{jmeno}.png")
        return boxy


def okno_hrobu(adresa, slozka, vystup):
    """The page around the window, and the window's first frame: the grave of the Linux
    build pixel for pixel, but for the headstone's text."""
    with Beh(adresa, slozka, vystup) as b:
        d = b.prohlizec.driver
        if d.execute_script("return document.documentElement.lang") != "cs":
            raise Chyba("the page is not marked Czech")
        if d.title != "Tervana":
            raise Chyba(f"the page's title is {d.title!r}")
        ikona = d.execute_script(
            "return fetch(document.querySelector('link[rel=icon]').href)"
            ".then(r => r.ok ? r.headers.get('Content-Type') : 'HTTP ' + r.status)")
        if "icon" not in (ikona or ""):
            raise Chyba(f"the favicon: {ikona}")
        nadpis, okno, sirka, vyska = d.execute_script(
            "const h = document.querySelector('h1').getBoundingClientRect();"
            "const c = document.getElementById('platno').getBoundingClientRect();"
            "return [[h.left, h.right, h.bottom, document.querySelector('h1').textContent],"
            "        [c.left, c.top, c.width, c.height], innerWidth, innerHeight];")
        if nadpis[3] != "Tervana" or nadpis[2] > okno[1]:
            raise Chyba(f"no title 'Tervana' above the window: {nadpis}")
        if okno[2:] != [496, 358]:
            raise Chyba(f"the window is {okno[2]} x {okno[3]}, not 496 x 358")
        if abs(okno[0] + 248 - sirka / 2) > 1 or abs((nadpis[1] + nadpis[0]) / 2 - sirka / 2) > 1:
            raise Chyba(f"the window {okno} or its title {nadpis} is not centred in {sirka}")
        pozadi = d.execute_script("return getComputedStyle(document.body).backgroundColor")
        linux, _ = vzor(slozka, "hrob")
        web = b.prohlizec.snimek()
        web.save(f"{vystup}-hrob.png")
        podil = shoda(web, linux, kde=HROB, bez=[TEXT])
        if podil < 0.99:
            raise Chyba(f"the grave matches the Linux build's in {podil:.2%} of its pixels")
        print(f"grave: {podil:.2%} of the pixels equal; ground {pozadi}; window {okno}")


def cesky_nahrobek(adresa, slozka, vystup):
    """Names with Czech letters, typed, reach the headstone as the Linux build writes them."""
    with Beh(adresa, slozka, vystup) as b:
        b.klik("krestni")
        b.pis("Čeněk")
        b.klavesa("Tab")
        b.pis("Žďárský-Řeřicha")
        b.srovnej("jmena-napsana")
        b.klik(">>")
        b.srovnej("jmena-na-nahrobku")


def main():
    spust({"okno_hrobu": okno_hrobu, "cesky_nahrobek": cesky_nahrobek})


if __name__ == "__main__":
    main()
