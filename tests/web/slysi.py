#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page as a blind user hears it: Orca (tests/web/orca.py) beside Chromium with its
accessibility on, or Firefox ESR (TERVANA_WEB_PROHLIZEC=firefox), a whole run by the keyboard
alone, the keys pressed through X one at a time, each when Orca has said what the last one
brought. On load Orca says the heading, the question and the focused field; every screen
change the new question with the focused control and the inscription; every focus move the
control's name, role and state; an option chosen by the keyboard is "selected", with the
estimate it gives; the box's title, text and button, and Enter closes it; typed letters reach
the fields (Orca echoes them in its focus mode, and the inscription the program gives carries
them); no control that the screen does not show is ever read, and no estimate or box text is
heard twice for one key (Space, Enter, Tab).

    slysi.py SITE OUTDIR orca

OUTDIR gets Orca's log (orca-orca.log) and what it said at each step (orca-slysi.txt)."""

import datetime
import os
import re
import sys

sys.dont_write_bytecode = True  # the tests write nothing into the source tree
from prohlizec import Chyba, Prohlizec, cekej, spust  # noqa: E402
import orca  # noqa: E402  (a skip where Orca or its buses are missing)

FIREFOX = os.environ.get("TERVANA_WEB_PROHLIZEC") == "firefox"
if FIREFOX:
    from firefox import Firefox  # noqa: E402

# The questions from screen 4 on, as ui/obrazovky.cpp writes them (their start), the first
# option where it is not "Ano", and the screens answered by the second option (Down).
OTAZKY = {
    4: "4. Bydlíte v obci s", 6: "6. Jsou všichni vaši prarodiče starší 80 let?",
    7: "7. Zemřel některý z vašich rodičů na onemocnění srdce před 50. rokem věku?",
    8: "8. Onemocněl některý z vašich rodičů nebo sourozenců rakovinou",
    9: "9. Máte vysokoškolské vzdělání?", 10: "10. Máte vědecký titul?",
    11: "11. Jste pracovně činný(á)?", 12: "12. Pracujete duševně nebo fyzicky?",
    13: "13. Jak byste popsal(a) svůj charakter?", 14: "14. Cítíte se šťastný(á)?",
    15: "15. Platil(a) jste někdy pokutu", 16: "16. Spíte více než 10 hodin denně?",
    17: "17. Jak často sportujete?", 18: "18. Kolik cigaret kouříte denně?",
    19: "19. Pijete pravidelně alkohol?", 20: "20. Navštěvujete pravidelně svého lékaře?",
}
PRVNI = {4: "Více než 1 mil. obyvatel", 12: "Duševně", 13: "Vznětlivý(á), podrážděný(á)",
         14: "Šťastný(á)", 17: "5x týdně a více", 18: "Více než 40 cigaret denně"}
DRUHA = {4: "10 tis. až 1 mil. obyvatel", 17: "2-3x týdně"}
NAPIS = "Náhrobek: Jan Novak, 1980 - "
# A button's role as Orca names it: "push button" (Orca 43, Debian 12), "button" (Orca 48).
TLACITKO = "button"
ODHAD = re.compile(r"Náhrobek: Jan Novak, 1980 - (-?\d+), Zemřela ve věku (-?\d+) let")


