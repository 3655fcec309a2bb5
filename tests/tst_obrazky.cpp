// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures, flame frames and icon as the window relies on them: their formats, their key
// colours, and where the grave leaves room for the inscription, the lantern's flame and the
// questionnaire beside it; the program's reading of them against Qt's, and its refusal of a
// damaged bitmap or icon.
#include "bajty.h"
#include "ui/bitmapa.h"
#include "ui/obraz.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// The grave picture's place in the window: window coordinates minus this are its pixels.
constexpr QPoint hrobVOkne(224, 30);

// A file that cannot be opened and an empty file both come back as an empty array, so callers have
// to check the size or the content before they trust a comparison.
QByteArray precti(const QString &cesta)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly)) return {};
    return soubor.readAll();
}

// Reads from the source tree, whose path the build passes in as a string literal. Paths beginning
// with ":/" go to precti directly instead and reach the copy embedded in the program.
QByteArray zeZdroju(const QString &nazev)
{
    return precti(QStringLiteral(TERVANA_ZDROJE "/") + nazev);
}

// A field of a test file; past the end (or in a null array, as g++ 14's bounds warning
// wants it said) it reads 0.
template <typename T> T pole(const QByteArray &data, int posun)
{
    // The bound is computed in signed numbers, so an array shorter than T gives a negative one and
    // is refused at offset 0 already: 3 bytes read as a quint32 give 3 - 4 = -1, and 0 > -1.
    if (data.isNull() || posun < 0 || posun > data.size() - qsizetype(sizeof(T))) return 0;
    return qFromLittleEndian<T>(data.constData() + posun);
}

quint16 u16(const QByteArray &data, int posun)
{
    return pole<quint16>(data, posun);
}

quint32 u32(const QByteArray &data, int posun)
{
    return pole<quint32>(data, posun);
}

// Signed, for the fields where the sign counts: a bitmap's height is negative when its top row is
// stored first.
qint32 i32(const QByteArray &data, int posun)
{
    return pole<qint32>(data, posun);
}

// A missing or unreadable file gives a null image here, without a message; the checks of size,
// format or pixel count in the tests are what catch it.
QImage obrazek(const QString &nazev)
{
    return QImage::fromData(zeZdroju(nazev), "BMP");
}

// The grey level of every pixel of the grave: its palette is the grey ramp, so the index is
// the level.
QImage hrob()
{
    return obrazek("obrazky/Obr.bmp");
}

QString popisBodu(const QPoint bod, int hodnota)
{
    return QStringLiteral("pixel %1,%2 is %3").arg(bod.x()).arg(bod.y()).arg(hodnota);
}

// What Qt's readers make of a bitmap, the way the program asked them before it read its
// bitmaps itself: a bare device-independent bitmap with a file header put in front of it.
QImage podleQt(QByteArray data)
{
    // A bare bitmap starts with its information header, whose first field is its own length, 40. A
    // file starts with the letters BM, so it does not match and goes to Qt unchanged.
    if (data.size() >= 40 && u32(data, 0) == 40) {
        const quint32 bitu = u16(data, 14), barev = u32(data, 32);
        // A colour count of 0 means a full table up to 8 bits and no table above. At 8 bits that
        // is 256 entries, so the pixels start at 14 + 40 + 1024 = 1078; a 24-bit bitmap stating 2
        // colours has them at 14 + 40 + 8 = 62.
        const quint32 tabulka = barev == 0 && bitu <= 8 ? 1u << bitu : barev;
        QByteArray hlavicka(14, '\0');
        hlavicka[0] = 'B';
        hlavicka[1] = 'M';
        // The total is taken before the header is put in front, hence the 14 added to the size.
        qToLittleEndian<quint32>(quint32(14 + data.size()), hlavicka.data() + 2);
        qToLittleEndian<quint32>(14 + 40 + 4 * tabulka, hlavicka.data() + 10);
        data.prepend(hlavicka);
    }
    return QImage::fromData(data, "BMP");
}

// Empty when both images are the same picture: size, format, resolution and every pixel.
QString rozdil(const QImage &nas, const QImage &qt)
{
    // Has to come first: two null images agree in size and format and have no pixels to compare,
    // so they would count as the same picture.
    if (qt.isNull()) return QStringLiteral("Qt's reader gives no picture");
    if (nas.size() != qt.size() || nas.format() != qt.format())
        return QStringLiteral("%1x%2 format %3, Qt's %4x%5 format %6")
            .arg(nas.width())
            .arg(nas.height())
            .arg(nas.format())
            .arg(qt.width())
            .arg(qt.height())
            .arg(qt.format());
    if (nas.dotsPerMeterX() != qt.dotsPerMeterX() || nas.dotsPerMeterY() != qt.dotsPerMeterY())
        return QStringLiteral("another resolution");
    // Compares colours, not palette indexes, so two indexed images whose tables are ordered
    // differently still match if they look the same. The first differing pixel ends the search.
    for (int y = 0; y < qt.height(); ++y)
        for (int x = 0; x < qt.width(); ++x)
            if (nas.pixel(x, y) != qt.pixel(x, y))
                return QStringLiteral("pixel %1,%2 is %3, Qt's %4")
                    .arg(x)
                    .arg(y)
                    .arg(nas.pixel(x, y), 8, 16)
                    .arg(qt.pixel(x, y), 8, 16);
    return {};
}

