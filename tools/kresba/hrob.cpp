// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kresba.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <stdexcept>

namespace {

const QColor cerna(0, 0, 0);
const QColor seda(178, 178, 178);   // the vase
const QColor svetla(229, 229, 229); // the headstone face, where the inscription stands
const QColor bila(255, 255, 255);   // everything else: the picture's key colour

// The grave recedes up and to the right: a step towards the headstone (z) moves a point half a
// pixel right and 0.9 pixel up. x runs across, y is the height above the ground, and the
// ground's near edge is row 318.
QPointF bod(double x, double y, double z)
{
    return {x + 0.5 * z, 318.0 - y - 0.9 * z};
}

// A box seen from the front, from above and from the right.
struct Kvadr
{
    double x0, x1, y0, y1, z0, z1;
};

void kvadr(QPainter &p, const Kvadr &k)
{
    p.setPen(cerna);
    p.setBrush(bila);
    p.drawPolygon(QPolygonF{bod(k.x0, k.y0, k.z0), bod(k.x1, k.y0, k.z0), bod(k.x1, k.y1, k.z0),
                            bod(k.x0, k.y1, k.z0)});
    p.drawPolygon(QPolygonF{bod(k.x0, k.y1, k.z0), bod(k.x1, k.y1, k.z0), bod(k.x1, k.y1, k.z1),
                            bod(k.x0, k.y1, k.z1)});
    p.drawPolygon(QPolygonF{bod(k.x1, k.y0, k.z0), bod(k.x1, k.y0, k.z1), bod(k.x1, k.y1, k.z1),
                            bod(k.x1, k.y1, k.z0)});
}

// The ledge at the headstone's foot, on which the lantern and the vase stand.
constexpr Kvadr podstavec{8, 176, 0, 30, 137, 165};

// The headstone's face: its top edge rises steeply from the left corner to the highest point a
// third of the way across, then falls gently to the right corner; its left edge leans in
// towards the foot.
const QPointF levyRoh(96, 36), vrchol(132, 3), pravyRoh(204, 28);
const QPointF stoupani1(97, 14), stoupani2(110, 3), klesani1(158, 3), klesani2(190, 12);
const QPointF levaPata(110, 154), pravaPata(204, 154);
// The stone's thickness, seen on its right side.
const QPointF tloustka = bod(10, 0, 10) - bod(0, 0, 0);

QPointF kubika(QPointF a, QPointF b, QPointF c, QPointF d, double t)
{
    const double s = 1 - t;
    return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
}

void nahrobek(QPainter &p)
{
    // The crown's thickness shows along the falling right part of the top edge, widening from
    // nothing at the highest point to the full thickness at the right corner.
    QPolygonF koruna;
    constexpr int kroku = 48;
    for (int i = 0; i <= kroku; ++i)
        koruna << kubika(vrchol, klesani1, klesani2, pravyRoh, double(i) / kroku);
    for (int i = kroku; i >= 0; --i) {
        const double t = double(i) / kroku;
        koruna << kubika(vrchol, klesani1, klesani2, pravyRoh, t) + tloustka * std::sqrt(t);
    }
    p.setPen(cerna);
    p.setBrush(bila);
    p.drawPolygon(koruna);
    p.drawPolygon(QPolygonF{pravyRoh, pravyRoh + tloustka, pravaPata + tloustka, pravaPata});

    QPainterPath celo(levyRoh);
    celo.cubicTo(stoupani1, stoupani2, vrchol);
    celo.cubicTo(klesani1, klesani2, pravyRoh);
    celo.lineTo(pravaPata);
    celo.lineTo(levaPata);
    celo.closeSubpath();
    p.setBrush(svetla);
    p.drawPath(celo);

    // A small cross cut into the stone above the inscription.
    p.setBrush(Qt::NoBrush);
    const QPolygon kriz{QPoint(0, 0), QPoint(3, 0),  QPoint(3, 3),  QPoint(7, 3),
                        QPoint(7, 6), QPoint(3, 6),  QPoint(3, 13), QPoint(0, 13),
                        QPoint(0, 6), QPoint(-4, 6), QPoint(-4, 3), QPoint(0, 3)};
    p.drawPolygon(kriz.translated(153, 8));
}

// The grave: a long slab on a wider base, its top framed by a raised border.
void deska(QPainter &p)
{
    kvadr(p, {12, 160, 0, 9, 0, 137});
    kvadr(p, {19, 153, 9, 20, 7, 137});
    // The border's inner edge, and the floor it stands above.
    constexpr double x0 = 25, x1 = 147, z0 = 13, z1 = 131, hloubka = 3;
    p.setBrush(bila);
    p.drawPolygon(QPolygonF{bod(x0, 20, z0), bod(x1, 20, z0), bod(x1, 20, z1), bod(x0, 20, z1)});
    // The left wall is seen almost edge on; only the far one shows its height.
    p.drawPolyline(
        QPolygonF{bod(x0, 20 - hloubka, z1), bod(x1, 20 - hloubka, z1), bod(x1, 20, z1)});
}

// The lantern at the headstone's front-left corner, the unlit flame in its oval window.
void lucerna(QPainter &p)
{
    constexpr double x = 98;
    p.setPen(cerna);
    p.setBrush(bila);
    // From the bottom up: the foot, the body with its window, the roof and its knob.
    QPainterPath noha(QPointF(x - 14, 153));
    noha.lineTo(x - 14, 157);
    noha.arcTo(QRectF(x - 14, 153, 28, 8), 180, 180);
    noha.lineTo(x + 14, 153);
    noha.arcTo(QRectF(x - 14, 150, 28, 6), 0, -180);
    p.drawPath(noha);
    QPainterPath telo(QPointF(x - 12, 112));
    telo.lineTo(x - 12, 153);
    telo.arcTo(QRectF(x - 12, 150, 24, 6), 180, 180);
    telo.lineTo(x + 12, 112);
    telo.closeSubpath();
    p.drawPath(telo);
    p.drawEllipse(QPointF(x, 135), 8.5, 17);
    p.drawRect(QRectF(x - 3, 144, 6, 8));
    QPainterPath strecha(QPointF(x - 15, 112));
    strecha.cubicTo(QPointF(x - 9, 110), QPointF(x - 3, 107), QPointF(x, 104));
    strecha.cubicTo(QPointF(x + 3, 107), QPointF(x + 9, 110), QPointF(x + 15, 112));
    strecha.arcTo(QRectF(x - 15, 109, 30, 6), 0, -180);
    p.drawPath(strecha);
    p.drawEllipse(QPointF(x, 102), 1.5, 1.5);
    // The unlit flame, one pixel above the place where the flame picture repeats it.
    for (const QPoint bodObrysu : obrysPlamene())
        p.fillRect(QRect(plamenNaHrobu + bodObrysu - QPoint(0, 1), QSize(1, 1)), cerna);
}

// The tall vase at the headstone's front-right corner.
void vaza(QPainter &p)
{
    constexpr double s = 222;
    QPainterPath tvar(QPointF(s - 9, 160));
    tvar.lineTo(s - 9, 156);
    tvar.lineTo(s - 5, 153);
    tvar.cubicTo(QPointF(s - 14, 145), QPointF(s - 13, 128), QPointF(s - 7, 121));
    tvar.lineTo(s - 10, 115);
    tvar.lineTo(s + 10, 115);
    tvar.lineTo(s + 7, 121);
    tvar.cubicTo(QPointF(s + 13, 128), QPointF(s + 14, 145), QPointF(s + 5, 153));
    tvar.lineTo(s + 9, 156);
    tvar.lineTo(s + 9, 160);
    tvar.closeSubpath();
    p.setPen(cerna);
    p.setBrush(seda);
    p.drawPath(tvar);
    p.drawEllipse(QPointF(s, 115), 10, 3);
}

// A rose seen from the side: a cup of outer petals, a front petal curling over it and the
// bud's swirl in the opening.
void ruze(QPainter &p, QPointF c, double r, double naklon)
{
    p.save();
    p.translate(c);
    p.rotate(naklon);
    auto q = [r](double dx, double dy) { return QPointF(dx * r, dy * r); };
    p.setPen(cerna);
    p.setBrush(bila);
    QPainterPath kalich(q(-1, -0.25));
    kalich.cubicTo(q(-1, 0.5), q(-0.5, 0.95), q(0, 0.95));
    kalich.cubicTo(q(0.5, 0.95), q(1, 0.5), q(1, -0.25));
    kalich.cubicTo(q(0.9, -0.8), q(0.5, -1), q(0.25, -0.7));
    kalich.cubicTo(q(0.1, -1.05), q(-0.3, -1.05), q(-0.45, -0.75));
    kalich.cubicTo(q(-0.7, -0.95), q(-1.05, -0.7), q(-1, -0.25));
    p.drawPath(kalich);
    QPainterPath predni(q(-0.8, -0.1));
    predni.cubicTo(q(-0.7, 0.45), q(0.3, 0.55), q(0.8, -0.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(predni);
    QPainterPath vir(q(0.05, -0.3));
    vir.cubicTo(q(0.45, -0.3), q(0.4, -0.75), q(0, -0.7));
    vir.cubicTo(q(-0.35, -0.65), q(-0.4, -0.2), q(-0.1, -0.1));
    p.drawPath(vir);
    p.restore();
}

// A pointed leaf with its midrib, growing from the stem at the given angle.
void listRuze(QPainter &p, QPointF pricep, double uhel, double delka)
{
    p.save();
    p.translate(pricep);
    p.rotate(uhel);
    const double d = delka;
    QPainterPath tvar(QPointF(0, 0));
    tvar.cubicTo(QPointF(d * 0.25, -d * 0.45), QPointF(d * 0.7, -d * 0.35), QPointF(d, 0));
    tvar.cubicTo(QPointF(d * 0.7, d * 0.3), QPointF(d * 0.25, d * 0.35), QPointF(0, 0));
    p.setPen(cerna);
    p.setBrush(bila);
    p.drawPath(tvar);
    p.drawLine(QPointF(1, 0), QPointF(d * 0.75, 0));
    p.restore();
}

// Roses in the vase, rising above the headstone's right edge.
void ruzeVeVaze(QPainter &p)
{
    struct Kvet
    {
        QPointF stred;
        double r, naklon;
        double pata; // where its stem leaves the vase, across the mouth
    };
    // From the back of the bunch to the front, so that the nearer heads overlap the others.
    const Kvet kvety[] = {
        {{236, 16}, 8, 8, 224},   {{213, 25}, 8, -14, 219}, {{256, 35}, 7, 22, 228},
        {{227, 37}, 9, 0, 222},   {{210, 51}, 8, -18, 218}, {{248, 55}, 8, 14, 226},
        {{219, 69}, 9, -6, 220},  {{240, 78}, 8, 10, 224},  {{257, 82}, 6.5, 26, 229},
        {{209, 88}, 7, -24, 217}, {{225, 96}, 7, 4, 222}};
    constexpr double hrdlo = 114;
    p.setPen(cerna);
    p.setBrush(Qt::NoBrush);
    for (const Kvet &k : kvety) {
        const QPointF pata(k.pata, hrdlo), kvet = k.stred + QPointF(0, k.r * 0.8);
        QPainterPath stonek(pata);
        stonek.cubicTo(pata + QPointF(0, -14), kvet + QPointF((pata.x() - kvet.x()) * 0.2, 14),
                       kvet);
        p.drawPath(stonek);
    }
    listRuze(p, {217, 107}, -165, 13);
    listRuze(p, {227, 106}, -20, 14);
    listRuze(p, {233, 90}, -35, 12);
    listRuze(p, {214, 76}, -150, 10);
    listRuze(p, {236, 47}, -50, 10);
    listRuze(p, {244, 99}, -5, 11);
    for (const Kvet &k : kvety)
        ruze(p, k.stred, k.r, k.naklon);
}

} // namespace

QImage nakresliHrob()
{
    QImage obraz(264, 320, QImage::Format_RGB32);
    obraz.fill(bila);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing, false);
    kvadr(p, podstavec);
    nahrobek(p);
    deska(p);
    vaza(p);
    ruzeVeVaze(p);
    lucerna(p);
    p.end();

    // The raster engine leaves an odd almost-black pixel where a turned shape's edge is
    // filled; any other stray level would be a fault of the drawing.
    for (int y = 0; y < obraz.height(); ++y) {
        for (int x = 0; x < obraz.width(); ++x) {
            const QRgb barva = obraz.pixel(x, y);
            const bool temna = qRed(barva) <= 2 && qGreen(barva) <= 2 && qBlue(barva) <= 2;
            const QColor blizka = temna ? cerna : QColor(barva);
            if (blizka != cerna && blizka != seda && blizka != svetla && blizka != bila)
                throw std::runtime_error("the grave holds a grey of its own");
            obraz.setPixel(x, y, blizka.rgb());
        }
    }
    return obraz;
}
