#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page on phones, emulated in headless Chromium: the screen's size and pixel ratio,
touch, and the browser a phone names (Qt's web input takes a different way on Android, on an
iPhone and elsewhere). Each phone shows the window whole, scaled by Qt to its device pixels
and drawn as the Linux build draws it at the same scale; names typed by the phone's keyboard
(a composition, whole words, a paste) reach the fields and the headstone exactly, within the
fields' 16 letters; a whole run goes by taps; a phone turned keeps its window whole.

    telefon.py SITE OUTDIR PHONE     (TERVANA_WEB_VZOR: the Linux build's tests/web_vzor)
    PHONE: a name of TELEFONY, "otoceni" (a phone turned with a questionnaire begun), or
           "klavesnice_" and a name of KLAVESNICE (the keyboard's cases)"""

import base64
import io
import os
import sys

from PIL import Image, ImageChops

sys.dont_write_bytecode = True  # the tests write nothing into the source tree
from prohlizec import BOD, OKNO, PLAMEN, Chyba, cekej, spust, vzor
from stranka import TLACITKO_DALSI, Beh

# The phones' browsers, as Qt's web input tells them apart: on Android Qt keeps its hidden
# input in the page, on an iPhone in its canvas (where the page's own input stands in).
ANDROID = ("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
           "Chrome/124.0.0.0 Mobile Safari/537.36", "Linux armv8l")
IPHONE = ("Mozilla/5.0 (iPhone; CPU iPhone OS 17_4 like Mac OS X) AppleWebKit/605.1.15 "
          "(KHTML, like Gecko) Version/17.4 Mobile/15E148 Safari/604.1", "iPhone")
# A Linux laptop's touch screen: a desktop browser, no phone named.
LINUX = ("Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
         "Chrome/124.0.0.0 Safari/537.36", "Linux x86_64")

# Name: viewport (CSS px), pixel ratio, browser, the surname's paste, and the least scale at
# which the window fits there (its width, less the page's margins: the largest that fits).
TELEFONY = {
    "320": (320, 568, 2, ANDROID, "-Řeřicha", 0.6),
    "360": (360, 740, 3, ANDROID, "-Řeřicha", 0.69),
    "375": (375, 667, 2, IPHONE, "-Řeřicha", 0.7),
    "390": (390, 844, 3, IPHONE, "-Řeřicha", 0.75),
    "412": (412, 915, 3, ANDROID, "-Řeřicha", 0.79),
    # a paste that overflows the field's 16 letters: "Žďárský-Bělohrad" arrives
    "na_sirku_740": (740, 360, 3, ANDROID, "-Bělohradská", 0.69),
}
# The keyboard's cases on each browser: Android's and an iPhone's on small phones, and a Linux
# touch screen, which is not scaled.
KLAVESNICE = {
    "android": TELEFONY["320"],
    "iphone": TELEFONY["375"],
    "linux": (800, 600, 1, LINUX, "", 1),
}

# A whole run by taps: the first option of each choice screen, 15 kg on screen 5. (After a
# tap Qt keeps its pointer where the finger was: ">>" tapped last is drawn hovered, and is
# left out where the window is compared with the Linux build's, whose pointer is elsewhere.)
CTYRI_MOZNOSTI = {4, 13, 14, 17, 18}


class Telefon(Beh):
    """A browser on the page as the phone shows it; taps at the window's points scaled as the
    page scales the window, typing as the phone's keyboard gives it."""

    def __init__(self, adresa, slozka, vystup, telefon):
        super().__init__(adresa, slozka, vystup)
        self.sirka, self.vyska, self.pomer, (self.agent, self.platforma), _, _ = telefon
        self.mobil = "Mobile" in self.agent
        self.nastav_obrazovku(self.sirka, self.vyska)
        d = self.prohlizec.driver
        d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                          {"enabled": True, "maxTouchPoints": 5})
        d.execute_cdp_cmd("Emulation.setUserAgentOverride",
                          {"userAgent": self.agent, "platform": self.platforma})

    def nastav_obrazovku(self, sirka, vyska):
        self.prohlizec.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": sirka, "height": vyska, "deviceScaleFactor": self.pomer,
            "mobile": self.mobil,
            "screenWidth": sirka, "screenHeight": vyska,
            "screenOrientation": {"type": "portraitPrimary" if vyska > sirka
                                  else "landscapePrimary", "angle": 0 if vyska > sirka else 90}})

    def __enter__(self):
        super().__enter__()
        self.meritko = self.prohlizec.driver.execute_script("return meritkoOkna()")
        self.krok = self.meritko * self.pomer  # device pixels per window pixel, as Qt has it
        return self

    def okno_cele(self, co):
        """The window whole in the viewport, at the page's scale, and crisp: a scaled canvas on
        whole device pixels, at one device pixel a window pixel at least. Returns the
        canvas's rectangle."""
        d = self.prohlizec.driver
        levo, nahore, sirka, vyska = self.prohlizec.obdelnik()
        vidi, skutecny = d.execute_script(
            "return [[document.documentElement.clientWidth,"
            "         document.documentElement.clientHeight], devicePixelRatio]")
        if skutecny != self.pomer:
            raise Chyba(f"{co}: the browser's pixel ratio is {skutecny}, not {self.pomer}")
        if (levo < 0 or nahore < 0 or levo + sirka > vidi[0] or nahore + vyska > vidi[1]
                or sirka < OKNO[2] * self.meritko or vyska < OKNO[3] * self.meritko):
            raise Chyba(f"{co}: the window {levo, nahore, sirka, vyska} at scale "
                        f"{self.meritko} is not whole in the viewport {vidi}")
        # (the page's layout places in 64ths of a CSS pixel)
        # (the page's layout places in 64ths of a CSS pixel; it places an unscaled window
        # as the browser lays it out)
        mimo = [c for c in (levo, nahore, sirka, vyska)
                if abs(c * self.pomer - round(c * self.pomer)) > self.pomer / 64 + 1e-9
                and self.meritko < 1]
        if mimo or self.krok < 1:
            raise Chyba(f"{co}: the canvas {levo, nahore, sirka, vyska} is not on whole device "
                        f"pixels, or {self.krok} device pixels a window pixel")
        return levo, nahore, sirka, vyska

    def bod(self, co):
        x, y = BOD[co] if isinstance(co, str) else co
        levo, nahore, _, _ = self.prohlizec.obdelnik()
        return {"x": levo + (x + 0.5) * self.meritko, "y": nahore + (y + 0.5) * self.meritko}

    def klik(self, co):
        """A tap."""
        self.kroky.append("k:%d,%d" % (BOD[co] if isinstance(co, str) else co))
        d = self.prohlizec.driver
        d.execute_cdp_cmd("Input.dispatchTouchEvent",
                          {"type": "touchStart", "touchPoints": [self.bod(co)]})
        d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def pis(self, text):
        """Typed letter by letter (numbers): each letter its key."""
        self.kroky.append("t:" + text)
        for znak in text:
            self.prohlizec.driver.execute_cdp_cmd("Input.insertText", {"text": znak})

    def slovo(self, text):
        """A word the keyboard gives at once (from its suggestions, or a paste from its
        clipboard): one insertion."""
        self.prohlizec.driver.execute_cdp_cmd("Input.insertText", {"text": text})

    def klavesa(self, **klavesa):
        """A key pressed and let go (Input.dispatchKeyEvent's fields), its editing commands
        with it."""
        d = self.prohlizec.driver
        d.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "rawKeyDown", **klavesa})
        klavesa.pop("commands", None)
        d.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyUp", **klavesa})

    def smaz(self):
        """A deletion without its key, as a phone's keyboard sends it: a key that names no
        key (229, "Unidentified"), and the deletion as the browser's editing command."""
        self.klavesa(key="Unidentified", windowsVirtualKeyCode=229, commands=["deleteBackward"])

    def schranka(self, text):
        """The browser's clipboard holds text."""
        d = self.prohlizec.driver
        d.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.adresa.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        chyba = d.execute_async_script(
            "const hotovo = arguments[arguments.length - 1];"
            "navigator.clipboard.writeText(arguments[0]).then(() => hotovo(null),"
            "                                               (e) => hotovo(String(e)));", text)
        if chyba:
            raise Chyba(f"the clipboard takes no text: {chyba}")

    def vloz_prikazem(self, text):
        """A paste from the browser's paste command (its menu, the phone's paste bubble)."""
        self.schranka(text)
        self.klavesa(key="Unidentified", windowsVirtualKeyCode=229, commands=["paste"])

    def vloz_ctrl_v(self, text):
        """Ctrl+V from a keyboard attached to the phone."""
        self.schranka(text)
        self.klavesa(key="v", code="KeyV", windowsVirtualKeyCode=86, modifiers=2)

    def klavesnice(self):
        """The kind of keyboard the focused element brings up: its inputmode, or None where
        the focus is on nothing the browser edits (no keyboard comes)."""
        return self.prohlizec.driver.execute_script(
            "const a = document.activeElement;"
            "return a instanceof HTMLInputElement ? a.inputMode || 'text' : null;")

    def skladej(self, text):
        """An input method's composition, growing a letter at a time, then finished."""
        d = self.prohlizec.driver
        for konec in range(1, len(text) + 1):
            d.execute_cdp_cmd("Input.imeSetComposition", {
                "text": text[:konec], "selectionStart": konec, "selectionEnd": konec})
        d.execute_cdp_cmd("Input.insertText", {"text": text})

    def snimek(self):
        """The window's device pixels as the browser shows them: the page around the canvas
        taken, and the window found in it by its light ground against the dark frame (the
        browser puts the canvas on a whole device pixel near its layout's place)."""
        levo, nahore, _, _ = self.prohlizec.obdelnik()
        png = self.prohlizec.driver.execute_cdp_cmd("Page.captureScreenshot", {"clip": {
            "x": levo - 2, "y": nahore - 2, "width": OKNO[2] * self.meritko + 4,
            "height": OKNO[3] * self.meritko + 4, "scale": 1}})["data"]
        okoli = Image.open(io.BytesIO(base64.b64decode(png))).convert("RGB")
        svetly = lambda x, y: sum(okoli.getpixel((x, y))) > 3 * 128
        x = next(x for x in range(okoli.width) if svetly(x, 8 * self.pomer))
        y = next(y for y in range(okoli.height) if svetly(x + 4, y))
        return okoli.crop((x, y, x + round(OKNO[2] * self.krok), y + round(OKNO[3] * self.krok)))

    def srovnej(self, jmeno, bez=()):
        """The window now against the Linux build's after the same steps at the same scale."""
        puvodni = os.environ.get("QT_SCALE_FACTOR")
        os.environ["QT_SCALE_FACTOR"] = str(self.krok)
        try:
            linux, boxy = vzor(self.slozka, jmeno, *self.kroky)
        finally:
            if puvodni is None:
                del os.environ["QT_SCALE_FACTOR"]
            else:
                os.environ["QT_SCALE_FACTOR"] = puvodni
        linux.save(f"{self.vystup}-{jmeno}-linux.png")
        k = self.krok
        vynech = [tuple(round(c * k) for c in r) for r in bez]
        try:
            cekej(f"the window after {' '.join(self.kroky)} as the Linux build's at "
                  f"{k} device pixels a pixel ({jmeno})",
                  lambda: jako_linux(self.snimek(), linux, vynech), limit=15)
        finally:
            self.snimek().save(f"{self.vystup}-{jmeno}.png")
        return boxy


