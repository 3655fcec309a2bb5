// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window under the desktop's colour schemes: a light scheme of any shade is followed,
// the grave's white parts with it; under a dark one the window keeps the light ground the
// line drawing and the fixed text colours need, and every text and outline stays readable.

#include "pomocnik.h"
#include "ui/obraz.h"

#include <QImage>
#include <QLabel>
#include <QProxyStyle>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

// A dark scheme as GTK's Adwaita-dark gives it: light text on dark grey.
QPalette tmavaPaleta()
{
    QPalette p(Qt::white, QColor(53, 53, 53), QColor(80, 80, 80), QColor(20, 20, 20),
               QColor(40, 40, 40), Qt::white, Qt::white, QColor(45, 45, 45), QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, Qt::white);
    return p;
}

// A light scheme with a cream button face and dark brown text.
QPalette kremovaPaleta()
{
    QPalette p(QColor(60, 30, 10), QColor(250, 236, 200), QColor(255, 250, 235),
               QColor(180, 160, 120), QColor(220, 200, 160), QColor(60, 30, 10), Qt::white,
               QColor(255, 252, 240), QColor(250, 236, 200));
    p.setColor(QPalette::ButtonText, QColor(60, 30, 10));
    return p;
}

double jas(QRgb barva)
{
    const auto slozka = [](int c) {
        const double s = c / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * slozka(qRed(barva)) + 0.7152 * slozka(qGreen(barva)) +
           0.0722 * slozka(qBlue(barva));
}

// The contrast ratio of two colours as WCAG measures it: 1 for equal, 21 for black on white.
double kontrast(QRgb a, QRgb b)
{
    const double ja = jas(a), jb = jas(b);
    return (qMax(ja, jb) + 0.05) / (qMin(ja, jb) + 0.05);
}

// A style whose standard palette is the desktop's dark one, as Fusion's is under Qt's GTK
// theme with a dark GTK theme.
class TmavyStyl : public QProxyStyle
{
public:
    TmavyStyl() : QProxyStyle(u"Fusion"_s) {}
    [[nodiscard]] QPalette standardPalette() const override { return tmavaPaleta(); }
};

// Large text is readable from 3, small text from 4.5.
constexpr double citelne = 4.5;

QImage nakreslene(QWidget &okno)
{
    return okno.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The strongest contrast of any pixel of the rectangle with its ground.
double nejvetsiKontrast(const QImage &obraz, const QRect &kde)
{
    const QRgb pozadi = ::pozadi(obraz, kde);
    double nejvic = 1;
    for (int y = kde.top(); y <= kde.bottom(); ++y)
        for (int x = kde.left(); x <= kde.right(); ++x)
            nejvic = qMax(nejvic, kontrast(obraz.pixel(x, y), pozadi));
    return nejvic;
}

// Where the grave's outline meets its white parts, the weakest contrast between the two:
// a black pixel of the drawing beside a key pixel that shows the window colour.
double nejslabsiObrys(const THlOkno &okno, const QImage &okenni)
{
    const QImage hrob = okno.Obr->pixmapa().toImage().convertToFormat(QImage::Format_ARGB32);
    QRegion nad; // the labels and pictures over the grave
    for (const QWidget *w :
         {static_cast<const QWidget *>(okno.LabelKrestni),
          static_cast<const QWidget *>(okno.LabelPrijmeni),
          static_cast<const QWidget *>(okno.LabelRoky),
          static_cast<const QWidget *>(okno.LabelText), static_cast<const QWidget *>(okno.LabelVek),
          static_cast<const QWidget *>(okno.Label4), static_cast<const QWidget *>(okno.Plamen),
          static_cast<const QWidget *>(okno.Venec), static_cast<const QWidget *>(okno.Kytka)})
        if (w->isVisible()) nad += w->geometry();
    double nejmene = 21;
    int hran = 0;
    for (int y = 0; y < hrob.height(); ++y) {
        for (int x = 0; x + 1 < hrob.width(); ++x) {
            const QRgb a = hrob.pixel(x, y), b = hrob.pixel(x + 1, y);
            if ((qAlpha(a) == 0) == (qAlpha(b) == 0)) continue;
            const QRgb cara = qAlpha(a) == 0 ? b : a;
            if (qGray(cara) != 0) continue; // the vase or the face, not the outline
            const QPoint pa = okno.Obr->pos() + QPoint(x, y);
            if (nad.contains(pa) || nad.contains(pa + QPoint(1, 0))) continue;
            nejmene = qMin(nejmene, kontrast(okenni.pixel(pa), okenni.pixel(pa + QPoint(1, 0))));
            ++hran;
        }
    }
    if (hran < 100) qFatal("only %d edges of the outline to check", hran);
    return nejmene;
}

} // namespace

class TestBarvy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        vychozi = QApplication::palette();
        styl = QApplication::style()->name();
    }
    void cleanup()
    {
        if (QApplication::style()->name() != styl) QApplication::setStyle(styl);
        QApplication::setPalette(vychozi);
    }

    void darkSchemeKeepsEveryTextAndTheGraveReadable_data();
    void darkSchemeKeepsEveryTextAndTheGraveReadable();
    void lightSchemeOfAnotherShadeIsFollowed_data();
    void lightSchemeOfAnotherShadeIsFollowed();
    void errorBoxFollowsTheDesktop();

private:
    QPalette vychozi;
    QString styl;
};

