// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a phone needs of the page: the window scaled to the screen before Qt starts, and the
// text that a phone's keyboard gives at once handed to the program as text, and the number
// keyboard for a number.
"use strict";

// The window's size, from its form (ui/okno.ui): filled in when the site is built.
const OKNO = { sirka: @OKNO_SIRKA@, vyska: @OKNO_VYSKA@ };
const OKRAJ = 8;            // the page's margin around the window, each side
const NIZKA_NA_SIRKU = 420; // a landscape screen at most this high drops the heading (as the CSS)

// The window's size on the page for a viewport of sirka x vyska CSS px: at most its own,
// less where the viewport is smaller, the heading above it included.
function vejdeSe(sirka, vyska, nadpis) {
  const bezNadpisu = sirka > vyska && vyska <= NIZKA_NA_SIRKU;
  return Math.min(1, (sirka - 2 * OKRAJ) / OKNO.sirka,
                  (vyska - (bezNadpisu ? 0 : nadpis) - 2 * OKRAJ) / OKNO.vyska);
}

// Qt's scale factor for this screen, set before Qt starts: Qt 6.4 reads QT_SCALE_FACTOR once,
// so a phone gets the factor that fits both ways it can be held, and a rotation keeps the
// window whole (and the answers with it). Qt draws the window at the device's pixels at any
// factor (the program repaints it whole where Qt 6.4 would leave the edges of a change
// behind: app/stranka.cpp), so the window takes all the room there is. Below one device
// pixel a window pixel (a screen of one device pixel per CSS pixel) it is not scaled: it
// would be unreadable.
function meritkoOkna() {
  const koren = document.documentElement;
  const h1 = document.querySelector("h1");
  const nadpis = h1.getBoundingClientRect().height + parseFloat(getComputedStyle(h1).marginBottom);
  // clientWidth, not innerWidth: on a phone the window overflowing the page widens innerWidth.
  const sirka = koren.clientWidth, vyska = koren.clientHeight;
  let f = vejdeSe(sirka, vyska, nadpis);
  if (Math.min(screen.width, screen.height) < OKNO.sirka + 2 * OKRAJ)
    f = Math.min(f, vejdeSe(vyska, sirka, nadpis));
  return f >= 1 || f * (window.devicePixelRatio || 1) < 1 ? 1 : f;
}

// The window's size on the page at scale f: whole CSS pixels that hold it (Qt makes its
// screen of the canvas's size, rounded). Centred, it may start between two device pixels,
// and the browser would then blur it: it is moved to the next whole one, again after each
// change of the viewport (a rotation).
function zmenOkno(okno, platno, f) {
  const sirka = Math.ceil(OKNO.sirka * f) + "px", vyska = Math.ceil(OKNO.vyska * f) + "px";
  for (const prvek of [okno, platno]) {
    prvek.style.width = sirka;
    prvek.style.height = vyska;
  }
  const zarovnej = () => {
    okno.style.left = okno.style.top = "0";
    const dpr = window.devicePixelRatio || 1, r = okno.getBoundingClientRect();
    const posun = (kde) => (Math.round(kde * dpr) - kde * dpr) / dpr + "px";
    okno.style.left = posun(r.left + scrollX);
    okno.style.top = posun(r.top + scrollY);
  };
  zarovnej();
  window.addEventListener("resize", zarovnej);
}

// The program says which of its objects has the focus (the event tervana-pole, from
// app/stranka.cpp): whether it takes text, and numbers only. A phone then brings up the number
// keyboard for the birth year and the overweight (the input that has the browser's focus for
// the field: Qt's own, or the page's in its place, below). On both Qts.
function cislaNaKlavesnici() {
  window.addEventListener("tervana-pole", (e) => {
    const rezim = e.detail.cisla ? "numeric" : "text";
    for (const vstup of document.querySelectorAll("body input")) {
      if (vstup.inputMode === rezim) continue;
      vstup.inputMode = rezim;
      // A keyboard that is up keeps its kind until its input takes the focus anew.
      if (vstup === document.activeElement) {
        vstup.blur();
        vstup.focus();
      }
    }
  });
}

// Qt 6.8 writes each paste back into the browser's clipboard, which it already holds, and the
// write lands a few milliseconds later: a text copied in the meantime was lost to the old
// paste. Writes made while the paste event is handled are left out (until the paste's
// insertion, which follows it at once, or the next task where nothing is inserted).
function bezOzvenySchranky() {
  const schranka = navigator.clipboard;
  if (!schranka) return;
  let vklada = false;
  window.addEventListener("paste", () => {
    vklada = true;
    setTimeout(() => { vklada = false; });
  }, true);
  window.addEventListener("beforeinput", () => { vklada = false; }, true);
  for (const jmeno of ["write", "writeText"]) {
    const zapis = schranka[jmeno];
    if (zapis)
      schranka[jmeno] = (...argumenty) =>
        vklada ? Promise.resolve() : zapis.apply(schranka, argumenty);
  }
}

