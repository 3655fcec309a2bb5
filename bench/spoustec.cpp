// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts each given command N times as a whole process, in turns, and prints the median,
// minimum and maximum of what the runs report, one tab-separated line per figure:
//   <name> <figure> <unit> <median> <min> <max>
// Figures: the first frame (reported by the process against TERVANA_T0_NS, the clock read
// here just before the fork), the whole process until it has exited, its CPU time, and the
// "<key> <value>" lines the process prints (peak memory).
//
// Usage: bench_spoustec N NAME=COMMAND [ARG...] -- NAME=COMMAND ...

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::int64_t monotonniNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

struct Prikaz
{
    std::string jmeno;
    std::vector<std::string> argumenty;
    std::map<std::string, std::vector<double>> hodnoty;
};

// One run: its printed figures and the launcher's own.
bool spust(Prikaz &prikaz)
{
    int roura[2];
    if (pipe(roura) != 0) return false;
    const std::int64_t t0 = monotonniNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(roura[1], STDOUT_FILENO);
        close(roura[0]);
        close(roura[1]);
        setenv("TERVANA_T0_NS", std::to_string(t0).c_str(), 1);
        std::vector<char *> argv;
        for (std::string &a : prikaz.argumenty)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(roura[1]);
    std::string vystup;
    char blok[4096];
    for (ssize_t n; (n = read(roura[0], blok, sizeof blok)) > 0;)
        vystup.append(blok, size_t(n));
    close(roura[0]);
    int stav = 0;
    rusage spotreba{};
    wait4(pid, &stav, 0, &spotreba);
    const std::int64_t t1 = monotonniNs();
    if (!WIFEXITED(stav) || WEXITSTATUS(stav) != 0) {
        std::fprintf(stderr, "%s: the run failed (status %d)\n", prikaz.jmeno.c_str(), stav);
        return false;
    }
    std::istringstream radky(vystup);
    std::string klic;
    double hodnota;
    while (radky >> klic >> hodnota)
        prikaz.hodnoty[klic].push_back(hodnota);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    prikaz.hodnoty["cely_proces_ns"].push_back(double(t1 - t0));
    prikaz.hodnoty["cpu_ms"].push_back(ms(spotreba.ru_utime) + ms(spotreba.ru_stime));
    prikaz.hodnoty["maxrss_kib"].push_back(double(spotreba.ru_maxrss));
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s N NAME=COMMAND [ARG...] -- NAME=COMMAND ...\n", argv[0]);
        return 2;
    }
    const int behu = std::atoi(argv[1]);
    std::vector<Prikaz> prikazy;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") continue;
        if (prikazy.empty() || argv[i - 1] == std::string("--")) {
            const auto rovnitko = a.find('=');
            prikazy.push_back({a.substr(0, rovnitko), {a.substr(rovnitko + 1)}, {}});
        } else {
            prikazy.back().argumenty.push_back(a);
        }
    }
    // Two unmeasured runs each bring the files into the page cache.
    for (Prikaz &p : prikazy)
        for (int i = 0; i < 2; ++i)
            if (!spust(p)) return 1;
    for (Prikaz &p : prikazy)
        p.hodnoty.clear();
    for (int i = 0; i < behu; ++i)
        for (Prikaz &p : prikazy)
            if (!spust(p)) return 1;

    for (const Prikaz &p : prikazy) {
        for (const auto &[klic, v] : p.hodnoty) {
            double delitel = 1;
            std::string jednotka = klic.substr(klic.rfind('_') + 1),
                        nazev = klic.substr(0, klic.rfind('_'));
            if (jednotka == "ns") {
                delitel = 1e6;
                jednotka = "ms";
            } else if (jednotka == "kib") {
                delitel = 1024;
                jednotka = "MiB";
            }
            std::printf("%s\t%s\t%s\t%.3f\t%.3f\t%.3f\n", p.jmeno.c_str(), nazev.c_str(),
                        jednotka.c_str(), median(v) / delitel,
                        *std::min_element(v.begin(), v.end()) / delitel,
                        *std::max_element(v.begin(), v.end()) / delitel);
        }
    }
    return 0;
}