// A bitmap of any layout the reader takes, with colours that are neither a grey ramp nor
// alike from pixel to pixel, and padding bytes that are not zero.
QByteArray bitmapa(int bitu, int sirka, int vyska, quint32 barevUvedeno, bool hola, int mezera)
{
    // Rows are padded to whole groups of four bytes: 9 pixels of 24 bits are 216 bits, (216 + 31)
    // / 32 = 7 groups, 28 bytes. A negative height goes into the header as it is, while the row
    // count uses its absolute value.
    const int radek = (sirka * bitu + 31) / 32 * 4, vysek = std::abs(vyska);
    // `barev` is how many indexes the pixels may use, `tabulka` how many entries are written. They
    // part above 8 bits, where pixels carry their own colour but a table can still stand in front
    // of them and must be skipped by the reader.
    const int barev = bitu > 8 ? 0 : barevUvedeno ? int(barevUvedeno) : 1 << bitu;
    const int tabulka = bitu > 8 ? int(barevUvedeno) : barev;
    QByteArray data;
    // Appends the low `bajtu` bytes of the value. That works for two-byte fields because the value
    // is laid out little-endian first, with its low half in front.
    auto pridej = [&data](quint32 hodnota, int bajtu) {
        char b[4];
        qToLittleEndian(hodnota, b);
        data.append(b, bajtu);
    };
    if (!hola) {
        data.append("BM");
        pridej(quint32(14 + 40 + 4 * tabulka + mezera + radek * vysek), 4);
        pridej(0, 4);
        // The pixel offset is the one place that tells a reader of the gap. A bare bitmap has no
        // such field, so the bare layouts in this test use a gap of 0.
        pridej(quint32(14 + 40 + 4 * tabulka + mezera), 4);
    }
    for (const quint32 pole : {40u, quint32(sirka), quint32(vyska)})
        pridej(pole, 4);
    pridej(1, 2);
    pridej(quint32(bitu), 2);
    // The two resolutions differ on purpose of the check: rozdil compares both, so a reader that
    // swapped the axes would be noticed.
    for (const quint32 pole : {0u, quint32(radek * vysek), 2835u, 3780u, barevUvedeno, 0u})
        pridej(pole, 4);
    for (int i = 0; i < tabulka; ++i)
        pridej(quint32(qRgb((i * 67 + 200) % 256, (i * 131 + 40) % 256, (i * 29 + 90) % 256)), 4);
    data.append(mezera, char(0x5a));
    for (int y = 0; y < vysek; ++y) {
        // The row starts out filled with 0xa5, and the pixels are written over it. What stays is
        // the padding and, at 32 bits, each pixel's fourth byte, so a reader that took either for
        // picture data would show a difference.
        QByteArray bity(radek, char(0xa5));
        for (int x = 0; x < sirka; ++x) {
            if (bitu > 8) {
                uchar *p = reinterpret_cast<uchar *>(bity.data()) + x * (bitu / 8);
                p[0] = uchar(x * 20 + y);
                p[1] = uchar(y * 30 + 7);
                p[2] = uchar((x + y) * 7);
                continue;
            }
            // The remainder keeps each index below the number of colours, so even a short table of
            // 3 or 5 entries covers the whole picture.
            const int index = (x * 5 + y * 3) % barev, bit = x * bitu;
            auto &bajt = reinterpret_cast<uchar &>(bity[bit / 8]);
            // The leftmost pixel sits in the highest bits of its byte. At 4 bits, x = 0 is shifted
            // by 4 and x = 1 by 0; at 1 bit, x = 10 lies in byte 1 and is shifted by 8 - 1 - 2 =
            // 5.
            const int posun = 8 - bitu - bit % 8;
            // The pixel's own bits are cleared before the index goes in, otherwise the 0xa5
            // filling would show through; the neighbours' bits in the same byte are kept.
            bajt = uchar((bajt & ~(((1 << bitu) - 1) << posun)) | index << posun);
        }
        data.append(bity);
    }
    return data;
}

// Returns the path, or an empty string if the file could not be written in full, which callers
// test before reading. The file is closed when `soubor` goes out of scope, so its content is on
// disk by the time a reader opens it. Empty content is written without an error.
QString zapis(const QTemporaryDir &adresar, const QString &nazev, const QByteArray &obsah)
{
    const QString cesta = adresar.filePath(nazev);
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(obsah) != obsah.size()) return {};
    return cesta;
}

} // namespace

// Qt Test calls a slot ending in _data first, to fill a table, then the slot of the same name once
// for each row. The column names and types declared in the one must match the QFETCH lines of the
// other. The class holds no state, so the tests do not depend on their order.
class TestObrazky : public QObject
{
    Q_OBJECT

private slots:
    void picturesAreUncompressedBottomUpBitmaps_data();
    void picturesAreUncompressedBottomUpBitmaps();
    void programEmbedsTheDrawnFiles_data();
    void programEmbedsTheDrawnFiles();
    void graveHoldsOnlyItsFourGreysOnTheGreyRamp();
    void graveIsEmptyWhereTheQuestionnaireCoversIt_data();
    void graveIsEmptyWhereTheQuestionnaireCoversIt();
    void inscriptionStandsOnTheHeadstoneFace_data();
    void inscriptionStandsOnTheHeadstoneFace();
    void unlitFlameRepeatsTheLanternOutlineOnePixelLower();
    void flameFramesAreExactlyTheLitFlame_data();
    void flameFramesAreExactlyTheLitFlame();
    void wreathIsChieflyDarkGreenWithBlack();
    void flowersAreYellowRedAndBlueOnGreenWithoutPureWhite();
    void iconIsAnOpaqueSixteenColourCrossOnAMound();
    void desktopIconsShowTheSameCrossOnTheMound_data();
    void desktopIconsShowTheSameCrossOnTheMound();
    void readerGivesEveryBitmapAsQtsReaderDoes_data();
    void readerGivesEveryBitmapAsQtsReaderDoes();
    void pictureLeavesEveryLayoutsKeyColourUndrawn_data();
    void pictureLeavesEveryLayoutsKeyColourUndrawn();
    void iconReaderGivesTheIconAsQtsReaderDoes_data();
    void iconReaderGivesTheIconAsQtsReaderDoes();
    void damagedBitmapIsReportedByName_data();
    void damagedBitmapIsReportedByName();
    void damagedIconGivesNoPicture_data();
    void damagedIconGivesNoPicture();
};

