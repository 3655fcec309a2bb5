// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPointF>

class QObject;
class QStyle;

// A picture drawn at a fractional device pixel ratio, as it truly covers the device pixels:
// each device pixel takes the colours of the bitmap pixels beneath it in proportion to the
// area they cover there, and stays as transparent as the part of it they leave open. At a
// whole ratio and a whole-pixel place that is each bitmap pixel repeated, unblurred.
//
// `poloha` is the picture's top-left corner in device pixels; the result covers the device
// pixels from its whole-pixel floor, given back in `zacatek`, to the picture's far corner.
[[nodiscard]] QImage prevzorkuj(const QImage &obraz, qreal pomer, QPointF poloha, QPoint *zacatek);

// The application's style for radio options, but with their circles at the size they have at
// 96 dpi: with Qt's high-DPI scaling switched off, a desktop's 144 dpi leaves the window and
// its pixel fonts as they are but makes the style draw the circles half as large again. The
// style belongs to `vlastnik`.
[[nodiscard]] QStyle *stylVolebPri96Dpi(QObject *vlastnik);
