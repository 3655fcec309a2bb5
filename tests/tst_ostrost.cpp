// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window at other pixel densities, each run of the test under one (TERVANA_POMER gives
// the device pixel ratio it expects; ctest runs it at 2, 1.25 and 1.5 from QT_SCALE_FACTOR,
// 1.5 from QT_SCREEN_SCALE_FACTORS, and at a 144 dpi screen with and without Qt's scaling):
// as large as the ratio in device pixels, the pictures scaled by whole pixels without blur at
// a whole ratio and by the area each bitmap pixel covers at a fractional one, the text drawn
// at the finer resolution, the options' circles inside their options, and the inscription
// still on the headstone's face.

#include "pomocnik.h"
#include "ui/obraz.h"

#include <QImage>
#include <QPixmap>
#include <array>
#include <cmath>

namespace {

const qreal pomer = qEnvironmentVariable("TERVANA_POMER", u"2"_s).toDouble();
const bool celyPomer = pomer == std::floor(pomer);
constexpr QRgb tvarNahrobku = qRgb(229, 229, 229); // the headstone's face in the grave picture

// The window as drawn, in device pixels.
QImage nakreslene(THlOkno &okno)
{
    const QPixmap pixmapa = okno.grab();
    if (pixmapa.devicePixelRatio() != pomer)
        qFatal("the window is grabbed at ratio %g, not %g: the environment sets no such scaling",
               pixmapa.devicePixelRatio(), pomer);
    return pixmapa.toImage().convertToFormat(QImage::Format_RGB32);
}

// The logical pixels a device pixel's area overlaps.
QRect podDevicePixelem(int x, int y)
{
    const auto od = [](int d) { return int(std::floor(d / pomer)); };
    const auto po = [](int d) { return int(std::ceil((d + 1) / pomer)) - 1; };
    return QRect(QPoint(od(x), od(y)), QPoint(po(x), po(y)));
}

// The device pixels of one logical pixel of the window, at a whole ratio.
bool jednolity(const QImage &obraz, QPoint bod, QRgb *barva = nullptr)
{
    const int pomer = int(::pomer);
    const QRgb prvni = obraz.pixel(bod * pomer);
    for (int dy = 0; dy < pomer; ++dy)
        for (int dx = 0; dx < pomer; ++dx)
            if (obraz.pixel(bod * pomer + QPoint(dx, dy)) != prvni) return false;
    if (barva) *barva = prvni;
    return true;
}

// Where something drawn later than `widget` lies over it: its visible later siblings.
QRegion zakryto(const QWidget *widget)
{
    QRegion nad;
    const QObjectList &sourozenci = widget->parentWidget()->children();
    for (qsizetype i = sourozenci.indexOf(widget) + 1; i < sourozenci.size(); ++i)
        if (const auto *w = qobject_cast<const QWidget *>(sourozenci[i]); w && w->isVisible())
            nad += w->geometry();
    return nad;
}

void projdiNaNahrobek(THlOkno &okno, const QString &krestni, const QString &prijmeni)
{
    okno.Edit_krestni->setText(krestni);
    okno.Edit_prijmeni->setText(prijmeni);
    dalsi(okno);
    okno.Edit_vek->setText(u"1970"_s);
    dalsi(okno);
    QVERIFY(dojdiNa(okno, 3)); // "Muž": the whole inscription is shown
}

} // namespace

class TestOstrost : public QObject
{
    Q_OBJECT
private slots:
    void windowIsLargerByTheRatio();
    void picturesAreScaledByWholePixels_data();
    void picturesAreScaledByWholePixels();
    void picturesCoverDevicePixelsByArea_data() { picturesAreScaledByWholePixels_data(); }
    void picturesCoverDevicePixelsByArea();
    void optionCirclesStayInsideTheirOptions_data();
    void optionCirclesStayInsideTheirOptions();
    void textIsDrawnAtDeviceResolution_data();
    void textIsDrawnAtDeviceResolution();
    void inscriptionStaysOnTheHeadstone_data();
    void inscriptionStaysOnTheHeadstone();
};

void TestOstrost::windowIsLargerByTheRatio()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QCOMPARE(okno->size(), QSize(496, 358));
    QCOMPARE(okno->devicePixelRatio(), pomer);
    QCOMPARE(nakreslene(*okno).size(), QSize(qCeil(496 * pomer), qCeil(358 * pomer)));
}

