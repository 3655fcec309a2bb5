# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Firefox ESR for the web page's tests, in place of Chromium: run in an X server of its own
(headless Firefox has no WebGL, and the page would only say so; Xvfb picks a free display
itself, so that tests in parallel never race for one) and driven through its WebDriver BiDi,
since Debian has no geckodriver. Firefox gives the address of its BiDi websocket on
standard error; the connection is refused when it names an Origin, so it names none.

The class Firefox is a Prohlizec whose driver answers what the tests ask of Selenium's
(execute_script, title, find_element, save_screenshot, get_log).

Importing this module ends the test as skipped (status 77) where Firefox ESR, Xvfb or the
websocket module is missing."""

import base64
import fnmatch
import json
import os
import re
import select
import shutil
import subprocess
import sys
import threading
import time

from prohlizec import BOD, LIMIT, PARKOVISTE, Chyba, Prohlizec, cekej
import procesy  # noqa: E402  (tests/, which prohlizec puts on the path)

FIREFOX = shutil.which("firefox-esr") or shutil.which("firefox")
try:
    import websocket
except ImportError:
    websocket = None
XVFB = shutil.which("Xvfb")
for chybi, proc in ((FIREFOX is None, "no Firefox (Debian's firefox-esr)"),
                    (websocket is None, "no websocket module (Debian's python3-websocket)"),
                    (XVFB is None, "no X server to run it in (Debian's xvfb)")):
    if chybi:
        print(f"SKIP: {proc}")
        sys.exit(77)

# A fresh profile that asks nothing, fetches nothing and shows the page alone.
NASTAVENI = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "browser.safebrowsing.update.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "extensions.update.enabled": False,
    "browser.tabs.warnOnClose": False,
    # An address typed into the bar (as the screen reader's test opens the page) is taken as
    # typed: nothing filled in or suggested from history or a search engine.
    "browser.urlbar.autoFill": False,
    "browser.urlbar.suggest.searches": False,
    "browser.urlbar.suggest.history": False,
    "browser.search.suggest.enabled": False,
}

class _Bidi:
    """One websocket to Firefox's BiDi: commands answered in order, events kept."""

    def __init__(self, adresa):
        self.spojeni = websocket.create_connection(adresa + "/session", suppress_origin=True,
                                                   timeout=LIMIT)
        self.cislo = 0
        self.udalosti = []
        self.obsluha = None  # called with each event as it comes

    def posli(self, metoda, **parametry):
        """A command whose answer is not waited for."""
        self.cislo += 1
        self.spojeni.send(json.dumps({"id": self.cislo, "method": metoda, "params": parametry}))
        return self.cislo

    def __call__(self, metoda, **parametry):
        """A command and its answer, within LIMIT seconds as a whole: the events that come
        meanwhile do not stretch it."""
        cislo = self.posli(metoda, **parametry)
        konec = time.monotonic() + LIMIT
        while True:
            zbyva = konec - time.monotonic()
            if zbyva <= 0:
                raise Chyba(f"Firefox: no answer to {metoda} within {LIMIT:.0f} s")
            self.spojeni.settimeout(zbyva)
            try:
                zprava = json.loads(self.spojeni.recv())
            except websocket.WebSocketTimeoutException:
                raise Chyba(f"Firefox: no answer to {metoda} within {LIMIT:.0f} s") from None
            if zprava.get("type") == "event":
                self.udalosti.append(zprava)
                if self.obsluha:
                    self.obsluha(zprava)
            elif zprava.get("id") == cislo:
                if zprava.get("type") == "error":
                    raise Chyba(f"Firefox: {metoda}: {zprava.get('error')}: "
                                f"{zprava.get('message')}")
                return zprava["result"]
            elif zprava.get("type") == "error" and zprava.get("error") != "no such request":
                # of a command not waited for (a request that ended meanwhile is no fault)
                raise Chyba(f"Firefox: {zprava.get('error')}: {zprava.get('message')}")

    def zavri(self):
        self.spojeni.close()


def _hodnota(v):
    """A BiDi remote value as Python's."""
    typ = v.get("type")
    if typ in ("undefined", "null"):
        return None
    if typ == "array":
        return [_hodnota(x) for x in v["value"]]
    if typ == "object":
        return {k if isinstance(k, str) else _hodnota(k): _hodnota(x) for k, x in v["value"]}
    if typ == "number" and isinstance(v["value"], str):
        return float(v["value"].replace("Infinity", "inf"))
    return v.get("value")


