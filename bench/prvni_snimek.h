// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Start-up measurement shared by the two start benchmarks: an application object that
// notices the end of the first frame of its top-level window, and the report of it.

#include <QApplication>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

namespace bench {

inline std::int64_t monotonniNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// A line of /proc/self/status in KiB, e.g. "VmHWM" (peak resident memory).
inline long stavKiB(const char *klic)
{
    std::ifstream stav("/proc/self/status");
    std::string radek;
    const std::string hledany = std::string(klic) + ':';
    while (std::getline(stav, radek))
        if (radek.rfind(hledany, 0) == 0)
            return std::strtol(radek.c_str() + hledany.size(), nullptr, 10);
    return -1;
}

// Calls `hotovo` once, when the outermost event dispatch that painted `okno` itself has
// returned: by then its children are painted too and the frame has gone to the screen.
class MereniPrvnihoSnimku : public QApplication
{
public:
    using QApplication::QApplication;

    template <typename F> void sleduj(const QWidget *okno_, F hotovo_)
    {
        okno = okno_;
        hotovo = hotovo_;
    }

    bool notify(QObject *prijemce, QEvent *udalost) override
    {
        ++hloubka;
        const bool vysledek = QApplication::notify(prijemce, udalost);
        --hloubka;
        if (okno && prijemce == okno && udalost->type() == QEvent::Paint) namalovano = true;
        if (hloubka == 0 && namalovano && hotovo) {
            auto f = std::exchange(hotovo, nullptr);
            f();
        }
        return vysledek;
    }

private:
    const QWidget *okno = nullptr;
    std::function<void()> hotovo;
    int hloubka = 0;
    bool namalovano = false;
};

// Prints the first frame's figures for bench/spoustec: nanoseconds since the launcher's
// clock reading before it started the process (TERVANA_T0_NS), and the peak resident memory.
inline void ohlasPrvniSnimek()
{
    const std::int64_t ted = monotonniNs();
    const char *t0 = std::getenv("TERVANA_T0_NS");
    const std::int64_t od = t0 ? std::strtoll(t0, nullptr, 10) : ted;
    std::printf("prvni_snimek_ns %lld\nvmhwm_start_kib %ld\n", static_cast<long long>(ted - od),
                stavKiB("VmHWM"));
    std::fflush(stdout);
}

} // namespace bench
