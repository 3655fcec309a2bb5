#pragma once
// Driving Tervana's window in the benchmarks: the same clicks a user gives, through the
// real widgets.

#include "ui/okno.h"
#include "ui/pole.h"
#include "ui/volba.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <memory>

namespace bench {

// A shown, exposed and active window, as the program opens it.
inline std::unique_ptr<THlOkno> otevriOkno()
{
    auto okno = std::make_unique<THlOkno>();
    okno->show();
    okno->activateWindow();
    QElapsedTimer cas;
    cas.start();
    while ((!okno->windowHandle()->isExposed() || !okno->isActiveWindow()) && cas.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!okno->windowHandle()->isExposed()) qFatal("the window was not exposed");
    if (!okno->isActiveWindow()) qWarning("the window did not become active");
    QCoreApplication::processEvents();
    return okno;
}

// A mouse click in the middle of the widget, delivered as QTest::mouseClick delivers it.
inline void klikni(QWidget *w)
{
    const QPointF bod = QRectF(w->rect()).center();
    const QPointF venku = w->mapToGlobal(bod);
    for (const QEvent::Type druh : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent udalost(druh, bod, w->window()->mapFromGlobal(venku), venku, Qt::LeftButton,
                            druh == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(w, &udalost);
    }
}

// From the current screen on to screen `cil`: the name "Jan Novák", born 1970, 12 kg
// overweight, the first option everywhere.
inline void dojdiNa(THlOkno &okno, int cil)
{
    while (okno.otazka < cil) {
        switch (okno.otazka) {
        case 0:
            okno.Edit_krestni->setText(QStringLiteral("Jan"));
            okno.Edit_prijmeni->setText(QStringLiteral("Novák"));
            break;
        case 1:
            okno.Edit_vek->setText(QStringLiteral("1970"));
            break;
        case 5:
            okno.Edit_vek->setText(QStringLiteral("12"));
            break;
        default:
            klikni(okno.PanelRadio4->isVisible() ? okno.rb1 : okno.rb_ano);
            break;
        }
        const int pred = okno.otazka;
        klikni(okno.tl_dalsi);
        if (okno.otazka != pred + 1) qFatal("could not step on from screen %d", pred);
    }
    QCoreApplication::processEvents();
}

} // namespace bench
