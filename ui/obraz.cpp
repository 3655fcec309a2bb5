// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/obraz.h"

#include "ui/bitmapa.h"
#include "ui/prevzorkovani.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

TObrazSKlicem::TObrazSKlicem(QWidget *rodic) : QWidget(rodic) {}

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
        // Opaque pixels are the same bits in either format: only the key's need changing.
        if (obraz.format() == QImage::Format_RGB32)
            obraz.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
        else
            obraz = std::move(obraz).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Its rows are whole 32-bit pixels with no padding between them.
        auto *pixely = reinterpret_cast<QRgb *>(obraz.bits());
        std::replace(pixely, pixely + obraz.width() * obraz.height(), klic, QRgb(0));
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
