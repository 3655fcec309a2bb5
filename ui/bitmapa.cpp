// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/bitmapa.h"

#include "ui/zpravy.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QResource>
#include <QtEndian>
#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

[[noreturn]] void nelzeNacist(const QString &nazev)
{
    throw std::runtime_error(
        QString::fromUtf8(zprava::nelzeNacistObrazek).arg(nazev).toStdString());
}

constexpr int hlavickaSouboru = 14, hlavickaInfo = 40;

// Past the end it reads 0. The callers check the size first; the check here, null array
// included, lets g++ 14 see it too, whose bounds warning cannot follow theirs.
template <typename T> T precti(const QByteArray &data, qsizetype kde)
{
    if (data.isNull() || kde < 0 || kde > data.size() - qsizetype(sizeof(T))) return 0;
    return qFromLittleEndian<T>(data.constData() + kde);
}

// Whether a bitmap is whole: with its 14-byte file header (`info` 14, the pixels where the
// header points) or bare (`info` 0, the pixels right after its colour table), uncompressed,
// with the plain 40-byte information header, and with its colour table and every row inside
// the data. Qt's reader would take a bitmap cut short, or whose offsets point past its data,
// and draw what is missing black or read it from wherever it points.
bool jeCela(const QByteArray &data, qsizetype info)
{
    if (data.size() < info + hlavickaInfo) return false;
    const quint32 velikostInfo = precti<quint32>(data, info);
    const qint32 sirka = precti<qint32>(data, info + 4);
    const qint32 vyska = precti<qint32>(data, info + 8);
    const quint16 rovin = precti<quint16>(data, info + 12);
    const quint16 bitu = precti<quint16>(data, info + 14);
    const quint32 komprese = precti<quint32>(data, info + 16);
    const quint32 barevUvedeno = precti<quint32>(data, info + 32);
    if (velikostInfo != hlavickaInfo || sirka <= 0 || vyska == 0 ||
        vyska == std::numeric_limits<qint32>::min() || rovin != 1 || komprese != 0)
        return false;
    if (bitu != 1 && bitu != 4 && bitu != 8 && bitu != 24 && bitu != 32) return false;
    // Deeper bitmaps may carry a colour table too, which a bare one's pixels follow.
    const quint64 barev = bitu > 8 ? 0 : barevUvedeno == 0 ? 1u << bitu : barevUvedeno;
    const quint64 tabulka = bitu > 8 ? barevUvedeno : barev;
    if (tabulka > 256) return false;
    const quint64 paleta = info + hlavickaInfo;
    const quint64 pixely =
        info == 0 ? paleta + 4 * tabulka : precti<quint32>(data, hlavickaSouboru - 4);
    const quint64 radek = (quint64(sirka) * bitu + 31) / 32 * 4;
    return pixely >= paleta + 4 * barev &&
           pixely + radek * qAbs(qint64(vyska)) <= quint64(data.size());
}

// The picture of a whole bitmap through Qt's built-in BMP reader, named, so that Qt looks
// through no image-format plugin; a colour index past the bitmap's palette is damage too.
QImage obrazBitmapy(QByteArray data, bool hola)
{
    QBuffer zdroj(&data);
    zdroj.open(QIODevice::ReadOnly);
    QImageReader ctenar(&zdroj, hola ? "dib" : "bmp");
    ctenar.setAutoDetectImageFormat(false);
    QImage obraz = ctenar.read();
    if (obraz.colorCount() > 0 && obraz.colorCount() < 1 << obraz.depth())
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                if (obraz.pixelIndex(x, y) >= obraz.colorCount()) return {};
    return obraz;
}

