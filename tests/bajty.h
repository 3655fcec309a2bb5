// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Damaging a file's bytes in a test: one little-endian field overwritten.

#include <QByteArray>
#include <QtEndian>

[[nodiscard]] inline QByteArray sPolem(QByteArray data, int kde, quint32 hodnota, int bajtu = 4)
{
    if (bajtu == 4)
        qToLittleEndian<quint32>(hodnota, data.data() + kde);
    else
        qToLittleEndian<quint16>(quint16(hodnota), data.data() + kde);
    return data;
}
