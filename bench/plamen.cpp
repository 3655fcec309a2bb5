// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The candle on the closing screen: the process's CPU time per second of flickering, and
// what each tick repaints (only the flame's rectangle should be). For comparison the same
// window idle for half that time on screen 20, where no timer runs, and a bare window that
// only repaints a 9 x 21 child on a 200 ms timer: the floor of any flickering candle.
//
// Prints: <name> <figure> <unit> <median> <min> <max>, over the runs.

#include "ridic.h"
#include "ui/obraz.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sys/resource.h>
#include <vector>

namespace {

double cpuMs()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(r.ru_utime) + ms(r.ru_stime);
}

void cekej(int ms)
{
    QEventLoop smycka;
    QTimer::singleShot(ms, &smycka, &QEventLoop::quit);
    smycka.exec();
}

// The CPU time per second of a wait of `ms`, over the time it really took: a wait of two
// seconds or more is a coarse timer, which may end up to 5 % late.
double cpuZaSekundu(int ms)
{
    QElapsedTimer hodiny;
    hodiny.start();
    const double pred = cpuMs();
    cekej(ms);
    const double cpu = cpuMs() - pred;
    return cpu / (double(hodiny.nsecsElapsed()) / 1e9);
}

// Every event that reaches an object while the program should sleep, but the wait's own (its
// timer, given to the event dispatcher and taken back): what wakes an idle window. Only noted
// here, and named once it is over.
class Probuzeni : public QObject
{
public:
    Probuzeni() { QCoreApplication::instance()->installEventFilter(this); }
    std::vector<std::pair<int, QString>> udalosti;

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        const bool cekani = qstrcmp(objekt->metaObject()->className(), "QSingleShotTimer") == 0 ||
                            qobject_cast<QAbstractEventDispatcher *>(objekt);
        if (!cekani)
            udalosti.emplace_back(int(udalost->type()),
                                  QString::fromLatin1(objekt->metaObject()->className()) + u' ' +
                                      objekt->objectName());
        return false;
    }
};

// Every paint event of the window and its children, per tick of the candle's timer.
class Prekresleni : public QObject
{
public:
    explicit Prekresleni(THlOkno &okno_) : okno(okno_)
    {
        QCoreApplication::instance()->installEventFilter(this);
        connect(okno.Casovac, &QTimer::timeout, this, [this] { tiky.push_back({}); });
    }

    struct Tik
    {
        int udalosti = 0;
        QRegion oblast; // in the window's coordinates
        std::set<QString> widgety;
    };
    std::vector<Tik> tiky;

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        if (udalost->type() == QEvent::Paint && !tiky.empty() && objekt->isWidgetType()) {
            auto *w = static_cast<QWidget *>(objekt);
            if (w == &okno || okno.isAncestorOf(w)) {
                Tik &tik = tiky.back();
                ++tik.udalosti;
                tik.oblast += static_cast<QPaintEvent *>(udalost)->region().translated(
                    w->mapTo(&okno, QPoint()));
                tik.widgety.insert(w->objectName());
            }
        }
        return false;
    }

private:
    THlOkno &okno;
};

void vypis(const char *nazev, const char *jednotka, std::vector<double> v)
{
    if (v.empty()) return;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    std::printf("plamen\t%s\t%s\t%.3f\t%.3f\t%.3f\n", nazev, jednotka, median, v.front(), v.back());
}

// The floor for the same work in a bare window of the same size: a timer every 200 ms that
// repaints an opaque 9 x 21 child where the flame stands, and nothing else. With `obrazek`,
// the child paints a 9 x 21 picture of its own in its paint event, as a picture widget does
// (Qt then fills no background for it): the floor of a candle that draws a picture.
class Obrazek : public QWidget
{
public:
    using QWidget::QWidget;
    QPixmap kresba;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter malir(this);
        malir.drawPixmap(0, 0, kresba);
    }
};

