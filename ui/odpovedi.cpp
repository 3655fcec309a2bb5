// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Recording an answer and taking it back. The years come from the questionnaire's table;
// the window only knows which option gives which answer code.

#include "questionnaire/cislo.h"
#include "questionnaire/dotaznik.h"
#include "ui/okno.h"
#include "ui/pole.h"
#include "ui/volba.h"

TVolba *THlOkno::moznost(int kod) const
{
    const std::array<TVolba *, 2> dve{rb_ano, rb_ne};
    const std::array<TVolba *, 4> ctyri{rb1, rb2, rb3, rb4};
    switch (druhObrazovky(otazka)) {
    case Druh::dveMoznosti:
        return kod >= 0 && kod < 2 ? dve[kod] : nullptr;
    case Druh::viceMoznosti:
        return kod >= 0 && kod < 4 ? ctyri[kod] : nullptr;
    default:
        return nullptr;
    }
}

void THlOkno::ZapisOdpoved()
{
    if (otazka == obrazovka::rokNarozeni) {
        NactiCislo(druhCisla::rokNarozeni);
    } else if (otazka == obrazovka::nadvaha) {
        NactiCislo(druhCisla::nadvaha);
        prubezny += rokyNadvahy(nadvaha);
    } else {
        for (int kod = 0; kod < pocetOdpovedi(otazka); ++kod) {
            if (!moznost(kod)->isChecked()) continue;
            if (otazka == obrazovka::pohlavi) muz = kod == odpovedMuz;
            odpovedi[otazka] = quint8(kod);
            prubezny += *rokyOdpovedi(otazka, kod);
            break;
        }
    }
}

void THlOkno::NactiCislo(int druh)
{
    const char *const chyba =
        druh == druhCisla::rokNarozeni ? zprava::spatnyRokNarozeni : zprava::spatnaNadvaha;
    qint32 hodnota;
    try {
        hodnota = prevedNaCislo(Edit_vek->text());
    } catch (const ChybaPrevodu &) {
        OhlasChybu(chyba);
        ZobrazOtazku();
        return;
    }

    if (druh == druhCisla::rokNarozeni) {
        // Stored before the range test: a rejected year stays until the next one replaces it.
        vysledek = rok_narozeni = hodnota;
        prubezny = rok_narozeni;
        if (!jePlatnyRokNarozeni(hodnota, prevedNaCislo(rok_text))) {
            OhlasChybu(chyba);
            Edit_vek->setText(QString());
            Edit_vek->vezmiFokus();
        }
    } else {
        nadvaha = hodnota;
        if (!jePlatnaNadvaha(nadvaha)) {
            nadvaha = 0;
            OhlasChybu(chyba);
            // The index now names screen 4: its answer comes out of the committed result
            // here and goes back in when ">>" records screen 4, so nothing changes.
            VratOdpoved();
        }
    }
}

void THlOkno::VratOdpoved()
{
    if (otazka == obrazovka::nadvaha) {
        vysledek -= rokyNadvahy(nadvaha);
        return;
    }
    if (!jeVolba(otazka)) return;
    const int kod = odpovedi[otazka];
    if (const auto roky = rokyOdpovedi(otazka, kod)) {
        vysledek -= *roky;
        moznost(kod)->setChecked(true);
    }
}
