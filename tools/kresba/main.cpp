// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the program and writes the files the program embeds into the given
// resources folder: obrazky/, snimky/ and ikony/; with --porovnej, checks the files there instead.
#include "bitmapy.h"
#include "kresba.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>

namespace {

// The pictures are laid out at 72 dpi, the flame frames at 70 dpi.
constexpr int boduNaMetr = 2835;
constexpr int boduNaMetrSnimku = 2755;
constexpr int velikostiIkonyWindows[] = {16, 20, 24, 32, 40, 48, 64, 256};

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

// One file the tool makes: its path under resources/ and its bytes. A 24-bit bitmap says where
// its pixels start, since only they may differ by rounding (see odpovida).
struct Soubor
{
    QString nazev;
    QByteArray data;
    qsizetype zacatekBodu = -1;
};

[[nodiscard]] QList<Soubor> nakresliVse()
{
    constexpr qsizetype hlavickaBmp = 14 + 40, hlavickaDib = 40;
    QList<Soubor> soubory{
        {"obrazky/Obr.bmp", bmpSeda(nakresliHrob(), boduNaMetr)},
        {"obrazky/Plamen.bmp", bmp24(nakresliPlamen(), boduNaMetr), hlavickaBmp},
        {"obrazky/Venec.bmp", bmp24(nakresliVenec(), boduNaMetr), hlavickaBmp},
        {"obrazky/Kytka.bmp", bmp24(nakresliKytku(), boduNaMetr), hlavickaBmp},
    };
    const QRgb barvy[] = {qRgb(255, 225, 0), qRgb(238, 255, 0), qRgb(255, 212, 0)};
    for (int i = 0; i < 3; ++i)
        soubory.append({QStringLiteral("snimky/BMP%1").arg(i + 1),
                        dib24(nakresliSnimek(barvy[i]), boduNaMetrSnimku), hlavickaDib});
    soubory.append({"ikony/MAINICON.ico", ikona16(nakresliIkonu(32))});
    // 192 and 512 also for the web page's manifest, with its maskable one.
    for (const int velikost : {48, 64, 128, 192, 256, 512})
        soubory.append(
            {QStringLiteral("ikony/tervana-%1.png").arg(velikost), png(nakresliIkonu(velikost))});
    soubory.append({"ikony/tervana-maskovatelna-512.png", png(nakresliMaskovatelnouIkonu(512))});
    // Windows' icon of the program and its installer: every size Explorer, the taskbar and
    // the Start menu show, from 100 % to 250 % and the large icons.
    QList<QImage> velikosti;
    for (const int velikost : velikostiIkonyWindows)
        velikosti.append(nakresliHladkouIkonu(velikost));
    soubory.append({"ikony/tervana.ico", ikonaWindows(velikosti, png(velikosti.last()))});
    return soubory;
}

// Whether two images are the same but for rounding (see odpovida).
[[nodiscard]] bool stejne(QImage a, QImage b)
{
    a = std::move(a).convertToFormat(QImage::Format_ARGB32);
    b = std::move(b).convertToFormat(QImage::Format_ARGB32);
    if (a.isNull() || a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAlpha(p) != qAlpha(q) || std::abs(qRed(p) - qRed(q)) > 1 ||
                std::abs(qGreen(p) - qGreen(q)) > 1 || std::abs(qBlue(p) - qBlue(q)) > 1)
                return false;
        }
    return true;
}

// Every image of an icon file, as Qt's icon reader gives them.
[[nodiscard]] QList<QImage> obrazyIkony(QByteArray data)
{
    QBuffer zdroj(&data);
    zdroj.open(QIODevice::ReadOnly);
    QImageReader ctenar(&zdroj, "ico");
    QList<QImage> obrazy;
    for (int i = 0; i < ctenar.imageCount() && ctenar.jumpToImage(i); ++i)
        obrazy.append(ctenar.read());
    return obrazy;
}

// Qt's raster engine rounds antialiased edges through different SIMD paths on different
// processors, so a colour channel of an antialiased pixel may come out one level off.
// Anything more, or any difference in a header, a palette or the window's icon, is a real
// change. A PNG's bytes, and so the offsets of the Windows icon's images, follow its pixels.
[[nodiscard]] bool odpovida(const Soubor &nakresleny, const QByteArray &ulozeny)
{
    if (ulozeny == nakresleny.data) return true;
    if (nakresleny.nazev.endsWith(".png"))
        return stejne(QImage::fromData(nakresleny.data), QImage::fromData(ulozeny));
    if (nakresleny.nazev == "ikony/tervana.ico") {
        const QList<QImage> a = obrazyIkony(nakresleny.data), b = obrazyIkony(ulozeny);
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [](const QImage &p, const QImage &q) { return stejne(p, q); });
    }
    const QByteArray &a = nakresleny.data;
    if (nakresleny.zacatekBodu < 0 || ulozeny.size() != a.size() ||
        !ulozeny.startsWith(a.first(nakresleny.zacatekBodu)))
        return false;
    for (qsizetype i = nakresleny.zacatekBodu; i < a.size(); ++i)
        if (std::abs(int(quint8(a[i])) - int(quint8(ulozeny[i]))) > 1) return false;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const bool porovnej = argc == 3 && std::strcmp(argv[1], "--porovnej") == 0;
    if (argc != 2 && !porovnej) {
        std::fprintf(stderr, "usage: kresba <resources folder>\n"
                             "       kresba --porovnej <resources folder>\n");
        return 2;
    }
    try {
        const QDir zdroje(QString::fromLocal8Bit(argv[argc - 1]));
        const QList<Soubor> soubory = nakresliVse();
        if (!porovnej) {
            for (const Soubor &soubor : soubory)
                zapis(zdroje, soubor.nazev, soubor.data);
            return 0;
        }
        QStringList rozdilne;
        for (const Soubor &soubor : soubory) {
            QFile ulozeny(zdroje.filePath(soubor.nazev));
            if (!ulozeny.open(QIODevice::ReadOnly) || !odpovida(soubor, ulozeny.readAll()))
                rozdilne << soubor.nazev;
        }
        if (!rozdilne.isEmpty()) {
            std::fprintf(stderr, "kresba: drawn again, these differ from %s: %s\n", argv[2],
                         qPrintable(rozdilne.join(", ")));
            return 1;
        }
    } catch (const std::exception &chyba) {
        std::fprintf(stderr, "kresba: %s\n", chyba.what());
        return 1;
    }
    return 0;
}
