// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kresba.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The cross on the grave mound, in a 32 x 32 square.
void motiv(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 0));
    QPainterPath mohyla(QPointF(2, 30));
    mohyla.arcTo(QRectF(2, 19, 28, 22), 180, -180);
    mohyla.closeSubpath();
    p.drawPath(mohyla);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(14, 3, 4, 21));
    p.drawRect(QRectF(9, 8, 14, 4));
}

} // namespace

QImage nakresliIkonu(int velikost)
{
    if (velikost != 32) return nakresliHladkouIkonu(velikost);
    // Drawn without smoothing, so that every pixel is white, green or black.
    QImage obraz(32, 32, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    motiv(p);
    return obraz;
}

QImage nakresliHladkouIkonu(int velikost)
{
    QImage obraz(velikost, velikost, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(velikost / 32.0, velikost / 32.0);
    // A white tile with rounded corners and a faint edge, so that it stands on any panel.
    p.setPen(QPen(QColor(160, 160, 160), 0.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.25, 0.25, 31.5, 31.5), 4, 4);
    motiv(p);
    return obraz;
}

QImage nakresliMaskovatelnouIkonu(int velikost)
{
    QImage obraz(velikost, velikost, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    // The motif's corners (2, 3) and (30, 30) at most 19.4 units from the middle: at 20/32
    // of the width they stay inside the circle of radius 0.4.
    p.translate(velikost / 2.0, velikost / 2.0);
    p.scale(velikost / 51.2, velikost / 51.2);
    p.translate(-16, -16.5);
    motiv(p);
    return obraz;
}
