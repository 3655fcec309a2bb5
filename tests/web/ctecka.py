#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader gets of the page's accessible layer, on either build: Chromium's
accessibility tree
(the DevTools protocol's Accessibility.getFullAXTree), read through a whole run, against what
the Linux build's window offers a reader after the same steps (tests/web/vzor.cpp).

    ctecka.py SITE OUTDIR ctecka     (TERVANA_WEB_VZOR: the Linux build's tests/web_vzor)"""

import sys

from selenium.webdriver.common.keys import Keys

sys.dont_write_bytecode = True  # the tests write nothing into the source tree
from prohlizec import BOD, Chyba, cekej, spust, vzor  # noqa: E402
from stranka import Beh  # noqa: E402

# The Linux build's roles, as Chromium names what the page's accessible layer makes of them.
ROLE = {"text": {"StaticText"}, "radio": {"radio"}, "field": {"textbox"},
        "button": {"button"}, "picture": {"StaticText", "image", "img"}}

# The worked example's answers from the sex on, as stranka.py's whole run by clicks; None:
# the overweight typed.
ODPOVEDI = ["ne", "ano", "rb3", None, "ne", "ne", "ne", "ne", "ne", "ne", "ne", "rb3",
            "rb1", "ne", "ne", "rb2", "rb4", "ne", "ano"]


class Strom:
    """Chromium's accessibility tree of the page, the nodes a reader meets (not ignored)."""

    def __init__(self, driver):
        uzly = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        self.uzly = [u for u in uzly if not u.get("ignored")]
        self.podle_id = {u["nodeId"]: u for u in uzly}

    @staticmethod
    def hodnota(uzel, klic):
        return " ".join(str((uzel.get(klic) or {}).get("value") or "").split())

    @staticmethod
    def vlastnost(uzel, jmeno):
        for v in uzel.get("properties", []):
            if v["name"] == jmeno:
                return v["value"].get("value")
        return None

    def role(self, *role):
        return [u for u in self.uzly if self.hodnota(u, "role") in role]

    def potomci(self, uzel):
        for dite in uzel.get("childIds", []):
            if dite in self.podle_id:
                yield self.podle_id[dite]
                yield from self.potomci(self.podle_id[dite])


def ctecka_linuxu(slozka, jmeno, kroky):
    """The Linux build's reader lines after the steps, and its boxes."""
    ctecka = []
    _, boxy = vzor(slozka, jmeno, *kroky, ctecka=ctecka)
    return ctecka, boxy


def rozdily(strom, ocekavane):
    """What the browser's tree lacks of the Linux build's, and what it offers beyond it."""
    chybi = []
    for role, jmeno, popis, stav in ocekavane:
        if not jmeno:
            continue  # an empty label: nothing to hear
        kandidati = [u for u in strom.role(*ROLE[role]) if strom.hodnota(u, "name") == jmeno]
        if role == "radio":
            kandidati = [u for u in kandidati
                         if (strom.vlastnost(u, "checked") == "true") == (stav == "checked")]
        # A description that says the name again the page leaves out: a reader would say
        # the name twice.
        if popis and role != "text" and popis != jmeno:
            kandidati = [u for u in kandidati if strom.hodnota(u, "description") == popis]
        if not kandidati:
            chybi.append(f"{role} {jmeno!r}" + (f" ({stav})" if role == "radio" else "")
                         + (f" described {popis!r}" if popis and role != "text"
                            and popis != jmeno else ""))
    navic = []
    for role in ("radio", "button"):
        jmena = {o[1] for o in ocekavane if o[0] == role}
        navic += [f"{role} {strom.hodnota(u, 'name')!r}" for u in strom.role(*ROLE[role])
                  if strom.hodnota(u, "name") not in jmena]
    return chybi, navic


def stejne_jako_linux(b, jmeno):
    """Waits until the browser's tree gives a reader what the Linux build's window does
    after the same steps, nothing missing and no option or button more."""
    ocekavane, _ = ctecka_linuxu(b.slozka, jmeno, b.kroky)
    posledni = [None]

    def shoda():
        posledni[0] = rozdily(Strom(b.prohlizec.driver), ocekavane)
        return posledni[0] == ([], [])

    try:
        cekej(f"a reader gets what the Linux build offers ({jmeno})", shoda, limit=15)
    except Chyba as chyba:
        chybi, navic = posledni[0]
        raise Chyba(f"{chyba}; missing: {chybi}; more: {navic}") from None


def box_jako_dialog(b, jmeno, text):
    """The message box as a reader meets it: a modal dialog named by its title, with its text
    and its OK button; after a click on the window it blocks Enter still closes it. (This run
    is by clicks, whose keys are Qt's: the dialog's focus, a keyboard user's, is heard in the
    runs with Orca, slysi.py.)"""
    p = b.prohlizec

    def dialog():
        strom = Strom(p.driver)
        for uzel in strom.role("dialog", "alertdialog"):
            obsah = list(strom.potomci(uzel))
            texty = {strom.hodnota(u, "name") for u in obsah}
            if (strom.hodnota(uzel, "name") == "Chyba" and strom.vlastnost(uzel, "modal")
                    and text in texty and any(strom.hodnota(u, "role") == "button"
                                              and strom.hodnota(u, "name") == "OK" for u in obsah)):
                return True
        return False

    cekej(f"a modal dialog 'Chyba' with {text!r} and OK ({jmeno})", dialog, limit=15)
    p.klikni(BOD["<<"])   # the blocked window under the box
    p.pis(Keys.ENTER)
    cekej(f"Enter closed the dialog ({jmeno})",
          lambda: not Strom(p.driver).role("dialog", "alertdialog"), limit=15)


def ctecka(adresa, slozka, vystup):
    """A whole run by clicks, the tree read at each step: the names, the year rejected by
    its box, then every screen with its answer to the closing screen."""
    with Beh(adresa, slozka, vystup) as b:
        stejne_jako_linux(b, "jmena")
        b.klik("krestni")
        b.pis("Božena")
        b.klik("prijmeni")
        b.pis("Třešňáková")
        stejne_jako_linux(b, "jmena-napsana")
        b.klik(">>")
        b.klik("cislo")
        b.pis("abc")
        b.klik(">>")
        _, boxy = ctecka_linuxu(slozka, "rok-pismena", b.kroky)
        box_jako_dialog(b, "rok-pismena", boxy[-1].split(": ", 1)[1])
        stejne_jako_linux(b, "rok-pismena")
        b.klik("cislo")
        b.pis("1970")
        b.klik(">>")
        for obrazovka, odpoved in enumerate(ODPOVEDI, start=2):
            stejne_jako_linux(b, f"obrazovka-{obrazovka}")
            if odpoved is None:
                b.klik("cislo")
                b.pis("18")
            else:
                b.klik(odpoved)
            stejne_jako_linux(b, f"obrazovka-{obrazovka}-odpoved")
            b.klik(">>")
        stejne_jako_linux(b, "zaver")


if __name__ == "__main__":
    spust({"ctecka": ctecka})
