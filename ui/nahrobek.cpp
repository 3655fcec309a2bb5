// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The inscription on the headstone.

#include "questionnaire/dotaznik.h"
#include "ui/okno.h"
#include "ui/pole.h"
#include "ui/popisek.h"

namespace {
// The surname ends here, a few pixels inside the right edge of the headstone's face.
constexpr int pravyOkrajPrijmeni = 420;
} // namespace

void THlOkno::ZobrazNahrobek()
{
    LabelKrestni->setText(krestni);
    LabelPrijmeni->setText(prijmeni);
    LabelRoky->setText(QString::number(rok_narozeni) + QStringLiteral(" - ") +
                       QString::number(prubezny));
    LabelText->setText(muz ? QStringLiteral("Zemřel ve věku") : QStringLiteral("Zemřela ve věku"));
    // 64-bit: the two years may lie anywhere in the 32-bit range.
    LabelVek->setText(QString::number(qint64(prubezny) - rok_narozeni) + QStringLiteral(" let"));
    popisProCtecku();
}

void THlOkno::UlozJmeno()
{
    krestni = Edit_krestni->text();
    prijmeni = Edit_prijmeni->text();
    const int sirka = LabelPrijmeni->velikostTextu(prijmeni).width();
    sirka_prijmeni = sirka;
    LabelPrijmeni->move(pravyOkrajPrijmeni - sirka, LabelPrijmeni->y());
    ZobrazNahrobek();
}

void THlOkno::Edit_vekChange()
{
    if (otazka == obrazovka::rokNarozeni) {
        LabelRoky->setText(Edit_vek->text());
        popisProCtecku();
    }
}
