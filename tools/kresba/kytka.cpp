// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "barvy.h"
#include "kresba.h"
#include "nahoda.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

namespace {

// The bunch lies over the roses in the vase; its stems meet where they enter the vase's mouth.
const QPointF hrdlo(28, 100);

struct Kvitek
{
    QPointF stred;
    int barva;
    double velikost, natoceni;
};

const QColor okvetni[][2] = {
    {QColor(240, 198, 24), QColor(252, 226, 70)}, // yellow
    {QColor(204, 30, 38), QColor(230, 70, 56)},   // red
    {QColor(42, 78, 196), QColor(84, 122, 226)},  // blue
};
const QColor srdicko[] = {QColor(196, 96, 20), QColor(250, 210, 60), QColor(250, 222, 80)};
const QColor stonky(58, 132, 52), lista(36, 104, 42);

// A stem painted in a few short strokes, bending a little on its way up.
void stonek(QPainter &p, QPointF od, QPointF k, Nahoda &nahoda)
{
    const QPointF ohyb = (od + k) / 2 + QPointF(nahoda.mezi(-4, 4), nahoda.mezi(-3, 3));
    constexpr int tahu = 4;
    p.setPen(QPen(stonky, 1.0, Qt::SolidLine, Qt::RoundCap));
    QPointF predchozi = od;
    for (int i = 1; i <= tahu; ++i) {
        const double t = double(i) / tahu, s = 1 - t;
        const QPointF dalsi = s * s * od + 2 * s * t * ohyb + t * t * k;
        p.drawLine(predchozi, dalsi);
        predchozi = dalsi;
    }
}

void kvitek(QPainter &p, const Kvitek &k)
{
    constexpr int platku = 5;
    for (int i = 0; i < platku; ++i) {
        const double uhel = k.natoceni + 2 * M_PI * i / platku;
        const QPointF smer(std::cos(uhel), std::sin(uhel));
        p.setPen(QPen(okvetni[k.barva][i % 2], 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(k.stred + smer * 0.8, k.stred + smer * k.velikost);
    }
    p.setPen(QPen(srdicko[k.barva], 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPoint(k.stred);
}

} // namespace

QImage nakresliKytku()
{
    QImage platno(70, 115, QImage::Format_ARGB32_Premultiplied);
    platno.fill(Qt::transparent);
    QPainter p(&platno);
    p.setRenderHint(QPainter::Antialiasing);

    // Blossoms scattered over a dome above the vase, never crowding each other, so that the
    // roses beneath show between them.
    Nahoda nahoda(2011);
    std::vector<Kvitek> kvitky;
    const QPointF kopule(35, 46);
    for (int pokus = 0; pokus < 4000 && kvitky.size() < 30; ++pokus) {
        const QPointF misto(nahoda.mezi(3, 67), nahoda.mezi(3, 90));
        const QPointF d = misto - kopule;
        if ((d.x() * d.x()) / (31.0 * 31.0) + (d.y() * d.y()) / (44.0 * 44.0) > 1) continue;
        bool volno = true;
        for (const Kvitek &k : kvitky)
            volno = volno && QLineF(k.stred, misto).length() >= 9;
        if (volno)
            kvitky.push_back(
                {misto, int(kvitky.size() % 3), nahoda.mezi(2.4, 3.4), nahoda.mezi(0, 2 * M_PI)});
    }

    for (const Kvitek &k : kvitky) {
        const QPointF pata = hrdlo + QPointF((k.stred.x() - hrdlo.x()) * 0.12, 0);
        stonek(p, pata, k.stred, nahoda);
    }
    // A few leaves, short strokes off the stems.
    p.setPen(QPen(lista, 1.8, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const Kvitek &k = kvitky[size_t(i * 5) % kvitky.size()];
        const double t = nahoda.mezi(0.35, 0.7);
        const QPointF na = hrdlo + (k.stred - hrdlo) * t;
        const double strana = (i % 2) ? 1 : -1;
        p.drawLine(na, na + QPointF(strana * nahoda.mezi(3, 5), -nahoda.mezi(1, 3)));
    }
    for (const Kvitek &k : kvitky)
        kvitek(p, k);
    p.end();
    return naKlic(platno, qRgb(254, 254, 254));
}
