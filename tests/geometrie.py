#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the window's widgets are, read from its form ui/okno.ui: the one source of the
rectangles and points the tests under X, under Wine and in the browser click and look at.

    tests/geometrie.py      "NAME X Y W H PX PY" a line, in window coordinates: the
                            rectangle and the point a user clicks

NAME is a widget's name in the form (THlOkno: the window), or one of the places below made
of widgets: the inscription, the names on the headstone, the bare ground."""

import os
import xml.etree.ElementTree as ET

FORMULAR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../ui/okno.ui")

# Places made of widgets: the union of their rectangles.
SLOZENE = {
    # The estimate and the names on the headstone, clear of the candle and the flowers.
    "napis": ("LabelKrestni", "LabelPrijmeni", "LabelRoky", "LabelText", "LabelVek"),
    # Every text label of the headstone, which FreeType and DirectWrite draw each its own way.
    "text_nahrobku": ("LabelKrestni", "LabelPrijmeni", "LabelRoky", "LabelText", "LabelVek",
                      "Label4"),
    "jmena": ("LabelKrestni", "LabelPrijmeni"),
}

# An option is clicked at its circle, at the left end, as a user clicks it.
KRUH_VOLBY = 7


def _nacti():
    obdelniky = {}

    def projdi(widget, x0, y0):
        rect = widget.find("./property[@name='geometry']/rect")
        x, y, w, h = (int(rect.find(k).text) for k in ("x", "y", "width", "height"))
        if widget.get("name") != "THlOkno":
            x, y = x + x0, y + y0
        obdelniky[widget.get("name")] = (x, y, w, h)
        for dite in widget.findall("./widget"):
            projdi(dite, x, y)
        return obdelniky

    okno = ET.parse(FORMULAR).getroot().find("widget")
    projdi(okno, 0, 0)
    for nazev, casti in SLOZENE.items():
        r = [obdelniky[c] for c in casti]
        x, y = min(a[0] for a in r), min(a[1] for a in r)
        obdelniky[nazev] = (x, y, max(a[0] + a[2] for a in r) - x, max(a[1] + a[3] for a in r) - y)
    # The bare ground below the buttons, at the window's lower left.
    _, _, sirka, vyska = obdelniky["THlOkno"]
    dole = obdelniky["tl_dalsi"][1] + obdelniky["tl_dalsi"][3]
    obdelniky["puda"] = (0, dole, obdelniky["tl_predchozi"][0], vyska - dole)
    return obdelniky


_TRIDY = None
OBDELNIKY = _nacti()


def _tridy():
    global _TRIDY
    if _TRIDY is None:
        _TRIDY = {w.get("name"): w.get("class") for w in ET.parse(FORMULAR).iter("widget")}
    return _TRIDY


def obdelnik(nazev):
    """(left, top, width, height) in window coordinates."""
    return OBDELNIKY[nazev]


def bod(nazev):
    """The point of the widget a user clicks: an option's circle, else the middle; on the
    ground, a point clear of every widget."""
    x, y, w, h = OBDELNIKY[nazev]
    if nazev == "puda":
        return (x + 4, y + h - 4)
    if _tridy().get(nazev) == "TVolba":
        return (x + KRUH_VOLBY, y + h // 2)
    return (x + w // 2, y + h // 2)


if __name__ == "__main__":
    for nazev, (x, y, w, h) in OBDELNIKY.items():
        bx, by = bod(nazev)
        print(nazev, x, y, w, h, bx, by)
