// Tervana's window started as the program starts it (app/main.cpp, spustProgram), ended
// after its first frame. With --beh it first goes through every screen as a user does,
// lets the candle flicker for two seconds and reports the peak memory after that.

#include "app/aplikace.h"
#include "app/preklady.h"
#include "prvni_snimek.h"
#include "ridic.h"
#include "ui/obraz.h"
#include "ui/okno.h"

#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <cstring>
#include <memory>

int main(int, char *argv[])
{
    const bool beh = argv[1] && std::strcmp(argv[1], "--beh") == 0;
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
        if (!beh) {
            QTimer::singleShot(0, okno.get(), &QWidget::close);
            return;
        }
        QTimer::singleShot(0, okno.get(), [&] {
            dojdiNa(*okno, 21, 12);
            QTimer::singleShot(2000, okno.get(), [&] {
                std::printf("vmhwm_beh_kib %ld\n", bench::stavKiB("VmHWM"));
                std::fflush(stdout);
                okno->close();
            });
        });
    });
    okno->show();
    QApplication::exec();
    HlOkno = nullptr;
    return 0;
}
