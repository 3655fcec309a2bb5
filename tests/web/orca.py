# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's session for the web page's tests: Xvfb on a free display, a session bus
of its own, the AT-SPI accessibility bus announced on it, and GNOME's Orca on that bus without
a speech engine, logging every utterance ("SPEECH OUTPUT: '...'"). The browser runs in the
same X server; keys come through X (xdotool), as a user's do, so that Orca meets them first.

Importing this module ends the test as skipped (status 77) where Orca, the AT-SPI bus, Xvfb,
dbus-daemon, xdotool or script(1) is missing; a bus or an Orca that does not start is a skip
as well, with what it said."""

import os
import re
import select
import shutil
import subprocess
import sys
import time

from prohlizec import LIMIT, Chyba, cekej
import procesy  # noqa: E402  (tests/, which prohlizec puts on the path)

PRESKOC = 77
ATSPI = "/usr/libexec/at-spi-bus-launcher"
for chybi, proc in ((shutil.which("orca") is None, "orca is not installed (Debian's orca)"),
                    (not os.access(ATSPI, os.X_OK), f"{ATSPI} is missing (Debian's at-spi2-core)"),
                    (shutil.which("Xvfb") is None, "no Xvfb (Debian's xvfb)"),
                    (shutil.which("dbus-daemon") is None, "no dbus-daemon (Debian's dbus)"),
                    (shutil.which("xdotool") is None, "no xdotool (Debian's xdotool)"),
                    (shutil.which("script") is None, "no script(1) (Debian's bsdutils)"),
                    (shutil.which("unshare") is None, "no unshare (Debian's util-linux)")):
    if chybi:
        print(f"SKIP: {proc}")
        sys.exit(PRESKOC)

# Orca's version, (43, 0) on Debian 12 and (48, 1) on Debian 13: the two say some things
# their own way.
_verze = subprocess.run(["orca", "--version"], capture_output=True, text=True,
                        timeout=LIMIT).stdout
VERZE = tuple(int(c) for c in re.findall(r"\d+", _verze)[:2]) or (0,)

# No speech engine: speech-dispatcher without a sound card makes Orca hang; with none it still
# logs each utterance.
NASTAVENI_ORCY = """\
{"general": {"speechServerFactory": "", "enableSpeech": true, "enableBraille": false,
             "activeProfile": ["Default", "default"], "startingProfile": ["Default", "default"]},
 "profiles": {"default": {"profile": ["Default", "default"]}},
 "pronunciations": {}, "keybindings": {}}
