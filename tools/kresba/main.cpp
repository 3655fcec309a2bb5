// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the program and writes the files the program embeds into the given
// resources folder: obrazky/, snimky/ and ikony/.
#include "bitmapy.h"
#include "kresba.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

// The pictures are laid out at 72 dpi, the flame frames at 70 dpi.
constexpr int boduNaMetr = 2835;
constexpr int boduNaMetrSnimku = 2755;

void zapis(const QDir &slozka, const QString &nazev, const QByteArray &data)
{
    const QString cesta = slozka.filePath(nazev);
    if (!QDir().mkpath(QFileInfo(cesta).path()))
        throw std::runtime_error("cannot create the folder of " + cesta.toStdString());
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        soubor.write(data) != data.size())
        throw std::runtime_error("cannot write " + cesta.toStdString());
}

[[nodiscard]] QByteArray png(const QImage &obraz)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!obraz.save(&buffer, "PNG")) throw std::runtime_error("cannot encode a PNG");
    return data;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kresba <resources folder>\n");
        return 2;
    }
    try {
        const QDir zdroje(QString::fromLocal8Bit(argv[1]));
        zapis(zdroje, "obrazky/Obr.bmp", bmpSeda(nakresliHrob(), boduNaMetr));
        zapis(zdroje, "obrazky/Plamen.bmp", bmp24(nakresliPlamen(), boduNaMetr));
        zapis(zdroje, "obrazky/Venec.bmp", bmp24(nakresliVenec(), boduNaMetr));
        zapis(zdroje, "obrazky/Kytka.bmp", bmp24(nakresliKytku(), boduNaMetr));
        const QRgb barvy[] = {qRgb(255, 225, 0), qRgb(238, 255, 0), qRgb(255, 212, 0)};
        for (int i = 0; i < 3; ++i)
            zapis(zdroje, QStringLiteral("snimky/BMP%1").arg(i + 1),
                  dib24(nakresliSnimek(barvy[i]), boduNaMetrSnimku));
        zapis(zdroje, "ikony/MAINICON.ico", ikona16(nakresliIkonu(32)));
        for (const int velikost : {48, 64, 128, 256})
            zapis(zdroje, QStringLiteral("ikony/tervana-%1.png").arg(velikost),
                  png(nakresliIkonu(velikost)));
    } catch (const std::exception &chyba) {
        std::fprintf(stderr, "kresba: %s\n", chyba.what());
        return 1;
    }
    return 0;
}