def jako_linux(web, linux, vynech):
    """The browser's window as the Linux build's at the same scale: no two pixels by two
    differ. Left out: lines one device pixel wide (scaled, Qt 6.4's web platform leaves such
    an edge of a repainted field in its former colour) and shades that differ by a step or
    two (a few of the heading's edge pixels). A letter more, less or other differs in
    strokes two device pixels wide at least."""
    if web.size != linux.size:
        return False
    rozdil = ImageChops.difference(web, linux).convert("L").point(lambda v: 255 if v > 2 else 0)
    for x, y, w, h in vynech:
        rozdil.paste(0, (x, y, x + w, y + h))
    vedle = lambda dx, dy: ImageChops.offset(rozdil, -dx, -dy)
    bloky = ImageChops.multiply(ImageChops.multiply(rozdil, vedle(1, 0)),
                                ImageChops.multiply(vedle(0, 1), vedle(1, 1)))
    return bloky.crop((0, 0, web.width - 1, web.height - 1)).getbbox() is None


def jmena(b, prijmeni):
    """The names as a phone's keyboard gives them: the first name composed, the surname a
    word and then a paste; the Linux build is told they were typed."""
    b.klik("krestni")
    b.skladej("Čeněk")
    b.kroky.append("t:Čeněk")
    b.klik("prijmeni")
    b.slovo("Žďárský")
    b.slovo(prijmeni)
    b.kroky.append("t:Žďárský" + prijmeni)


