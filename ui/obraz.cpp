// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/obraz.h"

#include "ui/meritko.h"

#include <QAccessibleWidget>
#include <QFile>
#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

[[noreturn]] void nelzeNacist(const QString &nazev)
{
    throw std::runtime_error(QStringLiteral("Nelze načíst obrázek „%1“.").arg(nazev).toStdString());
}

constexpr int hlavickaSouboru = 14, hlavickaInfo = 40;

// Past the end it reads 0. The callers check the size first; the check here, null array
// included, lets g++ 14 see it too, whose bounds warning cannot follow theirs.
template <typename T> T precti(const QByteArray &data, qsizetype kde)
{
    if (data.isNull() || kde < 0 || kde > data.size() - qsizetype(sizeof(T))) return 0;
    return qFromLittleEndian<T>(data.constData() + kde);
}

// Where the parts of a whole bitmap lie in its bytes, and what its header says of them.
struct Bitmapa
{
    qsizetype info, paleta, pixely;
    int sirka, vyska, bitu, barev;
    bool shoraDolu; // rows stored from the top, as a negative height says
};

// A bitmap with its 14-byte file header (`info` 14, the pixels where the header points) or a
// bare device-independent bitmap (`info` 0, the pixels right after its colour table). The
// program's pictures are whole, uncompressed bitmaps with the plain 40-byte information
// header; one cut short, or whose offsets point past its data, is damage, and so is any
// other kind, which the reader below would not draw as Qt's reader does.
std::optional<Bitmapa> celaBitmapa(const QByteArray &data, qsizetype info)
{
    if (data.size() < info + hlavickaInfo) return std::nullopt;
    const quint32 velikostInfo = precti<quint32>(data, info);
    const qint32 sirka = precti<qint32>(data, info + 4);
    const qint32 vyska = precti<qint32>(data, info + 8);
    const quint16 rovin = precti<quint16>(data, info + 12);
    const quint16 bitu = precti<quint16>(data, info + 14);
    const quint32 komprese = precti<quint32>(data, info + 16);
    const quint32 barevUvedeno = precti<quint32>(data, info + 32);
    if (velikostInfo != hlavickaInfo || sirka <= 0 || vyska == 0 ||
        vyska == std::numeric_limits<qint32>::min() || rovin != 1 || komprese != 0)
        return std::nullopt;
    if (bitu != 1 && bitu != 4 && bitu != 8 && bitu != 24 && bitu != 32) return std::nullopt;
    // Deeper bitmaps may carry a colour table too, which a bare one's pixels follow.
    const quint64 barev = bitu > 8 ? 0 : barevUvedeno == 0 ? 1u << bitu : barevUvedeno;
    const quint64 tabulka = bitu > 8 ? barevUvedeno : barev;
    if (tabulka > 256) return std::nullopt;
    const quint64 paleta = info + hlavickaInfo;
    const quint64 pixely =
        info == 0 ? paleta + 4 * tabulka : precti<quint32>(data, hlavickaSouboru - 4);
    const quint64 radek = (quint64(sirka) * bitu + 31) / 32 * 4;
    if (pixely < paleta + 4 * barev || pixely + radek * qAbs(qint64(vyska)) > quint64(data.size()))
        return std::nullopt;
    return Bitmapa{qsizetype(info),          qsizetype(paleta), qsizetype(pixely), int(sirka),
                   int(qAbs(qint64(vyska))), int(bitu),         int(barev),        vyska < 0};
}

