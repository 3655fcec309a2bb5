// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: keeps every file of the site in a cache named from this build's
// content, so that the page starts without the network. It asks the network first (the
// server's validators make that a 304 for what did not change), so that a new build runs at
// the next visit; its new service worker then keeps the new files and drops the old ones.
"use strict";
const CACHE = "tervana-@OTISK@";
const SOUBORY = [@SOUBORY@];

self.addEventListener("install", (udalost) => {
  udalost.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SOUBORY))
                      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (udalost) => {
  udalost.waitUntil(caches.keys().then((jmena) => Promise.all(
    jmena.filter((jmeno) => jmeno.startsWith("tervana-") && jmeno !== CACHE)
         .map((jmeno) => caches.delete(jmeno)))).then(() => self.clients.claim()));
});

self.addEventListener("fetch", (udalost) => {
  const pozadavek = udalost.request;
  if (pozadavek.method !== "GET" || new URL(pozadavek.url).origin !== location.origin)
    return;
  // The page is kept as "./", whatever name it was opened by.
  udalost.respondWith(fetch(pozadavek).catch((chyba) => caches.open(CACHE).then(async (cache) =>
    await cache.match(pozadavek, { ignoreSearch: true, ignoreVary: true }) ||
    pozadavek.mode === "navigate" && await cache.match("./") || Promise.reject(chyba))));
});
