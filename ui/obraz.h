// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QWidget>

// A picture widget that sizes itself to its bitmap and draws it through its key colour,
// the colour of the bitmap's bottom-left pixel: pixels of that colour are left undrawn.
class TObrazSKlicem : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString obrazek READ obrazek WRITE setObrazek)
public:
    explicit TObrazSKlicem(QWidget *rodic = nullptr);

    [[nodiscard]] QString obrazek() const { return zdroj; }
    // Loads a bitmap resource by name; throws std::runtime_error naming it if that fails.
    void setObrazek(const QString &nazev);

    [[nodiscard]] const QPixmap &pixmapa() const { return kresba; }

    // Lays this picture over `podklad`, a picture of the same window that lies beneath it:
    // it then draws the window's ground and that picture under its own, so that a new
    // picture of its own (a candle frame) repaints this widget alone.
    void polozNa(const TObrazSKlicem *podklad);

protected:
    void paintEvent(QPaintEvent *udalost) override;

private:
    // Draws the picture with its top-left corner at `kde`.
    void nakresli(QPainter &malir, QPoint kde) const;

    QString zdroj;
    QPixmap kresba;
    const TObrazSKlicem *podklad = nullptr;
    // The picture as drawn at a fractional device pixel ratio, for the ratio and place it
    // was made for; made again when either changes.
    mutable QImage vPomeru;
    mutable qreal pomerKresby = 0;
    mutable QPointF polohaKresby;
    mutable QPoint zacatekKresby;
};