double holeOkno(int sekund, bool obrazek)
{
    QWidget okno;
    okno.setFixedSize(496, 358);
    Obrazek sObrazkem;
    QWidget bezObrazku;
    QWidget &plamen = obrazek ? static_cast<QWidget &>(sObrazkem) : bezObrazku;
    plamen.setParent(&okno);
    plamen.setGeometry(318, 153, 9, 21);
    plamen.setAttribute(Qt::WA_OpaquePaintEvent);
    if (obrazek) {
        sObrazkem.kresba = QPixmap(9, 21);
        sObrazkem.kresba.fill(Qt::yellow);
    } else {
        plamen.setAutoFillBackground(true);
    }
    okno.show();
    QTimer casovac;
    casovac.setInterval(200);
    QObject::connect(&casovac, &QTimer::timeout, &plamen, qOverload<>(&QWidget::update));
    casovac.start();
    cekej(1000);
    const double cpu = cpuZaSekundu(sekund * 1000);
    plamen.setParent(nullptr); // before the window, which would delete it
    return cpu;
}

} // namespace

int main(int, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const int sekund =
        std::getenv("TERVANA_PLAMEN_S") ? std::atoi(std::getenv("TERVANA_PLAMEN_S")) : 10;
    const int behu = 3;
    int jenNazev = 1;
    QApplication aplikace(jenNazev, argv);

    std::vector<double> holy, sObrazkem, klid, plamen, tikuZaSekundu, udalostiNaTik, pixeluNaTik,
        pixeluMimo;
    std::set<QString> widgety;
    for (int beh = 0; beh < behu; ++beh) {
        holy.push_back(holeOkno(sekund, false));
        {
            const auto okno = otevriOkno();
            if (!okno || !dojdiNa(*okno, 20, 12)) return 1;
            cekej(500);
            {
                const Probuzeni probuzeni;
                klid.push_back(cpuZaSekundu(sekund * 500));
                if (probuzeni.udalosti.empty())
                    std::fprintf(stderr, "idle on screen 20, run %d: no event\n", beh + 1);
                for (const auto &[typ, komu] : probuzeni.udalosti)
                    std::fprintf(stderr, "idle on screen 20, run %d: event %d to %s\n", beh + 1,
                                 typ, qPrintable(komu));
            }

            if (!klikni(okno->rb_ano) || !klikni(okno->tl_dalsi)) return 1;
            cekej(1000); // the first ticks build the frame names and warm the caches
            Prekresleni prekresleni(*okno);
            plamen.push_back(cpuZaSekundu(sekund * 1000));
            // The last tick may not have been painted yet.
            const size_t tiku = prekresleni.tiky.size() > 1 ? prekresleni.tiky.size() - 1 : 0;
            tikuZaSekundu.push_back(double(tiku) / sekund);
            const QRect ramec = okno->Plamen->geometry();
            for (size_t i = 0; i < tiku; ++i) {
                const auto &tik = prekresleni.tiky[i];
                udalostiNaTik.push_back(tik.udalosti);
                const auto pixelu = [](const QRegion &r) {
                    double n = 0;
                    for (const QRect &o : r)
                        n += double(o.width()) * o.height();
                    return n;
                };
                pixeluNaTik.push_back(pixelu(tik.oblast));
                pixeluMimo.push_back(pixelu(tik.oblast.subtracted(ramec)));
                widgety.insert(tik.widgety.begin(), tik.widgety.end());
            }
        }
        // Last in a run, once the window is gone: the CPU-time readings before it keep the
        // order that bench/run's count of instructions reads in earlier builds too.
        sObrazkem.push_back(holeOkno(sekund, true));
    }
    vypis("cpu_bare_window_timer_9x21", "ms/s", holy);
    vypis("cpu_bare_window_picture_9x21", "ms/s", sObrazkem);
    vypis("cpu_idle_screen20", "ms/s", klid);
    vypis("cpu_flickering", "ms/s", plamen);
    vypis("ticks", "1/s", tikuZaSekundu);
    vypis("paint_events_per_tick", "events", udalostiNaTik);
    vypis("painted_pixels_per_tick", "px", pixeluNaTik);
    vypis("painted_outside_flame", "px", pixeluMimo);
    QStringList jmena(widgety.begin(), widgety.end());
    std::fprintf(stderr, "painted per tick: %s (the flame's rectangle is %d px)\n",
                 qPrintable(jmena.join(u", ")), 9 * 21);
    return 0;
}
