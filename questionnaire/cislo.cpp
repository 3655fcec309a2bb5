// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionnaire/cislo.h"

#include <QByteArray>
#include <QString>
#include <charconv>

qint32 prevedNaCislo(QStringView text)
{
    const QByteArray bajty = text.toUtf8();
    const char *zacatek = bajty.cbegin();
    const char *const konec = bajty.cend();
    while (zacatek != konec && *zacatek == ' ')
        ++zacatek;
    // from_chars takes a minus but no plus; one sign of either kind is allowed.
    if (konec - zacatek > 1 && *zacatek == '+' && zacatek[1] != '-') ++zacatek;
    qint32 hodnota = 0;
    const auto [kde, chyba] = std::from_chars(zacatek, konec, hodnota);
    if (chyba != std::errc{} || kde != konec)
        throw ChybaPrevodu(QStringLiteral("„%1“ není platné celé číslo.").arg(text).toStdString());
    return hodnota;
}
