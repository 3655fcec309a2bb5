# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The processes of a Python test (tests/web/prohlizec.py, bench/web/prvni_snimek.py): what a
test starts is recorded with its start time, waited for with a time limit, and ended only
while its pid still shows that start time (a pid is free again once its process has been
reaped, and a busy machine soon hands it to another process)."""

import os
import select
import signal
import subprocess
import time


class Chyba(AssertionError):
    pass


def cekej(co, podminka, limit, krok=0.05):
    """Polls until podminka() gives something true, and gives that; fails saying what did not
    happen within limit seconds."""
    konec = time.monotonic() + limit
    while True:
        vysledek = podminka()
        if vysledek:
            return vysledek
        if time.monotonic() > konec:
            raise Chyba(f"within {limit:.0f} s: {co}")
        time.sleep(krok)


def start_procesu(pid):
    """The start time of process pid (field 22 of /proc/PID/stat), None once it has gone."""
    try:
        with open(f"/proc/{pid}/stat") as soubor:
            return soubor.read().rsplit(")", 1)[1].split()[19]
    except (OSError, IndexError):
        return None


class Proces:
    """A command started in a session (and process group) of its own, its pid recorded with
    its start time; its standard output a pipe when vystup is set, its standard error into
    chyby (a file or subprocess.PIPE) when that is given; the rest goes to Popen."""

    def __init__(self, prikaz, vystup=False, chyby=None, **popen):
        self.prikaz = prikaz
        popen.setdefault("stdout", subprocess.PIPE if vystup else None)
        self.popen = subprocess.Popen(prikaz, stderr=chyby, start_new_session=True, **popen)
        self.start = start_procesu(self.popen.pid)
        self._zbytek = b""

    def bezi(self):
        """True while it runs and its pid is still the process started."""
        return (self.popen.poll() is None and self.start is not None
                and start_procesu(self.popen.pid) == self.start)

    def radek(self, co, limit):
        """The next line of its output, within limit seconds."""
        konec = time.monotonic() + limit
        fd = self.popen.stdout.fileno()
        while b"\n" not in self._zbytek:
            zbyva = konec - time.monotonic()
            if zbyva <= 0:
                raise Chyba(f"within {limit:.0f} s: {co}")
            if select.select([fd], [], [], zbyva)[0]:
                cast = os.read(fd, 4096)
                if not cast:
                    raise Chyba(f"{co}: {self.prikaz[0]} ended with {self.popen.wait(limit)}")
                self._zbytek += cast
        radek, self._zbytek = self._zbytek.split(b"\n", 1)
        return radek.decode()

    def ukonci(self, limit=10, sama=0):
        """Given sama seconds to end by itself (after it was asked to), then TERM to its
        process group, and KILL after limit seconds, each only while it is the process
        started; then it is reaped."""
        try:
            self.popen.wait(sama)
        except subprocess.TimeoutExpired:
            pass
        for signal_, cekani in ((signal.SIGTERM, limit), (signal.SIGKILL, limit)):
            if not self.bezi():
                break
            os.killpg(self.popen.pid, signal_)
            try:
                self.popen.wait(cekani)
            except subprocess.TimeoutExpired:
                continue
        if self.popen.poll() is None:
            raise Chyba(f"{self.prikaz[0]} (pid {self.popen.pid}) did not end after KILL")
        if self.popen.stdout:
            self.popen.stdout.close()
