// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Forward, back and the live preview. An answer counts once ">>" has copied the working
// result into the committed one, and leaves it again when "<<" returns to its screen.

#include "questionnaire/dotaznik.h"
#include "ui/okno.h"
#include "ui/pole.h"
#include "ui/volba.h"

void THlOkno::tl_dalsiClick()
{
    if (otazka == obrazovka::jmena) UlozJmeno();
    if (otazka != obrazovka::jmena && otazka != obrazovka::rokNarozeni &&
        otazka != obrazovka::nadvaha && !KontrolaVyberu()) {
        // The box has been shown and the index lowered: straight on to the next screen,
        // which is this one again.
    } else {
        // Both read the index afresh: a rejected overweight has stepped it back to 4.
        if (otazka == obrazovka::nadvaha) Prepocitej();
        prubezny = vysledek;
        ZapisOdpoved();
        vysledek = prubezny;
    }
    ++otazka;
    ZobrazOtazku();
    ZrusVyber();
    ohlasObrazovku();
}

void THlOkno::tl_predchoziClick()
{
    --otazka;
    ZrusVyber();
    prubezny = vysledek;
    VratOdpoved();
    if (otazka == obrazovka::nadvaha) {
        // The field may have been typed into unseen while an option panel covered it;
        // the preview must read the overweight that was accepted, or a bad text would
        // raise a box and leave the user on screen 4 with that screen's answer counted.
        Edit_vek->setText(QString::number(nadvaha));
    }
    if (otazka != obrazovka::rokNarozeni) Prepocitej();
    ZobrazOtazku();
    ohlasObrazovku();
}

void THlOkno::PredbezneVyhodnot()
{
    Prepocitej();
}

void THlOkno::Prepocitej()
{
    prubezny = vysledek;
    ZapisOdpoved();
    ZobrazNahrobek();
}

bool THlOkno::KontrolaVyberu()
{
    for (const TVolba *volba : volby()) {
        if (!volba->isChecked()) continue;
        // An option under the four-choice panel can still be checked from the keyboard;
        // it is no answer to this screen and would leave the screen without a code.
        for (int kod = 0; kod < pocetOdpovedi(otazka); ++kod)
            if (moznost(kod) == volba) return true;
    }
    OhlasChybu(vyzva);
    return false;
}