def cesta(b):
    """From the birth-year screen to the closing screen by taps, "<<" among them."""
    b.klik("cislo")
    b.pis("1988")
    b.klik(">>")
    for obrazovka in range(2, 21):
        if obrazovka == 13:  # every button a finger taps: back to screen 12, and on again
            b.klik("<<")
            b.klik(">>")
        if obrazovka == 5:
            b.klik("cislo")
            b.pis("15")
        else:
            b.klik("rb1" if obrazovka in CTYRI_MOZNOSTI else "ano")
        if obrazovka == 13:
            b.srovnej("obrazovka-13")
        b.klik(">>")
    b.srovnej("zaver", bez=[PLAMEN])


def telefon(jmeno):
    def test(adresa, slozka, vystup):
        with Telefon(adresa, slozka, vystup, TELEFONY[jmeno]) as b:
            b.okno_cele("the first frame")
            if b.meritko < TELEFONY[jmeno][5]:
                raise Chyba(f"the window at scale {b.meritko}, where {TELEFONY[jmeno][5]} fits")
            b.uloz("stranka")
            jmena(b, TELEFONY[jmeno][4])
            b.srovnej("jmena-napsana")
            b.klik(">>")
            b.srovnej("jmena-na-nahrobku", bez=[TLACITKO_DALSI])
            cesta(b)
            b.okno_cele("the closing screen")
            b.klik("konec")
            cekej("the page says the program has ended after a tap on Konec",
                  lambda: b.prohlizec.stav() == "konec", limit=15)
            print(f"{jmeno}: scale {b.meritko:.4f}, {b.krok} device pixels a pixel, "
                  f"the window at {b.prohlizec.obdelnik()}")
    return test


