// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the program: its states and messages, the download's progress, Qt's
// loader of either build started, and on Qt 6.8 its mirror of the widgets mended for a
// screen reader. telefon.js fits the window to a phone and takes its keyboard's text.
"use strict";
let platno = document.getElementById("platno");
const hlaseni = document.getElementById("hlaseni");
const text = document.getElementById("text");
const prubeh = document.getElementById("prubeh");
const znovu = document.getElementById("znovu");
znovu.addEventListener("click", () => location.reload());

// The page's state, in the body's data-stav: "nacita" (loading), "bezi" (running), "konec"
// (the program ended) or "chyba" (it cannot run, or failed). A message in place of the
// window, with the progress bar while loading, and a button where starting again can help.
function ukaz(stav, zprava, tlacitko = "") {
  platno.hidden = true;
  hlaseni.hidden = false;
  text.textContent = zprava;
  prubeh.hidden = stav !== "nacita";
  znovu.hidden = !tlacitko;
  znovu.textContent = tlacitko;
  document.body.dataset.stav = stav;
}
const NESTAZENO =
  "Program se nepodařilo stáhnout. Zkontrolujte připojení k síti a zkuste to znovu.";

// The download's progress: the program's bytes as they come, where the server says how
// many there are (a compressed transfer does not: then the bar only says it is busy).
const puvodniFetch = window.fetch;
window.fetch = function (adresa, volby) {
  return puvodniFetch(adresa, volby).then((odpoved) => {
    const celkem = Number(odpoved.headers.get("Content-Length"));
    if (!String(adresa).endsWith(".wasm") || !odpoved.ok || !odpoved.body || !celkem ||
        odpoved.headers.get("Content-Encoding"))
      return odpoved;
    let prislo = 0;
    const ctec = odpoved.body.getReader();
    const proud = new ReadableStream({
      async pull(rizeni) {
        const { done, value } = await ctec.read();
        if (done) { rizeni.close(); return; }
        prislo += value.byteLength;
        if (prislo === celkem) prectenProgram();
        prubeh.max = celkem;
        prubeh.value = prislo;
        rizeni.enqueue(value);
      },
    });
    return new Response(proud, { status: odpoved.status, statusText: odpoved.statusText,
                                 headers: odpoved.headers });
  });
};

// What the page says once the program's bytes are in: Qt 6.8's loader has no word for it.
let prectenProgram = () => {};

let skoncila = false;
// The program says so when its window closes ("Konec").
window.addEventListener("tervana-konec", () => {
  skoncila = true;
  ukaz("konec", "Tervana skončila. Děkujeme, že jste ji vyzkoušeli.", "Spustit znovu");
});

// Qt 6.4's loader (QtLoader) takes the page's canvas, fetches the program and says where it
// is; Qt 6.8's (qtLoad) takes a <div> for its windows, each a canvas of its own, and the
// program's entry function from the program's .js, and leaves the checks to the page. On a
// phone both get the scale factor that fits the window to the screen (telefon.js).
function start() {
  if (!window.WebAssembly) {
    ukaz("chyba", "Tento prohlížeč neumí WebAssembly, bez kterého Tervana nepoběží. " +
         "Otevřete stránku v novějším prohlížeči.");
    return;
  }
  if (!umiWebGL()) {
    ukaz("chyba", "Tento prohlížeč nemá zapnuté WebGL, bez kterého Tervana nepoběží. " +
         "Zapněte v nastavení prohlížeče hardwarovou akceleraci, nebo otevřete stránku " +
         "v jiném prohlížeči.");
    return;
  }
  const qt68 = typeof qtLoad === "function";
  if (qt68) {
    // The windows' container, in the canvas's place: Qt sizes its screen to it.
    const kontejner = document.createElement("div");
    kontejner.id = "platno";
    kontejner.hidden = true;
    platno.replaceWith(kontejner);
    platno = kontejner;
  }
  cislaNaKlavesnici();
  bezOzvenySchranky();
  const meritko = meritkoOkna();
  if (meritko < 1) zmenOkno(document.getElementById("okno"), platno, meritko);
  const prostredi = meritko < 1 ? { QT_SCALE_FACTOR: String(meritko) } : {};
  if (qt68) spustQtLoad(prostredi); else spustQtLoader(prostredi);
}

function umiWebGL() {
  try {
    return !!document.createElement("canvas").getContext("webgl");
  } catch (e) {
    return false;
  }
}

function nezdar() {
  ukaz("chyba", NESTAZENO, "Zkusit znovu");
}

function bezi() {
  hlaseni.hidden = true;
  platno.hidden = false;
  document.body.dataset.stav = "bezi";
}

function skoncil(chybou, textChyby) {
  if (skoncila) return;
  if (chybou) ukaz("chyba", "Tervana skončila chybou: " + textChyby, "Spustit znovu");
  else ukaz("konec", "Tervana skončila.", "Spustit znovu");
}

function spustQtLoader(prostredi) {
  const qt = QtLoader({
    canvasElements: [platno],
    environment: prostredi,
    showLoader(stav) {
      ukaz("nacita", stav === "Compiling" ? "Připravuji program…" : "Stahuji program…");
    },
    showCanvas() {
      bezi();
      return platno;
    },
    showError: nezdar,
    showExit() {
      skoncil(qt.crashed, qt.exitText);
    },
  });
  // Qt 6.4's web input loses text that a phone's keyboard gives at once (telefon.js).
  pripojKlavesnici(platno, () => qt.module());
  qt.loadEmscriptenModule("@PROGRAM@");
}