void TestOstrost::picturesAreScaledByWholePixels_data()
{
    QTest::addColumn<int>("obrazovka");
    QTest::addColumn<QString>("obrazek");
    QTest::newRow("hrob") << 3 << u"Obr"_s;
    QTest::newRow("svíčka") << 3 << u"Plamen"_s;
    QTest::newRow("hořící svíčka") << 21 << u"Plamen"_s;
    QTest::newRow("věnec") << 21 << u"Venec"_s;
    QTest::newRow("kytice") << 21 << u"Kytka"_s;
}

// Every drawn pixel of the bitmap is a block of identical device pixels of its own colour:
// nearest-neighbour scaling, no smoothing across its edges.
void TestOstrost::picturesAreScaledByWholePixels()
{
    QFETCH(int, obrazovka);
    QFETCH(QString, obrazek);
    if (!celyPomer) QSKIP("a fractional ratio: the pictures cover device pixels by area");
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, obrazovka));
    auto *obraz = najdi<TObrazSKlicem>(*okno, obrazek.toLatin1().constData());
    if (obraz == okno->Plamen && obrazovka == 21)
        QTRY_VERIFY(obraz->obrazek().startsWith(u":/snimky/"_s)); // a flame frame, lit
    const QImage zdroj = obraz->pixmapa().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage okenni = nakreslene(*okno);
    const QRegion nad = zakryto(obraz);

    int kreslenych = 0, overeno = 0;
    for (int y = 0; y < zdroj.height(); ++y) {
        for (int x = 0; x < zdroj.width(); ++x) {
            const QPoint bod = obraz->pos() + QPoint(x, y);
            if (qAlpha(zdroj.pixel(x, y)) == 0) continue;
            ++kreslenych;
            if (nad.contains(bod)) continue;
            QRgb barva = 0;
            QVERIFY2(jednolity(okenni, bod, &barva),
                     qPrintable(u"blurred at picture pixel (%1, %2)"_s.arg(x).arg(y)));
            QCOMPARE(barva | 0xff000000, zdroj.pixel(x, y) | 0xff000000);
            ++overeno;
        }
    }
    // Most of each picture is open to view; a check of a few of its pixels proves little.
    QVERIFY2(overeno * 2 > kreslenych,
             qPrintable(u"only %1 of %2 drawn pixels to check"_s.arg(overeno).arg(kreslenych)));
}

void TestOstrost::textIsDrawnAtDeviceResolution_data()
{
    QTest::addColumn<QString>("popisek");
    QTest::newRow("nadpis") << u"Label1"_s;
    QTest::newRow("otázka") << u"LabelOtazka"_s;
    QTest::newRow("roky") << u"LabelRoky"_s;
    QTest::newRow("Spi sladce") << u"Label4"_s;
    QTest::newRow("text") << u"LabelText"_s;
    QTest::newRow("věk") << u"LabelVek"_s;
    QTest::newRow(">>") << u"tl_dalsi"_s;
}

// Text drawn at the logical resolution and doubled would consist of uniform blocks only;
// at the device resolution its edges fall between them.
void TestOstrost::textIsDrawnAtDeviceResolution()
{
    QFETCH(QString, popisek);
    if (!celyPomer || pomer < 2) QSKIP("device pixels are no blocks of whole logical pixels");
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 3));
    const auto *widget = okno->findChild<QWidget *>(popisek);
    QVERIFY(widget && widget->isVisible());
    const QImage okenni = nakreslene(*okno);
    const QRect kde(widget->mapTo(okno.get(), QPoint(0, 0)), widget->size());

    int inkoust = 0, jemne = 0;
    const QRgb pozadi = okenni.pixel(kde.topLeft() * pomer);
    for (int y = kde.top(); y <= kde.bottom(); ++y) {
        for (int x = kde.left(); x <= kde.right(); ++x) {
            QRgb barva = 0;
            if (!jednolity(okenni, {x, y}, &barva))
                ++jemne;
            else if (barva == pozadi)
                continue;
            ++inkoust;
        }
    }
    QVERIFY2(inkoust > 0, "no text drawn");
    // Glyph edges are most of a small text's ink; a quarter is well below what they give.
    QVERIFY2(
        jemne * 4 >= inkoust,
        qPrintable(u"%1 of %2 inked pixels have device-pixel detail"_s.arg(jemne).arg(inkoust)));
}

