// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>

// The exact files the program embeds. Qt's own writers cannot give these formats (an 8-bit
// bitmap with the full grey palette, a bitmap without its file header, a 4-bit icon), so the
// bytes are laid out here field by field.

// A .bmp of an image whose every pixel is a grey level, 8 bits per pixel with the 256-entry
// grey ramp as its palette.
[[nodiscard]] QByteArray bmpSeda(const QImage &obraz, int boduNaMetr);

// A .bmp, 24 bits per pixel.
[[nodiscard]] QByteArray bmp24(const QImage &obraz, int boduNaMetr);

// The same bitmap without the 14-byte file header: the information header comes first.
[[nodiscard]] QByteArray dib24(const QImage &obraz, int boduNaMetr);

// A one-image .ico, 4 bits per pixel with the standard 16-colour palette and an all-zero AND
// mask, so that the icon is fully opaque. Every pixel must be one of the 16 colours.
[[nodiscard]] QByteArray ikona16(const QImage &obraz);

// A Windows icon of several sizes, each in 32 bits with its alpha channel and an AND mask
// where it is clear; the 256-pixel image, which must be the last, as the given PNG (how
// Windows Vista and later keep that size).
[[nodiscard]] QByteArray ikonaWindows(const QList<QImage> &obrazy, const QByteArray &png256);

// The standard 16-colour palette, in the order a 4-bit bitmap indexes it.
[[nodiscard]] const QList<QRgb> &paleta16();
