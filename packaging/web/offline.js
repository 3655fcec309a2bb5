// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the page's service worker (sw.js) once the program runs: the program's files are
// then in the browser's cache, and keeping them for the next visit downloads none of them
// again. Where there is no service worker (a page not on https or localhost), the page
// needs the network at every visit.
"use strict";
if ("serviceWorker" in navigator) {
  new MutationObserver((_, pozorovatel) => {
    if (document.body.dataset.stav !== "bezi") return;
    pozorovatel.disconnect();
    navigator.serviceWorker.register("sw.js").catch((chyba) =>
      console.warn("Tervana: the page is not kept for offline use:", chyba.message));
  }).observe(document.body, { attributes: true, attributeFilter: ["data-stav"] });
}
