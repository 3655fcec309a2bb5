// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the window takes to handle a user's click: an option (preview and inscription),
// ">>" on screens 0, 1, 5 and on choice screens, and "<<". Each figure twice: the click alone,
// and the click with the repaint it causes (what the user waits for). Each against its floor,
// measured in the same run: the same click on a bare QRadioButton or QPushButton in a bare
// window. Between iterations, untimed, the window is put back and every repaint still pending
// is done, so that every iteration does the same work: Qt repaints a pressed button at once,
// and with a repaint left from the iteration before, the press would do that one too.
// The time is the CPU time of the thread that clicks, the program's one: on a busy machine
// the wall-clock time of a click is mostly the time other processes had the core.

#include "ridic.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(nazev)
#endif
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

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

// Under callgrind (bench/kliky_instrukce) only what is timed is counted, and each figure is a
// dump of its own named "<figure> <iterations>".
std::string mereni; // the figure's name, as registered
struct Pocitadlo
{
    explicit Pocitadlo(benchmark::State &stav_) : stav(stav_) { CALLGRIND_TOGGLE_COLLECT; }
    ~Pocitadlo()
    {
        CALLGRIND_TOGGLE_COLLECT;
        const std::string nazev = mereni + ' ' + std::to_string(stav.iterations());
        if (RUNNING_ON_VALGRIND) CALLGRIND_DUMP_STATS_AT(nazev.c_str());
    }
    benchmark::State &stav;
};

// Every repaint pending from before, done untimed (and uncounted).
void pauza(benchmark::State &stav)
{
    stav.PauseTiming();
    CALLGRIND_TOGGLE_COLLECT;
}

void dal(benchmark::State &stav)
{
    CALLGRIND_TOGGLE_COLLECT;
    stav.ResumeTiming();
}

void uklid(benchmark::State &stav)
{
    pauza(stav);
    prekresli();
    dal(stav);
}

