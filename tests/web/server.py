#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""tools/web/server serves the site and nothing else: a table of requests and what each
must get, sent to it over a plain socket, on a small site of its own with symbolic links
out of it; the methods and HTTP versions it refuses; the connections it closes; the port it
listens on. Needs Python alone, no browser and no web build.

    server.py OUTDIR"""

import http.client
import os
import re
import select
import shutil
import socket
import sys
import tempfile

sys.dont_write_bytecode = True  # the tests write nothing into the source tree
import procesy  # noqa: E402
from procesy import Chyba  # noqa: E402
from server_webu import LIMIT, Server  # noqa: E402


# The site: a file's path and bytes; a path ending in "/" is an empty folder. The copies'
# bytes are not real gzip or brotli: the server only chooses them, and the body shows which.
SOUBORY = {
    "index.html": b"<!doctype html><p>the page",
    "index.html.gz": b"page, gzip",
    "index.html.br": b"page, brotli",
    "tervana.wasm": b"\0asm\1\0\0\0",
    "tervana.wasm.gz": b"program, gzip",
    "a b.txt": b"a space in the name",
    "slozka/index.html": b"the folder's page",
    "slozka/index.html.gz": b"the folder's page, gzip",
    "prazdna/": None,
    ".skryty": b"a hidden file",
}
VENKU = b"a file outside the site"
# Symbolic links: into the site is fine, out of it is not there.
ODKAZY = {"odkaz.html": "index.html", "ven.txt": "../venku.txt", "ven": ".."}

HTML = "text/html; charset=utf-8"
ZADNA = None    # a header that must not be there
ETAG = object()  # in a condition: the ETag, Last-Modified, of the same request without it
LAST_MODIFIED = object()

# (what, path, request headers, status, headers it must have, body: a file of the site).
# Each GET row is sent again as HEAD, which must get the same status and headers, no body.
POZADAVKY = [
    ("the page", "/", {}, 200, {"Content-Type": HTML, "Content-Encoding": ZADNA}, "index.html"),
    ("the page by name", "/index.html", {}, 200, {"Content-Length": "26"}, "index.html"),
    ("a query is no part of the name", "/index.html?v=2", {}, 200, {}, "index.html"),
    ("the program's type", "/tervana.wasm", {}, 200,
     {"Content-Type": "application/wasm"}, "tervana.wasm"),
    ("a name with a space", "/a%20b.txt", {}, 200, {}, "a b.txt"),
    ("a link inside the site", "/odkaz.html", {}, 200, {}, "index.html"),
    ("a missing file", "/neni.html", {}, 404, {}, None),
    ("a file is no folder", "/index.html/", {}, 404, {}, None),
    ("a hidden file", "/.skryty", {}, 404, {}, None),
    ("a link out of the site", "/ven.txt", {}, 404, {}, None),
    ("a file through a linked folder outside", "/ven/venku.txt", {}, 404, {}, None),
    ("a folder without its slash, before its gzip copy", "/slozka",
     {"Accept-Encoding": "gzip"}, 301, {"Location": "/slozka/", "Content-Encoding": ZADNA}, ""),
    ("the redirect keeps the query", "/slozka?a=1", {}, 301, {"Location": "/slozka/?a=1"}, ""),
    ("a folder's page", "/slozka/", {"Accept-Encoding": "gzip"}, 200,
     {"Content-Encoding": "gzip", "Content-Type": HTML}, "slozka/index.html.gz"),
    ("no folder listing", "/prazdna/", {}, 404, {}, None),
    ("NUL", "/%00", {}, 400, {}, None),
    ("NUL in a name", "/index.html%00.txt", {}, 400, {}, None),
    ("..", "/../venku.txt", {}, 400, {}, None),
    ("encoded ..", "/%2e%2E/venku.txt", {}, 400, {}, None),
    ("encoded slashes", "/slozka%2f..%2f..%2fvenku.txt", {}, 400, {}, None),
    ("a backslash", "/..%5cvenku.txt", {}, 400, {}, None),
    ("an empty name", "/slozka//index.html", {}, 400, {}, None),
    ("a doubled slash at the start is one", "//index.html", {}, 200, {}, "index.html"),
    ("bytes that are no UTF-8", "/%ff.html", {}, 400, {}, None),
    # Accept-Encoding by its rules: q values, q=0 refuses, tokens are not substrings.
    ("gzip", "/", {"Accept-Encoding": "gzip"}, 200,
     {"Content-Encoding": "gzip", "Content-Type": HTML, "Vary": "Accept-Encoding"},
     "index.html.gz"),
    ("brotli before gzip", "/", {"Accept-Encoding": "gzip, deflate, br"}, 200,
     {"Content-Encoding": "br"}, "index.html.br"),
    ("gzip with the higher q", "/", {"Accept-Encoding": "br;q=0.5, gzip;q=0.9"}, 200,
     {"Content-Encoding": "gzip"}, "index.html.gz"),
    ("gzip;q=0 refuses it", "/", {"Accept-Encoding": "gzip;q=0"}, 200,
     {"Content-Encoding": ZADNA}, "index.html"),
    ("gzip;q=0.000 refuses it", "/tervana.wasm", {"Accept-Encoding": "gzip;q=0.000"}, 200,
     {"Content-Encoding": ZADNA}, "tervana.wasm"),
    ("xgzip is not gzip", "/", {"Accept-Encoding": "xgzip, gzipx"}, 200,
     {"Content-Encoding": ZADNA}, "index.html"),
    ("x-gzip is gzip", "/tervana.wasm", {"Accept-Encoding": "x-gzip"}, 200,
     {"Content-Encoding": "gzip"}, "tervana.wasm.gz"),
    ("codings are case-insensitive", "/tervana.wasm", {"Accept-Encoding": "GZip;Q=1"}, 200,
     {"Content-Encoding": "gzip"}, "tervana.wasm.gz"),
    ("a low q still takes it", "/", {"Accept-Encoding": "gzip;q=0.5"}, 200,
     {"Content-Encoding": "gzip"}, "index.html.gz"),
    ("the file itself at a higher q", "/", {"Accept-Encoding": "gzip;q=0.4, identity;q=0.5"},
     200, {"Content-Encoding": ZADNA}, "index.html"),
    ("gzip above the file itself", "/", {"Accept-Encoding": "gzip;q=0.5, identity;q=0.4"},
     200, {"Content-Encoding": "gzip"}, "index.html.gz"),
    ("a q that breaks the rules", "/", {"Accept-Encoding": "gzip;q=2, br;q=0.0001"}, 200,
     {"Content-Encoding": ZADNA}, "index.html"),
    ("* takes any", "/", {"Accept-Encoding": "*"}, 200, {"Content-Encoding": "br"},
     "index.html.br"),
    ("*;q=0 refuses the rest", "/", {"Accept-Encoding": "gzip;q=0.3, *;q=0"}, 200,
     {"Content-Encoding": "gzip"}, "index.html.gz"),
    ("nothing acceptable", "/a%20b.txt", {"Accept-Encoding": "identity;q=0"}, 406, {}, None),
    ("two headers", "/tervana.wasm", {"Accept-Encoding": ["br;q=0", "gzip"]}, 200,
     {"Content-Encoding": "gzip"}, "tervana.wasm.gz"),
    # Validators: what the browser has is not sent again.
    ("validators", "/tervana.wasm", {}, 200,
     {"ETag": lambda v: v and v.startswith('"'), "Last-Modified": lambda v: v and "GMT" in v,
      "Cache-Control": "no-cache"}, "tervana.wasm"),
    ("If-None-Match with its ETag", "/tervana.wasm", {"If-None-Match": ETAG}, 304,
     {"ETag": lambda v: v, "Content-Length": ZADNA}, ""),
    ("If-None-Match, the gzip copy's ETag", "/tervana.wasm",
     {"Accept-Encoding": "gzip", "If-None-Match": ETAG}, 304,
     {"Content-Encoding": "gzip"}, ""),
    ("If-None-Match, weak, among others", "/", {"If-None-Match": ['"x", W/', ETAG]}, 304, {},
     ""),
    ("If-None-Match: *", "/", {"If-None-Match": "*"}, 304, {}, ""),
    ("If-None-Match, another file's", "/tervana.wasm", {"If-None-Match": '"a0b1"'}, 200, {},
     "tervana.wasm"),
    ("If-Modified-Since its date", "/tervana.wasm", {"If-Modified-Since": LAST_MODIFIED},
     304, {}, ""),
    ("If-Modified-Since an older date", "/tervana.wasm",
     {"If-Modified-Since": "Sat, 01 Jan 2000 00:00:00 GMT"}, 200, {}, "tervana.wasm"),
    ("If-None-Match before If-Modified-Since", "/tervana.wasm",
     {"If-None-Match": '"a0b1"', "If-Modified-Since": LAST_MODIFIED}, 200, {}, "tervana.wasm"),
    ("If-Modified-Since that is no date", "/", {"If-Modified-Since": "yesterday"}, 200, {},
     "index.html"),
]
# Any method but GET and HEAD, however it is spelt (methods are case-sensitive).
METODY = [("POST", "/"), ("DELETE", "/index.html"), ("OPTIONS", "*"), ("TRACE", "/"),
          ("CONNECT", "127.0.0.1:80"), ("BREW", "/"), ("get", "/")]

# (what, the bytes sent, then the write side closed; the answer's status). HTTP/0.9 has no
# status line: an answer to it would be the bare file.
VERZE = [
    ("HTTP/0.9", b"GET /\r\n", 505),
    ("HTTP/0.9 by its version", b"GET / HTTP/0.9\r\n\r\n", 505),
    ("HTTP/1.0", b"GET / HTTP/1.0\r\n\r\n", 200),
]

# The limits of the server that SPOJENI is sent to, in seconds: the head of a request from
# its first byte, and the wait for a request. A row waits ten times its limit.
HLAVICKA, NECINNOST = 2, 3
POZADAVEK = b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"
# (what, the bytes sent at once, a byte sent again and again until the server closes (None:
# nothing more), the statuses of the answers before it closes, the limit it closes by).
SPOJENI = [
    ("a slow client: a header's byte at a time", b"GET / HTTP/1.1\r\nX-Pomalu: ", b"a", [408],
     HLAVICKA),
    ("a connection that sends nothing", b"", None, [], NECINNOST),
    ("an idle connection, after two requests kept alive", POZADAVEK * 2, None, [200, 200],
     NECINNOST),
]


def posli(port, metoda, cesta, hlavicky, adresa="127.0.0.1"):
    """One request on a connection of its own: status, headers, body (all that came after
    the head: a HEAD's must be empty)."""
    radky = [f"{metoda} {cesta} HTTP/1.1", f"Host: 127.0.0.1:{port}", "Connection: close"]
    for jmeno, hodnoty in hlavicky.items():
        for hodnota in hodnoty if isinstance(hodnoty, list) else [hodnoty]:
            radky.append(f"{jmeno}: {hodnota}")
    with socket.create_connection((adresa, port), timeout=10) as spojeni:
        spojeni.sendall(("\r\n".join(radky) + "\r\n\r\n").encode("latin-1"))
        odpoved = http.client.HTTPResponse(spojeni)
        try:
            odpoved.begin()
        except (http.client.HTTPException, ConnectionError):
            return 0, http.client.HTTPMessage(), b""  # no answer: status 0
        if metoda == "HEAD" or odpoved.status == 304:
            zbytek = b"".join(iter(lambda: spojeni.recv(65536), b""))
            telo = odpoved.fp.read() + zbytek
        else:
            telo = odpoved.read()
        return odpoved.status, odpoved.headers, telo


def vyplnene(port, cesta, hlavicky):
    """The headers, each ETAG and LAST_MODIFIED replaced by what the same request without
    the condition gets."""
    def vypln(hodnota):
        if isinstance(hodnota, list):
            return [vypln(h) for h in hodnota]
        if hodnota is ETAG or hodnota is LAST_MODIFIED:
            bez = {k: v for k, v in hlavicky.items() if not k.startswith("If-")}
            _, zahlavi, _ = posli(port, "GET", cesta, bez)
            return zahlavi["ETag" if hodnota is ETAG else "Last-Modified"]
        return hodnota
    return {k: vypln(v) for k, v in hlavicky.items()}


def spatne_hlavicky(zahlavi, ocekavane):
    spatne = []
    for jmeno, chce in ocekavane.items():
        ma = zahlavi.get(jmeno)
        if not (chce(ma) if callable(chce) else ma == chce):
            spatne.append(f"{jmeno}: {ma!r}")
    return spatne


def web_site(slozka):
    sit = os.path.join(slozka, "site")
    for nazev, data in SOUBORY.items():
        cesta = os.path.join(sit, nazev)
        os.makedirs(os.path.dirname(cesta.rstrip("/")) if data is not None else cesta,
                    exist_ok=True)
        if data is not None:
            with open(cesta, "wb") as soubor:
                soubor.write(data)
    with open(os.path.join(slozka, "venku.txt"), "wb") as soubor:
        soubor.write(VENKU)
    for nazev, cil in ODKAZY.items():
        os.symlink(cil, os.path.join(sit, nazev))
    return sit


def over_tabulku(sit, port):
    chyby = []
    for co, cesta, hlavicky, stav, ocekavane, soubor in POZADAVKY:
        hlavicky = vyplnene(port, cesta, hlavicky)
        ma_stav, zahlavi, telo = posli(port, "GET", cesta, hlavicky)
        spatne = spatne_hlavicky(zahlavi, ocekavane)
        if ma_stav != stav:
            spatne.insert(0, f"status {ma_stav}")
        if soubor is not None:
            chce = open(os.path.join(sit, soubor), "rb").read() if soubor else b""
            if telo != chce:
                spatne.append(f"body {telo[:60]!r}")
        if VENKU in telo:
            spatne.append("the outside file's bytes")
        hstav, hzahlavi, htelo = posli(port, "HEAD", cesta, hlavicky)
        rozdil = {k for k in {*zahlavi.keys(), *hzahlavi.keys()} - {"Date"}
                  if zahlavi.get(k) != hzahlavi.get(k)}
        if hstav != ma_stav or htelo or rozdil:
            spatne.append(f"HEAD: {hstav}, {len(htelo)} bytes of body, headers {sorted(rozdil)}")
        if spatne:
            chyby.append(f"{co} (GET {cesta} {hlavicky}): " + ", ".join(spatne))
    for metoda, cesta in METODY:
        ma_stav, zahlavi, _ = posli(port, metoda, cesta, {})
        if ma_stav != 405 or zahlavi.get("Allow") != "GET, HEAD":
            chyby.append(f"{metoda} {cesta}: status {ma_stav}, Allow {zahlavi.get('Allow')!r}")
    stranka = open(os.path.join(sit, "index.html"), "rb").read()
    for co, data, stav in VERZE:
        with socket.create_connection(("127.0.0.1", port), timeout=LIMIT) as spojeni:
            spojeni.sendall(data)
            spojeni.shutdown(socket.SHUT_WR)
            odpoved = b"".join(iter(lambda: spojeni.recv(65536), b""))
        if stavy(odpoved) != [stav] or (stav != 200) == (stranka in odpoved):
            chyby.append(f"{co} ({data!r}): {odpoved[:80]!r}")
    return chyby


def stavy(odpovedi):
    """The statuses of the answers in what came over a connection."""
    return [int(kod) for kod in re.findall(rb"HTTP/1\.[01] ([0-9]{3}) ", odpovedi)]


def over_spojeni(port):
    """Each row's connection is closed by the server, after the answers it must get."""
    chyby = []
    for co, data, znovu, ocekavane, limit in SPOJENI:
        prijato = bytearray()
        with socket.create_connection(("127.0.0.1", port), timeout=LIMIT) as spojeni:
            spojeni.sendall(data)

            def zavreno():
                """One step of the client: what came is kept; True once the server closed."""
                try:
                    if select.select([spojeni], [], [], limit / 8)[0]:
                        cast = spojeni.recv(65536)
                        prijato.extend(cast)
                        return not cast
                    if znovu:
                        spojeni.sendall(znovu)
                except (BrokenPipeError, ConnectionResetError):
                    return True
                return False
            try:
                procesy.cekej(f"the server closed {co}", zavreno, 10 * limit, 0)
            except Chyba as chyba:
                chyby.append(f"{chyba}; {len(prijato)} bytes came")
                continue
            try:  # what came before a reset that a byte sent after the close brought
                prijato.extend(b"".join(iter(lambda: spojeni.recv(65536), b"")))
            except ConnectionResetError:
                pass
        if stavy(prijato) != ocekavane:
            chyby.append(f"{co}: answers {stavy(prijato)} before it was closed, not {ocekavane}")
    return chyby


def over_port(sit, slozka):
    """Only loopback's 127.0.0.1 listens; --port P is taken where free, a free one where P
    is taken."""
    chyby = []
    with socket.socket() as zkusebni:
        zkusebni.bind(("127.0.0.1", 0))
        volny = zkusebni.getsockname()[1]
    server = Server(sit, ["--port", str(volny)])
    try:
        if server.adresa != f"http://127.0.0.1:{volny}/":
            chyby.append(f"--port {volny}, free, gave {server.adresa}")
        for adresa, rodina in (("127.0.0.2", socket.AF_INET), ("::1", socket.AF_INET6)):
            with socket.socket(rodina) as zkusebni:
                zkusebni.settimeout(5)
                if zkusebni.connect_ex((adresa, volny)) == 0:
                    chyby.append(f"the server answers on {adresa}")
        with open(os.path.join(slozka, "druhy.log"), "w") as log:
            druhy = Server(sit, ["--port", str(volny)], log=log)
        try:
            if druhy.adresa in (server.adresa, ""):
                chyby.append(f"a second server on the taken port {volny}: {druhy.adresa}")
            stav, _, _ = posli(druhy.port, "GET", "/", {})
            if stav != 200:
                chyby.append(f"the second server answers {stav}")
        finally:
            druhy.ukonci()
    finally:
        server.ukonci()
    return chyby


def main():
    vystup = sys.argv[1]
    os.makedirs(vystup, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="tervana-server-") as slozka:
        sit = web_site(slozka)
        chyby = []
        for log, volby, over in (
                ("server.log", [], lambda server: over_tabulku(sit, server.port)),
                ("limity.log", ["--head", str(HLAVICKA), "--idle", str(NECINNOST)],
                 lambda server: over_spojeni(server.port))):
            try:
                with open(os.path.join(slozka, log), "w") as zapis:
                    server = Server(sit, volby, log=zapis)
            except Chyba as chyba:
                chyby.append(str(chyba))
                continue
            try:
                chyby += over(server)
            finally:
                server.ukonci()
        try:
            chyby += over_port(sit, slozka)
        except Chyba as chyba:
            chyby.append(str(chyba))
        for log in ("server.log", "limity.log"):
            shutil.copy(os.path.join(slozka, log), os.path.join(vystup, log))
            if "Traceback" in open(os.path.join(slozka, log)).read():
                chyby.append(f"a traceback in the server's log: {os.path.join(vystup, log)}")
    if chyby:
        print("FAIL:\n  " + "\n  ".join(chyby), file=sys.stderr)
        sys.exit(1)
    print("PASS")


if __name__ == "__main__":
    main()
