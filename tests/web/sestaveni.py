# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the page's tests meet differently on the two web builds: Debian 12's Qt 6.4 draws
every window into the page's one canvas, Debian 13's Qt 6.8 gives each window an element
of its own (a canvas, and HTML for a box's frame and title) and mirrors the widgets as HTML
for a screen reader. TERVANA_WEB_QT (set by ctest) is the version of the build's Qt."""

import os

QT = tuple(int(c) for c in os.environ.get("TERVANA_WEB_QT", "6.4").split(".")[:2])

# Qt 6.8 for WebAssembly draws text one level of 255 apart from the Linux build of the same
# Qt (the same glyphs at the same places, each of their edge pixels by 1 in a colour
# channel); Qt 6.4 draws it as its Linux build does. The pictures are equal everywhere else.
ODCHYLKA_TEXTU = 1 if QT >= (6, 8) else 0

# Qt 6.8's windows: the page's container holds Qt's screen in a shadow root.
OKNA_QT = """
const koren = document.querySelector('#platno #qt-shadow-container').shadowRoot;
const okna = [...koren.querySelectorAll('.qt-window')]
    .filter((o) => getComputedStyle(o).display !== 'none');
"""

# Qt 6.4 draws a box's title bar into the canvas in this colour: there it is all the page
# shows of the box.
TITULEK_BOXU = (48, 140, 198)


def box_otevren(prohlizec, snimek):
    """Whether a message box is open: on Qt 6.8 a second window shown while the program's
    window is blocked by it (as Qt marks it); on Qt 6.4 its title bar in the canvas."""
    if QT >= (6, 8):
        return prohlizec.driver.execute_script(OKNA_QT + """
            return okna.length > 1 && okna[0].classList.contains('blocked');""")
    return sum(1 for p in snimek.getdata() if p == TITULEK_BOXU) > 1500


def bod_ok(prohlizec, snimek):
    """The window point of the box's OK button, its one button, at the lower right: on Qt 6.8
    from the lower right of the box's canvas (the mirror for a screen reader puts its elements
    off by the box's place), on Qt 6.4 below the right end of the title bar."""
    if QT >= (6, 8):
        return tuple(prohlizec.driver.execute_script(OKNA_QT + """
            const r = okna.at(-1).querySelector('canvas').getBoundingClientRect();
            const p = document.getElementById('platno').getBoundingClientRect();
            return [Math.round(r.right - 51 - p.left), Math.round(r.bottom - 25 - p.top)];"""))
    radky = [y for y in range(snimek.height)
             if sum(1 for x in range(snimek.width) if snimek.getpixel((x, y)) == TITULEK_BOXU) > 100]
    sloupce = [x for x in range(snimek.width) if snimek.getpixel((x, radky[0])) == TITULEK_BOXU]
    return (sloupce[-1] - 53, radky[0] + 95)
