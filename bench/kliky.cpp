// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the window takes to handle a user's click: an option (preview and inscription),
// ">>" on screens 0, 1, 5 and on choice screens, and "<<". Each figure twice: the handler
// alone, and the handler with the repaint it causes (what the user waits for). Between
// iterations, untimed, the window is put back so that every iteration does the same work.

#include "ridic.h"

#include <QLabel>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

enum Mereni { Obsluha = 0, SPrekreslenim = 1 };

void prekresli()
{
    QCoreApplication::processEvents();
}

void hotovo(benchmark::State &stav, const THlOkno &okno, int obrazovka)
{
    if (okno.otazka != obrazovka) stav.SkipWithError("the window is not on the expected screen");
}

// Clicks on "Muž" and "Žena" in turn: each click previews a new result.
void klikNaVolbu(benchmark::State &stav)
{
    const auto okno = otevriOkno();
    if (!okno || !dojdiNa(*okno, 2, 12))
        return stav.SkipWithError("the window did not reach screen 2");
    const bool prekreslit = stav.range(0) == SPrekreslenim;
    bool muz = true;
    for (auto _ : stav) {
        if (!klikni(muz ? okno->rb_ano : okno->rb_ne))
            return stav.SkipWithError("no option to click");
        if (prekreslit) prekresli();
        muz = !muz;
    }
    if (okno->prubezny != 1970 + (muz ? 75 : 72))
        stav.SkipWithError("the preview did not follow the clicks");
    hotovo(stav, *okno, 2);
}

// ">>" from screen `obrazovka`, with its answer given; "<<" puts it back.
void dalsi(benchmark::State &stav)
{
    const int obrazovka = int(stav.range(0));
    const bool prekreslit = stav.range(1) == SPrekreslenim;
    const auto okno = otevriOkno();
    if (!okno || !dojdiNa(*okno, obrazovka + 1, 12))
        return stav.SkipWithError("the window did not reach the screen");
    for (auto _ : stav) {
        stav.PauseTiming();
        // "<<" checks the answer of a choice screen again.
        if (!klikni(okno->tl_predchozi)) return stav.SkipWithError("no \"<<\" to click");
        if (obrazovka == 1) okno->Edit_vek->setText(QStringLiteral("1970"));
        prekresli();
        stav.ResumeTiming();
        if (!klikni(okno->tl_dalsi)) return stav.SkipWithError("no \">>\" to click");
        if (prekreslit) prekresli();
    }
    hotovo(stav, *okno, obrazovka + 1);
}

// "<<" from screen `obrazovka` + 1 back to `obrazovka`; ">>" goes on again.
void predchozi(benchmark::State &stav)
{
    const int obrazovka = int(stav.range(0));
    const bool prekreslit = stav.range(1) == SPrekreslenim;
    const auto okno = otevriOkno();
    if (!okno || !dojdiNa(*okno, obrazovka + 1, 12))
        return stav.SkipWithError("the window did not reach the screen");
    for (auto _ : stav) {
        if (!klikni(okno->tl_predchozi)) return stav.SkipWithError("no \"<<\" to click");
        if (prekreslit) prekresli();
        stav.PauseTiming();
        if (!klikni(okno->tl_dalsi)) return stav.SkipWithError("no \">>\" to click");
        prekresli();
        stav.ResumeTiming();
    }
    hotovo(stav, *okno, obrazovka + 1);
}

void minimum(benchmark::internal::Benchmark *b)
{
    b->Repetitions(7)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics(
            "min",
            [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics(
            "max",
            [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); })
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->MinTime(0.05);
}

// The lines bench/run turns into the table: <name> <figure> <unit> <median> <min> <max>.
class Radky : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context &) override { return true; }
    void ReportRuns(const std::vector<Run> &behy) override
    {
        for (const Run &beh : behy) {
            if (beh.run_type != Run::RT_Aggregate) continue;
            if (beh.error_occurred)
                std::fprintf(stderr, "%s: %s\n", beh.benchmark_name().c_str(),
                             beh.error_message.c_str());
            auto &radek = tabulka[beh.run_name.function_name + "/" + beh.run_name.args];
            radek[beh.aggregate_name] = beh.GetAdjustedRealTime();
        }
    }
    void Finalize() override
    {
        for (const auto &[jmeno, a] : tabulka) {
            if (!a.count("median") || !a.count("min") || !a.count("max")) continue;
            std::printf("kliky\t%s\tus\t%.2f\t%.2f\t%.2f\n", jmeno.c_str(), a.at("median"),
                        a.at("min"), a.at("max"));
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, std::map<std::string, double>> tabulka;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int jenNazev = 1;
    QApplication aplikace(jenNazev, argv);
    benchmark::Initialize(&argc, argv);

    for (const int m : {Obsluha, SPrekreslenim}) {
        const char *jak = m == Obsluha ? "" : "+repaint";
        benchmark::RegisterBenchmark((std::string("option_click") + jak).c_str(), klikNaVolbu)
            ->Arg(m)
            ->Apply(minimum);
        for (const int obrazovka : {0, 1, 3, 5, 9})
            benchmark::RegisterBenchmark((std::string(">>_screen") + jak).c_str(), dalsi)
                ->Args({obrazovka, m})
                ->Apply(minimum);
        for (const int obrazovka : {4, 5, 9})
            benchmark::RegisterBenchmark((std::string("<<_to_screen") + jak).c_str(), predchozi)
                ->Args({obrazovka, m})
                ->Apply(minimum);
    }
    Radky radky;
    benchmark::RunSpecifiedBenchmarks(&radky);
    benchmark::Shutdown();
    return 0;
}
