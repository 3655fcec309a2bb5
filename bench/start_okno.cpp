// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tervana's window started as the program starts it (app/main.cpp, spustProgram), ended
// after its first frame. Built as bench_beh_okno (TERVANA_CELY_BEH) it first goes through
// every screen as a user does, lets the candle flicker for two seconds and reports the peak
// memory after that.

#include "app/aplikace.h"
#include "app/preklady.h"
#include "prvni_snimek.h"
#include "ui/bitmapa.h"
#include "ui/okno.h"

#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <memory>

#ifdef TERVANA_CELY_BEH
#include "ridic.h"

void poPrvnimSnimku(THlOkno &okno)
{
    QTimer::singleShot(0, &okno, [&] {
        if (!dojdiNa(okno, 21, 12)) QCoreApplication::exit(1);
        QTimer::singleShot(2000, &okno, [&] {
            std::printf("vmhwm_beh_kib %ld\n", bench::stavKiB("VmHWM"));
            std::fflush(stdout);
            okno.close();
        });
    });
}
#else
void poPrvnimSnimku(THlOkno &okno)
{
    QTimer::singleShot(0, &okno, &QWidget::close);
}
#endif

int main(int, char *argv[])
{
    int jenNazev = 1;
    bench::MereniPrvnihoSnimku aplikace(jenNazev, argv);
    nactiPreklady(aplikace);
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.tervana.Tervana"));
    QApplication::setWindowIcon(
        QPixmap::fromImage(nactiIkonu(QStringLiteral(":/ikony/MAINICON.ico"))));

    const auto okno = std::make_unique<THlOkno>();
    HlOkno = okno.get();
    aplikace.sleduj(okno.get(), [&] {
        bench::ohlasPrvniSnimek();
        poPrvnimSnimku(*okno);
    });
    okno->show();
    QApplication::exec();
    HlOkno = nullptr;
    return 0;
}
