// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// A picture painted smoothly on a transparent canvas becomes a bitmap with a key colour: what
// is mostly canvas turns into the key, everything else is laid over the light grey that
// lies beneath it in the window, and no painted pixel may take the key's own colour.
[[nodiscard]] QImage naKlic(const QImage &platno, QRgb klic);
