// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Random numbers that come out the same on every machine and compiler (the standard
// distributions are not specified bit for bit), so that the drawing is repeatable.
class Nahoda
{
public:
    explicit Nahoda(std::uint64_t semeno) : stav(semeno) {}

    // Uniform in [od, do_).
    [[nodiscard]] double mezi(double od, double do_)
    {
        return od + (do_ - od) * double(dalsi() >> 11) / double(std::uint64_t(1) << 53);
    }

private:
    std::uint64_t dalsi()
    {
        std::uint64_t z = (stav += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }

    std::uint64_t stav;
};
