// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The bundled fonts: what they carry, under which names, and what happens to a letter
// they lack.

#include "pomocnik.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QResource>
#include <QTextLayout>

namespace {

QByteArray dataPisma(const QString &soubor)
{
    const QResource zdroj(u":/pisma/"_s + soubor);
    if (!zdroj.isValid()) qFatal("no font %s", qPrintable(soubor));
    return zdroj.uncompressedData();
}

// A system font (not one of ours) that draws the character, if the system has one.
bool systemHoMa(char32_t znak)
{
    const QStringList rodiny = QFontDatabase::families();
    return std::any_of(rodiny.begin(), rodiny.end(), [znak](const QString &rodina) {
        if (rodina.startsWith(u"Tervana "_s)) return false;
        QFont pismo(rodina);
        pismo.setStyleStrategy(QFont::NoFontMerging);
        return QFontMetrics(pismo).inFontUcs4(znak);
    });
}

// Types text as a keyboard does, one key event for each character, also for one that
// takes two UTF-16 units.
void napisZnaky(QWidget *pole, const QString &text)
{
    for (const char32_t znak : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString::fromUcs4(&znak, 1),
                            Qt::NoModifier);
}

QImage vykresli(const QString &text, const QFont &pismo)
{
    QImage obraz(QFontMetrics(pismo).horizontalAdvance(text) + 20, 40, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter malir(&obraz);
    malir.setFont(pismo);
    malir.setPen(Qt::black);
    malir.drawText(QPoint(10, 30), text);
    return obraz;
}

} // namespace

class TestPisma : public QObject
{
    Q_OBJECT
private slots:
    void fontsCarryTheLatinLettersUnderOurNames_data();
    void fontsCarryTheLatinLettersUnderOurNames();
    void lettersTheFontsLackAreDrawnByFallback_data();
    void lettersTheFontsLackAreDrawnByFallback();
};

void TestPisma::fontsCarryTheLatinLettersUnderOurNames_data()
{
    QTest::addColumn<QString>("rodina");
    QTest::addColumn<QString>("styl");
    QTest::addColumn<int>("tloustka");
    QTest::newRow("TervanaSans-Regular.ttf")
        << u"Tervana Sans"_s << u"Regular"_s << int(QFont::Normal);
    QTest::newRow("TervanaSans-Bold.ttf") << u"Tervana Sans"_s << u"Bold"_s << int(QFont::Bold);
    QTest::newRow("TervanaSerif-Regular.ttf")
        << u"Tervana Serif"_s << u"Regular"_s << int(QFont::Normal);
    QTest::newRow("TervanaGaramond-Regular.otf")
        << u"Tervana Garamond"_s << u"Regular"_s << int(QFont::Normal);
    QTest::newRow("TervanaRoman-Regular.otf")
        << u"Tervana Roman"_s << u"Regular"_s << int(QFont::Normal);
}

void TestPisma::fontsCarryTheLatinLettersUnderOurNames()
{
    QFETCH(QString, rodina);
    QFETCH(QString, styl);
    QFETCH(int, tloustka);
    const QRawFont pismo(dataPisma(QString::fromLatin1(QTest::currentDataTag())), 11);
    QVERIFY(pismo.isValid());
    QCOMPARE(pismo.familyName(), rodina);
    // The window asks for its fonts by family and weight. Windows' font engines give a font
    // read from data no style name.
    QCOMPARE(pismo.weight(), tloustka);
    if (!pismo.styleName().isEmpty()) QCOMPARE(pismo.styleName(), styl);
    // Basic Latin, Latin-1 Supplement and Latin Extended-A: every Czech letter and
    // whatever a user may type in Latin script.
    for (char32_t znak = 0x20; znak <= 0x17F; ++znak) {
        if (znak >= 0x7F && znak < 0xA0) continue; // control characters
        QVERIFY2(pismo.supportsCharacter(znak), qPrintable(u"U+%1"_s.arg(uint(znak), 4, 16)));
    }
    for (const char32_t znak : {U'–', U'„', U'“', U'…', U'€', U'ș'})
        QVERIFY2(pismo.supportsCharacter(znak), qPrintable(u"U+%1"_s.arg(uint(znak), 4, 16)));
    // The letters of other scripts are left to the fallback.
    for (const char32_t znak : {U'Ж', U'Ω', U'中', U'😀', U'ạ', U'ﬁ'})
        QVERIFY2(!pismo.supportsCharacter(znak), qPrintable(u"U+%1"_s.arg(uint(znak), 4, 16)));
}

void TestPisma::lettersTheFontsLackAreDrawnByFallback_data()
{
    QTest::addColumn<QString>("krestni");
    QTest::addColumn<QString>("prijmeni");
    QTest::newRow("Cyrillic") << u"Жанна"_s << u"Петрова"_s;
    QTest::newRow("Greek") << u"Ωμέγα"_s << u"Παπάς"_s;
    QTest::newRow("Czech and Greek") << u"Jiří"_s << u"Λάμπρος"_s;
    QTest::newRow("CJK") << u"中文"_s << u"王"_s;
    QTest::newRow("emoji") << u"Jan😀"_s << u"Novák"_s;
}

// Typed in the name fields, a name in any script reaches the headstone drawn by a system
// font that has its letters: never the bundled font's empty box.
void TestPisma::lettersTheFontsLackAreDrawnByFallback()
{
    QFETCH(QString, krestni);
    QFETCH(QString, prijmeni);
    for (const QString &jmeno : {krestni, prijmeni})
        for (const char32_t znak : jmeno.toUcs4())
            if (znak > 0x17F && !systemHoMa(znak))
                QSKIP(qPrintable(u"no font on this system draws U+%1"_s.arg(uint(znak), 4, 16)));
    const auto okno = otevriOkno();
    QVERIFY(okno);
    napisZnaky(okno->Edit_krestni, krestni);
    napisZnaky(okno->Edit_prijmeni, prijmeni);
    dalsi(*okno);
    QCOMPARE(okno->otazka, 1);
    for (const TPopisek *popisek : {okno->LabelKrestni, okno->LabelPrijmeni}) {
        const QString text = popisek->text();
        QCOMPARE(text, popisek == okno->LabelKrestni ? krestni : prijmeni);
        QCOMPARE(QFontInfo(popisek->font()).family(), u"Tervana Sans"_s);

        // Every glyph has an outline of its own (glyph 0 is the missing-character box),
        // and the letters our font lacks come from another font.
        QTextLayout sazba(text, popisek->font());
        sazba.beginLayout();
        sazba.createLine();
        sazba.endLayout();
        bool zaloha = false;
        for (const QGlyphRun &beh : sazba.glyphRuns()) {
            const QList<quint32> glyfy = beh.glyphIndexes();
            QVERIFY2(!glyfy.contains(0), qPrintable(text + u" in "_s + beh.rawFont().familyName()));
            zaloha = zaloha || beh.rawFont().familyName() != u"Tervana Sans"_s;
        }
        const QList<uint> znaky = text.toUcs4();
        const bool cizi = std::any_of(znaky.begin(), znaky.end(), [](uint z) { return z > 0x17F; });
        QCOMPARE(zaloha, cizi);

        // Drawn, a foreign name differs from the same text in our font alone, which
        // has only boxes for it.
        QFont bezZalohy = popisek->font();
        bezZalohy.setStyleStrategy(QFont::NoFontMerging);
        QCOMPARE(vykresli(text, popisek->font()) != vykresli(text, bezZalohy), cizi);
        QCOMPARE(popisek->width(), popisek->velikostTextu(text).width());
    }
}

QTEST_MAIN(TestPisma)
#include "tst_pisma.moc"