void TestObrazky::picturesAreUncompressedBottomUpBitmaps_data()
{
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<int>("sirka");
    QTest::addColumn<int>("vyska");
    QTest::addColumn<int>("bitu");
    QTest::addColumn<QRgb>("klic");

    QTest::newRow("Obr") << "obrazky/Obr.bmp" << 264 << 320 << 8 << qRgb(255, 255, 255);
    QTest::newRow("Plamen") << "obrazky/Plamen.bmp" << 9 << 21 << 24 << qRgb(255, 255, 255);
    QTest::newRow("Venec") << "obrazky/Venec.bmp" << 139 << 117 << 24 << qRgb(255, 255, 255);
    // Kytka's key is one step off pure white, unlike the other three; the test of the flowers
    // holds it to having no pure white pixel.
    QTest::newRow("Kytka") << "obrazky/Kytka.bmp" << 70 << 115 << 24 << qRgb(254, 254, 254);
}

void TestObrazky::picturesAreUncompressedBottomUpBitmaps()
{
    QFETCH(QString, nazev);
    QFETCH(int, sirka);
    QFETCH(int, vyska);
    QFETCH(int, bitu);
    QFETCH(QRgb, klic);

    const QByteArray data = zeZdroju(nazev);
    // 54 bytes are the two headers together. A missing file, read as an empty array, stops here
    // with its name instead of failing on some field further down.
    QVERIFY2(data.size() > 54, qPrintable(nazev));
    const int paleta = bitu == 8 ? 256 * 4 : 0;
    // For Plamen this gives 28 bytes a row, 588 for its 21 rows and 642 for the file; for Obr 264
    // bytes a row, 84480 in all and 85558 with the headers and the palette.
    const int radek = (sirka * bitu + 31) / 32 * 4;
    QCOMPARE(data.left(2), QByteArray("BM"));
    QCOMPARE(u32(data, 2), quint32(data.size()));
    QCOMPARE(u32(data, 10), quint32(14 + 40 + paleta));
    QCOMPARE(data.size(), 14 + 40 + paleta + radek * vyska);

    QCOMPARE(u32(data, 14), 40u);
    QCOMPARE(i32(data, 18), sirka);
    QCOMPARE(i32(data, 22), vyska); // positive: bottom-up
    QCOMPARE(u16(data, 26), 1);
    QCOMPARE(u16(data, 28), bitu);
    QCOMPARE(u32(data, 30), 0u); // uncompressed
    QCOMPARE(u32(data, 34), quint32(radek * vyska));
    QCOMPARE(i32(data, 38), 2835);
    QCOMPARE(i32(data, 42), 2835);

    const QImage obraz = obrazek(nazev);
    QCOMPARE(obraz.size(), QSize(sirka, vyska));
    // The bottom-left pixel, the first one stored in a bottom-up bitmap, sets the colour that the
    // picture widget leaves undrawn.
    QCOMPARE(obraz.pixel(0, vyska - 1), klic);
}

void TestObrazky::programEmbedsTheDrawnFiles_data()
{
    QTest::addColumn<QString>("nazev");
    for (const char *nazev :
         {"obrazky/Obr.bmp", "obrazky/Plamen.bmp", "obrazky/Venec.bmp", "obrazky/Kytka.bmp",
          "snimky/BMP1", "snimky/BMP2", "snimky/BMP3", "ikony/MAINICON.ico"})
        QTest::newRow(nazev) << QString::fromLatin1(nazev);
}

void TestObrazky::programEmbedsTheDrawnFiles()
{
    QFETCH(QString, nazev);
    const QByteArray vProgramu = precti(":/" + nazev);
    // Without this check a file missing in both places would pass, since two empty arrays are
    // equal.
    QVERIFY2(!vProgramu.isEmpty(), qPrintable(nazev));
    QCOMPARE(vProgramu, zeZdroju(nazev));
}

void TestObrazky::graveHoldsOnlyItsFourGreysOnTheGreyRamp()
{
    const QByteArray data = zeZdroju("obrazky/Obr.bmp");
    // The count has to be written out as 256; a 0, which readers take for a full table as well,
    // fails.
    QCOMPARE(u32(data, 46), 256u);
    // Entry 178, for one, must be 0x00b2b2b2: equal blue, green and red, and a zero fourth byte.
    // The other grave tests compare palette indexes and rely on this equality of index and grey
    // level.
    for (int i = 0; i < 256; ++i)
        QCOMPARE(u32(data, 54 + 4 * i), quint32(i * 0x010101));

    const QImage obraz = hrob();
    QCOMPARE(obraz.format(), QImage::Format_Indexed8);
    std::set<int> urovne;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            urovne.insert(obraz.pixelIndex(x, y));
    // Compared as a whole set, so a grey that has vanished from the drawing fails just like a new
    // one.
    QCOMPARE(urovne, (std::set<int>{0, 178, 229, 255}));
}

void TestObrazky::graveIsEmptyWhereTheQuestionnaireCoversIt_data()
{
    // Widgets that lie over the grave's left edge, in window coordinates.
    QTest::addColumn<QRect>("vOkne");
    QTest::newRow("LabelOtazka") << QRect(16, 86, 297, 49);
    QTest::newRow("PanelRadio1") << QRect(16, 126, 241, 105);
    QTest::newRow("Panel1") << QRect(0, 126, 225, 121);
}

void TestObrazky::graveIsEmptyWhereTheQuestionnaireCoversIt()
{
    QFETCH(QRect, vOkne);
    const QImage obraz = hrob();
    // Moved into the picture's pixels and cut to its edges, as these widgets begin left of it.
    // LabelOtazka becomes columns 0 to 88 of rows 56 to 104; Panel1 touches the grave by column 0
    // alone, in rows 96 to 216.
    const QRect kryte = vOkne.translated(-hrobVOkne) & obraz.rect();
    // An empty overlap would let the loops run zero times and the test pass without looking at a
    // pixel, for instance after a wrong change to hrobVOkne.
    QVERIFY(!kryte.isEmpty());
    for (int y = kryte.top(); y <= kryte.bottom(); ++y)
        for (int x = kryte.left(); x <= kryte.right(); ++x)
            QVERIFY2(obraz.pixelIndex(x, y) == 255,
                     qPrintable(popisBodu({x, y}, obraz.pixelIndex(x, y))));
}