class _Prvek:
    def __init__(self, firefox, id):
        self.firefox, self.id = firefox, id

    def _obdelnik(self):
        return self.firefox.driver.execute_script(
            f"const r = document.getElementById({json.dumps(self.id)}).getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height];")

    def click(self):
        levo, nahore, sirka, vyska = self._obdelnik()
        self.firefox.klikni_na(levo + sirka / 2, nahore + vyska / 2)

    @property
    def screenshot_as_png(self):
        levo, nahore, sirka, vyska = self._obdelnik()
        return self.firefox.snimek_png({"type": "box", "x": levo, "y": nahore,
                                        "width": sirka, "height": vyska})


class _Ovladac:
    """What the tests ask of Selenium's driver."""

    def __init__(self, firefox):
        self.firefox = firefox

    def execute_script(self, telo):
        bidi = self.firefox.bidi
        vysledek = bidi("script.evaluate", expression=f"(() => {{ {telo} }})()",
                        target={"context": self.firefox.kontext}, awaitPromise=True,
                        resultOwnership="none")
        if vysledek.get("type") == "exception":
            raise Chyba(f"Firefox: the script failed: {vysledek['exceptionDetails']['text']}")
        return _hodnota(vysledek["result"])

    @property
    def title(self):
        return self.execute_script("return document.title")

    def find_element(self, _podle, id):
        return _Prvek(self.firefox, id)

    def get_screenshot_as_png(self):
        return self.firefox.snimek_png(None)

    def save_screenshot(self, cesta):
        with open(cesta, "wb") as soubor:
            soubor.write(self.get_screenshot_as_png())

    def get_log(self, _druh):
        bidi, zaznamy = self.firefox.bidi, []
        for udalost in bidi.udalosti:
            if udalost["method"] == "log.entryAdded":
                p = udalost["params"]
                zaznamy.append({"level": "SEVERE" if p.get("level") == "error" else "INFO",
                                "message": p.get("text") or ""})
        bidi.udalosti = []
        return zaznamy


def _xvfb(slozka):
    """Xvfb on a display it picks; returns it and the display's name."""
    cteni, zapis = os.pipe()
    try:
        x = procesy.Proces([XVFB, "-displayfd", str(zapis), "-screen", "0", "1280x1024x24",
                            "-nolisten", "tcp"], pass_fds=(zapis,), stdout=subprocess.DEVNULL,
                           chyby=open(os.path.join(slozka, "xvfb.log"), "w"))
    finally:
        os.close(zapis)
    # Xvfb writes the display's number and a newline once it listens, or ends without.
    precteno, konec = b"", time.monotonic() + LIMIT
    try:
        while b"\n" not in precteno and time.monotonic() < konec:
            if not select.select([cteni], [], [], max(0, konec - time.monotonic()))[0]:
                break
            cast = os.read(cteni, 64)
            if not cast:
                break
            precteno += cast
    finally:
        os.close(cteni)
    cislo = precteno.decode(errors="replace").strip()
    if b"\n" not in precteno or not cislo.isdigit():
        x.ukonci()
        raise Chyba(f"Xvfb named no display within {LIMIT:.0f} s (it wrote {precteno!r})")
    return x, ":" + cislo