// The image Qt's BMP reader makes of a whole bitmap, built straight over its rows: asking
// Qt's reader for it makes Qt look through every image-format plugin first, which costs more
// than the pictures themselves. A colour index past the bitmap's palette is damage too.
QImage obrazBitmapy(const QByteArray &data, const Bitmapa &b)
{
    const QImage::Format format = b.bitu == 1   ? QImage::Format_Mono
                                  : b.bitu <= 8 ? QImage::Format_Indexed8
                                                : QImage::Format_RGB32;
    QImage obraz(b.sirka, b.vyska, format);
    if (obraz.isNull()) return {};
    obraz.setDotsPerMeterX(precti<qint32>(data, b.info + 24));
    obraz.setDotsPerMeterY(precti<qint32>(data, b.info + 28));
    if (b.bitu <= 8) {
        QList<QRgb> barvy(b.barev);
        for (int i = 0; i < b.barev; ++i) {
            const auto *bgr = reinterpret_cast<const uchar *>(data.constData()) + b.paleta + 4 * i;
            barvy[i] = qRgb(bgr[2], bgr[1], bgr[0]);
        }
        obraz.setColorTable(barvy);
    }
    const bool celaPaleta = b.bitu > 8 || b.barev == 1 << b.bitu;
    const qsizetype radek = (qsizetype(b.sirka) * b.bitu + 31) / 32 * 4;
    for (int y = 0; y < b.vyska; ++y) {
        const auto *z = reinterpret_cast<const uchar *>(data.constData()) + b.pixely +
                        radek * (b.shoraDolu ? y : b.vyska - 1 - y);
        uchar *kam = obraz.scanLine(y);
        switch (b.bitu) {
        case 1:
            std::memcpy(kam, z, (b.sirka + 7) / 8);
            if (!celaPaleta)
                for (int x = 0; x < b.sirka; ++x)
                    if ((z[x / 8] >> (7 - x % 8) & 1) >= b.barev) return {};
            break;
        case 4:
            for (int x = 0; x < b.sirka; ++x)
                kam[x] = x % 2 == 0 ? z[x / 2] >> 4 : z[x / 2] & 15;
            break;
        case 8:
            std::memcpy(kam, z, b.sirka);
            break;
        default: {
            // blue, green, red, and in 32-bit rows one unused byte
            auto *rgb = reinterpret_cast<QRgb *>(kam);
            const int bajtu = b.bitu / 8;
            for (int x = 0; x < b.sirka; ++x, z += bajtu)
                rgb[x] = qRgb(z[2], z[1], z[0]);
        }
        }
        if (b.bitu != 1 && !celaPaleta &&
            std::any_of(kam, kam + b.sirka, [&](uchar i) { return i >= b.barev; }))
            return {};
    }
    return obraz;
}

// The one picture of an icon file: a bare bitmap twice its height, the colour rows and then
// the 1-bit AND mask, whose set bits are transparent. Qt's reader would go through the
// image-format plugins for it as for the pictures. A 32-bit icon's fourth bytes are its
// alpha, which the bitmap reader leaves out, so it is not taken.
QImage obrazIkony(const QByteArray &data)
{
    constexpr int adresar = 6 + 16;
    if (data.size() < adresar || precti<quint16>(data, 0) != 0 || precti<quint16>(data, 2) != 1 ||
        precti<quint16>(data, 4) != 1)
        return {};
    const quint64 velikost = precti<quint32>(data, 14), posun = precti<quint32>(data, 18);
    if (posun < adresar || posun + velikost > quint64(data.size())) return {};
    QByteArray dib = data.mid(qsizetype(posun), qsizetype(velikost));
    if (dib.size() < hlavickaInfo) return {};
    const qint32 obeVysky = precti<qint32>(dib, 8);
    if (obeVysky <= 0 || obeVysky % 2 != 0) return {};
    qToLittleEndian<qint32>(obeVysky / 2, dib.data() + 8);
    const std::optional<Bitmapa> b = celaBitmapa(dib, 0);
    if (!b || b->bitu == 32) return {};
    const qsizetype radekMasky = (qsizetype(b->sirka) + 31) / 32 * 4;
    const qsizetype maska = b->pixely + (qsizetype(b->sirka) * b->bitu + 31) / 32 * 4 * b->vyska;
    if (maska + radekMasky * b->vyska > dib.size()) return {};
    QImage obraz = obrazBitmapy(dib, *b).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (obraz.isNull()) return {};
    for (int y = 0; y < b->vyska; ++y) {
        const auto *bity = reinterpret_cast<const uchar *>(dib.constData()) + maska +
                           radekMasky * (b->vyska - 1 - y);
        auto *radek = reinterpret_cast<QRgb *>(obraz.scanLine(y));
        for (int x = 0; x < b->sirka; ++x)
            if (bity[x / 8] >> (7 - x % 8) & 1) radek[x] = 0;
    }
    return obraz;
}

