#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page in headless Chromium (or in Firefox under X: TERVANA_WEB_PROHLIZEC=firefox),
as a user meets it. Each test serves the site on 127.0.0.1 itself and ends with no error in
the browser's console.

    stranka.py SITE OUTDIR TEST     (TERVANA_WEB_VZOR: the Linux build's tests/web_vzor)

OUTDIR gets what a test saw (TEST-*.png) beside the Linux build's pictures."""

import io
import os
import random
import sys
import time

from PIL import Image
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.dont_write_bytecode = True  # the tests write nothing into the source tree
from prohlizec import (BOD, HROB, KURZOR_POLI, OKNO, PLAMEN, TEXT, Chyba, Prohlizec,
                       cekej, shoda, spust, vzor)
import geometrie  # noqa: E402  (tests/, which prohlizec puts on the path)
from sestaveni import ODCHYLKA_TEXTU, bod_ok, box_otevren
if os.environ.get("TERVANA_WEB_PROHLIZEC") == "firefox":
    from firefox import Firefox as Prohlizec  # noqa: F811 (the same tests in Firefox)

# The Linux build's window after the same steps (its glyphs drawn unhinted, as Qt for
# WebAssembly draws them), and the browser's: every pixel equal (Qt 6.8's text one level
# of 255 apart: sestaveni.ODCHYLKA_TEXTU). The text cursor blinks in
# the browser and is always drawn in the Linux build's picture: the browser's frames are
# taken until one shows it.
PRAH_OKNA = 1.0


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

    def klik(self, co):
        self.kroky.append("k:%d,%d" % (BOD[co] if isinstance(co, str) else co))
        self.prohlizec.klikni(co)

    def pis(self, text):
        self.kroky.append("t:" + text)
        self.prohlizec.pis(text)

    def klavesa(self, jmeno):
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
        try:
            cekej(f"the window after {' '.join(self.kroky)} as the Linux build's "
                  f"({jmeno})", lambda: shoda(p.snimek(), linux, bez=bez,
                                              odchylka=ODCHYLKA_TEXTU) >= prah, limit=15)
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
        if okno[2:] != list(OKNO[2:]):
            raise Chyba(f"the window is {okno[2]} x {okno[3]}, not {OKNO[2]} x {OKNO[3]}")
        if (abs(okno[0] + OKNO[2] / 2 - sirka / 2) > 1
                or abs((nadpis[1] + nadpis[0]) / 2 - sirka / 2) > 1):
            raise Chyba(f"the window {okno} or its title {nadpis} is not centred in {sirka}")
        # The page around the window is a dark ground: at its corners and beside the window.
        strana = Image.open(io.BytesIO(d.get_screenshot_as_png())).convert("RGB")
        for bod in ((2, 2), (int(okno[0]) // 2, int(okno[1] + okno[3] / 2)),
                    (strana.width - 3, strana.height - 3)):
            barva = strana.getpixel(bod)
            if sum(k * v for k, v in zip((299, 587, 114), barva)) / 1000 >= 100:
                raise Chyba(f"the page's ground at {bod} is rgb{barva}, not dark")
        pozadi = strana.getpixel((2, 2))
        linux, _ = vzor(slozka, "hrob")
        web = b.prohlizec.snimek()
        web.save(f"{vystup}-hrob.png")
        podil = shoda(web, linux, kde=HROB, bez=[TEXT], odchylka=ODCHYLKA_TEXTU)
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


# The Linux build's pictures have their boxes closed from the program, the browser's by
# Enter or a click: ">>" then differs in the frame of the default button alone.
TLACITKO_DALSI = geometrie.obdelnik("tl_dalsi")


def potvrd_box(b, jmeno, klikem=False):
    """Waits for the message box the last step opened, keeps its picture, closes it with
    Enter (or a click on OK) and waits until it is gone."""
    p = b.prohlizec
    snimek = cekej(f"a message box ({jmeno})",
                   lambda: (lambda s: box_otevren(p, s) and s)(p.snimek()), limit=15)
    snimek.save(f"{b.vystup}-{jmeno}-box.png")
    if klikem:
        p.klikni(bod_ok(p, snimek))
    else:
        p.pis(Keys.ENTER)
    cekej(f"the message box closed ({jmeno})", lambda: not box_otevren(p, p.snimek()), limit=15)


def cela_cesta_mysi(adresa, slozka, vystup):
    """A whole run by clicks, the worked example: 1970, "Žena", ... to 2056 at 86; the
    closing screen with the wreath, the flowers and the candle's three frames in turn;
    "Konec" ends the program and the page says so, and starts it again."""
    odpovedi = ["ne", "ano", "rb3", None, "ne", "ne", "ne", "ne", "ne", "ne", "ne", "rb3",
                "rb1", "ne", "ne", "rb2", "rb4", "ne", "ano"]
    with Beh(adresa, slozka, vystup) as b:
        b.klik("krestni")
        b.pis("Božena")
        b.klik("prijmeni")
        b.pis("Třešňáková")
        b.klik(">>")
        b.klik("cislo")
        b.pis("1970")
        b.klik(">>")
        for obrazovka, odpoved in enumerate(odpovedi, start=2):
            if odpoved is None:
                b.klik("cislo")
                b.pis("18")
            else:
                b.klik(odpoved)
            if obrazovka == 10:
                b.srovnej("obrazovka-10")
            b.klik(">>")
        b.srovnej("zaver", bez=[PLAMEN])
        snimky_plamene(b)
        b.uloz("zaver-stranka")
        b.prohlizec.klikni("konec")
        ukonceni(b)


def snimky_plamene(b):
    """The flame's pictures, watched until it has changed six times (twice round its cycle)
    and shown its three pictures, no other. The captures come at random moments: a busy
    browser taking one every 1.5 frames would see only two of the three, in turn."""
    p = b.prohlizec
    videne, posledni = [], None
    zmeny = 0

    def dost_zmen():
        nonlocal posledni, zmeny
        time.sleep(random.uniform(0, 0.2))
        obraz = p.snimek().crop((PLAMEN[0], PLAMEN[1], PLAMEN[0] + PLAMEN[2],
                                 PLAMEN[1] + PLAMEN[3])).tobytes()
        if obraz != posledni:
            zmeny += 1
            posledni = obraz
        if obraz not in videne:
            videne.append(obraz)
        return len(videne) > 3 or (zmeny > 6 and len(videne) == 3)

    try:
        cekej("six changes of the candle's flame and its three pictures", dost_zmen, limit=30)
    except Chyba as e:
        raise Chyba(f"{e}: {len(videne)} pictures in {zmeny - 1} changes") from None
    if len(videne) > 3:
        raise Chyba(f"the candle showed a fourth picture after {zmeny - 1} changes")
    return videne


def ukonceni(b):
    """After "Konec": the page says the program has ended and offers to start it again;
    the offer starts it."""
    p = b.prohlizec
    cekej("the page says the program has ended", lambda: p.stav() == "konec", limit=15)
    text = p.driver.execute_script("return document.getElementById('hlaseni').innerText")
    if "skončila" not in text or not p.driver.execute_script(
            "return !document.getElementById('platno').offsetParent"):
        raise Chyba(f"the ended page: {text!r}, the canvas still shown")
    b.uloz("konec")
    p.driver.find_element(By.ID, "znovu").click()
    p.cekej_na_okno()
    b.kroky = []
    b.srovnej("znovu")


def cela_cesta_klavesnici(adresa, slozka, vystup):
    """A whole run by the keyboard alone: the names typed with Tab between them, Enter for
    ">>", on each choice screen the arrows to the first option and Space; the closing
    screen gives "Konec" the focus, and Space presses it."""
    with Beh(adresa, slozka, vystup) as b:
        b.pis("Jiří")
        b.klavesa("Tab")
        b.pis("Šťastný")
        b.klavesa("Return")
        b.pis("1985")
        b.klavesa("Return")
        for obrazovka in range(2, 21):
            if obrazovka == 5:
                b.pis("7")
            else:
                for _ in range(3):
                    b.klavesa("Up")
                b.klavesa("Space")
            if obrazovka == 13:
                b.srovnej("obrazovka-13")
            b.klavesa("Return")
        b.srovnej("zaver", bez=[PLAMEN])
        b.prohlizec.pis(Keys.SPACE)
        ukonceni(b)


def chybova_hlaseni(adresa, slozka, vystup):
    """The number checks' boxes and what follows them: a birth year of letters, out of
    range and "19x0" (the conversion's exception, caught); then a valid year counts, and
    the sex adds its years to it. An overweight out of range and of letters, then a valid
    one."""
    def odmitnuto(jmeno, cislo, text, klikem=False):
        """The number typed and ">>": the box, closed; the window as the Linux build's after
        its box with that text."""
        b.klik("cislo")
        b.pis(cislo)
        b.klik(">>")
        potvrd_box(b, jmeno, klikem)
        boxy = b.srovnej(jmeno, bez=[TLACITKO_DALSI])
        if boxy[-1:] != ["Chyba: " + text]:
            raise Chyba(f"the Linux build's boxes: {boxy}")

    with Beh(adresa, slozka, vystup) as b:
        b.klik(">>")
        odmitnuto("rok-pismena", "abc", "Nesprávně zadaný rok narození.")
        odmitnuto("rok-mimo", "1849", "Nesprávně zadaný rok narození.", klikem=True)
        odmitnuto("rok-19x0", "19x0", "Nesprávně zadaný rok narození.")
        b.klik("cislo")
        b.pis("1990")
        b.klik(">>")
        b.klik("ano")
        b.srovnej("muz-1990")
        b.klik(">>")
        b.klik("ano")
        b.klik(">>")
        b.klik("rb1")
        b.klik(">>")
        odmitnuto("nadvaha-mimo", "400", "Nesprávně zadaná nadváha.")
        odmitnuto("nadvaha-pismena", "x", "Nesprávně zadaná nadváha.")
        b.klik("cislo")
        b.pis("30")
        b.klik(">>")
        b.klik("ano")
        b.srovnej("nadvaha-30")


def chyby_stranky(adresa, slozka, vystup):
    """Where the program cannot run, the page says why in Czech: a browser without
    WebAssembly, one without WebGL (each made so before the page loads), a download that
    fails (the program's file blocked), this one with a button to try again."""
    bez_webgl = ("const g = HTMLCanvasElement.prototype.getContext;"
                 "HTMLCanvasElement.prototype.getContext = function (typ, ...z) {"
                 "  return /webgl/.test(typ) ? null : g.call(this, typ, ...z); };")
    # The name, the script run before the page, the file blocked, the text said, the page's
    # state, and the label of its button (None: no button).
    pripady = (("bez-webassembly", "delete window.WebAssembly;", None, "WebAssembly", "chyba", None),
               ("bez-webgl", bez_webgl, None, "WebGL", "chyba", None),
               ("bez-programu", None, "*.wasm", "nepodařilo stáhnout", "chyba", "Zkusit znovu"))
    for jmeno, skript, blokovat, text, stav, tlacitko in pripady:
        p = Prohlizec(os.path.join(slozka, jmeno))
        try:
            if skript:
                p.pred_nactenim(skript)
            if blokovat:
                p.blokuj(blokovat)
            p.otevri(adresa)
            cekej(f"the page's message ({jmeno})", lambda: p.stav() not in ("", "nacita"),
                  limit=30)
            zprava, nabidka = p.driver.execute_script(
                "const z = document.getElementById('znovu');"
                "return [document.getElementById('text').textContent,"
                "        z.hidden ? null : z.textContent];")
            p.driver.save_screenshot(f"{vystup}-{jmeno}.png")
            if text not in zprava or p.stav() != stav or nabidka != tlacitko:
                raise Chyba(f"{jmeno}: the page says {zprava!r} in the state {p.stav()!r}, "
                            f"its button {nabidka!r}; expected {text!r}, {stav!r}, {tlacitko!r}")
            print(f"{jmeno}: {zprava}")
        finally:
            p.zavri()


def main():
    spust({"okno_hrobu": okno_hrobu, "cesky_nahrobek": cesky_nahrobek,
           "cela_cesta_mysi": cela_cesta_mysi, "cela_cesta_klavesnici": cela_cesta_klavesnici,
           "chybova_hlaseni": chybova_hlaseni, "chyby_stranky": chyby_stranky})


if __name__ == "__main__":
    main()