class Posluchac:
    """The keys of a run and what Orca says on each, kept for the test's output."""

    def __init__(self, sezeni, vystup):
        self.sezeni, self.vystup = sezeni, vystup
        self.obrazovka = 0
        self.zaznam = []
        self.predtim, self.sipka = [], False   # what the last key brought; was it an arrow

    def dvakrat(self, slyseno, klavesy):
        """An estimate or a box's text that one key brought twice, Orca's late words for it
        at the start of the next key's (before that key's echo) among them. (An option that
        the arrows choose is left out: Chromium tells of its new description now before, now
        after its focus, and Orca then reads it once more.)"""
        ozvena = {"Return": "return", "space": "space", "Tab": "tab"}.get(klavesy)
        pozde = slyseno[:slyseno.index(ozvena)] if ozvena in slyseno else []
        vse = " | ".join(self.predtim + pozde)
        vety = [n.group(0) for n in ODHAD.finditer(vse)] + re.findall(r"Nesprávně zadan", vse)
        for veta in set(vety):
            if vety.count(veta) > 1 and not self.sipka:
                raise Chyba(f"on screen {self.obrazovka} Orca said {veta!r} twice for the key "
                            f"before: {self.predtim} then {pozde}")
        self.predtim, self.sipka = slyseno[len(pozde):], klavesy in ("Up", "Down")

    def klavesa(self, klavesy, *texty):
        """Presses a key (or types text, "type:TEXT"), then waits until Orca has said every
        text given, in this order (typed text: its letters echoed). Gives what it said."""
        self.sezeni.zacni()
        if klavesy.startswith("type:"):
            napsat = klavesy[5:]
            texty = texty or tuple(napsat)
            orca.xdotool("type", "--delay", "40", "--", napsat)
        else:
            orca.xdotool("key", klavesy)
        slyseno = self.sezeni.ceka(*texty)
        self.zapis(f"{self.obrazovka} {klavesy}: {' | '.join(slyseno)}")
        self.dvakrat(slyseno, klavesy)
        # Only screens 0, 1 and 5 show a field: anywhere else a field read is a hidden one.
        if self.obrazovka not in (0, 1, 5) and any(" entry" in u for u in slyseno):
            raise Chyba(f"on screen {self.obrazovka} Orca read a field the screen does not "
                        f"show: {slyseno}")
        return slyseno

    def zapis(self, radek):
        """A step heard, printed at once: where a long run stands."""
        self.zaznam.append(radek)
        print(radek, flush=True)

    def odhad(self, slyseno):
        """The estimate that Orca spoke last, its age checked against its years."""
        nalez = [ODHAD.search(u) for u in slyseno]
        nalez = [n for n in nalez if n]
        if not nalez:
            raise Chyba(f"on screen {self.obrazovka} Orca spoke no estimate: {slyseno}")
        rok, vek = int(nalez[-1].group(1)), int(nalez[-1].group(2))
        if vek != rok - 1980:
            raise Chyba(f"Orca spoke {nalez[-1].group(0)!r}: the age does not fit the years")
        return rok

    def uloz(self):
        with open(self.vystup + "-slysi.txt", "w") as soubor:
            soubor.write("\n".join(self.zaznam) + "\n")


def okno_prohlizece():
    """The browser's window in the session's X server, once it is shown."""
    trida = "firefox" if FIREFOX else "chromium"

    def okno():
        vysledek = orca.subprocess.run(["xdotool", "search", "--onlyvisible", "--class", trida],
                                       capture_output=True, text=True)
        return vysledek.stdout.split()

    return cekej(f"the window of {trida}", okno)[-1]


def cela_cesta(adresa, slozka, vystup):
    """The whole run, from the page's load to "Konec"."""
    try:
        sezeni = orca.Sezeni(os.path.join(slozka, "sezeni"), vystup)
    except orca.Preskoc as proc:
        print(f"SKIP: {proc}")
        sys.exit(orca.PRESKOC)
    p = None
    posluchac = Posluchac(sezeni, vystup)
    try:
        if FIREFOX:
            os.environ["GNOME_ACCESSIBILITY"] = "1"
            p = Firefox(os.path.join(slozka, "firefox"), displej=os.environ["DISPLAY"])
        else:
            p = Prohlizec(os.path.join(slozka, "chromium"), bez_okna=False,
                          volby=["--force-renderer-accessibility"])
        orca.xdotool("windowfocus", "--sync", okno_prohlizece())
        beh(p, sezeni, posluchac, adresa)
        chyby = p.zprava_konzole()
        if chyby:
            raise Chyba("errors in the console: " + " | ".join(chyby))
    finally:
        posluchac.uloz()
        if p:
            p.zavri()
        sezeni.ukonci()