void TestObrazky::inscriptionStandsOnTheHeadstoneFace_data()
{
    // Each label's rectangle in the window, as wide as a long but real text makes it.
    QTest::addColumn<QRect>("vOkne");
    QTest::newRow("LabelKrestni, a first name") << QRect(328, 54, 60, 13);
    // This label grows to the left: 64 pixels wide, it covers columns 356 to 419 of the window. A
    // longer text would move the left edge, not the right one.
    QTest::newRow("LabelPrijmeni, ending at 420") << QRect(420 - 64, 70, 64, 13);
    QTest::newRow("LabelRoky, 1999 - 2088") << QRect(343, 92, 69, 13);
    QTest::newRow("LabelText, Zemřela ve věku") << QRect(344, 118, 76, 13);
    QTest::newRow("LabelVek, 100 let") << QRect(368, 134, 32, 14);
    QTest::newRow("Label4, Spi sladce") << QRect(352, 158, 56, 17);
}

void TestObrazky::inscriptionStandsOnTheHeadstoneFace()
{
    QFETCH(QRect, vOkne);
    const QImage obraz = hrob();
    const QRect napis = vOkne.translated(-hrobVOkne);
    // Nothing is cut off here, in contrast to the questionnaire's widgets: the whole label has to
    // lie within the picture. It also keeps pixelIndex within its range. LabelKrestni covers
    // columns 104 to 163 and rows 24 to 36 of the grave.
    QVERIFY(obraz.rect().contains(napis));
    for (int y = napis.top(); y <= napis.bottom(); ++y)
        for (int x = napis.left(); x <= napis.right(); ++x)
            QVERIFY2(obraz.pixelIndex(x, y) == 229,
                     qPrintable(popisBodu({x, y}, obraz.pixelIndex(x, y))));
}

void TestObrazky::unlitFlameRepeatsTheLanternOutlineOnePixelLower()
{
    const QImage plamen = obrazek("obrazky/Plamen.bmp");
    QCOMPARE(plamen.size(), QSize(9, 21));
    int cernych = 0;
    for (int y = 0; y < plamen.height(); ++y) {
        for (int x = 0; x < plamen.width(); ++x) {
            const QRgb p = plamen.pixel(x, y);
            QVERIFY(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255));
            // The comparison adds 1 for a black pixel and 0 for a white one.
            cernych += p == qRgb(0, 0, 0);
        }
    }
    QCOMPARE(cernych, 40);

    // Plamen lies at window 318,153. Beneath it, and in the row above, the lantern's window is
    // clear but for the same outline one pixel higher; the lit flame's lowest row falls there.
    const QImage obraz = hrob();
    // This comes to column 94, row 122 of the grave, one row above the flame's own place. Row y of
    // Plamen is then compared with row 122 + y of the grave.
    const QPoint roh = QPoint(318, 153) - hrobVOkne - QPoint(0, 1);
    // Runs one row past Plamen, 22 rows in all, to take in grave row 143, which lies beneath the
    // flame's last row and must be clear. The height test in `obrys` comes first, so Plamen itself
    // is not read beyond its end.
    for (int y = 0; y <= plamen.height(); ++y) {
        for (int x = 0; x < plamen.width(); ++x) {
            const bool obrys = y < plamen.height() && plamen.pixel(x, y) == qRgb(0, 0, 0);
            const QPoint bod = roh + QPoint(x, y);
            QVERIFY2(obraz.pixelIndex(bod) == (obrys ? 0 : 255),
                     qPrintable(popisBodu(bod, obraz.pixelIndex(bod))));
        }
    }
}

void TestObrazky::flameFramesAreExactlyTheLitFlame_data()
{
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QRgb>("barva");
    QTest::newRow("BMP1") << "BMP1" << qRgb(255, 225, 0);
    QTest::newRow("BMP2") << "BMP2" << qRgb(238, 255, 0);
    QTest::newRow("BMP3") << "BMP3" << qRgb(255, 212, 0);
}

void TestObrazky::flameFramesAreExactlyTheLitFlame()
{
    QFETCH(QString, nazev);
    QFETCH(QRgb, barva);

    // The flame's columns, rows counted from the top.
    struct Pruh
    {
        int odRadku, poRadek, odSloupce, poSloupec;
    };
    // Both ends of each range belong to the flame: rows 12 and 13 are lit in columns 3 to 5, three
    // pixels wide. Rows 0 to 9 appear in no entry and stay white.
    constexpr Pruh plamen[] = {{10, 11, 4, 4}, {12, 13, 3, 5}, {14, 14, 2, 5},
                               {15, 17, 2, 6}, {18, 19, 3, 6}, {20, 20, 3, 5}};
    auto jePlamen = [&](int x, int y) {
        for (const Pruh &p : plamen)
            if (y >= p.odRadku && y <= p.poRadek && x >= p.odSloupce && x <= p.poSloupec)
                return true;
        return false;
    };

    // The expected file is built byte by byte and compared whole, so a difference in a header
    // field or in the padding fails as surely as a wrong pixel. The frames are bare bitmaps: they
    // begin with the 40-byte information header, with no file header before it.
    QByteArray ocekavane;
    auto pridej32 = [&](quint32 hodnota) {
        char b[4];
        qToLittleEndian(hodnota, b);
        ocekavane.append(b, 4);
    };
    auto pridej16 = [&](quint16 hodnota) {
        char b[2];
        qToLittleEndian(hodnota, b);
        ocekavane.append(b, 2);
    };
    pridej32(40);
    pridej32(9);
    pridej32(21);
    pridej16(1);
    pridej16(24);
    pridej32(0);
    // The size of the pixel data: 21 rows of 28 bytes.
    pridej32(588);
    pridej32(2755);
    pridej32(2755);
    pridej32(0);
    pridej32(0);
    // Rows go from the bottom up and each pixel as blue, green, red, the order in which an
    // uncompressed 24-bit bitmap stores them.
    for (int y = 20; y >= 0; --y) {
        for (int x = 0; x < 9; ++x) {
            const QRgb p = jePlamen(x, y) ? barva : qRgb(255, 255, 255);
            ocekavane.append(char(qBlue(p))).append(char(qGreen(p))).append(char(qRed(p)));
        }
        // Nine pixels take 27 bytes, so one byte fills the row up to a multiple of four.
        ocekavane.append('\0');
    }
    // Checks the expectation itself, 40 + 588 bytes, before it is used to judge the files.
    QCOMPARE(ocekavane.size(), 628);

    QCOMPARE(zeZdroju("snimky/" + nazev), ocekavane);
    QCOMPARE(precti(":/snimky/" + nazev), ocekavane);
}

