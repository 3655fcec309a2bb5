# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests of the web page share: the site's server on loopback, headless Chromium
driven through Selenium, the canvas's pixels, and the Linux build's window to compare with.

Everything a test starts lives in its own temporary folder and ends with it: the server by
its process group, after checking that the pid is still that server (tests/web/procesy.py);
Chromium and its driver through Selenium. The window's places come from its form
(tests/geometrie.py)."""

import io
import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageChops
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

TESTY = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TESTY)
import geometrie  # noqa: E402
import procesy  # noqa: E402
from procesy import Chyba  # noqa: E402,F401
from server_webu import Server  # noqa: E402,F401

KOREN = os.path.dirname(TESTY)
LIMIT = float(os.environ.get("TERVANA_WEB_LIMIT", "90"))

# Window rectangles (left, top, width, height).
OKNO = geometrie.obdelnik("THlOkno")              # the window itself
HROB = geometrie.obdelnik("Obr")                  # the grave
TEXT = geometrie.obdelnik("text_nahrobku")        # the headstone's text labels
PLAMEN = geometrie.obdelnik("Plamen")             # the candle's flame
KURZOR_POLI = [geometrie.obdelnik(p) for p in ("Edit_krestni", "Edit_prijmeni", "Edit_vek")]
BEZ_HINTINGU = os.path.join(os.path.dirname(os.path.abspath(__file__)), "bez_hintingu.conf")

# Where the pointer rests between clicks: bare window ground.
PARKOVISTE = geometrie.bod("puda")

# Window points of the widgets a user clicks.
BOD = {nazev: geometrie.bod(widget) for nazev, widget in {
    "krestni": "Edit_krestni", "prijmeni": "Edit_prijmeni", "cislo": "Edit_vek",
    "ano": "rb_ano", "ne": "rb_ne", "rb1": "rb1", "rb2": "rb2", "rb3": "rb3", "rb4": "rb4",
    ">>": "tl_dalsi", "<<": "tl_predchozi", "konec": "tl_konec"}.items()}


def cekej(co, podminka, limit=LIMIT, krok=0.05):
    """Polls until podminka() gives something true; fails saying what did not happen."""
    return procesy.cekej(co, podminka, limit, krok)


class Prohlizec:
    """Headless Chromium on a fresh profile; sirka x vyska is the viewport, mobil emulates a
    phone of that width (touch, the page's viewport rule); bez_okna=False: a window in the X
    server of DISPLAY (a screen reader hears no headless browser)."""

    def __init__(self, slozka, sirka=800, vyska=600, mobil=False, volby=(), bez_okna=True):
        os.makedirs(slozka, exist_ok=True)
        dalsi, volby = volby, webdriver.ChromeOptions()
        volby.binary_location = "/usr/bin/chromium"
        for volba in (*dalsi, *(["--headless"] if bez_okna else []), "--disable-gpu", "--no-first-run",
                      "--disable-background-networking", "--disable-component-update",
                      "--disable-sync", "--enable-unsafe-swiftshader",
                      f"--user-data-dir={os.path.join(slozka, 'profil')}",
                      f"--window-size={sirka},{vyska}", "--force-device-scale-factor=1"):
            volby.add_argument(volba)
        if os.geteuid() == 0:
            volby.add_argument("--no-sandbox")
        volby.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        if mobil:
            volby.add_experimental_option("mobileEmulation", {
                "deviceMetrics": {"width": sirka, "height": vyska, "pixelRatio": 1,
                                  "touch": True, "mobile": True}})
        self.log_ovladace = os.path.join(slozka, "chromedriver.log")
        self.driver = webdriver.Chrome(
            service=Service("/usr/bin/chromedriver", log_path=self.log_ovladace), options=volby)
        self.konzole = []

    def zavri(self):
        self.driver.quit()

    def otevri(self, adresa):
        self.driver.get(adresa)

    def stav(self):
        """The page's state by name; "" while the page has no body yet (Firefox's navigation
        may answer before it has one)."""
        return self.driver.execute_script("return document.body?.dataset.stav || ''")

    def cekej_na_okno(self):
        cekej("the page showed the program's canvas", lambda: self.stav() == "bezi")
        cekej("the program drew its window", lambda: self.nakresleno(HROB))

    def platno(self):
        return self.driver.find_element(By.ID, "platno")

    def obdelnik(self):
        return self.driver.execute_script(
            "const r = document.getElementById('platno').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height];")

    def snimek(self):
        """The window as the browser shows it: the canvas's pixels, RGB."""
        return Image.open(io.BytesIO(self.platno().screenshot_as_png)).convert("RGB")

    def nakresleno(self, kde):
        vyrez = self.snimek().crop(_box(kde))
        return len(vyrez.getcolors(1 << 16) or [0, 0]) > 1

    def zprava_konzole(self):
        """The console's errors since the last call (every entry is kept in self.konzole)."""
        zaznamy = self.driver.get_log("browser")
        self.konzole += zaznamy
        return [z["message"] for z in zaznamy if z["level"] == "SEVERE"]

    def klikni(self, co):
        """A click at a window point, then the pointer parked on the bare ground (as the
        Linux build's picture has no pointer over a widget: no hover, no tooltip)."""
        x, y = BOD[co] if isinstance(co, str) else co
        levo, nahore, _, _ = self.obdelnik()
        for typ, tlacitko in (("mouseMoved", "none"), ("mousePressed", "left"),
                              ("mouseReleased", "left")):
            self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": typ, "x": levo + x + 0.5, "y": nahore + y + 0.5,
                "button": tlacitko, "buttons": 1 if typ == "mousePressed" else 0,
                "clickCount": 0 if typ == "mouseMoved" else 1})
        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": "mouseMoved", "x": levo + PARKOVISTE[0], "y": nahore + PARKOVISTE[1],
            "button": "none", "buttons": 0})

    def pis(self, *klavesy):
        ActionChains(self.driver).send_keys(*klavesy).perform()

    def pred_nactenim(self, skript):
        """A script that runs before the page's own at each load."""
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": skript})

    def blokuj(self, vzor):
        """Requests for the addresses of vzor (Chromium's pattern) fail; None: none do."""
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": [vzor] if vzor else []})