def cekej_na_klavesnici(b, druh, co):
    """Waits until the focused element brings up a keyboard of druh ("text", "numeric")."""
    videno = []
    try:
        cekej(f"the {druh} keyboard for {co}",
              lambda: videno.append(b.klavesnice()) or videno[-1] == druh, limit=15)
    except Chyba as chyba:
        raise Chyba(f"{chyba}; the focused element brings up {videno[-1]!r}") from None


def klavesnice(jmeno):
    """A phone's keyboard whole: a deletion without its key deletes, a paste from the
    browser's paste command arrives once, Ctrl+V from an attached keyboard pastes, and the
    birth year and the overweight bring up the number keyboard, the names the letters'."""
    def test(adresa, slozka, vystup):
        with Telefon(adresa, slozka, vystup, KLAVESNICE[jmeno]) as b:
            b.okno_cele("the first frame")
            b.klik("krestni")
            cekej_na_klavesnici(b, "text", "the first name")
            b.slovo("Janek")
            b.smaz()
            b.kroky.append("t:Jane")
            b.klik("prijmeni")
            cekej_na_klavesnici(b, "text", "the surname")
            b.vloz_prikazem("Novák")
            b.vloz_ctrl_v("-Nová")
            b.kroky.append("t:Novák-Nová")
            b.srovnej("jmena")
            b.klik(">>")
            b.klik("cislo")
            cekej_na_klavesnici(b, "numeric", "the birth year")
            b.pis("1988")
            b.klik(">>")
            for obrazovka in (2, 3, 4):
                b.klik("rb1" if obrazovka in CTYRI_MOZNOSTI else "ano")
                b.klik(">>")
            b.klik("cislo")
            cekej_na_klavesnici(b, "numeric", "the overweight")
            b.pis("15")
            b.srovnej("nadvaha")
            print(f"{jmeno}: a deletion, a paste by the browser's command and by Ctrl+V, "
                  "the number keyboard for both numbers")
    return test


def otoceni(adresa, slozka, vystup):
    """A phone held upright, then turned on its side and back, with the names and two
    answers given: the window stays whole at the scale it started with, and the answers
    stay."""
    with Telefon(adresa, slozka, vystup, TELEFONY["360"]) as b:
        jmena(b, "-Řeřicha")
        b.klik(">>")
        b.klik("cislo")
        b.pis("1975")
        b.klik(">>")
        b.klik("ne")
        b.srovnej("pred-otocenim")
        for sirka, vyska, jak in ((740, 360, "na-sirku"), (360, 740, "zpet")):
            b.nastav_obrazovku(sirka, vyska)
            cekej(f"the page laid out anew at {sirka} x {vyska}", lambda: b.prohlizec.driver.
                  execute_script("return document.documentElement.clientWidth") == sirka)
            # the page places the window anew once the browser has laid it out
            posledni = []

            def cele():
                try:
                    return b.okno_cele(jak)
                except Chyba as chyba:
                    posledni[:] = [str(chyba)]
                    return None
            try:
                cekej(f"the window whole and crisp at {sirka} x {vyska}", cele, limit=15)
            except Chyba as chyba:
                raise Chyba(f"{chyba}: {posledni}") from None
            b.uloz(jak)
            b.srovnej(jak)
        b.klik(">>")
        b.klik("ano")
        b.srovnej("po-otoceni")


def main():
    spust({**{jmeno: telefon(jmeno) for jmeno in TELEFONY}, "otoceni": otoceni,
           **{"klavesnice_" + jmeno: klavesnice(jmeno) for jmeno in KLAVESNICE}})


if __name__ == "__main__":
    main()