void TestObrazky::wreathIsChieflyDarkGreenWithBlack()
{
    const QImage venec = obrazek("obrazky/Venec.bmp");
    // The background is whatever colour the bottom-left pixel has, so the counts below cover the
    // drawn part alone.
    const QRgb klic = venec.pixel(0, venec.height() - 1);
    std::map<QRgb, int> cetnost;
    int nakreslenych = 0;
    for (int y = 0; y < venec.height(); ++y) {
        for (int x = 0; x < venec.width(); ++x) {
            const QRgb p = venec.pixel(x, y);
            if (p != klic) {
                ++cetnost[p];
                ++nakreslenych;
            }
        }
    }
    // More than 4065 of the 16263 pixels have to be drawn. This also makes sure that `cetnost` has
    // an entry, which the dereference of `nejcastejsi` below needs.
    QVERIFY(nakreslenych > venec.width() * venec.height() / 4);
    const auto nejcastejsi =
        std::max_element(cetnost.begin(), cetnost.end(),
                         [](const auto &a, const auto &b) { return a.second < b.second; });
    QCOMPARE(nejcastejsi->first, qRgb(31, 91, 59));
    // A colour missing from the map is inserted with a count of 0 by the subscript, so a wreath
    // without black fails here. Black has to make up more than a twentieth of the drawn pixels.
    QVERIFY(cetnost[qRgb(0, 0, 0)] > nakreslenych / 20);
}

void TestObrazky::flowersAreYellowRedAndBlueOnGreenWithoutPureWhite()
{
    const QImage kytka = obrazek("obrazky/Kytka.bmp");
    int zlutych = 0, cervenych = 0, modrych = 0, zelenych = 0;
    for (int y = 0; y < kytka.height(); ++y) {
        for (int x = 0; x < kytka.width(); ++x) {
            const QRgb p = kytka.pixel(x, y);
            QVERIFY2(p != qRgb(255, 255, 255),
                     qPrintable(QStringLiteral("white at %1,%2").arg(x).arg(y)));
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            // Loose ranges instead of exact colours leave room to redraw the shades. The
            // background of 254, 254, 254 falls into none of the four: it has too much blue for
            // yellow and red, too much red for blue, and no surplus of green.
            zlutych += r > 200 && g > 170 && b < 110;
            cervenych += r > 170 && g < 100 && b < 100;
            modrych += b > 160 && r < 120 && g < 160;
            zelenych += g > r + 30 && g > b + 30;
        }
    }
    QVERIFY(zlutych >= 20);
    QVERIFY(cervenych >= 20);
    QVERIFY(modrych >= 20);
    QVERIFY(zelenych >= 20);
}