def _box(kde):
    x, y, w, h = kde
    return (x, y, x + w, y + h)


def shoda(a, b, kde=None, bez=(), odchylka=0):
    """The share of the pixels of kde (if None, all that both pictures have) that are equal
    in a and b (apart by no more than odchylka of 255), leaving out the rectangles of bez."""
    if kde is None:
        kde = (0, 0, min(a.width, b.width), min(a.height, b.height))
    rozdil = ImageChops.difference(a.crop(_box(kde)), b.crop(_box(kde))).convert("L")
    maska = Image.new("L", rozdil.size, 255)
    for x, y, w, h in bez:
        maska.paste(0, (x - kde[0], y - kde[1], x - kde[0] + w, y - kde[1] + h))
    rozdil = ImageChops.multiply(rozdil.point(lambda v: 255 if v > odchylka else 0), maska)
    pocet = sum(1 for v in maska.getdata() if v)
    ruzne = sum(1 for v in rozdil.getdata() if v)
    return 1 - ruzne / pocet


def vzor(slozka, jmeno, *kroky, ctecka=None):
    """The Linux build's window after the steps (tests/web/vzor.cpp), and its boxes; the
    list ctecka, if given, gets what a reader hears of the window: (role, name, description,
    state) each."""
    program = os.environ["TERVANA_WEB_VZOR"]
    cesta = os.path.join(slozka, jmeno + "-linux.png")
    vystup = subprocess.run([program, cesta, *kroky], capture_output=True, text=True,
                            env={**os.environ, "QT_QPA_PLATFORM": "offscreen",
                                 "LC_ALL": "C.UTF-8", "FONTCONFIG_FILE": BEZ_HINTINGU},
                            timeout=120)
    if vystup.returncode != 0:
        raise Chyba(f"{program} failed: {vystup.stderr}")
    boxy = [r[4:] for r in vystup.stdout.splitlines() if r.startswith("box ")]
    if ctecka is not None:
        ctecka += [tuple(r[7:].split("\t")) for r in vystup.stdout.splitlines()
                   if r.startswith("reader ")]
    return Image.open(cesta).convert("RGB"), boxy


def spust(testy):
    """Runs the test named on the command line: python3 stranka.py SITE OUTDIR NAME."""
    sit, vystup, jmeno = sys.argv[1:4]
    os.makedirs(vystup, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="tervana-web-") as slozka:
        server = Server(sit)
        try:
            testy[jmeno](server.adresa, slozka, os.path.join(vystup, jmeno))
        except Chyba as chyba:
            print(f"FAIL: {chyba}", file=sys.stderr)
            sys.exit(1)
        finally:
            server.ukonci()
    print("PASS")


def ohlas(chyby):
    """Ends a test that gathers its failures: PASS, or each failure and status 1."""
    if chyby:
        print("FAIL:\n  " + "\n  ".join(chyby), file=sys.stderr)
        sys.exit(1)
    print("PASS")
