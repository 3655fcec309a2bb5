// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/prevzorkovani.h"

#include <cmath>
#include <vector>

namespace {

struct Podil
{
    int zdroj;
    float vaha;
};

// For each of `pocet` device pixels from `prvni`, the bitmap pixels (of `delka`) it covers
// and how much of it each one covers, with the picture placed at `posun` and scaled by `pomer`.
std::vector<std::vector<Podil>> podily(int delka, qreal pomer, qreal posun, int prvni, int pocet)
{
    std::vector<std::vector<Podil>> vysledek(pocet);
    for (int k = 0; k < pocet; ++k) {
        const qreal od = (prvni + k - posun) / pomer, po = (prvni + k + 1 - posun) / pomer;
        for (int i = qMax(0, int(std::floor(od))); i < qMin(delka, int(std::ceil(po))); ++i) {
            const qreal kryti = qMin(po, qreal(i + 1)) - qMax(od, qreal(i));
            if (kryti > 0) vysledek[k].push_back({i, float(kryti * pomer)});
        }
    }
    return vysledek;
}

} // namespace

QImage prevzorkuj(const QImage &obraz, qreal pomer, QPointF poloha, QPoint *zacatek)
{
    // Premultiplied, so that the transparent key pixels add nothing of their colour.
    const QImage zdroj = obraz.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int x0 = int(std::floor(poloha.x())), y0 = int(std::floor(poloha.y()));
    const int sirka = int(std::ceil(poloha.x() + zdroj.width() * pomer)) - x0;
    const int vyska = int(std::ceil(poloha.y() + zdroj.height() * pomer)) - y0;
    const auto sloupce = podily(zdroj.width(), pomer, poloha.x(), x0, sirka);
    const auto radky = podily(zdroj.height(), pomer, poloha.y(), y0, vyska);

    // Across first, into one row of four float channels per device column and bitmap row.
    std::vector<float> pres(size_t(sirka) * zdroj.height() * 4, 0.0f);
    for (int y = 0; y < zdroj.height(); ++y) {
        const auto *radek = reinterpret_cast<const QRgb *>(zdroj.constScanLine(y));
        float *cil = pres.data() + size_t(y) * sirka * 4;
        for (int x = 0; x < sirka; ++x)
            for (const Podil &p : sloupce[x]) {
                const QRgb c = radek[p.zdroj];
                cil[4 * x] += p.vaha * qRed(c);
                cil[4 * x + 1] += p.vaha * qGreen(c);
                cil[4 * x + 2] += p.vaha * qBlue(c);
                cil[4 * x + 3] += p.vaha * qAlpha(c);
            }
    }
    QImage vysledek(sirka, vyska, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < vyska; ++y) {
        auto *cil = reinterpret_cast<QRgb *>(vysledek.scanLine(y));
        for (int x = 0; x < sirka; ++x) {
            float s[4] = {};
            for (const Podil &p : radky[y]) {
                const float *z = pres.data() + (size_t(p.zdroj) * sirka + x) * 4;
                for (int k = 0; k < 4; ++k)
                    s[k] += p.vaha * z[k];
            }
            const auto slozka = [](float v) { return qBound(0, int(std::lround(v)), 255); };
            const int a = slozka(s[3]);
            cil[x] = qRgba(qMin(slozka(s[0]), a), qMin(slozka(s[1]), a), qMin(slozka(s[2]), a), a);
        }
    }
    if (zacatek) *zacatek = {x0, y0};
    return vysledek;
}