class Firefox(Prohlizec):
    """Firefox ESR on a fresh profile in its own folder and its own X server (or in that of
    displej), its viewport sirka x vyska CSS px at one device pixel each (mobil is Chromium's
    alone)."""

    def __init__(self, slozka, sirka=800, vyska=600, mobil=False, volby=(), displej=None):
        if mobil or volby:
            raise Chyba("Firefox: no phone emulation and no Chromium options")
        os.makedirs(slozka, exist_ok=True)
        self.x = None
        if displej is None:
            self.x, displej = _xvfb(slozka)
        profil = os.path.join(slozka, "profil")
        os.makedirs(profil, exist_ok=True)
        with open(os.path.join(profil, "user.js"), "w") as soubor:
            for klic, hodnota in NASTAVENI.items():
                soubor.write(f"user_pref({json.dumps(klic)}, {json.dumps(hodnota)});\n")
        self.log_prohlizece = os.path.join(slozka, "firefox.log")
        self.log = open(self.log_prohlizece, "w+")
        self.firefox = procesy.Proces(
            [FIREFOX, "--remote-debugging-port=0", "--no-remote", "--new-instance",
             "--profile", profil, "about:blank"],
            stdout=self.log, chyby=subprocess.PIPE, text=True,
            env={**os.environ, "DISPLAY": displej, "MOZ_CRASHREPORTER_DISABLE": "1"})
        self.bidi = None
        try:
            adresa = self._adresa_bidi()
            self.bidi = _Bidi(adresa)
            self.bidi("session.new", capabilities={"alwaysMatch": {}})
            self.bidi("session.subscribe", events=["log.entryAdded"])
            self.kontext = self.bidi("browsingContext.getTree")["contexts"][0]["context"]
            self.bidi("browsingContext.setViewport", context=self.kontext,
                      viewport={"width": sirka, "height": vyska}, devicePixelRatio=1)
        except BaseException:
            self.zavri()
            raise
        self.driver = _Ovladac(self)
        self.konzole = []

    def _adresa_bidi(self):
        """Firefox's stderr until it names its websocket; the rest goes to the log."""
        nalez = []

        def cti():
            for radek in self.firefox.popen.stderr:
                self.log.write(radek)
                shoda_ = re.search(r"WebDriver BiDi listening on (ws://\S+)", radek)
                if shoda_ and not nalez:
                    nalez.append(shoda_.group(1))
            self.log.flush()

        threading.Thread(target=cti, daemon=True).start()
        return cekej("Firefox named its WebDriver BiDi address", lambda: nalez and nalez[0],
                     limit=60)

    def zavri(self):
        if self.bidi:
            try:
                self.bidi("browser.close")
            except Exception:  # a browser that is gone answers nothing
                pass
            self.bidi.zavri()
        try:
            self.firefox.ukonci(sama=15 if self.bidi else 0)
        finally:
            if self.x:
                self.x.ukonci()

    def otevri(self, adresa):
        self.bidi("browsingContext.navigate", context=self.kontext, url=adresa, wait="complete")

    def pred_nactenim(self, skript):
        """A script that runs before the page's own at each load."""
        self.bidi("script.addPreloadScript", functionDeclaration=f"() => {{ {skript} }}")

    def blokuj(self, vzor):
        """Requests for the addresses of vzor (a shell pattern) fail as a network fails; the
        rest go on."""
        def zadost(udalost):
            p = udalost["params"]
            if udalost["method"] != "network.beforeRequestSent" or not p.get("isBlocked"):
                return
            pozadavek = p["request"]["request"]
            blokovat = fnmatch.fnmatch(p["request"]["url"], vzor)
            self.bidi.posli("network.failRequest" if blokovat else "network.continueRequest",
                            request=pozadavek)
        self.bidi.obsluha = zadost
        self.bidi("session.subscribe", events=["network.beforeRequestSent"])
        self.bidi("network.addIntercept", phases=["beforeRequestSent"])

    def snimek_png(self, vyrez):
        parametry = {"context": self.kontext}
        if vyrez:
            parametry["clip"] = vyrez
        return base64.b64decode(self.bidi("browsingContext.captureScreenshot", **parametry)["data"])

    def _ukazatel(self, *kroky):
        self.bidi("input.performActions", context=self.kontext, actions=[{
            "type": "pointer", "id": "mys", "parameters": {"pointerType": "mouse"},
            "actions": list(kroky)}])

    def klikni_na(self, x, y):
        self._ukazatel({"type": "pointerMove", "x": round(x), "y": round(y)},
                       {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0})

    def klikni(self, co):
        """A click at a window point, then the pointer parked on the bare ground."""
        x, y = BOD[co] if isinstance(co, str) else co
        levo, nahore, _, _ = self.obdelnik()
        self.klikni_na(levo + x, nahore + y)
        self._ukazatel({"type": "pointerMove", "x": round(levo + PARKOVISTE[0]),
                        "y": round(nahore + PARKOVISTE[1])})

    def pis(self, *klavesy):
        akce = []
        for znak in "".join(klavesy):
            akce += [{"type": "keyDown", "value": znak}, {"type": "keyUp", "value": znak}]
        self.bidi("input.performActions", context=self.kontext,
                  actions=[{"type": "key", "id": "klavesnice", "actions": akce}])
