// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The closing screen and the candle that flickers on it.

#include "pomocnik.h"
#include "ui/bitmapa.h"
#include "ui/obraz.h"

#include <QElapsedTimer>
#include <QFontInfo>
#include <QSignalSpy>
#include <limits>

namespace {

// Display order matters here: the tests expect tick n, counted from 0, to show entry n % 3, and
// they compare these paths with what obrazek() reports.
const QString snimky[] = {u":/snimky/BMP1"_s, u":/snimky/BMP2"_s, u":/snimky/BMP3"_s};

// The flame pixels of a frame, rows from the top.
bool jePlamen(int x, int y)
{
    // Coordinates count from the top left corner of the 9 by 21 picture. One outline serves all
    // three frames, since only their colours differ, and a row that isn't listed has no flame
    // pixel at all.
    switch (y) {
    case 10:
    case 11:
        return x == 4;
    case 12:
    case 13:
        return x >= 3 && x <= 5;
    case 14:
        return x >= 2 && x <= 5;
    case 15:
    case 16:
    case 17:
        return x >= 2 && x <= 6;
    case 18:
    case 19:
        return x >= 3 && x <= 6;
    case 20:
        return x >= 3 && x <= 5;
    default:
        return false;
    }
}

} // namespace

// Each test opens its own window, walks it to the screen it needs and then looks at the candle in
// one of two ways. Tests of timing and repainting let the real timer run. Tests that need an exact
// tick stop it first and then fire ticks by hand, so no stray one slips in between.
class TestZaver : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and each data row. The frame counter outlives a window,
    // so without the reset the first frame shown would depend on how many ticks earlier tests had
    // used.
    void init() { snimek = 0; }

    void closingScreenShowsOnlyItsOwn();
    void timerRunsOnlyOnTheClosingScreen();
    void framesFollowEachOtherFromTheFirstTick();
    void framesKeepTheirOrderPastTheCounterLimit();
    void onlyTheFlamePixelsCoverTheGrave();
    void eachTickRepaintsTheFlameAloneOverTheGrave_data();
    void eachTickRepaintsTheFlameAloneOverTheGrave();
    void konecHasTheFocusAndItsKeyEndsTheRun_data();
    void konecHasTheFocusAndItsKeyEndsTheRun();
    void missingFrameIsReportedAndTheNextTickGoesOn();
    void konecClosesTheWindow();
};

void TestZaver::closingScreenShowsOnlyItsOwn()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 20));
    QVERIFY(klikni(okno->rb_ne));
    // Read on screen 20 and compared again after the step to 21: the closing screen must leave the
    // inscription on the grave as it was.
    const QStringList napis = {okno->LabelKrestni->text(), okno->LabelPrijmeni->text(),
                               okno->LabelRoky->text(), okno->LabelText->text(),
                               okno->LabelVek->text()};
    dalsi(*okno);
    QCOMPARE(okno->otazka, 21);
    QCOMPARE(obsah(*okno), ocekavanyObsah(21));
    QCOMPARE(okno->LabelOtazka->font().pixelSize(), 19);
    QVERIFY(okno->LabelOtazka->font().bold());
    QCOMPARE(QFontInfo(okno->LabelOtazka->font()).family(), u"Tervana Sans"_s);
    QCOMPARE(okno->LabelOtazka->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(okno->LabelOtazka->geometry(), QRect(16, 86, 297, 49));
    // The casts give the list one element type, which the compiler needs to deduce it. isVisible()
    // also takes the parents into account, so a widget inside a hidden panel counts as hidden.
    for (const QWidget *skryty :
         {static_cast<QWidget *>(okno->PanelRadio1), okno->PanelEdit,
          static_cast<QWidget *>(okno->Edit_vek), static_cast<QWidget *>(okno->tl_dalsi),
          static_cast<QWidget *>(okno->tl_predchozi), okno->Panel1})
        QVERIFY2(!skryty->isVisible(), qPrintable(skryty->objectName()));
    for (const QWidget *videt :
         {static_cast<QWidget *>(okno->tl_konec), static_cast<QWidget *>(okno->Venec),
          static_cast<QWidget *>(okno->Kytka), static_cast<QWidget *>(okno->Plamen),
          static_cast<QWidget *>(okno->Obr)})
        QVERIFY2(videt->isVisible(), qPrintable(videt->objectName()));
    QCOMPARE(
        (QStringList{okno->LabelKrestni->text(), okno->LabelPrijmeni->text(),
                     okno->LabelRoky->text(), okno->LabelText->text(), okno->LabelVek->text()}),
        napis);
    QCOMPARE(okno->Plamen->obrazek(), u":/obrazky/Plamen.bmp"_s); // unlit until the first tick
}

