# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The site's server for the tests: tools/web/server on loopback, through the process layer
alone (tests/web/procesy.py), so that the server's own test needs no browser modules."""

import os

import procesy
from procesy import Chyba

KOREN = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LIMIT = float(os.environ.get("TERVANA_WEB_LIMIT", "90"))


class Server:
    """tools/web/server on a free port of 127.0.0.1 (or on the port that volby ask for), in a
    process group of its own; log, a file, gets its standard error."""

    def __init__(self, sit, volby=(), log=None):
        self.proces = procesy.Proces([os.path.join(KOREN, "tools/web/server"), *volby, sit],
                                     vystup=True, chyby=log)
        try:
            self.adresa = self.proces.radek("the server's address", LIMIT).strip()
        except Chyba:
            self.proces.ukonci()
            raise
        if not self.adresa.startswith("http://127.0.0.1:"):
            self.ukonci()
            raise Chyba(f"the server gave no loopback address: {self.adresa!r}")
        self.port = int(self.adresa.rsplit(":", 1)[1].rstrip("/"))

    def ukonci(self):
        self.proces.ukonci()