function spustQtLoad(prostredi) {
  ukaz("nacita", "Stahuji program…");
  prectenProgram = () => ukaz("nacita", "Připravuji program…");
  const program = document.createElement("script");
  program.src = "@PROGRAM@.js";
  program.onerror = nezdar;
  program.onload = () => {
    let nacteno = false;
    qtLoad({
      qt: {
        containerElements: [platno],
        entryFunction: window["@PROGRAM@_entry"],
        environment: prostredi,
        onLoaded() {
          nacteno = true;
          bezi();
          zapniCtecku();
        },
        onExit(konec) {
          if (nacteno) skoncil(konec.crashed, konec.text); else nezdar();
        },
      },
    }).catch(() => { if (!nacteno) nezdar(); });
  };
  document.body.append(program);
}

// Qt 6.8 mirrors its widgets as HTML for a screen reader only once its hidden button
// "Enable Screen Reader" (one in each window) is pressed: the page presses it, once, and
// mends what the mirror gets wrong.
function zapniCtecku(pokus = 0) {
  const koren = platno.querySelector("#qt-shadow-container")?.shadowRoot;
  const tlacitko = koren && [...koren.querySelectorAll(".qt-window-a11y-container > button")]
    .find((b) => b.textContent === "Enable Screen Reader");
  if (!tlacitko) {
    if (pokus < 400) setTimeout(() => zapniCtecku(pokus + 1), 25);
    return;
  }
  tlacitko.click();
  opravujZrcadlo(koren);
}

// What Qt 6.8.2's mirror gets wrong, mended as it writes: an option's and a field's name
// go into their innerHTML, which an input does not show, and an option's state into the
// attribute checked, "false" included, which HTML reads as checked; all options share one
// group, so checking one unchecks those of the other; a label is a text field; a message box
// is a window like any other; the browser's focus stays on Qt's own hidden input or the
// window's canvas, and falls to the page after a click on a window that a box blocks.
function opravujZrcadlo(koren) {
  let posledniPole = "";
  const oprav = (prvek) => {
    if (prvek.matches("input[type=radio]")) {
      if (prvek.name !== prvek.id) prvek.name = prvek.id;   // a change of its own comes back
      prvek.setAttribute("aria-label", prvek.textContent.trim());
      prvek.checked = prvek.getAttribute("checked") === "true";
    } else if (prvek.matches("input[type=text]")) {
      // Qt writes the field's name into the attribute name once it has the focus or its
      // text changes, and from then on its text into innerHTML.
      const jmeno = prvek.getAttribute("name");
      prvek.setAttribute("aria-label", jmeno ?? prvek.textContent.trim());
      if (jmeno !== null) {
        prvek.value = prvek.textContent;
        posledniPole = jmeno;
      }
    } else if (prvek.matches("textarea")) {
      prvek.setAttribute("role", "paragraph");
    }
  };
  const oknaBoxu = () => [...koren.querySelectorAll(".qt-window")].slice(1)
    .filter((okno) => getComputedStyle(okno).display !== "none");
  const oznacBoxy = () => {
    for (const okno of oknaBoxu()) {
      if (okno.getAttribute("role") === "dialog") continue;
      okno.setAttribute("role", "dialog");
      okno.setAttribute("aria-modal", "true");
      okno.setAttribute("aria-label", okno.querySelector(".title-bar")?.textContent.trim() ?? "");
      okno.tabIndex = -1;
      okno.focus();
    }
  };
  // Qt's own hidden input, a child of the page's body, has the focus while a field has.
  const pomocnik = document.querySelector("body > input[type=text]");
  new MutationObserver((zmeny) => {
    for (const zmena of zmeny) {
      const cil = zmena.target.nodeType === Node.ELEMENT_NODE ? zmena.target
                                                               : zmena.target.parentElement;
      if (cil?.closest(".qt-window-a11y-container")) oprav(cil);
      for (const novy of zmena.addedNodes)
        if (novy.nodeType === Node.ELEMENT_NODE && novy.closest(".qt-window-a11y-container"))
          oprav(novy);
    }
    oznacBoxy();
    // Unnamed before a field has had the focus: hidden from a reader until then.
    if (pomocnik && posledniPole) {
      pomocnik.setAttribute("aria-label", posledniPole);
      pomocnik.removeAttribute("aria-hidden");
    } else if (pomocnik) {
      pomocnik.setAttribute("aria-hidden", "true");
    }
  }).observe(koren, { subtree: true, childList: true, attributes: true,
                      attributeFilter: ["checked", "name", "style", "class"],
                      characterData: true });
  koren.querySelectorAll(".qt-window-a11y-container > *").forEach(oprav);
  oznacBoxy();
  // A click on the blocked window takes the browser's focus off the box: it goes back.
  platno.addEventListener("pointerup", () => setTimeout(() => {
    const box = oknaBoxu().at(-1);
    if (box && !box.contains(koren.activeElement)) box.focus();
  }));
}
