// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader meets on the page: native HTML controls standing for the screen the
// program shows, while the window's canvas (and Qt 6.8's own mirror in it) is hidden from the
// reader. The program (app/ctecka_stranky.cpp) sends each change of its window, and the layer
// hands back the user's focus moves, text, choices and keys: the program's state is the one
// truth, and the layer keeps no answer of its own. The keys whose meaning the program decides
// (Tab, Enter, Space and the arrows on an option or a button) go to the program as keys; typed
// text goes into the layer's own field, which gives the reader its focus mode, and from there
// into the program's.
"use strict";

window.tervanaCtecka = (() => {
  let modul = null;
  let vrstva, misto_boxu, platno, dialog = null;
  // Each new screen is built in the other of two places: when the element with the focus
  // goes, Orca takes the next element in the same place for it, and would say nothing of it.
  const formulare = [];
  let formular;
  let klicObrazovky = "";
  let prvni = true;
  let uklid = () => {};   // takes the last screen away
  let chcenyFokus = null;   // the control the program's focus was last given to
  let ukazatel = false;   // the last the user did was with the pointer in the window
  const prvky = new Map();   // the program's control's name -> the layer's element
  const hodnoty = new WeakMap();   // a field -> its text as the program last had it, or since
  let odeslano = 0;   // edits sent to the program; the program says how many it has seen
  let klavesOdeslano = 0, klavesVideno = 0;   // keys sent, and seen by the program, likewise
  let mistoTextu = null, textyKlic = "";   // the screen's texts and pictures, as shown
  let generace = 0;   // the program's states shown: a late step of an older one is dropped
  let stary = null;   // the screen left, until it goes
  const program = (funkce, ...argumenty) => modul?.[funkce]?.(...argumenty);
  const FIREFOX = /\bFirefox\//.test(navigator.userAgent);
  const KLAVESY_PROGRAMU = new Set(["Tab", "Enter", " ", "ArrowUp", "ArrowDown", "ArrowLeft",
                                    "ArrowRight"]);
  const MAZANI = new Set(["Backspace", "Delete"]);

  // After the browser has told the reader of what changed now.
  const poOznameni = (co) => requestAnimationFrame(() => setTimeout(co));

  function prvek(znacka, vlastnosti = {}, ...deti) {
    const e = Object.assign(document.createElement(znacka), vlastnosti);
    e.append(...deti);
    return e;
  }

  function spust(m) {
    modul = m;
    platno = document.getElementById("platno");
    platno.setAttribute("aria-hidden", "true");
    // An application: its keys are the program's, and a reader stays in its focus mode there
    // (Orca leaves it for its browse mode on an option or a button elsewhere).
    vrstva = prvek("div", { id: "ctecka" });
    vrstva.setAttribute("role", "application");
    vrstva.setAttribute("aria-roledescription", "program");
    vrstva.setAttribute("aria-label", document.title);
    formulare.push(prvek("div", { id: "ctecka-a" }), prvek("div", { id: "ctecka-b" }));
    formular = formulare[1];
    misto_boxu = prvek("div", { id: "ctecka-box" });   // a place of its own, as the screens'
    vrstva.append(...formulare, misto_boxu);
    document.getElementById("okno").append(vrstva);
    skryjZrcadlo();
    vrstva.addEventListener("keydown", klavesa, true);
    // A key that comes while no element has the focus (the screen it was on taken away
    // under it) is the program's all the same: it is not lost, and the focus comes back.
    document.addEventListener("keydown", (e) => {
      if (!vrstva.isConnected || ukazatel || e.target !== document.body) return;
      klavesa(e);
      if (chcenyFokus?.isConnected) chcenyFokus.focus();
    }, true);
    vrstva.addEventListener("keyup", (e) => { if (jeKlavesaProgramu(e)) e.preventDefault(); },
                            true);
    vrstva.addEventListener("focusin", (e) => {
      const id = e.target.dataset?.id;
      if (id) program("tervanaCteckaFokus", id);
    });
    window.addEventListener("tervana-konec", () => vrstva.remove());
    // Qt 6.8 gives its own elements the browser's focus: its hidden input whenever a field
    // gets the program's, and takes it back when it goes. While the layer has the keys, they
    // do not take the focus from it (the phone's page's stand-in for that input, telefon.js,
    // neither); the page's own message does, when the program has ended.
    const zaostri = HTMLElement.prototype.focus;
    HTMLElement.prototype.focus = function (...argumenty) {
      if (vrstva.isConnected && !ukazatel && !vrstva.contains(this) &&
          (this instanceof HTMLInputElement || vOkne(this)))
        return undefined;
      return zaostri.apply(this, argumenty);
    };
    // A click into the window gives the keys back to Qt, where they were before the layer
    // took them: Qt 6.4 reads them at its canvas, which its own pointer handling leaves
    // without the focus. The window under a box takes no click: the box keeps the focus.
    // (Before Qt's own handling of the press, which gives its elements the focus.)
    platno.addEventListener("pointerdown", () => {
      ukazatel = true;
      if (dialog) {
        setTimeout(() => {
          if (dialog && !dialog.contains(document.activeElement))
            (dialog.contains(chcenyFokus) ? chcenyFokus : dialog.querySelector("button")).focus();
        });
      } else if (vrstva.contains(document.activeElement)) {
        document.activeElement.blur();
        platno.focus({ preventScroll: true });
      }
    }, true);
  }

  // Qt 6.8 mirrors each window for a reader, at first as one button "Enable Screen Reader".
  // The layer stands for the windows: their mirrors are hidden, also while one of Qt's
  // elements has the focus (a browser then reads on past an ancestor's aria-hidden).
  function skryjZrcadlo() {
    const koren = platno.querySelector("#qt-shadow-container")?.shadowRoot;
    if (!koren) return;   // Qt 6.4: one canvas, hidden with the window
    const skryj = () => {
      for (const zrcadlo of koren.querySelectorAll(".qt-window-a11y-container"))
        if (zrcadlo.getAttribute("aria-hidden") !== "true")
          zrcadlo.setAttribute("aria-hidden", "true");
    };
    new MutationObserver(skryj).observe(koren, { subtree: true, childList: true });
    skryj();
  }

  // An element of Qt's windows: in the window's container, or in the shadow tree Qt 6.8 puts
  // there.
  function vOkne(prvek) {
    for (let uzel = prvek; uzel; uzel = uzel.getRootNode().host)
      if (platno.contains(uzel)) return true;
    return false;
  }

  // On a text field only Tab and Enter are the program's: the rest edits the field.
  function jeKlavesaProgramu(e) {
    if (!KLAVESY_PROGRAMU.has(e.key) || e.altKey || e.ctrlKey || e.metaKey) return false;
    return e.target.type !== "text" || e.key === "Tab" || e.key === "Enter";
  }

  function klavesa(e) {
    uklid();
    ukazatel = false;
    // While the program has keys still to handle (Enter, Tab), the field shown may be gone
    // already: the arrows, Space and the deletions go to the program's focus as keys, and
    // letters into the program's field, not into the layer's field of the screen before.
    const predbehnuto = klavesVideno < klavesOdeslano;
    const bezModifikatoru = !e.altKey && !e.ctrlKey && !e.metaKey;
    if (jeKlavesaProgramu(e) || (predbehnuto && bezModifikatoru &&
                                 (KLAVESY_PROGRAMU.has(e.key) || MAZANI.has(e.key)))) {
      e.preventDefault();
      ++klavesOdeslano;
      program("tervanaCteckaKlavesa", e.key, e.shiftKey);
    } else if ((e.target.type !== "text" || predbehnuto) && [...e.key].length === 1 &&
               bezModifikatoru) {
      // A letter typed on an option or a button right after Enter: the next screen's field
      // may have the program's focus already.
      e.preventDefault();
      ++odeslano;
      program("tervanaCteckaPis", -1, "", "", 0, 0, e.key);
    }
  }

  // An edit of a field goes to the program as what took the place of what: it puts it into
  // its field with the focus, which may be the next screen's already.
  function upraveno(e, obrazovka, id) {
    const bylo = hodnoty.get(e) ?? "", je = e.value;
    let zacatek = 0;
    while (zacatek < bylo.length && zacatek < je.length && bylo[zacatek] === je[zacatek])
      ++zacatek;
    let konec = 0;
    while (konec < bylo.length - zacatek && konec < je.length - zacatek &&
           bylo[bylo.length - 1 - konec] === je[je.length - 1 - konec])
      ++konec;
    hodnoty.set(e, je);
    ++odeslano;
    program("tervanaCteckaPis", obrazovka, id, bylo, zacatek, bylo.length - zacatek - konec,
            je.slice(zacatek, je.length - konec));
  }

  // A new screen gets new elements: a reader speaks a focus that comes to an element it is
  // not on, with the group's question, and takes an element renamed in place for the old one.
  function postav(stav) {
    prvky.clear();
    const skupina = prvek("fieldset", {}, prvek("legend", { textContent: stav.otazka }));
    const tlacitka = [];
    for (const p of stav.prvky) {
      let e;
      if (p.druh === "tlacitko") {
        e = prvek("button", { type: "button", textContent: p.jmeno });
        e.addEventListener("click", () => program("tervanaCteckaStiskni", p.id));
        tlacitka.push(e);
      } else if (p.druh === "volba") {
        e = prvek("input", { type: "radio", name: "odpoved-" + stav.obrazovka });
        e.addEventListener("change", () => program("tervanaCteckaZvol", p.id));
        skupina.append(prvek("label", {}, e, " " + p.jmeno));
      } else {
        e = prvek("input", { type: "text", autocomplete: "off", spellcheck: false });
        if (p.druh === "cislo") e.inputMode = "numeric";
        e.addEventListener("input", () => upraveno(e, stav.obrazovka, p.id));
        skupina.append(prvek("label", {}, p.jmeno + " ", e));
      }
      e.dataset.id = p.id;
      prvky.set(p.id, e);
    }
    const obsah = skupina.elements.length ? [skupina] : [prvek("p", { textContent: stav.otazka })];
    const predtim = formular;
    formular = formulare[1 - formulare.indexOf(formular)];
    mistoTextu = prvek("div");
    textyKlic = "";
    formular.replaceChildren(...obsah, ...tlacitka, mistoTextu);
    formular.removeAttribute("aria-hidden");
    // The old screen goes with the user's next key (or soon without one): Orca, which has
    // then met the new focus, leaves a control it can still ask, and so speaks the new
    // question with it. (Made inert, it would leave the reader's tree at once.)
    stary = predtim;
    const tento = () => {
      if (predtim.contains(document.activeElement) && chcenyFokus?.isConnected)
        chcenyFokus.focus();
      predtim.replaceChildren();
      uklid = () => {};
    };
    uklid = tento;
    // This screen's own: a timer of the screen before would take away the one just left.
    setTimeout(() => { if (uklid === tento) tento(); }, 2000);
  }

  // The window's texts and pictures, in its order, where a reader reading on finds them (the
  // question is the group's name already).
  function ukazTexty(stav) {
    const otazka = stav.otazka.replace(/\s+/g, " ").trim();
    const texty = (stav.texty ?? []).filter((t) => t.druh !== "text" || t.jmeno !== otazka);
    const klic = JSON.stringify(texty);
    if (klic === textyKlic) return;
    textyKlic = klic;
    mistoTextu.replaceChildren(...texty.map((t) => {
      let e;
      if (t.druh === "obrazek") {
        e = prvek("div");
        e.setAttribute("role", "img");
        e.setAttribute("aria-label", t.jmeno);
      } else {
        e = prvek("p", { textContent: t.jmeno });
      }
      if (t.popis && t.popis !== t.jmeno) e.setAttribute("aria-description", t.popis);
      return e;
    }));
  }

  // Gives the descriptions that have changed, for the caller to put in place (popis), and
  // the options checked or unchecked now.
  function uprav(stav) {
    const popisy = new Map(), zaskrtnute = new Set();
    for (const p of stav.prvky) {
      const e = prvky.get(p.id);
      // The inscription: a reader speaks a change of the focused control's description, and
      // so the estimate an answer gives.
      const popis = p.popis && p.popis !== p.jmeno ? p.popis : null;
      if (e.getAttribute("aria-description") !== popis) popisy.set(e, popis);
      if (p.druh === "volba" && e.checked !== p.zaskrtnuto) {
        e.checked = p.zaskrtnuto;
        zaskrtnute.add(e);
      }
      // While the program has edits still to see, the field keeps the user's text.
      if ("hodnota" in p && stav.upravy >= odeslano) {
        hodnoty.set(e, p.hodnota);
        if (e.value !== p.hodnota) {
          e.value = p.hodnota;
          vyber(e, p);
        }
      }
      if ("delka" in p) e.maxLength = p.delka;
    }
    return { popisy, zaskrtnute };
  }

  function popis(e, text) {
    if (text) e.setAttribute("aria-description", text);
    else e.removeAttribute("aria-description");
  }

  // The program's selection in its field (all of it, after Tab): typing replaces it.
  function vyber(e, p) {
    if (p.vyber && p.vyber[0] >= 0 && p.vyber[1] > 0)
      e.setSelectionRange(p.vyber[0], p.vyber[0] + p.vyber[1]);
  }

  // A box: a dialog named by its title, described by its text, holding the focus; the
  // window's controls are inert below it. (An alert dialog would be read twice: as an alert
  // when it comes, and with the focus on its button.) Orca 48 speaks a dialog by its text
  // alone, and leaves a heading that names it unsaid, as a label off the screen: the title is
  // a heading of the text as well.
  function ukazBox(box) {
    if (dialog) return;
    const text = prvek("p", { id: "ctecka-text", textContent: box.text });
    dialog = prvek("div", {}, prvek("h2", { textContent: box.titulek }), text);
    dialog.setAttribute("role", "dialog");
    dialog.setAttribute("aria-modal", "true");
    dialog.setAttribute("aria-label", box.titulek);
    dialog.setAttribute("aria-describedby", text.id);
    for (const t of box.tlacitka) {
      const e = prvek("button", { type: "button", textContent: t.jmeno });
      e.dataset.id = t.id;
      e.addEventListener("click", () => program("tervanaCteckaStiskni", t.id));
      dialog.append(e);
      prvky.set(t.id, e);
    }
    formular.inert = true;
    misto_boxu.append(dialog);
  }

  // The box gone; dalsi: the control the program's focus goes back to, which takes the
  // browser's from the box's button before the box goes (a focus that fell to the page's body
  // first was now and then not heard).
  function zavriBox(dalsi = null) {
    if (!dialog) return;
    formular.inert = false;
    if (dialog.contains(document.activeElement)) {
      // Closed by a click: the keys go back to Qt, as the click would have given them.
      if (ukazatel) platno.focus({ preventScroll: true });
      else dalsi?.focus();
    }
    dialog.remove();
    dialog = null;
  }

  function obnov(json) {
    const stav = JSON.parse(json);
    klavesVideno = stav.klavesy;
    // The program's focus becomes the browser's from the start, and then while the browser's
    // is in the layer or nowhere, unless the user works with the pointer in the window itself
    // (a sighted user's clicks): then the keys are Qt's own, as without the layer.
    const aktivniPred = document.activeElement;
    const vLayer = !ukazatel && (prvni || !aktivniPred || aktivniPred === document.body ||
                                   vrstva.contains(aktivniPred));
    const klic = stav.obrazovka + ":" + stav.prvky.map((p) => p.id).join(",");
    const novaObrazovka = klic !== klicObrazovky;
    if (novaObrazovka) {
      zavriBox();
      postav(stav);
      klicObrazovky = klic;
    }
    const { popisy, zaskrtnute } = uprav(stav);
    ukazTexty(stav);
    if (stav.box) ukazBox(stav.box); else zavriBox(prvky.get(stav.fokus));
    const fokus = prvky.get(stav.fokus);
    const aktivni = document.activeElement;
    const tato = ++generace;
    // A step of an older state is dropped: the newer one has set what it had to.
    const potom = (co) => poOznameni(() => { if (generace === tato) co(); });
    const ostatni = () => {
      for (const [e, text] of popisy) popis(e, text);
      popisy.clear();
    };
    const drzi = vLayer || (dialog && dialog.contains(aktivni));
    if (fokus && drzi) chcenyFokus = fokus;
    if (fokus && fokus !== aktivni && drzi) {
      prvni = false;
      const p = stav.prvky.find((q) => q.id === stav.fokus);
      const zaostri = () => {
        if (chcenyFokus === fokus && fokus.isConnected) {
          fokus.focus();
          if (p) vyber(fokus, p);
        }
        ostatni();
      };
      // An option the arrows chose, with the estimate it gives: Orca speaks a change of the
      // focused control's description, and reads the new one with the focus. The chosen
      // option's changes before it takes the focus, when the browser has told the reader of
      // it, and the one it leaves after: else the estimate is heard twice.
      if (!novaObrazovka && popisy.has(fokus)) {
        popis(fokus, popisy.get(fokus));
        popisy.delete(fokus);
        potom(zaostri);
      } else {
        ostatni();
        zaostri();
      }
      // Once the reader has met the new focus, the screen left is hidden from it in Firefox,
      // which still tells of its field's caret afterwards, and Orca would follow it back.
      // (Chromium tells of nothing more, and there Orca asks the screen left for what it
      // says of the new one: it stays until the next key.)
      if (FIREFOX && novaObrazovka && stary) {
        const skryty = stary;
        poOznameni(() => {
          if (stary === skryty && !skryty.contains(document.activeElement))
            skryty.setAttribute("aria-hidden", "true");
        });
      }
    } else if (popisy.has(aktivni) && zaskrtnute.has(aktivni)) {
      // The focused option checked by Space: "selected" first, then the estimate it gives.
      potom(ostatni);
    } else {
      ostatni();
    }
  }

  return { spust, obnov };
})();