void TestZaver::timerRunsOnlyOnTheClosingScreen()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    // One window passes through screens 0 to 20 in turn, so a timer started too early on any of
    // them is caught.
    for (int obrazovka = 0; obrazovka <= 20; ++obrazovka) {
        QVERIFY(dojdiNa(*okno, obrazovka));
        QVERIFY(!okno->Casovac->isActive());
        QVERIFY(!okno->Venec->isVisible() && !okno->Kytka->isVisible());
    }
    QVERIFY(dojdiNa(*okno, 21));
    QVERIFY(okno->Casovac->isActive());
    QCOMPARE(okno->Casovac->interval(), 200);
}

void TestZaver::framesFollowEachOtherFromTheFirstTick()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 20));
    QVERIFY(klikni(okno->rb_ano));
    QElapsedTimer odZacatku; // started before the candle is lit, so it never runs short
    odZacatku.start();
    dalsi(*okno);
    QSignalSpy tiky(okno->Casovac, &QTimer::timeout);
    QCOMPARE(okno->Plamen->obrazek(), u":/obrazky/Plamen.bmp"_s); // unlit until the first tick
    // Seven ticks give frames 0, 1, 2, 0, 1, 2, 0, so the return from the last frame to the first
    // is seen twice. The wait of 2000 ms is ten intervals, room enough for a slow machine.
    for (int tik = 0; tik < 7; ++tik) {
        QVERIFY(tiky.wait(2000));
        if (tik == 0) // a coarse timer may fire up to 5 % early (190 ms); a busy machine only later
            QVERIFY2(odZacatku.elapsed() >= 185, qPrintable(QString::number(odZacatku.elapsed())));
        QCOMPARE(okno->Plamen->obrazek(), snimky[tik % 3]);
        QCOMPARE(okno->Plamen->size(), QSize(9, 21));
    }
}

void TestZaver::framesKeepTheirOrderPastTheCounterLimit()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 21));
    okno->Casovac->stop();
    // As if the candle had burnt for years: the counter stands three ticks below its largest
    // value. An unbounded count goes on n, n + 1, ... and each tick shows frame n mod 3.
    qint64 n = std::numeric_limits<qint32>::max() - 3;
    // The start is 2147483644, which leaves 1 when divided by 3, so the first tick shows BMP2.
    // Tick 3 uses the largest 32-bit value (remainder 1), and tick 4 expects remainder 2. A
    // counter that simply restarted at 0 there would show BMP1 and break the order. n has 64 bits,
    // so the expected count itself can't overflow.
    snimek = qint32(n);
    for (int tik = 0; tik < 9; ++tik, ++n) {
        okno->CasovacTimer();
        QCOMPARE(okno->Plamen->obrazek(), snimky[n % 3]);
    }
}

void TestZaver::onlyTheFlamePixelsCoverTheGrave()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 21));
    okno->Casovac->stop();
    const QRect misto = okno->Plamen->geometry();
    // With the flame hidden, the grab holds just what lies under it. Both grabs use the same
    // rectangle, so a pixel has the same x and y in each.
    okno->Plamen->hide();
    const QImage podklad = okno->grab(misto).toImage().convertToFormat(QImage::Format_RGB32);
    okno->Plamen->show();
    for (int tik = 0; tik < 3; ++tik) {
        okno->CasovacTimer();
        // From here to the end of the loop body this name means the grabbed image and hides the
        // frame counter, which the tick above has already used.
        const QImage snimek = okno->grab(misto).toImage().convertToFormat(QImage::Format_RGB32);
        const QColor barvy[] = {{255, 225, 0}, {238, 255, 0}, {255, 212, 0}};
        int plamene = 0;
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 9; ++x) {
                if (jePlamen(x, y)) {
                    QCOMPARE(snimek.pixelColor(x, y), barvy[tik]);
                    ++plamene;
                } else {
                    QCOMPARE(snimek.pixel(x, y), podklad.pixel(x, y));
                }
            }
        // The outline's rows add up to 2 + 6 + 4 + 15 + 8 + 3 = 38, so this also guards jePlamen
        // against an accidental change.
        QCOMPARE(plamene, 38);
    }
}

