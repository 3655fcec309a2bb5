// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>

// The program's pictures, each drawn into an RGB32 image at its final size.

// The unlit flame's outline in the flame picture's own 9 x 21 pixels.
[[nodiscard]] const QList<QPoint> &obrysPlamene();

// Where the flame picture's top-left pixel falls in the grave picture. The grave draws the same
// outline one pixel higher, so that a lit frame shows the outline round its top and sides.
inline constexpr QPoint plamenNaHrobu{94, 123};

[[nodiscard]] QImage nakresliPlamen();
[[nodiscard]] QImage nakresliSnimek(QRgb barva);
[[nodiscard]] QImage nakresliHrob();
[[nodiscard]] QImage nakresliVenec();
[[nodiscard]] QImage nakresliKytku();

// The cross on the mound: at 32 px only in the 16 standard colours and opaque (the window's
// icon), other sizes as nakresliHladkouIkonu.
[[nodiscard]] QImage nakresliIkonu(int velikost);
// The same cross on a white tile, smooth, with transparent corners: the desktop's icons.
[[nodiscard]] QImage nakresliHladkouIkonu(int velikost);
// The cross alone on a white square to its edges, within the middle circle of 80 % of the
// width that a launcher's mask (a circle, a rounded square) always leaves: a web app's
// maskable icon.
[[nodiscard]] QImage nakresliMaskovatelnouIkonu(int velikost);
