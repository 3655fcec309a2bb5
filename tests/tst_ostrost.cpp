// The window at twice the pixel density (QT_SCALE_FACTOR=2 in the test's environment): twice
// as large in device pixels, the pictures scaled by whole pixels without blur, the text
// drawn at the finer resolution, and the inscription still on the headstone's face.

#include "pomocnik.h"
#include "ui/obraz.h"

#include <QImage>
#include <QPixmap>

namespace {

constexpr int pomer = 2;
constexpr QRgb tvarNahrobku = qRgb(229, 229, 229); // the headstone's face in the grave picture

// The window as drawn, in device pixels.
QImage nakreslene(THlOkno &okno)
{
    const QPixmap pixmapa = okno.grab();
    if (pixmapa.devicePixelRatio() != pomer)
        qFatal("the window is grabbed at ratio %g, not %d: QT_SCALE_FACTOR is not set",
               pixmapa.devicePixelRatio(), pomer);
    return pixmapa.toImage().convertToFormat(QImage::Format_RGB32);
}

// The device pixels of one logical pixel of the window.
bool jednolity(const QImage &obraz, QPoint bod, QRgb *barva = nullptr)
{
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
    dojdiNa(okno, 3); // "Muž": the whole inscription is shown
}

} // namespace

class TestOstrost : public QObject
{
    Q_OBJECT
private slots:
    void windowIsTwiceAsLargeInDevicePixels();
    void picturesAreScaledByWholePixels_data();
    void picturesAreScaledByWholePixels();
    void textIsDrawnAtDeviceResolution_data();
    void textIsDrawnAtDeviceResolution();
    void inscriptionStaysOnTheHeadstone_data();
    void inscriptionStaysOnTheHeadstone();
};

void TestOstrost::windowIsTwiceAsLargeInDevicePixels()
{
    const auto okno = otevriOkno();
    QCOMPARE(okno->size(), QSize(496, 358));
    QCOMPARE(okno->devicePixelRatio(), qreal(pomer));
    QCOMPARE(nakreslene(*okno).size(), QSize(992, 716));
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
    const auto okno = otevriOkno();
    dojdiNa(*okno, obrazovka);
    auto *obraz = najdi<ObrazSKlicem>(*okno, obrazek.toLatin1().constData());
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
    const auto okno = otevriOkno();
    dojdiNa(*okno, 3);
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
// its outline or beside the stone.
void TestOstrost::inscriptionStaysOnTheHeadstone()
{
    QFETCH(QString, krestni);
    QFETCH(QString, prijmeni);
    const auto okno = otevriOkno();
    projdiNaNahrobek(*okno, krestni, prijmeni);
    QCOMPARE(okno->LabelPrijmeni->text(), prijmeni);
    const QImage hrob = okno->Obr->pixmapa().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage okenni = nakreslene(*okno);
    const QRgb plocha = okno->palette().color(QPalette::Window).rgb(); // under the key colour

    for (const TPopisek *radek : {okno->LabelKrestni, okno->LabelPrijmeni, okno->LabelRoky,
                                  okno->LabelText, okno->LabelVek, okno->Label4}) {
        QVERIFY(!radek->text().isEmpty());
        const QRect kde = radek->geometry();
        int inkoust = 0;
        for (int y = kde.top() * pomer; y < (kde.bottom() + 1) * pomer; ++y) {
            for (int x = kde.left() * pomer; x < (kde.right() + 1) * pomer; ++x) {
                const QPoint vObrazu = QPoint(x / pomer, y / pomer) - okno->Obr->pos();
                const QRgb podklad = hrob.valid(vObrazu) ? hrob.pixel(vObrazu) : 0;
                if (okenni.pixel(x, y) == (qAlpha(podklad) != 0 ? podklad | 0xff000000 : plocha))
                    continue; // what lies beneath the inscription
                ++inkoust;
                QVERIFY2(podklad == (tvarNahrobku | 0xff000000),
                         qPrintable(u"\"%1\" inks device pixel (%2, %3) off the headstone's face"_s
                                        .arg(radek->text())
                                        .arg(x)
                                        .arg(y)));
            }
        }
        QVERIFY2(inkoust > 0, qPrintable(radek->text() + u" is not drawn"_s));
    }
}

QTEST_MAIN(TestOstrost)
#include "tst_ostrost.moc"
