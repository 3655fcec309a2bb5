// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A long seeded walk of a user's actions, in any order, with what must hold after each.

#include "pomocnik.h"

#include <QRandomGenerator>

namespace {

// What a step reports so the test can judge the window's reaction. With the defaults, a step
// claims no press of ">>" and no missed click, so a box that follows it counts as a failure.
struct Krok
{
    QString popis;
    bool dopredu = false;  // pressed ">>", by a click or by Enter
    bool provedeno = true; // false: the click the step meant was not made
};

// Choices depend on the seed and on what the window shows at that moment, so a seed repeats its
// walk only while the window reacts the same way.
class Chodec
{
public:
    explicit Chodec(quint32 semeno) : nahoda(semeno) {}

    Krok krok(THlOkno &okno)
    {
        // One draw from 0 to 99 picks the action by rising limits: 30 in 100 for an option, 22 for
        // ">>", 8 for Enter, 7 for "<<", 17 for typing and 16 for a single key. A draw of 55
        // passes 30 and 52 and presses Enter.
        const int los = nahoda.bounded(100);
        if (los < 30) {
            const QList<TVolba *> volby = viditelneVolby(okno);
            // With no option on the screen, the draw falls through to the next limit: a 10 is also
            // below 52, so the step becomes a ">>".
            if (!volby.isEmpty()) {
                TVolba *volba = volby[nahoda.bounded(volby.size())];
                const bool klik = klikni(volba);
                return {u"click "_s + volba->objectName(), false, klik};
            }
        }
        if (los < 52) {
            if (!okno.tl_dalsi->isVisible()) return {u"nothing (>> hidden)"_s};
            const bool klik = klikni(okno.tl_dalsi);
            return {u">>"_s, true, klik};
        }
        if (los < 60) {
            // Enter presses ">>" unless another button that can be pressed has the focus.
            const auto *tlacitko = qobject_cast<QPushButton *>(sFokusem(okno));
            // Worked out before the key is sent, because Enter may change the screen and with it
            // the focus and what is visible.
            const bool stiskne =
                (!tlacitko || tlacitko == okno.tl_dalsi || !tlacitko->isVisible()) &&
                okno.tl_dalsi->isVisible();
            stiskni(okno, Qt::Key_Return);
            return {u"Enter"_s, stiskne};
        }
        if (los < 67) {
            // A hidden "<<" is not clicked and still counts as made, so only a click that was
            // tried and missed fails the walk.
            const bool klik = !okno.tl_predchozi->isVisible() || klikni(okno.tl_predchozi);
            return {u"<<"_s, false, klik};
        }
        if (los < 84) {
            // The no-break space stands in a literal of its own, since a "1" right after \xa0
            // would be read as one more hex digit of the escape.
            const char *const texty[] = {"1970",
                                         "2001",
                                         "12",
                                         "0",
                                         "5",
                                         "26",
                                         "300",
                                         "301",
                                         "-1",
                                         "abc",
                                         " 7",
                                         "7 ",
                                         "1849",
                                         "+5",
                                         "Žluť",
                                         "x",
                                         "9",
                                         "\xc2\xa0"
                                         "1",
                                         "0x1"};
            const QString text = QString::fromUtf8(texty[nahoda.bounded(int(std::size(texty)))]);
            QWidget *fokus = sFokusem(okno);
            if (nahoda.bounded(2))
                stiskni(okno, Qt::Key_A, Qt::ControlModifier); // select all, so typing replaces
            // Only " 7" and "7 " hold a plain blank. The no-break space is another character, so
            // the test for u' ' below does not match it.
            napis(okno, text);
            // A blank typed on a focused ">>" presses it.
            return {u"type \""_s + text + u"\" into "_s + fokus->objectName(),
                    text.contains(u' ') && fokus == okno.tl_dalsi && fokus->isVisible()};
        }
        const Qt::Key klavesy[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Up,
                                   Qt::Key_Down, Qt::Key_Left,    Qt::Key_Right, Qt::Key_Backspace};
        const Qt::Key klavesa = klavesy[nahoda.bounded(int(std::size(klavesy)))];
        // Remembered before the key goes out: Tab and the arrows can move the focus, and the step
        // has to name the widget that received the key.
        QWidget *fokus = sFokusem(okno);
        Krok k{u"key "_s + QString::number(klavesa, 16) + u" on "_s + fokus->objectName()};
        // Space on a focused ">>" presses it.
        k.dopredu = klavesa == Qt::Key_Space && fokus == okno.tl_dalsi && fokus->isVisible();
        stiskni(okno, klavesa, klavesa == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        return k;
    }

    // Picks the group of four or the yes/no pair by which panel shows, then drops the buttons
    // hidden on this screen. The list is empty when the option panel is hidden.
    static QList<TVolba *> viditelneVolby(const THlOkno &okno)
    {
        QList<TVolba *> volby;
        if (!okno.PanelRadio1->isVisible()) return volby;
        const bool ctyri = okno.PanelRadio4->isVisible();
        for (TVolba *volba : ctyri ? QList<TVolba *>{okno.rb1, okno.rb2, okno.rb3, okno.rb4}
                                   : QList<TVolba *>{okno.rb_ano, okno.rb_ne})
            if (volba->isVisible()) volby << volba;
        return volby;
    }

private:
    // Also serves the choices inside a step, so one draw more or less in krok() changes the rest
    // of the walk for every seed.
    QRandomGenerator nahoda;
};

// Everything that must hold between two events; the first broken rule, or empty.
QString porusenePravidlo(const THlOkno &okno)
{
    const int k = okno.otazka;
    // Comes first because the number is used below to look up the expected contents and to bound
    // the answers read.
    if (k < 0 || k > 21) return u"screen index out of range"_s;
    if (!(obsah(okno) == ocekavanyObsah(k))) return u"screen shows "_s + popis(obsah(okno));
    if (k < 2) return {};
    // The total is rebuilt from the birth year and the answers of the screens before this one. On
    // screen 4, 1970 with answers worth 75 and 5 must give 2050; after a step back to screen 3 the
    // 5 no longer counts, so it must be 2045.
    qint64 ocekavany = okno.rok_narozeni;
    for (int s = 2; s < k; ++s)
        ocekavany += s == 5 ? ocekavaneRokyNadvahy(okno.nadvaha)
                            : ocekavaneRokyOdpovedi(s, okno.odpovedi[s]);
    if (okno.vysledek != ocekavany)
        return QStringLiteral("vysledek %1, expected %2").arg(okno.vysledek).arg(ocekavany);
    // The weight screen takes a number and the closing screen asks nothing, so neither has a
    // ticked option to preview.
    if (k == 5 || k == 21) return {};
    // The preview is the committed total plus the option ticked here, if any. On screen 2, with
    // 1970 committed and an option worth 75 ticked, vysledek stays 1970 while prubezny must be
    // 2045.
    qint64 nahled = okno.vysledek;
    for (const Odpoved &o : ocekavaneOdpovedi) {
        if (o.obrazovka != k) continue;
        if (volbaSPopiskem(const_cast<THlOkno &>(okno), QString::fromUtf8(o.popisek))
                ->isChecked()) {
            nahled += o.roky;
            break;
        }
    }
    if (okno.prubezny != nahled)
        return QStringLiteral("prubezny %1, expected %2").arg(okno.prubezny).arg(nahled);
    const QString roky = QStringLiteral("%1 - %2").arg(okno.rok_narozeni).arg(okno.prubezny);
    if (k >= 3 && okno.LabelRoky->text() != roky)
        return u"the headstone shows "_s + okno.LabelRoky->text() + u", not "_s + roky;
    return {};
}

} // namespace

class TestProchazka : public QObject
{
    Q_OBJECT
private slots:
    void anyOrderOfActionsKeepsTheQuestionnaireSound_data();
    void anyOrderOfActionsKeepsTheQuestionnaireSound();
};

void TestProchazka::anyOrderOfActionsKeepsTheQuestionnaireSound_data()
{
    QTest::addColumn<quint32>("semeno");
    // Fixed seeds make a failure repeatable: running the row of that name takes the same draws
    // again.
    for (quint32 semeno : {1u, 2u, 3u, 20261218u})
        QTest::addRow("seed %u", semeno) << semeno;
}

void TestProchazka::anyOrderOfActionsKeepsTheQuestionnaireSound()
{
    QFETCH(quint32, semeno);
    Chodec chodec(semeno);
    // Created before the first step and kept across all windows of the walk, so its list of boxes
    // keeps growing and each step has to count from the size it had before.
    OdpovidacBoxu odpovidac;
    auto okno = otevriOkno();
    QVERIFY(okno);
    QStringList cesta; // the last steps, to show how a failure was reached
    int dokoncene = 0, nejdal = 0;
    for (int i = 0; i < 3000; ++i) {
        const int pred = okno->otazka;
        const size_t boxuPred = odpovidac.boxy.size();
        const Krok krok = chodec.krok(*okno);
        cesta << QStringLiteral("%1: on %2, %3 -> %4")
                     .arg(i)
                     .arg(pred)
                     .arg(krok.popis)
                     .arg(okno->otazka);
        if (cesta.size() > 25) cesta.removeFirst();
        // Returns the bytes by value; constData() points into that temporary, which lives until
        // the check using it has finished.
        const auto selhani = [&](const QString &proc) {
            return (proc + u"\n"_s + cesta.join(u"\n"_s)).toLocal8Bit();
        };
        QVERIFY2(krok.provedeno, selhani(u"the step's click was not made"_s).constData());
        const size_t boxu = odpovidac.boxy.size() - boxuPred;
        // A closed box hands the activation back to the window, as a window manager does.
        if (QApplication::activeWindow() != okno.get()) QVERIFY(aktivuj(okno.get()));
        QVERIFY2(boxu <= 1, selhani(u"more than one box for one action"_s).constData());
        // The rule runs one way: a box needs a ">>" before it, but a ">>" without a box is fine,
        // as the answer may simply have been accepted.
        if (boxu == 1) {
            QVERIFY2(krok.dopredu,
                     selhani(u"a box without \">>\": "_s + odpovidac.boxy.back().text).constData());
            QVERIFY2(okno->otazka == pred,
                     selhani(u"after the box the user is on another screen"_s).constData());
            QCOMPARE(odpovidac.boxy.back().titulek, u"Chyba"_s);
        }
        const QString pravidlo = porusenePravidlo(*okno);
        QVERIFY2(pravidlo.isEmpty(), selhani(pravidlo).constData());
        nejdal = std::max<int>(nejdal, okno->otazka);
        // The rules have already been checked on the closing screen. The new window goes on with
        // the same generator, so the next run draws different actions instead of repeating the
        // last.
        if (okno->otazka == 21) {
            ++dokoncene;
            okno = otevriOkno();
            QVERIFY(okno);
        }
    }
    // Reported only: a walk that never reaches the closing screen still passes.
    qInfo("%d walks reached the closing screen; the farthest screen: %d", dokoncene, nejdal);
}

QTEST_MAIN(TestProchazka)
#include "tst_prochazka.moc"