// The bytes of a bitmap: a resource where it lies in the program (stored uncompressed, it is
// not copied: the candle reads a frame on every tick), a file read whole; empty if neither.
QByteArray bajtyBitmapy(const QString &nazev)
{
    if (nazev.startsWith(u':')) {
        const QResource zdroj(nazev);
        if (zdroj.isValid() && zdroj.compressionAlgorithm() == QResource::NoCompression)
            return QByteArray::fromRawData(reinterpret_cast<const char *>(zdroj.data()),
                                           qsizetype(zdroj.size()));
    }
    QFile soubor(nazev);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

// The bitmap of an icon file of the kind the program ships, as a bare bitmap of its own height
// (`dib`), and whether its AND mask leaves every pixel opaque; false if the file is not of that
// kind: one picture, an uncompressed bitmap without alpha (a 32-bit one's fourth bytes would be
// its alpha), twice its height (the colour rows, then the 1-bit AND mask), whole, and of the
// width and height its directory gives (0 stands for 256). Qt's icon reader would draw a
// compressed or cut bitmap from whatever it finds.
bool bitmapaIkony(const QByteArray &data, QByteArray &dib, bool &nepruhledna)
{
    constexpr int adresar = 6 + 16;
    if (data.size() < adresar || precti<quint16>(data, 0) != 0 || precti<quint16>(data, 2) != 1 ||
        precti<quint16>(data, 4) != 1)
        return false;
    const quint64 velikost = precti<quint32>(data, 14), posun = precti<quint32>(data, 18);
    if (posun < adresar || posun + velikost > quint64(data.size())) return false;
    dib = data.mid(qsizetype(posun), qsizetype(velikost));
    if (dib.size() < hlavickaInfo) return false;
    const qint32 sirka = precti<qint32>(dib, 4), obeVysky = precti<qint32>(dib, 8);
    const quint16 bitu = precti<quint16>(dib, 14);
    const auto zAdresare = [&](int kde) {
        const int rozmer = quint8(data[6 + kde]);
        return rozmer == 0 ? 256 : rozmer;
    };
    if (obeVysky <= 0 || obeVysky % 2 != 0 || sirka != zAdresare(0) ||
        obeVysky / 2 != zAdresare(1) || bitu == 32)
        return false;
    const int vyska = obeVysky / 2;
    qToLittleEndian<qint32>(vyska, dib.data() + 8);
    if (!jeCela(dib, 0)) return false;
    const quint32 barevUvedeno = precti<quint32>(dib, 32);
    const qsizetype barev = bitu > 8 ? barevUvedeno : barevUvedeno ? barevUvedeno : 1 << bitu;
    const qsizetype maska =
        hlavickaInfo + 4 * barev + (qsizetype(sirka) * bitu + 31) / 32 * 4 * vyska;
    const qsizetype konecMasky = maska + (qsizetype(sirka) + 31) / 32 * 4 * vyska;
    if (konecMasky > dib.size()) return false;
    // A row's padding bits past the width mask nothing.
    const qsizetype radekMasky = (qsizetype(sirka) + 31) / 32 * 4;
    nepruhledna = true;
    for (qsizetype radek = maska; radek < konecMasky && nepruhledna; radek += radekMasky)
        for (int x = 0; x < sirka; ++x)
            if (quint8(dib[radek + x / 8]) & (0x80 >> (x % 8))) {
                nepruhledna = false;
                break;
            }
    return true;
}

} // namespace

QImage nactiBitmapu(const QString &nazev)
{
    const QByteArray data = bajtyBitmapy(nazev);
    const bool hola = data.size() >= hlavickaInfo && precti<quint32>(data, 0) == hlavickaInfo;
    if (!hola && !data.startsWith("BM")) nelzeNacist(nazev);
    if (!jeCela(data, hola ? 0 : hlavickaSouboru)) nelzeNacist(nazev);
    QImage obraz = obrazBitmapy(data, hola);
    if (obraz.isNull()) nelzeNacist(nazev);
    return obraz;
}

QImage nactiIkonu(const QString &nazev)
{
    QFile soubor(nazev);
    if (!soubor.open(QIODevice::ReadOnly)) return {};
    QByteArray data = soubor.readAll();
    QByteArray dib;
    bool nepruhledna = false;
    if (!bitmapaIkony(data, dib, nepruhledna)) return {};
    if (nepruhledna) {
        // An icon with nothing to mask is its colour bitmap alone: Qt's built-in reader takes it
        // without its icon reader, a plugin loaded for that one picture. It comes out as that
        // reader gives it: in the format of a picture with transparency, at Qt's default
        // resolution whatever the bitmap says.
        std::fill_n(dib.data() + 24, 8, '\0');
        QImage obraz = obrazBitmapy(std::move(dib), true);
        return obraz.isNull()
                   ? obraz
                   : std::move(obraz).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QBuffer zdroj(&data);
    zdroj.open(QIODevice::ReadOnly);
    QImageReader ctenar(&zdroj, "ico");
    ctenar.setAutoDetectImageFormat(false);
    return ctenar.read();
}