void TestZaver::eachTickRepaintsTheFlameAloneOverTheGrave_data()
{
    QTest::addColumn<QColor>("plocha");
    // An invalid colour tells the test to leave the palette alone.
    QTest::newRow("the desktop's colours") << QColor();
    QTest::newRow("a cream light scheme") << QColor(250, 240, 215);
}

// What the screen shows after each real tick, painted by the flame alone: the ground and the
// grave beneath it wherever a frame has its key colour, the frame's own pixels elsewhere.
void TestZaver::eachTickRepaintsTheFlameAloneOverTheGrave()
{
    QFETCH(QColor, plocha);
    // The palette belongs to the whole application, so it is kept here and put back at the end for
    // the tests that follow. The new one is set before the window opens.
    const QPalette puvodni = QApplication::palette();
    if (plocha.isValid()) {
        QPalette paleta = puvodni;
        paleta.setColor(QPalette::Window, plocha);
        paleta.setColor(QPalette::Button, plocha);
        QApplication::setPalette(paleta);
    }
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 20));
    const QRect misto = okno->Plamen->geometry();
    okno->Plamen->hide();
    // The ground is taken on screen 20 but compared on screen 21, so the test relies on both
    // screens looking the same beneath the flame.
    const QImage podklad = okno->grab(misto).toImage().convertToFormat(QImage::Format_RGB32);
    okno->Plamen->show();

    // Paint events of the window's widgets from the closing screen on.
    struct Malovani : QObject
    {
        QStringList widgety;
        bool eventFilter(QObject *objekt, QEvent *udalost) override
        {
            if (udalost->type() == QEvent::Paint) widgety << objekt->objectName();
            // False lets the event go on to its widget, so watching doesn't stop the painting.
            return false;
        }
    } malovani;
    for (QWidget *w : okno->findChildren<QWidget *>())
        w->installEventFilter(&malovani);
    // findChildren() doesn't include the window itself, so it needs the filter separately.
    okno->installEventFilter(&malovani);
    QVERIFY(klikni(okno->rb_ano));
    dalsi(*okno);
    // The closing screen painted whole: its wreath with the rest of the window, in one go.
    QTRY_VERIFY(malovani.widgety.contains(u"Venec"_s));

    for (int tik = 0; tik < 4; ++tik) {
        // Emptied before each tick, so that the list holds only the painting this tick causes.
        malovani.widgety.clear();
        QTRY_COMPARE(okno->Plamen->obrazek(), snimky[tik % 3]);
        QTRY_VERIFY(!malovani.widgety.isEmpty());
        // Exactly one entry is allowed: a repaint of the window, of a neighbour or a second one of
        // the flame would fail.
        QCOMPARE(malovani.widgety, QStringList{u"Plamen"_s});
        // This reads what is already on the screen. QWidget::grab() would render the widgets
        // afresh and hide a fault left by the partial repaint.
        const QImage naObrazovce =
            okno->screen()
                ->grabWindow(okno->winId(), misto.x(), misto.y(), misto.width(), misto.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage snimek = nactiBitmapu(snimky[tik % 3]).convertToFormat(QImage::Format_RGB32);
        // The bottom left pixel gives the frame's key colour; pixels equal to it let the ground
        // through.
        const QRgb klic = snimek.pixel(0, snimek.height() - 1);
        for (int y = 0; y < misto.height(); ++y)
            for (int x = 0; x < misto.width(); ++x) {
                const QRgb ocekavany =
                    snimek.pixel(x, y) == klic ? podklad.pixel(x, y) : snimek.pixel(x, y);
                QVERIFY2(naObrazovce.pixel(x, y) == ocekavany,
                         qPrintable(u"tick %1, pixel %2,%3: #%4 instead of #%5"_s.arg(tik)
                                        .arg(x)
                                        .arg(y)
                                        .arg(naObrazovce.pixel(x, y), 8, 16, QChar(u'0'))
                                        .arg(ocekavany, 8, 16, QChar(u'0'))));
            }
    }
    QApplication::setPalette(puvodni);
}

