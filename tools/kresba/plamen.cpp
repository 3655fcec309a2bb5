// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kresba.h"

namespace {

constexpr int sirka = 9, vyska = 21;

// The lit flame: per row from the top, the first and last flame column.
struct Radek
{
    int od, po;
};
constexpr Radek plamen[vyska] = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1},
                                 {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {4, 4},   {4, 4},
                                 {3, 5},   {3, 5},   {2, 5},   {2, 6},   {2, 6},   {2, 6},
                                 {3, 6},   {3, 6},   {3, 5}};

// The unlit outline, one row lower than the grave draws it: a pointed tongue that hugs the
// lit flame's sides, open at the foot, with the wick standing in it.
constexpr const char *obrys[vyska] = {
    ".........", //
    ".........", //
    "....#....", //
    "....#....", //
    "....#....", //
    "...#.#...", //
    "...#.#...", //
    "...#.#...", //
    "..#...#..", //
    "..#...#..", //
    "..#...#..", //
    "..#...#..", //
    "..#...#..", //
    "..#...#..", //
    "..#...#..", //
    ".#....#..", //
    ".#..#..#.", //
    ".#..#..#.", //
    ".#..#..#.", //
    "..#.#..#.", //
    "..#.#..#.", //
};

} // namespace

const QList<QPoint> &obrysPlamene()
{
    static const QList<QPoint> body = [] {
        QList<QPoint> vysledek;
        for (int y = 0; y < vyska; ++y)
            for (int x = 0; x < sirka; ++x)
                if (obrys[y][x] == '#') vysledek.append({x, y});
        return vysledek;
    }();
    return body;
}

QImage nakresliPlamen()
{
    QImage obraz(sirka, vyska, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    for (const QPoint bod : obrysPlamene())
        obraz.setPixel(bod, qRgb(0, 0, 0));
    return obraz;
}

QImage nakresliSnimek(QRgb barva)
{
    QImage obraz(sirka, vyska, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    for (int y = 0; y < vyska; ++y)
        for (int x = plamen[y].od; x >= 0 && x <= plamen[y].po; ++x)
            obraz.setPixel(x, y, barva);
    return obraz;
}
