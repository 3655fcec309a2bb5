// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// Reads a Windows bitmap, either a .bmp file or a bare device-independent bitmap that
// starts with its 40-byte information header; throws std::runtime_error naming it.
[[nodiscard]] QImage nactiBitmapu(const QString &nazev);

// Reads a Windows icon file of one bitmap with Qt's icon reader; a damaged icon gives a null
// image, and a window shown with it simply has no icon.
[[nodiscard]] QImage nactiIkonu(const QString &nazev);
