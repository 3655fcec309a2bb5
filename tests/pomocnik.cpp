// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pomocnik.h"

#include <QDate>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <algorithm>
#include <array>

namespace {
// Holds the handler that was active before the filter went in, so that other messages can be
// passed on and the handler can be put back later.
QtMessageHandler predchoziZpracovani = nullptr;
int odpovidacu = 0; // the answerers alive

void zpracujBezNapovedVelikosti(QtMsgType typ, const QMessageLogContext &kontext,
                                const QString &zprava)
{
    // Both the level and the whole text must match; the same words at another level, or any other
    // warning, still go through.
    if (typ == QtWarningMsg && zprava == "This plugin does not support propagateSizeHints()"_L1)
        return;
    predchoziZpracovani(typ, kontext, zprava);
}
} // namespace

void OdpovidacBoxu::bezNapovedVelikosti(bool zapnout)
{
    // Answerers may overlap, so only the change from 0 to 1 installs the filter and only the
    // change from 1 to 0 restores the old handler. With two alive the count goes 0, 1, 2, 1, 0.
    // Installing again at 1 would save the filter as its own predecessor, and passing a message on
    // would then recurse without end.
    if (zapnout && odpovidacu++ == 0)
        predchoziZpracovani = qInstallMessageHandler(zpracujBezNapovedVelikosti);
    else if (!zapnout && --odpovidacu == 0)
        qInstallMessageHandler(predchoziZpracovani);
}

TVolba *volbaSPopiskem(THlOkno &okno, const QString &popisek)
{
    // The visible panel decides which set of buttons is searched.
    const bool ctyri = okno.PanelRadio4->isVisible();
    const auto volby = ctyri ? std::vector<TVolba *>{okno.rb1, okno.rb2, okno.rb3, okno.rb4}
                             : std::vector<TVolba *>{okno.rb_ano, okno.rb_ne};
    // The visibility test keeps out a hidden button, such as the fourth on a three-option screen,
    // whatever caption it carries.
    for (TVolba *volba : volby)
        if (volba->isVisible() && volba->text() == popisek) return volba;
    return nullptr;
}

// Reads the live widgets into the same structure that ocekavanyObsah builds from a screen number,
// so a test can compare the two with ==.
Obsah obsah(const THlOkno &okno)
{
    Obsah o;
    o.otazka = okno.LabelOtazka->text();
    o.jmena = okno.Panel1->isVisible();
    o.cislo =
        okno.Edit_vek->isVisible() && !okno.Panel1->isVisible() && !okno.PanelRadio1->isVisible();
    // On screens without options the list stays empty, whatever the buttons' captions are.
    if (okno.PanelRadio1->isVisible()) {
        // The order here is the order of the captions in the list, and comparing two lists depends
        // on it.
        const auto volby = okno.PanelRadio4->isVisible()
                               ? std::vector<TVolba *>{okno.rb1, okno.rb2, okno.rb3, okno.rb4}
                               : std::vector<TVolba *>{okno.rb_ano, okno.rb_ne};
        for (const TVolba *volba : volby)
            if (volba->isVisible()) o.moznosti << volba->text();
    }
    o.predchozi = okno.tl_predchozi->isVisible();
    o.dalsi = okno.tl_dalsi->isVisible();
    o.konec = okno.tl_konec->isVisible();
    return o;
}