void TestOstrost::inscriptionStaysOnTheHeadstone_data()
{
    QTest::addColumn<QString>("krestni");
    QTest::addColumn<QString>("prijmeni");
    QTest::newRow("Jan Novák") << u"Jan"_s << u"Novák"_s;
    QTest::newRow("Svatopluk Procházka") << u"Svatopluk"_s << u"Procházka"_s;
}

// Every device pixel that the inscription inks lies over the headstone's face, never over
// its outline or beside the stone: what the inscription changes, against the window drawn
// without it, lies where the logical pixels beneath are all the face's.
void TestOstrost::inscriptionStaysOnTheHeadstone()
{
    QFETCH(QString, krestni);
    QFETCH(QString, prijmeni);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    projdiNaNahrobek(*okno, krestni, prijmeni);
    QCOMPARE(okno->LabelPrijmeni->text(), prijmeni);
    const QImage hrob = okno->Obr->pixmapa().toImage().convertToFormat(QImage::Format_ARGB32);
    const std::array<TPopisek *, 6> radky{okno->LabelKrestni, okno->LabelPrijmeni, okno->LabelRoky,
                                          okno->LabelText,    okno->LabelVek,      okno->Label4};
    const QImage okenni = nakreslene(*okno);
    for (TPopisek *radek : radky)
        radek->hide();
    const QImage bez = nakreslene(*okno);
    for (TPopisek *radek : radky)
        radek->show();

    for (const TPopisek *radek : radky) {
        QVERIFY(!radek->text().isEmpty());
        const QRect kde = radek->geometry();
        int inkoust = 0;
        for (int y = qFloor(kde.top() * pomer); y < qCeil((kde.bottom() + 1) * pomer); ++y) {
            for (int x = qFloor(kde.left() * pomer); x < qCeil((kde.right() + 1) * pomer); ++x) {
                if (okenni.pixel(x, y) == bez.pixel(x, y)) continue;
                ++inkoust;
                const QRect pod = podDevicePixelem(x, y).translated(-okno->Obr->pos());
                for (int py = pod.top(); py <= pod.bottom(); ++py)
                    for (int px = pod.left(); px <= pod.right(); ++px)
                        QVERIFY2(hrob.valid(px, py) &&
                                     hrob.pixel(px, py) == (tvarNahrobku | 0xff000000),
                                 qPrintable(
                                     u"\"%1\" inks device pixel (%2, %3) off the headstone's face"_s
                                         .arg(radek->text())
                                         .arg(x)
                                         .arg(y)));
            }
        }
        QVERIFY2(inkoust > 0, qPrintable(radek->text() + u" is not drawn"_s));
    }
}

