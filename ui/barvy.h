// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>
#include <functional>

class QObject;
class QPalette;
class QWidget;

// The design's fixed text colours, the same under every colour scheme.
namespace barvaTextu {
inline constexpr QRgb purpurova = 0x800080, namornicka = 0x000080, kastanova = 0x800000,
                      seda = 0x808080;
} // namespace barvaTextu

// Gives a widget's text a fixed colour: the roles its text is drawn in (an option's dot too,
// in Text). Only these become the widget's own, so a later change of the window's palette
// reaches every other role.
void obarviText(QWidget &prvek, QRgb barva);

// Whether the desktop's colours are a dark scheme: the desktop says so, or its button face
// is darker than its window text.
[[nodiscard]] bool tmaveSchema(const QPalette &systemova);

// The window's colours under the desktop's palette: the desktop's own while they are light;
// under a dark scheme the style's standard light colours, the ground the black line
// drawing of the grave and the fixed text colours were drawn for.
[[nodiscard]] QPalette paletaOkna(const QPalette &systemova);

// Calls `zmena` whenever the desktop's palette or colour scheme changes, for as long as
// `vlastnik` lives.
void sledujBarvyPlochy(QObject *vlastnik, const std::function<void()> &zmena);