// A screen reader announces a picture as a picture, by its accessible name.
QAccessibleInterface *pristupnyObraz(const QString &trida, QObject *objekt)
{
    if (trida == QLatin1String("TObrazSKlicem"))
        return new QAccessibleWidget(static_cast<QWidget *>(objekt), QAccessible::Graphic);
    return nullptr;
}

} // namespace

QImage nactiBitmapu(const QString &nazev)
{
    QFile soubor(nazev);
    if (!soubor.open(QIODevice::ReadOnly)) nelzeNacist(nazev);
    const QByteArray data = soubor.readAll();
    const bool holaDib = data.size() >= hlavickaInfo && precti<quint32>(data, 0) == hlavickaInfo;
    if (!holaDib && !data.startsWith("BM")) nelzeNacist(nazev);
    const std::optional<Bitmapa> bitmapa = celaBitmapa(data, holaDib ? 0 : hlavickaSouboru);
    if (!bitmapa) nelzeNacist(nazev);
    QImage obraz = obrazBitmapy(data, *bitmapa);
    if (obraz.isNull()) nelzeNacist(nazev);
    return obraz;
}

QImage nactiIkonu(const QString &nazev)
{
    QFile soubor(nazev);
    if (!soubor.open(QIODevice::ReadOnly)) return {};
    return obrazIkony(soubor.readAll());
}

TObrazSKlicem::TObrazSKlicem(QWidget *rodic) : QWidget(rodic)
{
    [[maybe_unused]] static const bool pristupny =
        (QAccessible::installFactory(pristupnyObraz), true);
}

void TObrazSKlicem::setObrazek(const QString &nazev)
{
    QImage obraz = nactiBitmapu(nazev);
    const QRgb klic = obraz.pixel(0, obraz.height() - 1);
    // Made straight in the format a pixmap keeps pictures with transparency in, so that the
    // pixmap takes it as it is; a picture with a palette is keyed in its palette, before the
    // one conversion of its pixels.
    if (obraz.colorCount() > 0) {
        QList<QRgb> barvy = obraz.colorTable();
        std::replace(barvy.begin(), barvy.end(), klic, QRgb(0));
        obraz.setColorTable(barvy);
        obraz = std::move(obraz).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
        obraz = std::move(obraz).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < obraz.height(); ++y) {
            auto *radek = reinterpret_cast<QRgb *>(obraz.scanLine(y));
            std::replace(radek, radek + obraz.width(), klic, QRgb(0));
        }
    }
    zdroj = nazev;
    kresba = QPixmap::fromImage(std::move(obraz));
    vPomeru = QImage();
    resize(kresba.size());
    update();
}

void TObrazSKlicem::polozNa(const TObrazSKlicem *podklad_)
{
    podklad = podklad_;
    setAttribute(Qt::WA_OpaquePaintEvent, podklad != nullptr);
    update();
}

void TObrazSKlicem::paintEvent(QPaintEvent *)
{
    QPainter malir(this);
    if (podklad) {
        // What the window would have drawn beneath: its ground, then the picture below.
        const QWidget *okno = parentWidget();
        malir.fillRect(rect(), okno->palette().brush(okno->backgroundRole()));
        podklad->nakresli(malir, podklad->pos() - pos());
    }
    nakresli(malir, {0, 0});
}

void TObrazSKlicem::nakresli(QPainter &malir, QPoint kde) const
{
    const qreal pomer = malir.device()->devicePixelRatioF();
    // At a whole ratio each bitmap pixel becomes a block of whole device pixels.
    if (pomer == std::floor(pomer)) {
        malir.drawPixmap(kde, kresba);
        return;
    }
    // Picked by nearest neighbour, a fractional ratio gives lines of uneven width; the
    // picture is drawn by the area each bitmap pixel covers, one image pixel per device pixel.
    const QPointF poloha = malir.deviceTransform().map(QPointF(kde));
    if (vPomeru.isNull() || pomer != pomerKresby || poloha != polohaKresby) {
        vPomeru = prevzorkuj(kresba.toImage(), pomer, poloha, &zacatekKresby);
        vPomeru.setDevicePixelRatio(pomer);
        pomerKresby = pomer;
        polohaKresby = poloha;
    }
    malir.drawImage(QPointF(kde) + (QPointF(zacatekKresby) - poloha) / pomer, vPomeru);
}
