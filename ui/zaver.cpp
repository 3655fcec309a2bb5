// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The closing screen: "Život je boj", the wreath, the flowers and the candle.

#include "ui/obraz.h"
#include "ui/okno.h"
#include "ui/pisma.h"
#include "ui/pole.h"
#include "ui/popisek.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <chrono>
#include <optional>
#include <utility>

qint32 snimek = 0;

namespace {
constexpr auto intervalPlamene = std::chrono::milliseconds(200); // 5 frames a second
// Built on the first tick; released at the end of the run only if it was built.
std::optional<std::array<QString, 3>> nazvy_snimku;
} // namespace

QTimer *THlOkno::vytvorCasovac()
{
    auto *casovac = new QTimer(this);
    casovac->setObjectName(QStringLiteral("Casovac"));
    casovac->setInterval(intervalPlamene);
    return casovac; // off until the closing screen
}

void THlOkno::ZobrazZaver()
{
    LabelOtazka->setFont(pismoNadpisuZaveru(LabelOtazka->font()));
    LabelOtazka->setText(QStringLiteral("         Život je boj"));
    PanelRadio1->hide();
    PanelEdit->hide();
    Edit_vek->hide();
    tl_dalsi->hide();
    tl_predchozi->hide();
    tl_konec->show();
    // "Konec" is all the screen offers: Enter or Space ends the run, and a reader hears it.
    tl_konec->setFocus(Qt::OtherFocusReason);
    ZapniPlamen();
    UkazVenec();
}

void THlOkno::ZapniPlamen()
{
    Casovac->start();
}

// Read when the closing screen first lays them on the grave: no screen before it shows them,
// and the first frame waits for no picture it does not show.
void THlOkno::UkazVenec()
{
    for (auto [obraz, nazev] :
         {std::pair{Venec, u":/obrazky/Venec.bmp"}, std::pair{Kytka, u":/obrazky/Kytka.bmp"}}) {
        if (obraz->obrazek().isEmpty()) obraz->setObrazek(QString::fromUtf16(nazev));
        obraz->show();
    }
}

void THlOkno::CasovacTimer()
{
    if (!nazvy_snimku)
        nazvy_snimku.emplace(std::array{QStringLiteral(":/snimky/BMP1"),
                                        QStringLiteral(":/snimky/BMP2"),
                                        QStringLiteral(":/snimky/BMP3")});
    // Kept within one cycle of frames, the counter never overflows, and the frames keep
    // their order for as long as the candle burns.
    const qint32 n = snimek % qint32(nazvy_snimku->size());
    snimek = (n + 1) % qint32(nazvy_snimku->size());
    Plamen->setObrazek((*nazvy_snimku)[n]);
}

void THlOkno::tl_konecClick()
{
    close();
}