void TestZaver::konecHasTheFocusAndItsKeyEndsTheRun_data()
{
    QTest::addColumn<int>("klavesa");
    QTest::addColumn<int>("modifikatory");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    // Qt reports the keypad's Enter as a key of its own, different from Return, so it gets its own
    // row.
    QTest::newRow("Enter na numerické klávesnici") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("mezerník") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

// The closing screen, reached by Enter on ">>", hands the focus to "Konec": the next Enter or
// Space presses it, whatever had the focus before (">>", hidden with it), and nothing goes
// back or on before the window closes.
void TestZaver::konecHasTheFocusAndItsKeyEndsTheRun()
{
    QFETCH(int, klavesa);
    QFETCH(int, modifikatory);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 20));
    QVERIFY(klikni(okno->rb_ne));
    okno->tl_dalsi->setFocus(Qt::TabFocusReason);
    stiskni(*okno, Qt::Key_Return);
    QCOMPARE(okno->otazka, 21);
    // Checked before the key is sent, so a wrong focus shows up here and not as a window that
    // fails to close.
    QCOMPARE(QApplication::focusWidget(), okno->tl_konec);
    // The Enter that brought up this screen must not also press the button that has just received
    // the focus.
    QVERIFY(okno->isVisible());
    stiskni(*okno, Qt::Key(klavesa), Qt::KeyboardModifiers(modifikatory));
    QCOMPARE(okno->otazka, 21);
    QVERIFY(!okno->isVisible());
}

void TestZaver::missingFrameIsReportedAndTheNextTickGoesOn()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 21));
    okno->Casovac->stop();
    // Set up before the tick, because the message box appears while the tick is still being
    // handled.
    OdpovidacBoxu odpovidac;
    // Unregisters the compiled-in pictures for a single tick, so its frame can't be loaded. They
    // return before the checks, so a failed check can't leave later tests without them.
    Q_CLEANUP_RESOURCE(obrazky);
    // Emits the timer's own signal, so the tick also passes through its connection to the window.
    // A direct call returns only after the connected slots have run.
    QMetaObject::invokeMethod(okno->Casovac, "timeout", Qt::DirectConnection);
    Q_INIT_RESOURCE(obrazky);
    QCOMPARE(odpovidac.boxy.size(), 1u);
    QCOMPARE(odpovidac.boxy.front().ikona, QMessageBox::Critical);
    QVERIFY2(odpovidac.boxy.front().text.contains(u":/snimky/BMP1"_s),
             qPrintable(odpovidac.boxy.front().text));
    // A frame that fails to load leaves the previous picture in place.
    QCOMPARE(okno->Plamen->obrazek(), u":/obrazky/Plamen.bmp"_s);
    QMetaObject::invokeMethod(okno->Casovac, "timeout", Qt::DirectConnection);
    // The failed tick still counted: the next one shows BMP2 and doesn't try BMP1 again.
    QCOMPARE(okno->Plamen->obrazek(), u":/snimky/BMP2"_s);
    QCOMPARE(okno->otazka, 21);
}

void TestZaver::konecClosesTheWindow()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 21));
    const QString prvni = okno->Plamen->obrazek();
    QTRY_VERIFY(okno->Plamen->obrazek() != prvni); // the flame is running
    // The timer is still running at this click, so the window is closed in the middle of the
    // animation.
    QVERIFY(klikni(okno->tl_konec));
    QVERIFY(!okno->isVisible());
}

// Supplies main() with a QApplication and runs the private slots in the order they are declared.
// The moc output is included below because the Q_OBJECT class lives in this source file.
QTEST_MAIN(TestZaver)
#include "tst_zaver.moc"
