// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen catalogue: what each screen writes into the window. Each screen changes
// only what differs from its neighbours and relies on them for the rest.

#include "questionnaire/dotaznik.h"
#include "ui/hlaseni.h"
#include "ui/okno.h"
#include "ui/pole.h"
#include "ui/popisek.h"
#include "ui/volba.h"

#include <QDate>
#include <QPushButton>

// Brings the window to the state of the screen that otazka names, by rewriting shared labels and
// option texts and by showing or hiding panels. showEvent runs FormShow once; after that the ">>"
// and "<<" handlers change otazka first and call ZobrazOtazku next. ZrusVyber clears the options
// between screens, and OhlasChybu turns a refused step into a return to the same screen.
void THlOkno::FormShow()
{
    LabelKrestni->setText(QString());
    LabelPrijmeni->setText(QString());
    ZobrazOtazku();
    popisProCtecku();
}

// A screen is entered from the one before by ">>" and from the one after by "<<", so its case must
// undo what either left behind. Screen 16 hides PanelRadio4 for the way back from 17; on the way
// forward 15 has already hidden it.
void THlOkno::ZobrazOtazku()
{
    const auto otazkou = [this](const char *text) {
        LabelOtazka->setText(QString::fromUtf8(text));
    };
    // Position is the answer: moznost gives rb_ano code 0 and rb_ne code 1, and ZapisOdpoved
    // counts years by that code, so swapped texts would record the opposite answer.
    const auto dvojice = [this](const char *ano, const char *ne) {
        rb_ano->setText(QString::fromUtf8(ano));
        rb_ne->setText(QString::fromUtf8(ne));
    };
    const auto trojice = [this](const char *prvni, const char *druha, const char *treti) {
        rb1->setText(QString::fromUtf8(prvni));
        rb2->setText(QString::fromUtf8(druha));
        rb3->setText(QString::fromUtf8(treti));
    };
    // UlozJmeno runs ZobrazNahrobek, which fills these labels even before a birth year is
    // accepted; the first two screens blank them again and leave the names.
    const auto vyprazdniNahrobek = [this] {
        LabelRoky->setText(QString());
        LabelText->setText(QString());
        LabelVek->setText(QString());
    };

    switch (otazka) {
    case obrazovka::jmena:
        otazkou("   Zadejte jméno a příjmení");
        PanelEdit->hide();
        PanelRadio1->hide();
        PanelRadio4->hide();
        Panel1->show();
        Edit_vek->hide(); // under a panel: no tab stop, nothing read, no typing unseen
        vyprazdniNahrobek();
        Edit_krestni->setText(krestni);
        Edit_prijmeni->setText(prijmeni);
        // From index 0 a step back would give -1; the click handler ignores a hidden button.
        tl_predchozi->hide();
        Edit_krestni->vezmiFokus();
        break;
    case obrazovka::rokNarozeni:
        // NactiCislo later parses rok_text as the upper limit, so the year tested is the one
        // shown, even if the calendar year turns meanwhile.
        rok_text = QString::number(QDate::currentDate().year());
        LabelOtazka->setText(QStringLiteral("1. Zadejte rok narození (%1 až %2)")
                                 .arg(QString::number(nejstarsiRokNarozeni), rok_text));
        Panel1->hide();
        PanelRadio1->hide();
        PanelEdit->show();
        tl_predchozi->show();
        vyprazdniNahrobek();
        Edit_vek->setText(QString());
        Edit_vek->show();
        Edit_vek->vezmiFokus();
        break;
    case obrazovka::pohlavi:
        otazkou("2. Zadejte vaše pohlaví");
        PanelRadio1->show();
        Edit_vek->hide();
        dvojice("Muž", "Žena");
        break;
    case 3:
        otazkou("3. Jste ženatý / jste vdaná?");
        dvojice("Ano", "Ne");
        PanelRadio4->hide();
        break;
    case 4:
        otazkou("4. Bydlíte v obci s");
        trojice("Více než 1 mil. obyvatel", "10 tis. až 1 mil. obyvatel",
                "Méně než 10 tis. obyvateli");
        PanelRadio4->show();
        PanelEdit->hide();
        PanelRadio1->show();
        Edit_vek->hide();
        break;
    case obrazovka::nadvaha:
        otazkou("5. Zadejte vaši nadváhu");
        PanelRadio1->hide();
        PanelRadio4->hide();
        PanelEdit->show();
        // The stored value, not the typed text: after 12 was accepted, text that does not convert
        // brings 12 back, while a rejected number has been reset to 0.
        Edit_vek->setText(QString::number(nadvaha));
        Edit_vek->show();
        Edit_vek->vezmiFokus();
        break;
    case 6:
        otazkou("6. Jsou všichni vaši prarodiče starší 80 let?");
        // Shown before Edit_vek is hidden, so that hlidejFokus has options to hand the field's
        // focus to. The pair still reads "Ano" and "Ne" from screen 3.
        PanelRadio1->show();
        PanelEdit->hide();
        Edit_vek->hide();
        break;
    case 7:
        otazkou("7. Zemřel některý z vašich rodičů na onemocnění srdce před 50. rokem věku?");
        break;
    case 8:
        otazkou("8. Onemocněl některý z vašich rodičů nebo sourozenců rakovinou, onemocněním "
                "srdce nebo cukrovkou?");
        break;
    case 9:
        otazkou("9. Máte vysokoškolské vzdělání?");
        break;
    case 10:
        otazkou("10. Máte vědecký titul?");
        break;
    case 11:
        otazkou("11. Jste pracovně činný(á)?");
        // Replaces the texts of screen 12 on the way back; screens 10 down to 6 then rely on this
        // pair.
        dvojice("Ano", "Ne");
        break;
    case 12:
        otazkou("12. Pracujete duševně nebo fyzicky?");
        dvojice("Duševně", "Fyzicky");
        PanelRadio4->hide();
        break;
    case 13:
        otazkou("13. Jak byste popsal(a) svůj charakter?");
        PanelRadio4->show();
        trojice("Vznětlivý(á), podrážděný(á)", "Klidný(á), snášenlivý(á)", "Jiný(á)");
        break;
    case 14:
        otazkou("14. Cítíte se šťastný(á)?");
        PanelRadio4->show();
        trojice("Šťastný(á)", "Nešťastný(á)", "Jiný(á)");
        break;
    case 15:
        otazkou("15. Platil(a) jste někdy pokutu za nepřiměřenou rychlost nebo nesprávné "
                "předjíždění?");
        PanelRadio4->hide();
        dvojice("Ano", "Ne");
        break;
    case 16:
        otazkou("16. Spíte více než 10 hodin denně?");
        PanelRadio4->hide();
        break;
    case 17:
        otazkou("17. Jak často sportujete?");
        PanelRadio4->show();
        trojice("5x týdně a více", "2-3x týdně", "Zřídka");
        rb4->hide();
        break;
    case 18:
        otazkou("18. Kolik cigaret kouříte denně?");
        trojice("Více než 40 cigaret denně", "20-40 cigaret denně", "Méně než 20 cigaret denně");
        // rb4 is never written: it keeps "Jsem nekuřák" from the form (ui/okno.ui).
        PanelRadio4->show();
        rb4->show();
        break;
    case 19:
        otazkou("19. Pijete pravidelně alkohol?");
        PanelRadio4->hide();
        rb4->hide();
        break;
    case 20:
        otazkou("20. Navštěvujete pravidelně svého lékaře?");
        break;
    case obrazovka::zaver:
        ZobrazZaver();
        break;
    default:
        break;
    }
}

// Must run before VratOdpoved on the way back, or it would clear the stored answer just checked
// again. On the way forward it runs after recording, so KontrolaVyberu refuses ">>" until a new
// choice is made.
void THlOkno::ZrusVyber()
{
    for (TVolba *volba : volby())
        volba->odskrtni();
}

// Relies on the caller's later increment: with nothing checked on screen 7, otazka goes 7, 6, 7
// and no answer is recorded.
void THlOkno::OhlasChybu(const char *text)
{
    // Lowered first, so that the ">>" handler lands on the same screen when it raises
    // the index again.
    --otazka;
    ukazChybu(this, QString::fromUtf8(text));
}
