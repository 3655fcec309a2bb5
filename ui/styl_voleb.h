// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QObject;
class QStyle;

// The application's style for radio options, but with their circles at the size they have at
// 96 dpi: with Qt's high-DPI scaling switched off, a desktop's 144 dpi leaves the window and
// its pixel fonts as they are but makes the style draw the circles half as large again. The
// style belongs to `vlastnik`.
[[nodiscard]] QStyle *stylVolebPri96Dpi(QObject *vlastnik);