void TestObrazky::iconIsAnOpaqueSixteenColourCrossOnAMound()
{
    const QByteArray data = zeZdroju("ikony/MAINICON.ico");
    // Directory header, one directory entry, information header, 16 colours, 32 rows of 16 bytes
    // and 32 mask rows of 4 bytes: 766 bytes. With the total fixed first, the direct indexing into
    // `data` below stays within the array.
    QCOMPARE(data.size(), 6 + 16 + 40 + 16 * 4 + 16 * 32 + 4 * 32);
    QCOMPARE(u16(data, 0), 0);
    QCOMPARE(u16(data, 2), 1);
    QCOMPARE(u16(data, 4), 1);
    QCOMPARE(quint8(data[6]), 32);
    QCOMPARE(quint8(data[7]), 32);
    QCOMPARE(quint8(data[8]), 16);
    QCOMPARE(u16(data, 10), 1);
    QCOMPARE(u16(data, 12), 4);
    // The picture's length and its offset: 744 bytes from byte 22 to the end of the file, with
    // nothing left over.
    QCOMPARE(u32(data, 14), quint32(data.size() - 22));
    QCOMPARE(u32(data, 18), 22u);

    // The palette starts at byte 62, the pixels at 126 and the mask at 638, each position
    // following from the one before.
    constexpr int info = 22, paleta = info + 40, body = paleta + 64, maska = body + 16 * 32;
    QCOMPARE(u32(data, info), 40u);
    QCOMPARE(i32(data, info + 4), 32);
    QCOMPARE(i32(data, info + 8), 64); // the colour rows and the AND mask
    QCOMPARE(u16(data, info + 14), 4);
    QCOMPARE(u32(data, info + 16), 0u);

    const QRgb standardni[16] = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    // qRgb sets the alpha byte to 255, so the stored entry gets the same before the two are
    // compared; what the file holds in that fourth byte does not matter here.
    for (int i = 0; i < 16; ++i)
        QCOMPARE(u32(data, paleta + 4 * i) | 0xff000000u, standardni[i]);
    // A zero bit in the mask means an opaque pixel. mid() takes the rest of the file, so the
    // comparison covers its length too.
    QCOMPARE(data.mid(maska), QByteArray(4 * 32, '\0'));

    // Rows bottom-up, two pixels a byte, the left one in the high half.
    auto barva = [&](int x, int y) {
        // For the pixel 16,10 this is row 31 - 10 = 21 as stored and byte 8 of it, 126 + 336 + 8 =
        // 470; 16 is even, so the high half counts.
        const quint8 dvojice = quint8(data[body + (31 - y) * 16 + x / 2]);
        return standardni[x % 2 == 0 ? dvojice >> 4 : dvojice & 15];
    };
    std::set<QRgb> barvy;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            barvy.insert(barva(x, y));
    QCOMPARE(barvy, (std::set<QRgb>{qRgb(0, 0, 0), qRgb(0, 128, 0), qRgb(255, 255, 255)}));
    QCOMPARE(barva(0, 0), qRgb(255, 255, 255));
    QCOMPARE(barva(16, 10), qRgb(0, 0, 0));  // where the cross's arms meet
    QCOMPARE(barva(8, 27), qRgb(0, 128, 0)); // the mound, beside the cross's foot

    // The embedded icon, decoded by Qt, must agree with the pixels decoded by hand from the source
    // file, which ties the two copies and the two readings together.
    const QImage ikona(":/ikony/MAINICON.ico");
    QCOMPARE(ikona.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            QCOMPARE(ikona.pixel(x, y), barva(x, y));
}

void TestObrazky::desktopIconsShowTheSameCrossOnTheMound_data()
{
    QTest::addColumn<QImage>("ikona");
    QTest::addColumn<int>("velikost");
    for (const int velikost : {48, 64, 128, 256})
        QTest::addRow("tervana-%d.png", velikost)
            << QImage(QStringLiteral(TERVANA_ZDROJE "/ikony/tervana-%1.png").arg(velikost))
            << velikost;
    // Windows' icon of the program and the installer: every size its shell shows, in this
    // order, the largest kept as PNG.
    QByteArray data = zeZdroju("ikony/tervana.ico");
    // The buffer works on `data` itself and the reader on the buffer, so both have to live until
    // the last picture has been read.
    QBuffer zdroj(&data);
    zdroj.open(QIODevice::ReadOnly);
    QImageReader ctenar(&zdroj, "ico");
    const QList<int> velikosti{16, 20, 24, 32, 40, 48, 64, 256};
    // Checked before the loop, which takes the list's positions for picture numbers in the file.
    QCOMPARE(ctenar.imageCount(), velikosti.size());
    for (int i = 0; i < velikosti.size(); ++i) {
        QVERIFY(ctenar.jumpToImage(i));
        QTest::addRow("tervana.ico %d", velikosti[i]) << ctenar.read() << velikosti[i];
    }
    // A directory entry has 16 bytes and keeps its picture's offset in the last four. The
    // 256-pixel picture is the eighth, so its offset stands at 6 + 112 + 12 = 130.
    const auto posun = pole<quint32>(data, 6 + 16 * 7 + 12);
    QVERIFY2(data.mid(posun, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8),
             "the 256-pixel image of tervana.ico is not a PNG");
}

void TestObrazky::desktopIconsShowTheSameCrossOnTheMound()
{
    QFETCH(QImage, ikona);
    QFETCH(int, velikost);
    QCOMPARE(ikona.size(), QSize(velikost, velikost));
    QVERIFY(ikona.hasAlphaChannel());
    QVERIFY(qAlpha(ikona.pixel(0, 0)) < 128); // a rounded corner, mostly clear
    // The same points as in the 32-pixel icon, scaled.
    auto v = [velikost](double x, double y) {
        return QPoint(int(x * velikost / 32), int(y * velikost / 32));
    };
    // qRgb has full alpha, so at these three points the icon has to be entirely opaque as well as
    // of the right colour.
    QCOMPARE(ikona.pixel(v(4, 4)), qRgb(255, 255, 255));
    QCOMPARE(ikona.pixel(v(16, 10)), qRgb(0, 0, 0));
    QCOMPARE(ikona.pixel(v(8, 27)), qRgb(0, 128, 0));
}

namespace {

// Every layout of bitmap the reader takes, one row each: a bitmap of that layout.
void rozvrzeniBitmap()
{
    struct Rozvrzeni
    {
        const char *nazev;
        int bitu, sirka, vyska; // a negative height: stored top row first
        // As written in the header: 0 gives a full table up to 8 bits and no table above.
        quint32 barev;
        // True leaves out the 14-byte file header, so the reader has to work out for itself where
        // the pixels begin.
        bool hola;
        int mezera; // bytes between the colour table and the pixels
    };
    constexpr Rozvrzeni rozvrzeni[] = {
        {"8 bits, bottom-up", 8, 5, 3, 0, false, 0},
        {"8 bits, top-down", 8, 5, -3, 0, false, 0},
        {"8 bits, 3 colours, whole rows", 8, 8, 4, 3, false, 0},
        {"8 bits, pixels further on", 8, 3, 2, 0, false, 6},
        {"8 bits, bare", 8, 6, 5, 0, true, 0},
        {"4 bits, odd width", 4, 7, 3, 0, false, 0},
        {"4 bits, top-down, 5 colours", 4, 9, -4, 5, false, 0},
        {"1 bit, darker colour first", 1, 11, 3, 0, false, 0},
        {"1 bit, top-down, 33 wide", 1, 33, -2, 0, false, 0},
        {"24 bits, one byte of padding", 24, 9, 21, 0, false, 0},
        {"24 bits, no padding", 24, 4, 3, 0, false, 0},
        {"24 bits, top-down", 24, 5, -3, 0, false, 0},
        {"24 bits, bare", 24, 9, 21, 0, true, 0},
        {"24 bits, bare, with a colour table", 24, 3, 2, 2, true, 0},
        {"24 bits, a colour table", 24, 3, 2, 2, false, 0},
        {"32 bits", 32, 3, 2, 0, false, 0},
        {"32 bits, top-down", 32, 3, -2, 0, false, 0},
    };
    for (const Rozvrzeni &r : rozvrzeni)
        QTest::newRow(r.nazev) << QString()
                               << bitmapa(r.bitu, r.sirka, r.vyska, r.barev, r.hola, r.mezera);
}

} // namespace

void TestObrazky::readerGivesEveryBitmapAsQtsReaderDoes_data()
{
    QTest::addColumn<QString>("zdroj"); // the program's own resource, or none: a file of `data`
    QTest::addColumn<QByteArray>("data");
    // The program's reader gets the embedded resource and Qt's gets the bytes of the source file,
    // so these rows also depend on the two being the same.
    for (const char *nazev : {"obrazky/Obr.bmp", "obrazky/Plamen.bmp", "obrazky/Venec.bmp",
                              "obrazky/Kytka.bmp", "snimky/BMP1", "snimky/BMP2", "snimky/BMP3"})
        QTest::newRow(nazev) << ":/" + QString::fromLatin1(nazev) << zeZdroju(nazev);
    rozvrzeniBitmap();
}

// The window shows what the program reads from its resources, and any other layout the
// reader takes comes out as Qt reads it too.
void TestObrazky::readerGivesEveryBitmapAsQtsReaderDoes()
{
    QFETCH(QString, zdroj);
    QFETCH(QByteArray, data);
    QTemporaryDir adresar;
    const QString cesta =
        zdroj.isEmpty() ? zapis(adresar, QStringLiteral("obrazek.bmp"), data) : zdroj;
    QVERIFY(!cesta.isEmpty());
    // The order of the arguments matters: rozdil tests its second one for null, so a bitmap that
    // Qt cannot read fails instead of passing for lack of a comparison.
    const QString chyba = rozdil(nactiBitmapu(cesta), podleQt(data));
    QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
}

void TestObrazky::pictureLeavesEveryLayoutsKeyColourUndrawn_data()
{
    QTest::addColumn<QString>("zdroj"); // none: every row is a file of `data`
    QTest::addColumn<QByteArray>("data");
    rozvrzeniBitmap();
}

// Whatever the layout, the widget draws each pixel as Qt's reader reads it, and none where
// the pixel has the colour of the bottom-left one.
void TestObrazky::pictureLeavesEveryLayoutsKeyColourUndrawn()
{
    QFETCH(QByteArray, data);
    QTemporaryDir adresar;
    const QString cesta = zapis(adresar, QStringLiteral("obrazek.bmp"), data);
    QVERIFY(!cesta.isEmpty());
    TObrazSKlicem obraz;
    obraz.setObrazek(cesta);
    // Both pictures are brought to one format with alpha, where an undrawn pixel reads 0 and a
    // drawn black one 0xff000000, so the two cannot be confused.
    const QImage kresba = obraz.pixmapa().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage qt = podleQt(data).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(kresba.size(), qt.size());
    // Taken from the decoded picture, so it is the bottom-left pixel as seen, whether the rows
    // were stored top-down or bottom-up.
    const QRgb klic = qt.pixel(0, qt.height() - 1);
    int zakrytych = 0;
    for (int y = 0; y < qt.height(); ++y)
        for (int x = 0; x < qt.width(); ++x) {
            const QRgb ma = qt.pixel(x, y) == klic ? 0 : qt.pixel(x, y);
            zakrytych += ma == 0;
            QVERIFY2(kresba.pixel(x, y) == ma,
                     qPrintable(QStringLiteral("pixel %1,%2 is %3, not %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(kresba.pixel(x, y), 8, 16)
                                    .arg(ma, 8, 16)));
        }
    // The key pixel itself accounts for one hidden pixel. The upper bound demands a drawn one as
    // well, as a picture of one colour would prove nothing about the others.
    QVERIFY(zakrytych > 0 && zakrytych < qt.width() * qt.height());
}

void TestObrazky::iconReaderGivesTheIconAsQtsReaderDoes_data()
{
    QTest::addColumn<QByteArray>("ikona");
    const QByteArray ikona = zeZdroju("ikony/MAINICON.ico");
    QTest::newRow("MAINICON") << ikona;
    // The AND mask's first stored row is the picture's bottom row.
    constexpr int maska = 6 + 16 + 40 + 16 * 4 + 16 * 32;
    QByteArray pruhledna = ikona;
    // A set bit hides its pixel, the highest bit standing for the leftmost. 0xc0 hides columns 0
    // and 1 of the bottom row, 0x01 in the fourth byte hides column 31, and 0xff in the last
    // stored row hides columns 0 to 7 of the top row.
    pruhledna[maska] = char(0xc0);
    pruhledna[maska + 3] = char(0x01);
    pruhledna[maska + 4 * 31] = char(0xff);
    QTest::newRow("MAINICON, some pixels transparent") << pruhledna;
}

void TestObrazky::iconReaderGivesTheIconAsQtsReaderDoes()
{
    QFETCH(QByteArray, ikona);
    QTemporaryDir adresar;
    const QString cesta = zapis(adresar, QStringLiteral("ikona.ico"), ikona);
    QVERIFY(!cesta.isEmpty());
    const QString chyba = rozdil(nactiIkonu(cesta), QImage(cesta));
    QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    // The embedded icon is read in every run, whichever row is being tested, because the rows
    // themselves go through files on disk.
    QVERIFY(rozdil(nactiIkonu(":/ikony/MAINICON.ico"), QImage(":/ikony/MAINICON.ico")).isEmpty());
}

void TestObrazky::damagedBitmapIsReportedByName_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QFile plamen(u":/obrazky/Plamen.bmp"_s);
    QVERIFY(plamen.open(QIODevice::ReadOnly));
    const QByteArray bmp = plamen.readAll();
    // Without the file header each field lies 14 bytes earlier: the bit count is at 28 in `bmp`
    // and at 14 in `dib`, the colour count at 46 and 32.
    const QByteArray dib = bmp.mid(14);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("Toto není obrázek.\n");
    QTest::newRow("file header only") << bmp.left(14);
    QTest::newRow("headers only") << bmp.left(54);
    // Leaves 602 of the 642 bytes: the headers are whole and only the pixels run short, by more
    // than one 28-byte row.
    QTest::newRow("cut in the pixels") << bmp.left(bmp.size() - 40);
    QTest::newRow("magic broken") << sPolem(bmp, 0, 'X' | 'X' << 8, 2);
    QTest::newRow("pixel offset past the end") << sPolem(bmp, 10, 0x7fffffff);
    QTest::newRow("huge width") << sPolem(bmp, 18, 0x7fffffff);
    QTest::newRow("zero height") << sPolem(bmp, 22, 0);
    QTest::newRow("bit count 0") << sPolem(bmp, 28, 0, 2);
    QTest::newRow("bit count 33") << sPolem(bmp, 28, 33, 2);
    QTest::newRow("unknown compression") << sPolem(bmp, 30, 77);
    QTest::newRow("bare DIB header only") << dib.left(40);
    QTest::newRow("bare DIB cut") << dib.left(dib.size() / 2);
    QTest::newRow("bare DIB, colour count huge") << sPolem(dib, 32, 0xffffffff);
    QTest::newRow("bare DIB, 8 bits, no palette") << sPolem(dib.left(40), 14, 8, 2);
    // Bitmaps the program's reader does not take, though Qt reads most of them.
    QTest::newRow("information header of 108 bytes") << sPolem(bmp, 14, 108);
    QTest::newRow("two planes") << sPolem(bmp, 26, 2, 2);
    QTest::newRow("16 bits") << sPolem(bmp, 28, 16, 2);
    QFile hrob(u":/obrazky/Obr.bmp"_s);
    QVERIFY(hrob.open(QIODevice::ReadOnly));
    // The table is declared to have 200 colours while the grave uses the greys 229 and 255, so
    // some of its pixels point past the end.
    QTest::newRow("8 bits, an index past the palette") << sPolem(hrob.readAll(), 46, 200);
    // Three fields change together: 1 bit a pixel, one colour, and the pixels right behind that
    // colour's four bytes, at 58. Plamen's white bytes then read as set bits, that is as index 1,
    // where just index 0 exists.
    QTest::newRow("1 bit, an index past the one colour")
        << sPolem(sPolem(sPolem(bmp, 28, 1, 2), 46, 1), 10, 14 + 40 + 4);
}

// A bitmap that cannot be read is an error naming the file; a picture widget asked to
// show it keeps what it showed.
void TestObrazky::damagedBitmapIsReportedByName()
{
    QFETCH(QByteArray, obsah);
    QTemporaryDir adresar;
    QVERIFY(adresar.isValid());
    // The name has a space-free but non-ASCII spelling, so the path must also survive the way into
    // the exception's text and back through UTF-8.
    const QString cesta = adresar.filePath(u"poškozený.bmp"_s);
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write(obsah);
    soubor.close();

    QString zprava;
    try {
        const QImage obraz = nactiBitmapu(cesta);
        // Reached when nothing was thrown. This text does not contain the path, so the check below
        // fails and its message tells what the reader made of the damaged file.
        zprava = u"read as a %1x%2 picture"_s.arg(obraz.width()).arg(obraz.height());
    } catch (const std::runtime_error &chyba) {
        zprava = QString::fromUtf8(chyba.what());
    }
    // Qt's BMP reader would take some of these as pictures: missing pixels come out black,
    // a colour table or pixel offset past the data is read from wherever it points.
    QVERIFY2(zprava.contains(cesta), qPrintable(zprava));

    // A good picture is loaded first so that there is something to keep. The refused call must
    // throw before it changes anything: the name, the pixmap and the widget's size are compared
    // separately, as each could be left half changed.
    TObrazSKlicem obraz;
    obraz.setObrazek(u":/obrazky/Plamen.bmp"_s);
    const QImage pred = obraz.pixmapa().toImage();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, obraz.setObrazek(cesta));
    QCOMPARE(obraz.obrazek(), u":/obrazky/Plamen.bmp"_s);
    QCOMPARE(obraz.pixmapa().toImage(), pred);
    QCOMPARE(obraz.size(), QSize(9, 21));
}