// Each device pixel shows the picture's bitmap pixels in proportion to the area of it they
// cover, over what lies beneath (the window drawn with the picture hidden): no blur beyond
// that, no line thinned or doubled by picking pixels, no fringe of the key colour.
void TestOstrost::picturesCoverDevicePixelsByArea()
{
    QFETCH(int, obrazovka);
    QFETCH(QString, obrazek);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, obrazovka));
    auto *obraz = najdi<TObrazSKlicem>(*okno, obrazek.toLatin1().constData());
    if (obraz == okno->Plamen && obrazovka == 21) {
        QTRY_VERIFY(obraz->obrazek().startsWith(u":/snimky/"_s));
        okno->Casovac->stop(); // the same frame in both pictures
    }
    const QImage zdroj =
        obraz->pixmapa().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage okenni = nakreslene(*okno);
    obraz->hide();
    const QImage pod = nakreslene(*okno);
    obraz->show();
    const QRegion nad = zakryto(obraz);
    const QPointF poloha = QPointF(obraz->pos()) * pomer;

    int overeno = 0, nejvetsi = 0;
    QPoint kdeNejvetsi;
    const QRect zarizeni(QPoint(qFloor(poloha.x()), qFloor(poloha.y())),
                         QPoint(qCeil(poloha.x() + zdroj.width() * pomer) - 1,
                                qCeil(poloha.y() + zdroj.height() * pomer) - 1));
    for (int y = zarizeni.top(); y <= zarizeni.bottom(); ++y) {
        for (int x = zarizeni.left(); x <= zarizeni.right(); ++x) {
            const QRect logicke = podDevicePixelem(x, y);
            // Device pixels that straddle the picture's edge belong to its neighbours too.
            if (!obraz->geometry().contains(logicke) || nad.intersects(logicke)) continue;
            // The device pixel's square in bitmap coordinates, and what each pixel covers of it.
            const qreal x0 = (x - poloha.x()) / pomer, y0 = (y - poloha.y()) / pomer;
            const qreal krok = 1 / pomer;
            double c[4] = {};
            for (int py = qFloor(y0); py < qCeil(y0 + krok); ++py)
                for (int px = qFloor(x0); px < qCeil(x0 + krok); ++px) {
                    if (!zdroj.valid(px, py)) continue;
                    const double plocha = (qMin(x0 + krok, px + 1.0) - qMax(x0, qreal(px))) *
                                          (qMin(y0 + krok, py + 1.0) - qMax(y0, qreal(py))) *
                                          pomer * pomer;
                    const QRgb b = zdroj.pixel(px, py);
                    c[0] += plocha * qRed(b);
                    c[1] += plocha * qGreen(b);
                    c[2] += plocha * qBlue(b);
                    c[3] += plocha * qAlpha(b);
                }
            const QRgb spod = pod.pixel(x, y), videno = okenni.pixel(x, y);
            const auto cekano = [&](int slozka, int podklad) {
                return c[slozka] + podklad * (1 - c[3] / 255);
            };
            const int odchylka =
                int(std::ceil(qMax(qMax(qAbs(cekano(0, qRed(spod)) - qRed(videno)),
                                        qAbs(cekano(1, qGreen(spod)) - qGreen(videno))),
                                   qAbs(cekano(2, qBlue(spod)) - qBlue(videno)))));
            if (odchylka > nejvetsi) {
                nejvetsi = odchylka;
                kdeNejvetsi = {x, y};
            }
            ++overeno;
        }
    }
    QVERIFY(overeno > 0);
    // Two steps of rounding, the picture's own and the composition's.
    QVERIFY2(nejvetsi <= 3, qPrintable(u"device pixel (%1, %2) is %3 off its share of the picture"_s
                                           .arg(kdeNejvetsi.x())
                                           .arg(kdeNejvetsi.y())
                                           .arg(nejvetsi)));
}

void TestOstrost::optionCirclesStayInsideTheirOptions_data()
{
    QTest::addColumn<int>("obrazovka");
    QTest::addColumn<QString>("horni");
    QTest::addColumn<QString>("dolni");
    QTest::newRow("Muž, Žena") << 2 << u"rb_ano"_s << u"rb_ne"_s;
    QTest::newRow("four options") << 4 << u"rb1"_s << u"rb2"_s;
}

// An option's circle fits inside the option, not cut at its top and bottom edges, with ground
// between it and the next one's.
void TestOstrost::optionCirclesStayInsideTheirOptions()
{
    QFETCH(int, obrazovka);
    QFETCH(QString, horni);
    QFETCH(QString, dolni);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, obrazovka));
    const QImage okenni = nakreslene(*okno);
    const QRgb plocha = okenni.pixel(qFloor(4 * pomer), qFloor(340 * pomer));
    int konecHorniho = -1;
    for (const QString &jmeno : {horni, dolni}) {
        const auto *volba = najdi<TVolba>(*okno, jmeno.toLatin1().constData());
        const QRect kde(volba->mapTo(okno.get(), QPoint(0, 0)), volba->size());
        // The circle lies in the option's first columns, left of its text.
        const int vlevo = qCeil(kde.left() * pomer), vpravo = qFloor((kde.left() + 12) * pomer);
        const int nahore = qCeil(kde.top() * pomer), dole = qFloor((kde.bottom() + 1) * pomer) - 1;
        int prvni = -1, posledni = -1;
        for (int y = nahore; y <= dole; ++y)
            for (int x = vlevo; x <= vpravo; ++x)
                if (okenni.pixel(x, y) != plocha) {
                    if (prvni < 0) prvni = y;
                    posledni = y;
                }
        // A circle too large for its option is cut at both its edges.
        QVERIFY2(prvni > nahore || posledni < dole,
                 qPrintable(u"%1's circle spans device rows %2 to %3 of %4 to %5"_s.arg(jmeno)
                                .arg(prvni)
                                .arg(posledni)
                                .arg(nahore)
                                .arg(dole)));
        if (konecHorniho >= 0) QVERIFY2(prvni > konecHorniho + 1, "the two circles touch");
        konecHorniho = posledni;
    }
}

QTEST_MAIN(TestOstrost)
#include "tst_ostrost.moc"