def beh(p, sezeni, posluchac, adresa):
    k = posluchac.klavesa
    sezeni.zacni()
    if FIREFOX:
        # As a user opens it: Firefox gives the page the focus when the address comes from its
        # address bar, not when WebDriver navigates (the bar keeps it, and Orca stays there).
        orca.xdotool("key", "ctrl+l")
        orca.xdotool("type", "--delay", "40", "--", adresa)
        orca.xdotool("key", "Return")
    else:
        p.otevri(adresa)
    # The page's heading comes with Orca's summary of the loaded page, which Orca 48 leaves out
    # in Firefox when the page's field takes the focus at once.
    nadpis = () if FIREFOX and orca.VERZE >= (48,) else ("Tervana",)
    slyseno = sezeni.ceka(*nadpis, "Zadejte jméno a příjmení", "Křestní jméno entry")
    posluchac.zapis(f"0 load: {' | '.join(slyseno)}")
    k("type:Jan")
    k("Tab", "Příjmení entry")
    k("type:Novak")
    # Tab round the name screen in the program's order: the surname, ">>", the first name.
    # (Back into the group Orca 43 says its name again, Orca 48 not.)
    k("Tab", "Další otázka", TLACITKO)
    k("Tab", "Křestní jméno entry", "Jan")
    posluchac.obrazovka = 1
    rok = datetime.date.today().year
    k("Return", f"1. Zadejte rok narození (1850 až {rok})", "entry", "Náhrobek: Jan Novak")
    # No year: the box, its text and its button; Enter closes it, the field has the focus.
    k("Return", "Chyba", "Nesprávně zadaný rok narození.", "OK", TLACITKO)
    k("Return", f"1. Zadejte rok narození (1850 až {rok})", "entry")
    k("type:1980")
    posluchac.obrazovka = 2
    k("Return", "2. Zadejte vaše pohlaví", "Muž", "not selected radio button",
      "Náhrobek: Jan Novak, 1980")
    # Down checks "Žena": a woman's 75 years.
    k("Down", "Žena", "selected radio button", NAPIS + "2055, Zemřela ve věku 75 let")
    posluchac.obrazovka = 3
    k("Return", "3. Jste ženatý / jste vdaná?", "Ano", "not selected radio button",
      NAPIS + "2055")
    # Tab round an option screen: ">>", "<<", the group's stop.
    k("Tab", "Další otázka", TLACITKO)
    k("Tab", "Předchozí otázka", TLACITKO)
    k("Tab", "Ano", "not selected radio button")

    def mezernik():
        """Space on the focused option: "selected", then the estimate it gives, which it gives
        back. Orca 48 in Firefox leaves the estimate unsaid (Firefox tells it that the page's
        layer, which the canvas draws, is not showing, and Orca 48 passes over a change of
        what is not shown): then only "selected", and None; the next screen says it."""
        if FIREFOX and orca.VERZE >= (48,):
            k("space", "selected")
            return None
        return posluchac.odhad(k("space", "selected", NAPIS))

    uslyseno = odhad = mezernik()
    for obrazovka in [4, 5, *range(6, 21)]:
        posluchac.obrazovka = obrazovka
        if obrazovka == 5:
            k("Return", "5. Zadejte vaši nadváhu", "entry", NAPIS + str(odhad))
            k("type:12")
            uslyseno = None
            continue
        predchozi = odhad
        slyseno = k("Return", OTAZKY[obrazovka], PRVNI.get(obrazovka, "Ano"),
                    "not selected radio button", NAPIS)
        odhad = posluchac.odhad(slyseno)
        # The new screen's estimate is the one the answer before gave; 12 kg of overweight: -2.
        if uslyseno is not None and odhad != uslyseno:
            raise Chyba(f"after the answer Orca spoke {uslyseno}, screen {obrazovka} {odhad}")
        if obrazovka == 6 and odhad != predchozi - 2:
            raise Chyba(f"after 12 kg of overweight Orca spoke {odhad}, not {predchozi - 2}")
        if obrazovka in DRUHA:
            slyseno = k("Down", DRUHA[obrazovka], "selected radio button", NAPIS)
            uslyseno = odhad = posluchac.odhad(slyseno)
        else:
            uslyseno = mezernik()
            odhad = odhad if uslyseno is None else uslyseno
    # The closing screen gives "Konec" the focus, heard with the closing words and the
    # inscription; Enter presses it, and the page says that the program has ended.
    posluchac.obrazovka = 21
    k("Return", "Konec", TLACITKO,
      "Život je boj. " + NAPIS + (str(uslyseno) if uslyseno is not None else ""))
    k("Return", "Tervana skončila")
    if p.stav() != "konec":
        raise Chyba(f"after Enter on \"Konec\" the page's state is {p.stav()!r}")


if __name__ == "__main__":
    spust({"orca": cela_cesta})