void TestObrazky::damagedIconGivesNoPicture_data()
{
    QTest::addColumn<QByteArray>("ikona");
    const QByteArray ikona = zeZdroju("ikony/MAINICON.ico");
    QTest::newRow("empty") << QByteArray();
    // 22 bytes are the directory header and its one entry, so the entry points exactly at the end
    // of the file.
    QTest::newRow("directory only") << ikona.left(22);
    QTest::newRow("cut in the mask") << ikona.left(ikona.size() - 1);
    QTest::newRow("a cursor") << sPolem(ikona, 2, 2, 2);
    QTest::newRow("two pictures listed") << sPolem(ikona, 4, 2, 2);
    // Added in 32 bits, this offset and the length of 744 would wrap round to 488, which lies
    // inside the 766-byte file, so the reader's bounds check has to hold out against overflow.
    QTest::newRow("picture past the end") << sPolem(ikona, 18, 0xffffff00);
    QTest::newRow("picture longer than the file") << sPolem(ikona, 14, 0xffffff00);
    // The stored height counts the colour rows and the mask rows together, 64 for a 32-pixel icon;
    // an odd number cannot be halved.
    QTest::newRow("odd height") << sPolem(ikona, 22 + 8, 63);
    QTest::newRow("bitmap compressed") << sPolem(ikona, 22 + 16, 2);
    // A whole 32-bit icon, whose fourth bytes would be alpha.
    QByteArray alfa = sPolem(sPolem(ikona, 22 + 14, 32, 2), 22 + 32, 0);
    // Zeros fill the icon up to the full length of a 32-bit one, 22 + 40 + 4096 + 128 = 4286
    // bytes, and the next line enters the new picture length, 4264. The row is thus refused for
    // its bit count and not for being too short.
    alfa.append(22 + 40 + 32 * 32 * 4 + 4 * 32 - alfa.size(), '\0');
    QTest::newRow("32 bits") << sPolem(alfa, 14, quint32(alfa.size() - 22));
    // Stored little-endian, the value gives the bytes 89 50 4E 47, the start of a PNG signature,
    // where the information header's length of 40 should stand.
    QTest::newRow("a PNG in place of the bitmap") << sPolem(ikona, 22, 0x474e5089);
}

// The window then has no icon, as with Qt's own reader; it never shows a made-up one.
void TestObrazky::damagedIconGivesNoPicture()
{
    QFETCH(QByteArray, ikona);
    QTemporaryDir adresar;
    const QString cesta = zapis(adresar, QStringLiteral("ikona.ico"), ikona);
    QVERIFY(!cesta.isEmpty());
    // Unlike nactiBitmapu, which throws, nactiIkonu answers a damaged file with a null image, so
    // no exception is expected here.
    const QImage obraz = nactiIkonu(cesta);
    QVERIFY2(obraz.isNull(),
             qPrintable(
                 QStringLiteral("read as a %1x%2 picture").arg(obraz.width()).arg(obraz.height())));
}

// The tests create a picture widget and pixmaps, which need an application object; this macro
// makes one before the first test runs.
QTEST_MAIN(TestObrazky)
#include "tst_obrazky.moc"