// A phone's keyboard gives text that does not come as keys: a word from its suggestions, a
// paste from its clipboard, an input method's composition. Qt 6.4 loses it: on Android its
// hidden input keeps only the last letter of what arrives at once ("Jan" gives "n") and
// empties itself during a composition, which then doubles its last letter. The page takes
// the events of Qt's elements before Qt does, keeps the text out of the page, and hands it
// to the program: a composition as it grows, then the finished text (the program's
// tervanaSkladej and tervanaVloz; tervanaSmaz for a deletion that came without its key).
// Keys that Qt handles itself it cancels, so none of them comes here as well. A paste, from
// the keyboard's clipboard, the browser's menu or Ctrl+V, comes as such text, once: Qt's own
// reading of the paste is kept from it.
function pripojKlavesnici(platno, modul) {
  // Qt's: its canvas, and its hidden input or the page's that stands in for it (the page's
  // own fields are the accessible layer's, ctecka.js, which hands its text over itself).
  const jeQt = (cil) =>
    cil === platno || (cil instanceof HTMLInputElement && !cil.closest("#ctecka"));
  // On an iPhone (and where the browser names itself Mac or Windows) Qt puts its hidden
  // input into its canvas, where the browser edits nothing: the text that comes at once
  // raises no event there. On a touch screen that names no phone (Linux) Qt keeps its input
  // out of the page altogether, and the canvas keeps the focus. The page's own hidden input
  // takes the focus in their place while a field has it, and passes its keys on to the
  // canvas, where Qt reads them.
  const namisto = document.createElement("input");
  namisto.setAttribute("aria-hidden", "true");
  namisto.style.cssText = "position:absolute;left:-1000px;top:0;width:1px;opacity:0";
  platno.after(namisto);
  window.addEventListener("focusin", (e) => {
    if (e.target instanceof HTMLInputElement && platno.contains(e.target)) namisto.focus();
  }, true);
  const dotykova = navigator.maxTouchPoints > 0;
  let pise = false;   // the program's focus is in a field
  window.addEventListener("tervana-pole", (e) => {
    pise = e.detail.pise;
    if (!dotykova || !document.hasFocus()) return;
    const aktivni = document.activeElement;
    if (pise && (aktivni === platno || aktivni === document.body)) namisto.focus();
    else if (!pise && aktivni === namisto) platno.focus();
  });
  // A tap on the field the program has the focus in already: the accessible layer has given
  // the canvas the keys back (ctecka.js), and the field's focus comes anew.
  platno.addEventListener("pointerup", () => {
    if (dotykova && pise && document.activeElement === platno) namisto.focus();
  });
  // A key of the page's input passed on to the canvas: cancelled where Qt cancels it there.
  const predej = (e) => {
    const kopie = new KeyboardEvent(e.type, {
      key: e.key, code: e.code, location: e.location, repeat: e.repeat,
      ctrlKey: e.ctrlKey, shiftKey: e.shiftKey, altKey: e.altKey, metaKey: e.metaKey,
      isComposing: e.isComposing, bubbles: true, cancelable: true });
    if (!platno.dispatchEvent(kopie)) e.preventDefault();
  };
  for (const typ of ["keydown", "keyup"]) {
    namisto.addEventListener(typ, predej);
    // Qt's hidden input on Android gives a key's letter alone, without Ctrl: Ctrl+V would
    // type "v". Qt is kept from such keys there (a copy passed on to the canvas would come
    // by it again on its way), and the browser pastes (below).
    window.addEventListener(typ, (e) => {
      if ((e.ctrlKey || e.metaKey) && !e.altKey && e.target !== namisto &&
          e.target instanceof HTMLInputElement)
        e.stopImmediatePropagation();
    }, true);
  }
  const program = (jmeno, ...argumenty) => {
    const m = modul();
    if (m && m[jmeno]) m[jmeno](...argumenty);
  };
  // What the browser put into Qt's element: taken out again, so Qt never reads it.
  const vyprazdni = (cil) => {
    if (cil instanceof HTMLInputElement) cil.value = "";
    else for (const uzel of [...cil.childNodes])
      if (uzel.nodeType === Node.TEXT_NODE) uzel.remove();
  };
  let sklada = false;
  let qtPsalo = false;  // a key that Qt typed during the composition (a dead key's letter)

  // Qt reads a paste at the document (or its canvas) and types it as Ctrl+V, and then the
  // browser inserts it too: the paste comes once, as the insertion below.
  window.addEventListener("paste", (e) => {
    if (jeQt(e.target)) e.stopPropagation();
  }, true);
  window.addEventListener("beforeinput", (e) => {
    if (!jeQt(e.target)) return;
    e.stopPropagation();
    if (sklada || e.isComposing || e.inputType.endsWith("Composition") ||
        e.inputType === "insertCompositionText")
      return;
    if (e.inputType === "deleteContentBackward") {
      e.preventDefault();
      program("tervanaSmaz");
      return;
    }
    if (!e.inputType.startsWith("insert")) return;
    const text = e.data ?? e.dataTransfer?.getData("text/plain") ?? "";
    e.preventDefault();
    if (text) program("tervanaVloz", text.replace(/[\r\n]+/g, " "));
  }, true);
  window.addEventListener("input", (e) => {
    if (!jeQt(e.target)) return;
    e.stopPropagation();                 // Qt's own reading of its input keeps one letter
    if (!sklada && !e.isComposing) vyprazdni(e.target);
  }, true);
  window.addEventListener("compositionstart", (e) => {
    if (!jeQt(e.target)) return;
    sklada = true;
    qtPsalo = false;
  }, true);
  window.addEventListener("compositionupdate", (e) => {
    if (!jeQt(e.target) || qtPsalo) return;
    program("tervanaSkladej", e.data || "");
  }, true);
  window.addEventListener("compositionend", (e) => {
    if (!jeQt(e.target)) return;
    sklada = false;
    if (qtPsalo) program("tervanaSkladej", "");
    else program("tervanaVloz", e.data || "");
    vyprazdni(e.target);
  }, true);
  // Last of a key's handlers: Qt's cancels the keys it used.
  window.addEventListener("keydown", (e) => {
    if (sklada && e.defaultPrevented) qtPsalo = true;
  });
}
