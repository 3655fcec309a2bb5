// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "barvy.h"

// Flattens a picture with transparency into an opaque one where a single colour marks the
// background. Pixels with alpha below 128 become the key; the rest are blended over grey 236 and
// then darkened step by step while they equal the key or white.
QImage naKlic(const QImage &platno, QRgb klic)
{
    constexpr int podklad = 236;
    const QImage zdroj = platno.convertToFormat(QImage::Format_ARGB32);
    QImage obraz(zdroj.size(), QImage::Format_RGB32);
    for (int y = 0; y < zdroj.height(); ++y) {
        for (int x = 0; x < zdroj.width(); ++x) {
            const QRgb p = zdroj.pixel(x, y);
            const int a = qAlpha(p);
            if (a < 128) {
                obraz.setPixel(x, y, klic);
                continue;
            }
            // Adding 127 rounds to the nearest level: black at alpha 128 gives 118.
            auto kanal = [a](int c) { return (c * a + podklad * (255 - a) + 127) / 255; };
            QRgb barva = qRgb(kanal(qRed(p)), kanal(qGreen(p)), kanal(qBlue(p)));
            while ((barva & 0xffffff) == (klic & 0xffffff) || (barva & 0xffffff) == 0xffffff)
                barva = qRgb(qRed(barva) - 1, qGreen(barva) - 1, qBlue(barva) - 1);
            obraz.setPixel(x, y, barva);
        }
    }
    return obraz;
}
