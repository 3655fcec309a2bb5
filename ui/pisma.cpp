// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pisma.h"

#include "ui/barvy.h"
#include "ui/zpravy.h"

#include <QApplication>
#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QString>
#include <QWidget>
#include <optional>
#include <stdexcept>

// Free stand-ins for the window's Windows fonts, cut down to the Latin letters the window
// can show (tools/pisma): Tervana Sans (Liberation Sans) for "MS Sans Serif", Tervana
// Garamond (EB Garamond) for "Garamond", Tervana Roman (Linux Libertine) for "Lido STF
// CE" and Tervana Serif (Liberation Serif) for "Times New Roman". A character they lack
// is drawn by Qt's font fallback.
void zaregistrujPisma()
{
    static bool hotovo = false;
    if (hotovo) return;
    for (const char *soubor :
         {":/pisma/TervanaSans-Regular.ttf", ":/pisma/TervanaSans-Bold.ttf",
          ":/pisma/TervanaSerif-Regular.ttf", ":/pisma/TervanaGaramond-Regular.otf",
          ":/pisma/TervanaRoman-Regular.otf"}) {
        // Stored uncompressed, a font is read where it lies in the program, not copied.
        const QResource zdroj(QString::fromLatin1(soubor));
        const QByteArray data =
            zdroj.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char *>(zdroj.data()),
                                          zdroj.size())
                : zdroj.uncompressedData();
        if (!zdroj.isValid() || QFontDatabase::addApplicationFontFromData(data) < 0)
            throw std::runtime_error(QString::fromUtf8(zprava::nelzeNacistPismo)
                                         .arg(QLatin1String(soubor))
                                         .toStdString());
    }
    hotovo = true;
}

namespace {

constexpr const char *sans = "Tervana Sans";
using namespace barvaTextu;
// The closing screen's headline, "Život je boj", in the question label's font: 14 points at
// 96 dpi.
constexpr int nadpisZaveruPixelu = 19;

// Heights in pixels, so that a desktop's logical DPI changes nothing. A widget without a
// colour keeps the window's text colour, and with it the desktop's colour scheme.
struct PismoPrvku
{
    const char *prvek;
    const char *rodina;
    int pixelu;
    bool tucne;
    std::optional<QRgb> barva;
};
// clang-format off
constexpr PismoPrvku pisma[] = {
    {"Label1",        sans,               23, true,  purpurova},
    {"LabelOtazka",   sans,               11, true,  namornicka},
    {"LabelKrestni",  sans,               11, false, seda},
    {"LabelPrijmeni", sans,               11, false, seda},
    {"LabelRoky",     sans,               11, true,  seda},
    {"Label4",        "Tervana Garamond", 15, false, seda},
    {"LabelText",     "Tervana Roman",    11, false, seda},
    {"LabelVek",      "Tervana Serif",    11, false, seda},
    {"Label3",        sans,               11, false, kastanova},
    {"Label5",        sans,               11, false, kastanova},
    {"rb_ano",        sans,               11, true,  namornicka},
    {"rb_ne",         sans,               11, true,  namornicka},
    {"rb1",           sans,               11, true,  namornicka},
    {"rb2",           sans,               11, true,  namornicka},
    {"rb3",           sans,               11, true,  namornicka},
    {"rb4",           sans,               11, true,  namornicka},
    {"tl_dalsi",      sans,               13, true,  {}},
    {"tl_predchozi",  sans,               13, true,  {}},
    {"tl_konec",      sans,               11, false, {}},
    {"Edit_vek",      sans,               11, false, {}},
    {"Edit_krestni",  sans,               11, false, {}},
    {"Edit_prijmeni", sans,               11, false, {}},
};
// clang-format on

QFont pismo(const char *rodina, int pixelu, bool tucne)
{
    QFont pismo(QString::fromLatin1(rodina));
    pismo.setPixelSize(pixelu);
    pismo.setBold(tucne);
    return pismo;
}

} // namespace

PismoFormulare::PismoFormulare(QWidget &okno) : plochy(QApplication::font())
{
    okno.setFont(pismo(sans, 11, false));
    QApplication::setFont(okno.font());
}

PismoFormulare::~PismoFormulare()
{
    QApplication::setFont(plochy);
}

void nastavPisma(QWidget &okno)
{
    for (const PismoPrvku &p : pisma) {
        auto *prvek = okno.findChild<QWidget *>(QString::fromLatin1(p.prvek));
        if (!prvek)
            throw std::runtime_error(
                QString::fromUtf8(zprava::oknoNemaPrvek).arg(QLatin1String(p.prvek)).toStdString());
        prvek->setFont(pismo(p.rodina, p.pixelu, p.tucne));
        if (p.barva) obarviText(*prvek, *p.barva);
    }
}

QFont pismoNadpisuZaveru(QFont pismoOtazky)
{
    pismoOtazky.setPixelSize(nadpisZaveruPixelu);
    return pismoOtazky;
}
