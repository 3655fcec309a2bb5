// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPalette;

// Whether the desktop's colours are a dark scheme: the desktop says so, or its button face
// is darker than its window text.
[[nodiscard]] bool tmaveSchema(const QPalette &systemova);

// The window's colours under the desktop's palette: the desktop's own while they are light;
// under a dark scheme the style's standard light colours, the ground the black line
// drawing of the grave and the fixed text colours were drawn for.
[[nodiscard]] QPalette paletaOkna(const QPalette &systemova);
