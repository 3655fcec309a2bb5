// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPointF>

// A picture drawn at a fractional device pixel ratio, as it truly covers the device pixels:
// each device pixel takes the colours of the bitmap pixels beneath it in proportion to the
// area they cover there, and stays as transparent as the part of it they leave open. At a
// whole ratio and a whole-pixel place that is each bitmap pixel repeated, unblurred.
//
// `poloha` is the picture's top-left corner in device pixels; the result covers the device
// pixels from its whole-pixel floor, given back in `zacatek`, to the picture's far corner.
[[nodiscard]] QImage prevzorkuj(const QImage &obraz, qreal pomer, QPointF poloha, QPoint *zacatek);