// The number indexes the table directly, so it must lie between 0 and 21.
Obsah ocekavanyObsah(int obrazovka)
{
    // The question and the option captions of each screen; which panel and buttons show
    // follows from the kind of screen.
    struct Obrazovka
    {
        const char *otazka;
        std::vector<const char *> moznosti;
    };
    const std::vector<const char *> anoNe{"Ano", "Ne"};
    // clang-format off
    static const Obrazovka obrazovky[22] = {
        {"   Zadejte jméno a příjmení", {}},
        {"1. Zadejte rok narození (1850 až %1)", {}},
        {"2. Zadejte vaše pohlaví", {"Muž", "Žena"}},
        {"3. Jste ženatý / jste vdaná?", anoNe},
        {"4. Bydlíte v obci s", {"Více než 1 mil. obyvatel", "10 tis. až 1 mil. obyvatel", "Méně než 10 tis. obyvateli"}},
        {"5. Zadejte vaši nadváhu", {}},
        {"6. Jsou všichni vaši prarodiče starší 80 let?", anoNe},
        {"7. Zemřel některý z vašich rodičů na onemocnění srdce před 50. rokem věku?", anoNe},
        {"8. Onemocněl některý z vašich rodičů nebo sourozenců rakovinou, onemocněním srdce nebo cukrovkou?", anoNe},
        {"9. Máte vysokoškolské vzdělání?", anoNe},
        {"10. Máte vědecký titul?", anoNe},
        {"11. Jste pracovně činný(á)?", anoNe},
        {"12. Pracujete duševně nebo fyzicky?", {"Duševně", "Fyzicky"}},
        {"13. Jak byste popsal(a) svůj charakter?", {"Vznětlivý(á), podrážděný(á)", "Klidný(á), snášenlivý(á)", "Jiný(á)"}},
        {"14. Cítíte se šťastný(á)?", {"Šťastný(á)", "Nešťastný(á)", "Jiný(á)"}},
        {"15. Platil(a) jste někdy pokutu za nepřiměřenou rychlost nebo nesprávné předjíždění?", anoNe},
        {"16. Spíte více než 10 hodin denně?", anoNe},
        {"17. Jak často sportujete?", {"5x týdně a více", "2-3x týdně", "Zřídka"}},
        {"18. Kolik cigaret kouříte denně?", {"Více než 40 cigaret denně", "20-40 cigaret denně", "Méně než 20 cigaret denně", "Jsem nekuřák"}},
        {"19. Pijete pravidelně alkohol?", anoNe},
        {"20. Navštěvujete pravidelně svého lékaře?", anoNe},
        {"         Život je boj", {}},
    };
    // clang-format on
    const Obrazovka &radek = obrazovky[obrazovka];
    Obsah o;
    o.otazka = QString::fromUtf8(radek.otazka);
    // Only this question has a %1 marker; arg() on a text without one would log a warning.
    if (obrazovka == 1) o.otazka = o.otazka.arg(QDate::currentDate().year());
    for (const char *moznost : radek.moznosti)
        o.moznosti << QString::fromUtf8(moznost);
    o.jmena = obrazovka == 0;
    o.cislo = obrazovka == 1 || obrazovka == 5;
    o.predchozi = obrazovka >= 1 && obrazovka <= 20;
    o.dalsi = obrazovka <= 20;
    o.konec = obrazovka == 21;
    return o;
}

// Each arg() fills the lowest-numbered marker left, so the calls must keep the order of the
// markers. The flags print as 0 or 1.
QString popis(const Obsah &o)
{
    return QStringLiteral("\"%1\" jmena=%2 cislo=%3 [%4] <<=%5 >>=%6 konec=%7")
        .arg(o.otazka)
        .arg(o.jmena)
        .arg(o.cislo)
        .arg(o.moznosti.join(u" | "_s))
        .arg(o.predchozi)
        .arg(o.dalsi)
        .arg(o.konec);
}

// The rectangle must lie inside the picture and hold at least one pixel, since an empty count has
// no largest entry.
QRgb pozadi(const QImage &obraz, const QRect &kde)
{
    QHash<QRgb, int> pocty;
    // QRect's bottom and right are the last row and column inside it, hence <=: a 3 by 2 rectangle
    // at the origin visits x 0 to 2 and y 0 to 1.
    for (int y = kde.top(); y <= kde.bottom(); ++y)
        for (int x = kde.left(); x <= kde.right(); ++x)
            ++pocty[obraz.pixel(x, y)];
    // Dereferencing a QHash iterator gives the value, so the counts are compared and key() then
    // yields the colour. On a tie the hash's unspecified order decides.
    return std::max_element(pocty.cbegin(), pocty.cend()).key();
}
