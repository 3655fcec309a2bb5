// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The marks above Czech capitals (Ý, Č, É, Ž ...) stand whole in every label: none is cut by
// the label's top edge, and the headline's stand clear of the window's top edge.

#include "pomocnik.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace {

// The rows a text's ink spans, from the first inked row to the last.
struct Radky
{
    int prvni = -1, posledni = -1;
    [[nodiscard]] int vyska() const { return prvni < 0 ? 0 : posledni - prvni + 1; }
};

// The letter drawn alone and unclipped in the font: how tall its ink is with its mark.
int vyskaPismene(const QFont &pismo, QChar pismeno)
{
    const int okraj = 3 * QFontMetrics(pismo).height();
    QImage obraz(okraj, 2 * okraj, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
        QPainter malir(&obraz);
        malir.setFont(pismo);
        malir.setPen(Qt::black);
        malir.drawText(QPoint(okraj / 3, okraj), QString(pismeno));
    }
    Radky r;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (obraz.pixel(x, y) != qRgb(255, 255, 255)) {
                if (r.prvni < 0) r.prvni = y;
                r.posledni = y;
            }
    return r.vyska();
}

} // namespace

class TestZnamenka : public QObject
{
    Q_OBJECT
private slots:
    void marksStandWholeAboveTheirCapitals_data();
    void marksStandWholeAboveTheirCapitals();
};

void TestZnamenka::marksStandWholeAboveTheirCapitals_data()
{
    QTest::addColumn<int>("obrazovka");
    QTest::addColumn<QString>("popisek");
    QTest::addColumn<QString>("krestni");
    QTest::addColumn<QString>("prijmeni");
    QTest::newRow("headline") << 2 << u"Label1"_s << u"Jan"_s << u"Novák"_s;
    QTest::newRow("closing words") << 21 << u"LabelOtazka"_s << u"Jan"_s << u"Novák"_s;
    QTest::newRow("first name") << 2 << u"LabelKrestni"_s << u"ŠÁRKA"_s << u"Novák"_s;
    QTest::newRow("surname") << 2 << u"LabelPrijmeni"_s << u"Jan"_s << u"ŽĎÁRSKÝ"_s;
}

// Each capital with a mark is as tall in the window as drawn alone, so nothing of its mark
// is cut by its label's top edge; the window's top row above it is clear ground.
void TestZnamenka::marksStandWholeAboveTheirCapitals()
{
    QFETCH(int, obrazovka);
    QFETCH(QString, popisek);
    QFETCH(QString, krestni);
    QFETCH(QString, prijmeni);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    okno->Edit_krestni->setText(krestni);
    okno->Edit_prijmeni->setText(prijmeni);
    dalsi(*okno);
    okno->Edit_vek->setText(u"1970"_s);
    dalsi(*okno);
    if (obrazovka > 2)
        QVERIFY(dojdiNa(*okno, obrazovka));
    else
        QVERIFY(klikni(okno->rb_ano));
    const auto *label = najdi<TPopisek>(*okno, popisek.toLatin1().constData());
    const QString text = label->text();
    const QImage okenni = okno->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect kde = label->geometry();
    const QRgb zem = pozadi(okenni, kde);
    const QFontMetrics mira(label->font());

    int overeno = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar pismeno = text[i];
        if (!pismeno.isUpper() || pismeno.decompositionTag() != QChar::Canonical) continue;
        // The letter's own columns, a pixel in from each side, clear of its neighbours' ink.
        const int levo =
            kde.left() + label->contentsRect().left() + mira.horizontalAdvance(text.left(i)) + 1;
        const int pravo = levo + mira.horizontalAdvance(pismeno) - 3;
        Radky r;
        for (int y = kde.top(); y <= kde.bottom(); ++y)
            for (int x = levo; x <= pravo; ++x)
                if (okenni.pixel(x, y) != zem && y >= kde.top()) {
                    if (r.prvni < 0) r.prvni = y;
                    r.posledni = y;
                }
        const QString co = u"\"%1\" of \"%2\""_s.arg(pismeno).arg(text);
        QVERIFY2(r.prvni > 0, qPrintable(co + u": ink on the window's top row"_s));
        QCOMPARE(r.vyska(), vyskaPismene(label->font(), pismeno));
        ++overeno;
    }
    QVERIFY2(overeno > 0, qPrintable(u"no capital with a mark in \"%1\""_s.arg(text)));
}

QTEST_MAIN(TestZnamenka)
#include "tst_znamenka.moc"
