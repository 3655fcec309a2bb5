// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Under Wine on a busy machine, one processEvents() of Qt 6.4's Windows event dispatcher could
// last for ever: it returns only when it finds no message, and the 10 ms timer it starts for an
// event posted meanwhile is due again at each look while each look (a round trip to the
// wineserver that all of Wine's programs share) takes longer. Qt Test's waits check their
// deadline between two calls, so a wait of 5 s never ended. A call that runs 100 ms without
// blocking is interrupted here: it returns, as processEvents() may at any time, and the wait
// goes on.

#include "hlidac.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace {

class HlidacUdalosti
{
public:
    explicit HlidacUdalosti(QAbstractEventDispatcher *dispecer) : dispecer(dispecer)
    {
        const auto probuzen = [this] {
            blokuje = false;
            ++kolo;
        };
        const auto usina = [this] { blokuje = true; };
        probuzeni = QObject::connect(dispecer, &QAbstractEventDispatcher::awake, dispecer, probuzen,
                                     Qt::DirectConnection);
        usnuti = QObject::connect(dispecer, &QAbstractEventDispatcher::aboutToBlock, dispecer,
                                  usina, Qt::DirectConnection);
        vlakno = std::thread([this] { hlidej(); });
    }
    ~HlidacUdalosti()
    {
        {
            const std::lock_guard zamceno(zamek);
            konec = true;
        }
        podminka.notify_one();
        vlakno.join();
        QObject::disconnect(probuzeni);
        QObject::disconnect(usnuti);
    }

private:
    // Every 100 ms: a call seen at the last look too, not blocking, is interrupted once.
    void hlidej()
    {
        using namespace std::chrono_literals;
        std::unique_lock zamceno(zamek);
        const auto konci = [this] { return konec; };
        quint64 videno = 0, preruseno = 0;
        while (!podminka.wait_for(zamceno, 100ms, konci)) {
            const quint64 ted = kolo;
            if (ted == videno && ted != preruseno && !blokuje) {
                dispecer->interrupt();
                preruseno = ted;
            }
            videno = ted;
        }
    }

    QAbstractEventDispatcher *const dispecer;
    QMetaObject::Connection probuzeni, usnuti;
    std::atomic<quint64> kolo{0}; // calls and wake-ups so far
    std::atomic<bool> blokuje{false};
    std::mutex zamek;
    std::condition_variable podminka;
    bool konec = false;
    std::thread vlakno;
};

HlidacUdalosti *hlidac = nullptr;

// Called as the application ends, before its event dispatcher goes.
void ukonciHlidace()
{
    delete std::exchange(hlidac, nullptr);
}

} // namespace

bool hlidejUdalosti()
{
    if (hlidac) return true;
    QAbstractEventDispatcher *dispecer = QAbstractEventDispatcher::instance();
    if (!dispecer || !QCoreApplication::instance()) return false;
    hlidac = new HlidacUdalosti(dispecer);
    qAddPostRoutine(ukonciHlidace);
    return true;
}
