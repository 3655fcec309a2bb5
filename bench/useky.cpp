// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up to the first frame taken apart: the program's steps (app/main.cpp) or the bare
// baseline window's, one after another, each timed and, under callgrind, each its own dump,
// so that every span has its instruction count. `bench_useky okno` or `bench_useky zaklad`;
// bench/useky runs both and prints the table.
//
// Each span prints "usek_<name>_ns <time>" (bench_spoustec takes the medians), and the first
// frame is reported as bench_start_okno reports it: the loading of the process up to main is
// that figure less the spans' sum.

#include "app/aplikace.h"
#include "app/preklady.h"
#include "prvni_snimek.h"
#include "ui/bitmapa.h"
#include "ui/okno.h"
#include "ui/pisma.h"
#include "ui/pristupna_rozhrani.h"

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(nazev)
#endif

namespace {

QElapsedTimer hodiny;

// Ends the span `nazev`: its time, and its instructions as a dump of their own.
void konecUseku(const char *nazev)
{
    const qint64 ns = hodiny.nsecsElapsed();
    CALLGRIND_DUMP_STATS_AT(nazev);
    std::printf("usek_%s_ns %lld\n", nazev, static_cast<long long>(ns));
    hodiny.start();
}

} // namespace

int main(int argc, char *argv[])
{
    CALLGRIND_DUMP_STATS_AT("zavadeni");
    hodiny.start();
    const bool zaklad = argc > 1 && std::strcmp(argv[1], "zaklad") == 0;
    int jenNazev = 1;
    bench::MereniPrvnihoSnimku aplikace(jenNazev, argv);
    konecUseku("aplikace");
    // Qt's font database first, in both: its cost then shows in a span of its own, not in
    // whichever step first asks for a font (the fonts' registration, or the bare window's show).
    (void)QFontDatabase::families();
    konecUseku("databaze_pisem");

    std::unique_ptr<QWidget> okno;
    if (zaklad) {
        okno = std::make_unique<QWidget>();
        okno->setWindowTitle(QStringLiteral("Tervana"));
        okno->setFixedSize(496, 358);
        (new QLabel(QStringLiteral("VÝPOČET DÉLKY ŽIVOTA"), okno.get()))->move(87, 0);
        konecUseku("okno");
    } else {
        nactiPreklady(aplikace);
        konecUseku("preklady");
        QGuiApplication::setDesktopFileName(QStringLiteral("cz.tervana.Tervana"));
        QApplication::setWindowIcon(
            QPixmap::fromImage(nactiIkonu(QStringLiteral(":/ikony/MAINICON.ico"))));
        konecUseku("ikona");
        // The window's constructor does these two first; done once, they cost it nothing.
        zaregistrujPisma();
        konecUseku("pisma");
        zaregistrujPristupnost();
        konecUseku("pristupnost");
        okno = std::make_unique<THlOkno>();
        HlOkno = static_cast<THlOkno *>(okno.get());
        konecUseku("okno");
    }
    okno->show();
    konecUseku("show");
    aplikace.sleduj(okno.get(), [&] {
        konecUseku("kresba");
        bench::ohlasPrvniSnimek();
        QTimer::singleShot(0, okno.get(), &QWidget::close);
    });
    QApplication::exec();
    return 0;
}
