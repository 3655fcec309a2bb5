// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the program: its states and messages, the download's progress, Qt's
// loader of either build started. telefon.js fits the window to a phone and takes its
// keyboard's text; ctecka.js stands for the window to a screen reader.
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
  // The focus in the window that goes now, or nowhere: a message with a button gives the
  // button the focus, described by the message. (Orca 43 speaks the message as the status,
  // and a focus no key has moved not; Orca 48 speaks the focus, and a status shown anew not.)
  const aktivni = document.activeElement;
  const zaostri = tlacitko && (!aktivni || aktivni === document.body ||
                               document.getElementById("okno").contains(aktivni));
  platno.hidden = true;
  hlaseni.hidden = false;
  text.textContent = zprava;
  prubeh.hidden = stav !== "nacita";
  znovu.hidden = !tlacitko;
  znovu.textContent = tlacitko;
  if (zaostri) {
    znovu.setAttribute("aria-describedby", "text");
    znovu.focus();
  } else {
    znovu.removeAttribute("aria-describedby");
  }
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
        },
        onExit(konec) {
          if (nacteno) skoncil(konec.crashed, konec.text); else nezdar();
        },
      },
    }).catch(() => { if (!nacteno) nezdar(); });
  };
  document.body.append(program);
}