"""


class Preskoc(Exception):
    """What the session needs does not start: the test is skipped, saying why."""


def _cti_fd(cteni, co):
    """What a helper writes to the pipe cteni up to its first newline, within LIMIT."""
    precteno, konec = b"", time.monotonic() + LIMIT
    try:
        while b"\n" not in precteno and time.monotonic() < konec:
            if not select.select([cteni], [], [], max(0, konec - time.monotonic()))[0]:
                break
            cast = os.read(cteni, 256)
            if not cast:
                break
            precteno += cast
    finally:
        os.close(cteni)
    if b"\n" not in precteno:
        raise Chyba(f"no {co} within {LIMIT:.0f} s (got {precteno!r})")
    return precteno.decode().strip()


class Sezeni:
    """The X server, the buses and Orca, all in slozka; os.environ gets DISPLAY, the bus and
    XDG_RUNTIME_DIR, so that the browser started after it joins them. The log of Orca is
    copied to vystup-orca.log at the end."""

    def __init__(self, slozka, vystup):
        self.slozka, self.vystup = slozka, vystup
        self.procesy = []
        os.makedirs(slozka, exist_ok=True)
        runtime = os.path.join(slozka, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        domov = os.path.join(slozka, "domov")
        os.makedirs(os.path.join(domov, ".config"), exist_ok=True)
        for promenna in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER",
                         "XAUTHORITY", "AT_SPI_BUS_ADDRESS"):
            os.environ.pop(promenna, None)
        os.environ.update({"XDG_RUNTIME_DIR": runtime, "HOME": domov, "LC_ALL": "C.UTF-8",
                           "XDG_CONFIG_HOME": os.path.join(domov, ".config"),
                           "XDG_DATA_HOME": os.path.join(domov, ".local")})
        self.log = os.path.join(slozka, "orca.log")
        try:
            self._xvfb()
            self._sbernice()
            self._atspi()
            self._orca()
        except BaseException:
            self.ukonci()
            raise

    def _spust(self, prikaz, log, **kwargs):
        proces = procesy.Proces(prikaz, stdout=subprocess.DEVNULL,
                                chyby=open(os.path.join(self.slozka, log), "w"), **kwargs)
        self.procesy.append(proces)
        return proces

    def _xvfb(self):
        cteni, zapis = os.pipe()
        try:
            self._spust(["Xvfb", "-displayfd", str(zapis), "-screen", "0", "1280x1024x24",
                         "-nolisten", "tcp", "-noreset"], "xvfb.log", pass_fds=(zapis,))
        finally:
            os.close(zapis)
        os.environ["DISPLAY"] = ":" + _cti_fd(cteni, "display from Xvfb")

    def _sbernice(self):
        cteni, zapis = os.pipe()
        try:
            self._spust(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                         f"--address=unix:path={self.slozka}/bus", f"--print-address={zapis}"],
                        "dbus.log", pass_fds=(zapis,))
        finally:
            os.close(zapis)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = _cti_fd(cteni, "address from dbus-daemon")

    def _atspi(self):
        launcher = self._spust([ATSPI], "atspi.log")

        def adresa():
            if not launcher.bezi():
                raise Preskoc("the accessibility bus does not start: "
                              + open(os.path.join(self.slozka, "atspi.log")).read())
            odpoved = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"], capture_output=True, text=True)
            return "unix:" in odpoved.stdout

        cekej("the accessibility bus's address", adresa)

    def _orca(self):
        nastaveni = os.path.join(self.slozka, "orca")
        os.makedirs(nastaveni, exist_ok=True)
        with open(os.path.join(nastaveni, "user-settings.conf"), "w") as soubor:
            soubor.write(NASTAVENI_ORCY)
        open(self.log, "w").close()
        # Orca buffers its log in blocks, a terminal's line by line: it writes to the
        # pseudo-terminal of script(1), which copies each line into the log at once. Orca
        # refuses to start beside any other Orca of the same user, another test's too: it runs
        # in a process namespace of its own, which ends with script(1).
        self.orca = self._spust(
            ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child",
             "script", "--quiet", "--flush", "--return", "--command",
             f"orca --user-prefs={nastaveni} --debug-file=/dev/tty", self.log],
            "orca-stderr.log", stdin=subprocess.DEVNULL)

        def zacala():
            if not self.orca.bezi():
                raise Preskoc("Orca does not start: " + " | ".join(self._radky()[-3:]))
            return re.search(r"ORCA: Starting (registry|Atspi main event loop)", self._text())

        cekej("Orca listening to the accessibility bus", zacala)
        self.odkud = len(self.reci())

    def _text(self):
        with open(self.log, encoding="utf-8", errors="replace") as soubor:
            return soubor.read()

    def _radky(self):
        return [r for r in self._text().splitlines() if " - " not in r]

    def reci(self):
        """Every utterance so far, one a string."""
        # Orca 43 (Debian 12) ends an echoed letter with a blank, Orca 48 (Debian 13) not.
        return [re.sub(r"' *(\{.*|None)?$", "", r.split("SPEECH OUTPUT: '", 1)[1].rstrip("\r")).strip()
                for r in self._text().splitlines() if "SPEECH OUTPUT: '" in r]

    def od_posledne(self):
        """What Orca has said since the last mark (zacni)."""
        return self.reci()[self.odkud:]

    def zacni(self):
        """A mark: what comes from now on is what the next step brings."""
        self.odkud = len(self.reci())

    def ceka(self, *texty, limit=LIMIT):
        """Waits until Orca, since the mark, has said every text given (each a part of an
        utterance), in this order; gives what it said."""
        videno = []

        def rekla():
            if not self.orca.bezi():
                raise Chyba("Orca ended: " + " | ".join(self._radky()[-3:]))
            videno[:] = self.od_posledne()
            zbytek = "|" + "|".join(videno) + "|"
            for text in texty:
                kde = zbytek.find(text)
                if kde < 0:
                    return False
                zbytek = zbytek[kde + len(text):]
            return True

        try:
            cekej(f"Orca saying {' / '.join(texty)!r}", rekla, limit=limit)
        except Chyba as chyba:
            raise Chyba(f"{chyba}; it said: {videno}") from None
        return list(videno)

    def ukonci(self):
        try:
            shutil.copy(self.log, self.vystup + "-orca.log")
        except OSError:
            pass
        for proces in reversed(self.procesy):
            proces.ukonci()
        self.procesy = []


def xdotool(*argumenty):
    vysledek = subprocess.run(["xdotool", *argumenty], capture_output=True, text=True,
                              timeout=LIMIT)
    if vysledek.returncode != 0:
        raise Chyba(f"xdotool {' '.join(argumenty)}: {vysledek.stderr.strip()}")
    return vysledek.stdout