void TestBarvy::darkSchemeKeepsEveryTextAndTheGraveReadable_data()
{
    QTest::addColumn<bool>("zaBehu");
    QTest::addColumn<bool>("tmavyStyl");
    QTest::addColumn<int>("obrazovka");
    QTest::addColumn<QString>("widget");
    for (const auto &[zaBehu, tmavyStyl] :
         {std::pair{false, false}, {true, false}, {false, true}}) {
        const char *kdy = tmavyStyl ? "a style with dark standard colours"
                          : zaBehu  ? "switched while shown"
                                    : "at start";
        const auto radek = [&](const char *co, int obrazovka, const char *widget) {
            QTest::addRow("%s, %s", kdy, co)
                << zaBehu << tmavyStyl << obrazovka << QString::fromLatin1(widget);
        };
        radek("headline", 2, "Label1");
        radek("question", 2, "LabelOtazka");
        radek("first name caption", 0, "Label3");
        radek("surname caption", 0, "Label5");
        radek("name field", 0, "Edit_krestni");
        radek("option", 2, "rb_ano");
        radek(">>", 2, "tl_dalsi");
        radek("closing words", 21, "LabelOtazka");
    }
}

// Every text stands out from a light ground, and the grave's outline from its white parts,
// as under the default light scheme.
void TestBarvy::darkSchemeKeepsEveryTextAndTheGraveReadable()
{
    QFETCH(bool, zaBehu);
    QFETCH(bool, tmavyStyl);
    QFETCH(int, obrazovka);
    QFETCH(QString, widget);
    if (tmavyStyl) QApplication::setStyle(new TmavyStyl);
    if (!zaBehu) QApplication::setPalette(tmavaPaleta());
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, obrazovka));
    okno->Edit_krestni->setText(u"Jan"_s);
    if (zaBehu) QApplication::setPalette(tmavaPaleta());

    const QImage okenni = nakreslene(*okno);
    const QRgb plocha = okenni.pixel(4, 340);
    QVERIFY2(jas(plocha) > 0.5, "the window's ground is dark");
    const auto *w = najdi<QWidget>(*okno, widget.toLatin1().constData());
    const QRect kde(w->mapTo(okno.get(), QPoint(0, 0)), w->size());
    const QRect vnitrek = kde.adjusted(2, 2, -2, -2); // inside the field's or button's frame
    QVERIFY2(jas(pozadi(okenni, vnitrek)) > 0.5,
             qPrintable(widget + u" is drawn on a dark ground"_s));
    const double k = nejvetsiKontrast(okenni, vnitrek);
    QVERIFY2(k >= citelne, qPrintable(u"%1: contrast %2"_s.arg(widget).arg(k)));
    const double obrys = nejslabsiObrys(*okno, okenni);
    QVERIFY2(obrys >= citelne, qPrintable(u"the grave's outline: contrast %1"_s.arg(obrys)));
}

void TestBarvy::lightSchemeOfAnotherShadeIsFollowed_data()
{
    QTest::addColumn<bool>("poTmavem");
    QTest::newRow("at start") << false;
    QTest::newRow("after a dark scheme") << true;
}

// The window, the headline's ground and the grave's white parts take the scheme's button
// face; the headstone's face keeps its light grey.
void TestBarvy::lightSchemeOfAnotherShadeIsFollowed()
{
    QFETCH(bool, poTmavem);
    QApplication::setPalette(poTmavem ? tmavaPaleta() : kremovaPaleta());
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 2));
    if (poTmavem) QApplication::setPalette(kremovaPaleta());

    const QRgb krem = qRgb(250, 236, 200);
    const QImage okenni = nakreslene(*okno);
    QCOMPARE(okenni.pixel(4, 340), krem);
    QCOMPARE(okenni.pixel(okno->Label1->geometry().topLeft()), krem);
    QCOMPARE(okno->palette().color(QPalette::WindowText), QColor(60, 30, 10));
    const QImage hrob = okno->Obr->pixmapa().toImage().convertToFormat(QImage::Format_ARGB32);
    const QPoint bileMisto(150, 250); // inside the grave slab, a key pixel
    const QPoint tvar(110, 20);       // on the headstone's face, clear of the inscription
    QCOMPARE(qAlpha(hrob.pixel(bileMisto)), 0);
    QCOMPARE(okenni.pixel(okno->Obr->pos() + bileMisto), krem);
    QCOMPARE(okenni.pixel(okno->Obr->pos() + tvar), qRgb(229, 229, 229));
}

// The "Chyba" box is the desktop's own standard box: it takes the desktop's dark scheme as
// every other program's box does, and its text stays readable on it.
void TestBarvy::errorBoxFollowsTheDesktop()
{
    QApplication::setPalette(tmavaPaleta());
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 2));
    QImage videno;
    QString text;
    double kontrastTextu = 0;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) return;
        text = box->text();
        videno = nakreslene(*box);
        if (const auto *popisek = box->findChild<QLabel *>(u"qt_msgbox_label"_s)) {
            const QRect kde(popisek->mapTo(box, QPoint(0, 0)), popisek->size());
            kontrastTextu = nejvetsiKontrast(videno, kde);
        }
        box->buttons().first()->click();
    });
    dalsi(*okno); // nothing chosen
    QCOMPARE(text, u"Vyberte odpověď."_s);
    QVERIFY(!videno.isNull());
    QVERIFY2(kontrastTextu >= citelne, qPrintable(u"contrast %1"_s.arg(kontrastTextu)));
    QCOMPARE(videno.pixel(2, videno.height() - 3), QColor(53, 53, 53).rgb());
}

QTEST_MAIN(TestBarvy)
#include "tst_barvy.moc"
