// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "barvy.h"
#include "kresba.h"
#include "nahoda.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QColor jehlici(31, 91, 59); // the evergreen
const QColor svetlejsi(48, 116, 76);
const QColor tmavsi(20, 62, 40);
const QColor cerna(0, 0, 0);
const QColor zahyb(112, 112, 112); // the folds of the black ribbon

// The wreath lies on the slab, so it is seen as an ellipse.
const QPointF stred(69.5, 50);
constexpr double vnejsiX = 64, vnejsiY = 44, vnitrniX = 36, vnitrniY = 21;

struct Listek
{
    QPointF misto;
    double smer, delka, sirka;
    QColor barva;
};

// A narrow leaf with a sharp tip, pointing along smer (degrees). Its black shadow falls below
// and to the right, so that each leaf stands out from those beneath it.
void listek(QPainter &p, const Listek &l)
{
    const double d = l.delka, s = l.sirka / 2;
    QPainterPath tvar(QPointF(-d * 0.15, 0));
    tvar.cubicTo(QPointF(d * 0.15, -s * 1.2), QPointF(d * 0.6, -s), QPointF(d, 0));
    tvar.cubicTo(QPointF(d * 0.6, s), QPointF(d * 0.15, s * 1.2), QPointF(-d * 0.15, 0));
    QTransform poloha;
    poloha.translate(l.misto.x(), l.misto.y());
    poloha.rotate(l.smer);
    const QPainterPath list = poloha.map(tvar);
    p.setPen(Qt::NoPen);
    p.setBrush(cerna);
    p.drawPath(list.translated(0.7, 0.9));
    p.setBrush(l.barva);
    p.drawPath(list);
}

// The black ribbon bow at the bottom of the wreath, its two ends hanging down.
void masle(QPainter &p)
{
    const QPointF uzel(69.5, 95);
    p.setPen(QPen(zahyb, 1.0));
    p.setBrush(cerna);
    for (const double strana : {-1.0, 1.0}) {
        auto q = [&](double dx, double dy) { return uzel + QPointF(strana * dx, dy); };
        // An end, cut in a swallowtail.
        QPainterPath konec(q(0.5, 2));
        konec.cubicTo(q(2, 8), q(4, 14), q(6, 21));
        konec.lineTo(q(9, 18.5));
        konec.lineTo(q(12.5, 20.5));
        konec.cubicTo(q(10, 13), q(7, 7), q(4.5, 1.5));
        konec.closeSubpath();
        p.drawPath(konec);
    }
    for (const double strana : {-1.0, 1.0}) {
        auto q = [&](double dx, double dy) { return uzel + QPointF(strana * dx, dy); };
        QPainterPath smycka(q(2, -1.5));
        smycka.cubicTo(q(7, -12), q(21, -13), q(23, -5));
        smycka.cubicTo(q(24, 2), q(13, 5), q(2, 2));
        smycka.closeSubpath();
        p.drawPath(smycka);
        QPainterPath zahybSmycky(q(6, -1));
        zahybSmycky.cubicTo(q(10, -6), q(16, -7), q(19, -4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(zahybSmycky);
        p.setBrush(cerna);
    }
    p.drawRoundedRect(QRectF(uzel.x() - 4, uzel.y() - 4, 8, 8), 2.5, 2.5);
}

} // namespace

QImage nakresliVenec()
{
    QImage platno(139, 117, QImage::Format_ARGB32_Premultiplied);
    platno.fill(Qt::transparent);
    QPainter p(&platno);
    p.setRenderHint(QPainter::Antialiasing);

    // The shadow between the twigs.
    QPainterPath prstenec;
    prstenec.addEllipse(stred, vnejsiX - 5, vnejsiY - 4);
    prstenec.addEllipse(stred, vnitrniX + 4, vnitrniY + 3);
    p.setPen(Qt::NoPen);
    p.setBrush(cerna);
    p.drawPath(prstenec);

    // Leaves in rings from the outer edge inwards, each leaning along the wreath.
    Nahoda nahoda(1993);
    std::vector<Listek> listy;
    constexpr int pruhu = 5;
    for (int pruh = 0; pruh < pruhu; ++pruh) {
        const double u = (pruh + 0.5) / pruhu; // 0 outer edge, 1 inner edge
        const double rx = vnejsiX - 6 - u * (vnejsiX - vnitrniX - 10);
        const double ry = vnejsiY - 5 - u * (vnejsiY - vnitrniY - 8);
        const int pocet = int(std::lround(2 * M_PI * std::sqrt((rx * rx + ry * ry) / 2) / 6.5));
        for (int i = 0; i < pocet; ++i) {
            const double uhel = 2 * M_PI * (i + nahoda.mezi(-0.3, 0.3) + 0.5 * (pruh % 2)) / pocet;
            const QPointF misto = stred + QPointF(std::cos(uhel) * rx, std::sin(uhel) * ry);
            const double tecna = std::atan2(std::cos(uhel) * ry, -std::sin(uhel) * rx) * 180 / M_PI;
            const double vykloneni = (0.5 - u) * 50 + nahoda.mezi(-22, 22);
            QColor barva = jehlici;
            const double los = nahoda.mezi(0, 1);
            if (los < 0.16)
                barva = svetlejsi;
            else if (los < 0.3)
                barva = tmavsi;
            listy.push_back(
                {misto, tecna - vykloneni, nahoda.mezi(11, 16), nahoda.mezi(3.4, 4.6), barva});
        }
    }
    // The far half of the wreath first, so that the near leaves lie over it.
    std::stable_sort(listy.begin(), listy.end(),
                     [](const Listek &a, const Listek &b) { return a.misto.y() < b.misto.y(); });
    for (const Listek &l : listy)
        listek(p, l);

    masle(p);
    p.end();
    return naKlic(platno, qRgb(255, 255, 255));
}
