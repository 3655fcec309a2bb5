#include "pomocnik.h"

#include <QDate>
#include <QLabel>
#include <array>

TVolba *volbaSPopiskem(THlOkno &okno, const QString &popisek)
{
    const bool ctyri = okno.PanelRadio4->isVisible();
    const auto volby = ctyri ? std::vector<TVolba *>{okno.rb1, okno.rb2, okno.rb3, okno.rb4}
                             : std::vector<TVolba *>{okno.rb_ano, okno.rb_ne};
    for (TVolba *volba : volby)
        if (volba->isVisible() && volba->text() == popisek) return volba;
    return nullptr;
}

Obsah obsah(const THlOkno &okno)
{
    Obsah o;
    o.otazka = okno.LabelOtazka->text();
    o.jmena = okno.Panel1->isVisible();
    o.cislo =
        okno.Edit_vek->isVisible() && !okno.Panel1->isVisible() && !okno.PanelRadio1->isVisible();
    if (okno.PanelRadio1->isVisible()) {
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

Obsah ocekavanyObsah(int obrazovka)
{
    static const std::array<Obsah, 22> obrazovky = [] {
        const QStringList anoNe{u"Ano"_s, u"Ne"_s};
        const auto otazka = [](const char *text) { return QString::fromUtf8(text); };
        std::array<Obsah, 22> o;
        o[0] = {otazka("   Zadejte jméno a příjmení"), true, false, {}, false, true, false};
        o[1] = {otazka("1. Zadejte rok narození (1850 až %1)"), false, true, {}, true, true, false};
        o[2] = {otazka("2. Zadejte vaše pohlaví"),
                false,
                false,
                {u"Muž"_s, u"Žena"_s},
                true,
                true,
                false};
        o[3] = {otazka("3. Jste ženatý / jste vdaná?"), false, false, anoNe, true, true, false};
        o[4] = {otazka("4. Bydlíte v obci s"),
                false,
                false,
                {u"Více než 1 mil. obyvatel"_s, u"10 tis. až 1 mil. obyvatel"_s,
                 u"Méně než 10 tis. obyvateli"_s},
                true,
                true,
                false};
        o[5] = {otazka("5. Zadejte vaši nadváhu"), false, true, {}, true, true, false};
        o[6] = {otazka("6. Jsou všichni vaši prarodiče starší 80 let?"),
                false,
                false,
                anoNe,
                true,
                true,
                false};
        o[7] = {
            otazka("7. Zemřel některý z vašich rodičů na onemocnění srdce před 50. rokem věku?"),
            false,
            false,
            anoNe,
            true,
            true,
            false};
        o[8] = {otazka("8. Onemocněl některý z vašich rodičů nebo sourozenců rakovinou, "
                       "onemocněním srdce nebo cukrovkou?"),
                false,
                false,
                anoNe,
                true,
                true,
                false};
        o[9] = {otazka("9. Máte vysokoškolské vzdělání?"), false, false, anoNe, true, true, false};
        o[10] = {otazka("10. Máte vědecký titul?"), false, false, anoNe, true, true, false};
        o[11] = {otazka("11. Jste pracovně činný(á)?"), false, false, anoNe, true, true, false};
        o[12] = {otazka("12. Pracujete duševně nebo fyzicky?"),
                 false,
                 false,
                 {u"Duševně"_s, u"Fyzicky"_s},
                 true,
                 true,
                 false};
        o[13] = {otazka("13. Jak byste popsal(a) svůj charakter?"),
                 false,
                 false,
                 {u"Vznětlivý(á), podrážděný(á)"_s, u"Klidný(á), snášenlivý(á)"_s, u"Jiný(á)"_s},
                 true,
                 true,
                 false};
        o[14] = {otazka("14. Cítíte se šťastný(á)?"),
                 false,
                 false,
                 {u"Šťastný(á)"_s, u"Nešťastný(á)"_s, u"Jiný(á)"_s},
                 true,
                 true,
                 false};
        o[15] = {otazka("15. Platil(a) jste někdy pokutu za nepřiměřenou rychlost nebo nesprávné "
                        "předjíždění?"),
                 false,
                 false,
                 anoNe,
                 true,
                 true,
                 false};
        o[16] = {
            otazka("16. Spíte více než 10 hodin denně?"), false, false, anoNe, true, true, false};
        o[17] = {otazka("17. Jak často sportujete?"),
                 false,
                 false,
                 {u"5x týdně a více"_s, u"2-3x týdně"_s, u"Zřídka"_s},
                 true,
                 true,
                 false};
        o[18] = {otazka("18. Kolik cigaret kouříte denně?"),
                 false,
                 false,
                 {u"Více než 40 cigaret denně"_s, u"20-40 cigaret denně"_s,
                  u"Méně než 20 cigaret denně"_s, u"Jsem nekuřák"_s},
                 true,
                 true,
                 false};
        o[19] = {otazka("19. Pijete pravidelně alkohol?"), false, false, anoNe, true, true, false};
        o[20] = {otazka("20. Navštěvujete pravidelně svého lékaře?"),
                 false,
                 false,
                 anoNe,
                 true,
                 true,
                 false};
        o[21] = {otazka("         Život je boj"), false, false, {}, false, false, true};
        return o;
    }();
    Obsah o = obrazovky.at(obrazovka);
    if (obrazovka == 1) o.otazka = o.otazka.arg(QDate::currentDate().year());
    return o;
}

void dojdiNa(THlOkno &okno, int cil)
{
    while (okno.otazka < cil) {
        switch (okno.otazka) {
        case 0:
            okno.Edit_krestni->setText(u"Jan"_s);
            okno.Edit_prijmeni->setText(u"Novák"_s);
            break;
        case 1:
            okno.Edit_vek->setText(u"1970"_s);
            break;
        case 5:
            okno.Edit_vek->setText(u"0"_s);
            break;
        default:
            klikni(okno.PanelRadio4->isVisible() ? okno.rb1 : okno.rb_ano);
            break;
        }
        const int pred = okno.otazka;
        dalsi(okno);
        if (okno.otazka != pred + 1) qFatal("could not step on from screen %d", pred);
    }
}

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

// Years an answer adds, per screen, as the user sees the option's caption.
// clang-format off
const std::vector<Odpoved> ocekavaneOdpovedi = {
    {2, "Muž", 0, 72}, {2, "Žena", 1, 75},
    {3, "Ano", 0, 5}, {3, "Ne", 1, 0},
    {4, "Více než 1 mil. obyvatel", 0, -2}, {4, "10 tis. až 1 mil. obyvatel", 1, 0}, {4, "Méně než 10 tis. obyvateli", 2, 2},
    {6, "Ano", 0, 6}, {6, "Ne", 1, 0},
    {7, "Ano", 0, -4}, {7, "Ne", 1, 0},
    {8, "Ano", 0, -3}, {8, "Ne", 1, 0},
    {9, "Ano", 0, 1}, {9, "Ne", 1, 0},
    {10, "Ano", 0, 2}, {10, "Ne", 1, 0},
    {11, "Ano", 0, 3}, {11, "Ne", 1, 0},
    {12, "Duševně", 0, -3}, {12, "Fyzicky", 1, 3},
    {13, "Vznětlivý(á), podrážděný(á)", 0, -3}, {13, "Klidný(á), snášenlivý(á)", 1, 3}, {13, "Jiný(á)", 2, 0},
    {14, "Šťastný(á)", 0, 1}, {14, "Nešťastný(á)", 1, -2}, {14, "Jiný(á)", 2, 0},
    {15, "Ano", 0, -1}, {15, "Ne", 1, 0},
    {16, "Ano", 0, -4}, {16, "Ne", 1, 0},
    {17, "5x týdně a více", 0, 4}, {17, "2-3x týdně", 1, 2}, {17, "Zřídka", 2, 0},
    {18, "Více než 40 cigaret denně", 0, -8}, {18, "20-40 cigaret denně", 1, -6}, {18, "Méně než 20 cigaret denně", 2, -3}, {18, "Jsem nekuřák", 3, 0},
    {19, "Ano", 0, -1}, {19, "Ne", 1, 0},
    {20, "Ano", 0, 2}, {20, "Ne", 1, 0},
};
// clang-format on

int ocekavaneRokyOdpovedi(int obrazovka, int kod)
{
    for (const Odpoved &o : ocekavaneOdpovedi)
        if (o.obrazovka == obrazovka && o.kod == kod) return o.roky;
    qFatal("no answer %d on screen %d", kod, obrazovka);
}

int ocekavaneRokyNadvahy(int kg)
{
    return kg >= 26 ? -8 : kg >= 16 ? -4 : kg >= 6 ? -2 : 0;
}