// Clicks on "Muž" and "Žena" in turn: each click previews a new result.
void klikNaVolbu(benchmark::State &stav)
{
    const auto okno = otevriOkno();
    if (!okno || !dojdiNa(*okno, 2, 12))
        return stav.SkipWithError("the window did not reach screen 2");
    const bool prekreslit = stav.range(0) == SPrekreslenim;
    // Once each, untimed, so that no timed click is the first to draw its texts.
    if (!klikni(okno->rb_ano) || !klikni(okno->rb_ne))
        return stav.SkipWithError("no option to click");
    bool muz = true;
    const Pocitadlo pocitadlo(stav);
    for (auto _ : stav) {
        uklid(stav);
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
    const Pocitadlo pocitadlo(stav);
    for (auto _ : stav) {
        pauza(stav);
        // "<<" checks the answer of a choice screen again.
        if (!klikni(okno->tl_predchozi)) return stav.SkipWithError("no \"<<\" to click");
        if (obrazovka == 1) okno->Edit_vek->setText(QStringLiteral("1970"));
        prekresli();
        dal(stav);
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
    const Pocitadlo pocitadlo(stav);
    for (auto _ : stav) {
        uklid(stav);
        if (!klikni(okno->tl_predchozi)) return stav.SkipWithError("no \"<<\" to click");
        if (prekreslit) prekresli();
        pauza(stav);
        if (!klikni(okno->tl_dalsi)) return stav.SkipWithError("no \">>\" to click");
        prekresli();
        dal(stav);
    }
    hotovo(stav, *okno, obrazovka + 1);
}

// The floor of a click: a bare window of Tervana's size with one label, two radio buttons
// and a push button that do nothing of their own.
struct HoleOkno
{
    QWidget okno;
    QLabel popisek{QStringLiteral("VÝPOČET DÉLKY ŽIVOTA"), &okno};
    QRadioButton ano{QStringLiteral("Muž"), &okno};
    QRadioButton ne{QStringLiteral("Žena"), &okno};
    QPushButton tlacitko{QStringLiteral(">>"), &okno};

    HoleOkno()
    {
        okno.setFixedSize(496, 358);
        popisek.move(87, 0);
        ano.setGeometry(112, 142, 70, 17);
        ne.setGeometry(112, 158, 70, 17);
        tlacitko.setGeometry(133, 294, 44, 25);
        okno.show();
    }
};

// The bare radio buttons clicked in turn, as "Muž" and "Žena" are.
void holaVolba(benchmark::State &stav)
{
    HoleOkno hole;
    if (!QTest::qWaitForWindowExposed(&hole.okno) || !aktivuj(&hole.okno))
        return stav.SkipWithError("the bare window was not shown");
    const bool prekreslit = stav.range(0) == SPrekreslenim;
    if (!klikni(&hole.ano) || !klikni(&hole.ne)) return stav.SkipWithError("no option to click");
    bool prvni = true;
    const Pocitadlo pocitadlo(stav);
    for (auto _ : stav) {
        uklid(stav);
        if (!klikni(prvni ? &hole.ano : &hole.ne)) return stav.SkipWithError("no option to click");
        if (prekreslit) prekresli();
        prvni = !prvni;
    }
}

// The bare push button clicked.
void holeTlacitko(benchmark::State &stav)
{
    HoleOkno hole;
    if (!QTest::qWaitForWindowExposed(&hole.okno) || !aktivuj(&hole.okno))
        return stav.SkipWithError("the bare window was not shown");
    const bool prekreslit = stav.range(0) == SPrekreslenim;
    if (!klikni(&hole.tlacitko)) return stav.SkipWithError("no button to click");
    const Pocitadlo pocitadlo(stav);
    for (auto _ : stav) {
        uklid(stav);
        if (!klikni(&hole.tlacitko)) return stav.SkipWithError("no button to click");
        if (prekreslit) prekresli();
    }
}

void minimum(benchmark::internal::Benchmark *b)
{
    // Under callgrind a click costs the same every time: a few of each, once.
    if (RUNNING_ON_VALGRIND) {
        b->Iterations(20)->Unit(benchmark::kMicrosecond);
        return;
    }
    b->Repetitions(9)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics(
            "min",
            [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics(
            "max",
            [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); })
        ->Unit(benchmark::kMicrosecond)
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
            radek[beh.aggregate_name] = beh.GetAdjustedCPUTime();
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
    // The repetitions of all the figures in one random order, so that a change of the
    // machine's load reaches every figure and its floor alike.
    std::vector<char *> argumenty(argv, argv + argc);
    char prolozit[] = "--benchmark_enable_random_interleaving=true";
    argumenty.insert(argumenty.begin() + 1, prolozit);
    int pocet = int(argumenty.size());
    benchmark::Initialize(&pocet, argumenty.data());

    // Each figure under its name and arguments, as Google Benchmark names it.
    const auto registruj = [](const std::string &nazev, void (*funkce)(benchmark::State &),
                              const std::vector<std::int64_t> &argumenty) {
        std::string cely = nazev;
        for (const std::int64_t a : argumenty)
            cely += '/' + std::to_string(a);
        benchmark::RegisterBenchmark(nazev.c_str(),
                                     [cely, funkce](benchmark::State &stav) {
                                         mereni = cely;
                                         funkce(stav);
                                     })
            ->Args(argumenty)
            ->Apply(minimum);
    };
    for (const int m : {Obsluha, SPrekreslenim}) {
        const std::string jak = m == Obsluha ? "" : "+repaint";
        registruj("option_click" + jak, klikNaVolbu, {m});
        for (const int obrazovka : {0, 1, 3, 5, 9})
            registruj(">>_screen" + jak, dalsi, {obrazovka, m});
        for (const int obrazovka : {4, 5, 9})
            registruj("<<_to_screen" + jak, predchozi, {obrazovka, m});
        registruj("bare_option_click" + jak, holaVolba, {m});
        registruj("bare_button_click" + jak, holeTlacitko, {m});
    }
    Radky radky;
    benchmark::RunSpecifiedBenchmarks(&radky);
    benchmark::Shutdown();
    return 0;
}
