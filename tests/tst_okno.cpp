// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as built: its widgets, fonts and stacking, the screens laid out forward and
// back, the widget behaviours the questionnaire relies on, and the error boxes.

#include "pomocnik.h"
#include "ui/hlaseni.h"
#include "ui/obraz.h"

#include <QClipboard>
#include <QDate>
#include <QFocusEvent>
#include <QFontInfo>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <set>

// Drives the real main window through Qt Test and checks what a user would see, focus or type,
// screen by screen. Most slots open a shown window with otevriOkno, walk it to the wanted screen
// with dojdiNa, send mouse or key events, and compare widgets, focus or the score fields; a few
// checks of the bare construction use a THlOkno that is never shown. The screen index lives in the
// window's otazka, and ZobrazOtazku lays out the screen it names, so several tests write that
// member directly. Each test builds its own window, so none depends on the state another left in
// one. Where an error box is expected, an OdpovidacBoxu is created first and its recorded boxes
// are examined afterwards.
class TestOkno : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in declaration order and ties a test to its table by name: the slot
    // with the suffix _data fills the rows, then the test runs once for each row. Renaming one of
    // a pair without the other breaks the link.
    void widgetsStandWhereTheLayoutPutsThem_data();
    void widgetsStandWhereTheLayoutPutsThem();
    void widgetsUseTheirFonts_data();
    void widgetsUseTheirFonts();
    void noWidgetIsStyledByAStyleSheet();
    void fixedColoursOutlastAWindowPaletteChange();
    void windowIsFixedAndTitled();
    void windowHoldsEveryComponentByName();
    void panelsLieOverTheNumberFieldAndLabelsUnderEverything();
    void everyQuestionAndCaptionFits();
    void opensOnTheNameScreenWithABlankHeadstone();

    void screensShowTheSameForwardAndBack_data();
    void screensShowTheSameForwardAndBack();
    void screenOutsideTheCatalogueChangesNothing();
    void theScreenShowsWhatTheWindowPaints_data();
    void theScreenShowsWhatTheWindowPaints();

    void settingTheSameTextRaisesNothing();
    void numberFieldReportsProgramChanges();
    void checkingAnOptionUnchecksOnlyItsGroup();
    void clickOnACheckedOptionRaisesNothing();
    void uncheckingRaisesNothing();
    void focusSelectsTheWholeText_data();
    void focusSelectsTheWholeText();
    void optionGroupIsOneTabStop_data();
    void optionGroupIsOneTabStop();
    void focusElsewhereKeepsTheCaret_data();
    void focusElsewhereKeepsTheCaret();
    void arrowKeysMoveWithinAGroup();
    void keysAnswerAsAClick_data();
    void keysAnswerAsAClick();
    void focusLeavesWhatTheNextScreenHides_data();
    void focusLeavesWhatTheNextScreenHides();
    void tabLeavesTheGroupFromAnyOption();
    void enterPressesTheDefaultButton();
    void enterPressesTheFocusedButton();
    void escapeDoesNotClose();
    void editFieldsTakeAtMostTheirLength_data();
    void editFieldsTakeAtMostTheirLength();
    void buttonsShowTheirTooltips();
    void pastedLineBreaksBecomeBlanks();

    void errorBoxIsAWarningCaptionedChyba();
    void exceptionInAHandlerIsReportedAndTheLoopGoesOn();
};

// The row name doubles as the widget's object name, which the test reads back through
// currentDataTag, so a row needs no separate name column. Positions are relative to the parent in
// the second column, not to the window.
void TestOkno::widgetsStandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("rodic");
    QTest::addColumn<QRect>("misto"); // width -1: a label that sizes itself to its text
    QTest::addColumn<bool>("viditelny");
    const auto r = [](const char *jmeno, const char *rodic, QRect misto, bool viditelny = true) {
        QTest::newRow(jmeno) << QString::fromLatin1(rodic) << misto << viditelny;
    };
    r("Label1", "THlOkno", {87, 0, -1, 0});
    r("Obr", "THlOkno", {224, 30, 264, 320});
    r("LabelOtazka", "THlOkno", {16, 86, 297, 49});
    r("LabelKrestni", "THlOkno", {328, 54, -1, 0});
    r("LabelPrijmeni", "THlOkno", {376, 70, -1, 0});
    r("LabelRoky", "THlOkno", {343, 92, -1, 0});
    r("Label4", "THlOkno", {352, 158, -1, 0});
    r("LabelText", "THlOkno", {344, 118, -1, 0});
    r("LabelVek", "THlOkno", {368, 134, -1, 0});
    r("Plamen", "THlOkno", {318, 153, 9, 21});
    r("Venec", "THlOkno", {276, 201, 139, 117}, false);
    r("Kytka", "THlOkno", {418, 44, 70, 115}, false);
    r("Edit_vek", "THlOkno", {100, 150, 41, 21});
    r("Panel1", "THlOkno", {0, 126, 225, 121});
    r("Label3", "Panel1", {54, 8, -1, 0});
    r("Label5", "Panel1", {54, 56, -1, 0});
    // Edit_krestni at (54, 24) inside Panel1 at (0, 126) comes to (54, 150) in the window, on top
    // of Edit_vek at (100, 150). The stacking test depends on this overlap.
    r("Edit_krestni", "Panel1", {54, 24, 113, 21});
    r("Edit_prijmeni", "Panel1", {54, 72, 113, 21});
    r("PanelRadio1", "THlOkno", {16, 126, 241, 105});
    r("PanelEdit", "PanelRadio1", {72, 8, 97, 57});
    r("rb_ano", "PanelRadio1", {96, 16, 70, 17});
    r("rb_ne", "PanelRadio1", {96, 32, 70, 17});
    // Covers x 32 to 224 and y 8 to 97 of PanelRadio1, which takes in both rb_ano and rb_ne at x
    // 96 and y 16 and 32. While this panel is visible those two options cannot be clicked.
    r("PanelRadio4", "PanelRadio1", {32, 8, 193, 90});
    r("rb1", "PanelRadio4", {8, 8, 177, 17});
    r("rb2", "PanelRadio4", {8, 24, 177, 17});
    r("rb3", "PanelRadio4", {8, 40, 177, 17});
    r("rb4", "PanelRadio4", {8, 56, 177, 17}, false);
    r("tl_dalsi", "THlOkno", {133, 294, 44, 25});
    r("tl_predchozi", "THlOkno", {72, 294, 44, 25}, false);
    r("tl_konec", "THlOkno", {88, 294, 75, 25}, false);
}

void TestOkno::widgetsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, rodic);
    QFETCH(QRect, misto);
    QFETCH(bool, viditelny);
    // Kept unshown so that the geometry is that of the constructor, before a screen has been laid
    // out.
    const THlOkno okno; // as created, before it is first shown
    const auto *w = najdi<QWidget>(okno, QTest::currentDataTag());
    QCOMPARE(w->parentWidget()->objectName(), rodic);
    QCOMPARE(w->pos(), misto.topLeft());
    // A negative width marks the rows of self-sizing labels. Their pixel size depends on the font,
    // so it is compared with the label's own size hint instead of a fixed number.
    if (misto.width() >= 0)
        QCOMPARE(w->size(), misto.size());
    else
        QCOMPARE(w->size(), w->sizeHint()); // its text's size in its own font
    // isHidden reports an explicit hide even while the window itself is not shown; isVisible would
    // be false for every widget here and could not tell the two kinds of row apart.
    QCOMPARE(!w->isHidden(), viditelny);
}

// The columns after the family describe the font and the text colour, and an empty family marks a
// row where just the background fill is checked. The four panels use that form because they draw
// no text of their own.
void TestOkno::widgetsUseTheirFonts_data()
{
    QTest::addColumn<QString>("rodina");
    QTest::addColumn<int>("pixelu");
    QTest::addColumn<bool>("tucne");
    QTest::addColumn<QString>("barva"); // empty: the desktop's window text colour
    QTest::addColumn<bool>("vyplneny"); // background filled with the window colour
    const QString sans = u"Tervana Sans"_s, purpurova = u"#800080"_s, namornicka = u"#000080"_s,
                  seda = u"#808080"_s, kastanova = u"#800000"_s;
    const auto r = [](const char *jmeno, const QString &rodina, int px, bool tucne,
                      const QString &barva, bool vyplneny = false) {
        QTest::newRow(jmeno) << rodina << px << tucne << barva << vyplneny;
    };
    r("Label1", sans, 23, true, purpurova, true);
    r("LabelOtazka", sans, 11, true, namornicka, true);
    r("LabelKrestni", sans, 11, false, seda);
    r("LabelPrijmeni", sans, 11, false, seda);
    r("LabelRoky", sans, 11, true, seda);
    r("Label4", u"Tervana Garamond"_s, 15, false, seda);
    r("LabelText", u"Tervana Roman"_s, 11, false, seda);
    r("LabelVek", u"Tervana Serif"_s, 11, false, seda);
    r("Label3", sans, 11, false, kastanova, true);
    r("Label5", sans, 11, false, kastanova, true);
    for (const char *volba : {"rb_ano", "rb_ne", "rb1", "rb2", "rb3", "rb4"})
        r(volba, sans, 11, true, namornicka);
    r("tl_dalsi", sans, 13, true, {});
    r("tl_predchozi", sans, 13, true, {});
    r("tl_konec", sans, 11, false, {});
    r("Edit_vek", sans, 11, false, {});
    r("Edit_krestni", sans, 11, false, {});
    r("Edit_prijmeni", sans, 11, false, {});
    for (const char *panel : {"Panel1", "PanelRadio1", "PanelEdit", "PanelRadio4"})
        r(panel, {}, 0, false, {}, true);
    // This row names the window itself, which the test has to treat apart from its children.
    r("THlOkno", sans, 11, false, {}); // the form's own font
}

void TestOkno::widgetsUseTheirFonts()
{
    QFETCH(QString, rodina);
    QFETCH(int, pixelu);
    QFETCH(bool, tucne);
    QFETCH(QString, barva);
    QFETCH(bool, vyplneny);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    // A search among the window's children would not return the window, so the row carrying its
    // own name takes the pointer directly.
    const QWidget *w = QTest::currentDataTag() == okno->objectName()
                           ? okno.get()
                           : najdi<QWidget>(*okno, QTest::currentDataTag());
    QCOMPARE(w->autoFillBackground(), vyplneny);
    // Panel rows end here, after the fill check; their size 0 and empty colour are placeholders
    // that must not reach the comparisons below.
    if (rodina.isEmpty()) return;
    QCOMPARE(QFontInfo(w->font()).family(), rodina); // the bundled font, not a fallback
    // pixelSize is -1 for a font set in points, so this also proves that the size was given in
    // pixels and does not follow the screen's resolution.
    QCOMPARE(w->font().pixelSize(), pixelu);
    QCOMPARE(w->font().bold(), tucne);
    // The text in every role it is drawn in: a checked option's dot is drawn in Text.
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        QCOMPARE(w->palette().color(role),
                 barva.isEmpty() ? okno->palette().color(role) : QColor(barva));
}

// A style sheet anywhere would style the whole window through Qt's style-sheet style,
// which repaints every widget at about twice the cost.
void TestOkno::noWidgetIsStyledByAStyleSheet()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 21)); // the closing headline changes its font on the way
    QVERIFY(qApp->styleSheet().isEmpty());
    // findChildren leaves out the object it is called on, so the window is appended by hand.
    QList<QWidget *> prvky = okno->findChildren<QWidget *>();
    prvky.append(okno.get());
    for (const QWidget *w : std::as_const(prvky)) {
        QVERIFY2(w->styleSheet().isEmpty(), qPrintable(w->objectName()));
        QVERIFY2(!w->testAttribute(Qt::WA_StyleSheet), qPrintable(w->objectName()));
        QCOMPARE(w->style(), QApplication::style());
    }
}

// A change of the window's palette (a desktop's colour scheme) reaches every widget but
// leaves the fixed text colours alone.
void TestOkno::fixedColoursOutlastAWindowPaletteChange()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QPalette jina = okno->palette();
    jina.setColor(QPalette::Window, QColor(0x102030));
    jina.setColor(QPalette::WindowText, QColor(0xfedcba));
    jina.setColor(QPalette::Text, QColor(0xabcdef));
    okno->setPalette(jina);
    // The numbers are 0xRRGGBB and become opaque colours, since QColor built from such a value
    // ignores the alpha byte. Label3 and rb1 sit inside panels, so they also prove that the change
    // passes down through more than one level.
    for (const auto &[prvek, barva] : {std::pair{"Label1", 0x800080},
                                       {"LabelOtazka", 0x000080},
                                       {"Label4", 0x808080},
                                       {"Label3", 0x800000},
                                       {"rb1", 0x000080}}) {
        const QWidget *w = najdi<QWidget>(*okno, prvek);
        QCOMPARE(w->palette().color(QPalette::WindowText), QColor(barva));
        QCOMPARE(w->palette().color(QPalette::Text), QColor(barva));
        // The background role is not fixed, so even a label with its own text colour must take the
        // new window colour; otherwise a filled label would stand out as a patch of the old one.
        QCOMPARE(w->palette().color(QPalette::Window), QColor(0x102030));
    }
    // A button, a field and a panel have no colour of their own and must follow in both text
    // roles.
    for (const char *prvek : {"tl_dalsi", "Edit_vek", "Panel1"}) {
        const QWidget *w = najdi<QWidget>(*okno, prvek);
        QCOMPARE(w->palette().color(QPalette::WindowText), QColor(0xfedcba));
        QCOMPARE(w->palette().color(QPalette::Text), QColor(0xabcdef));
    }
}

void TestOkno::windowIsFixedAndTitled()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), u"Tervana"_s);
    QCOMPARE(okno->size(), QSize(496, 358));
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    QCOMPARE(okno->minimumSize(), okno->maximumSize());
    const Qt::WindowFlags f = okno->windowFlags();
    QVERIFY(f & Qt::WindowSystemMenuHint);
    QVERIFY(f & Qt::WindowCloseButtonHint);
    QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
}

// The names are looked up by string in other tests, through najdi and findChild, so a widget whose
// object name drifts from its member name would break those tests in places far from the cause.
void TestOkno::windowHoldsEveryComponentByName()
{
    const THlOkno okno;
    const std::vector<std::pair<const char *, const QObject *>> komponenty = {
        {"Label1", okno.Label1},
        {"Obr", okno.Obr},
        {"Panel1", okno.Panel1},
        {"LabelOtazka", okno.LabelOtazka},
        {"LabelKrestni", okno.LabelKrestni},
        {"LabelPrijmeni", okno.LabelPrijmeni},
        {"PanelRadio1", okno.PanelRadio1},
        {"LabelRoky", okno.LabelRoky},
        {"Label4", okno.Label4},
        {"rb_ano", okno.rb_ano},
        {"rb_ne", okno.rb_ne},
        {"tl_dalsi", okno.tl_dalsi},
        {"LabelText", okno.LabelText},
        {"LabelVek", okno.LabelVek},
        {"Edit_krestni", okno.Edit_krestni},
        {"Edit_prijmeni", okno.Edit_prijmeni},
        {"Label3", okno.Label3},
        {"Label5", okno.Label5},
        {"Edit_vek", okno.Edit_vek},
        {"PanelEdit", okno.PanelEdit},
        {"PanelRadio4", okno.PanelRadio4},
        {"rb1", okno.rb1},
        {"rb2", okno.rb2},
        {"rb3", okno.rb3},
        {"rb4", okno.rb4},
        {"Plamen", okno.Plamen},
        {"Casovac", okno.Casovac},
        {"Venec", okno.Venec},
        {"Kytka", okno.Kytka},
        {"tl_predchozi", okno.tl_predchozi},
        {"tl_konec", okno.tl_konec}};
    // Each of the 31 names finds its own component, none of them shared.
    std::set<const QObject *> ruzne;
    // Four steps for each pair: the member is set, it carries the name, a search by that name
    // gives the same object, and the set has not seen the pointer before. insert returns false in
    // second for a repeat, which catches two members pointing at one widget.
    for (const auto &[jmeno, objekt] : komponenty) {
        QVERIFY2(objekt, jmeno);
        QCOMPARE(objekt->objectName(), QString::fromLatin1(jmeno));
        QCOMPARE(okno.findChild<QObject *>(QString::fromLatin1(jmeno)), objekt);
        QVERIFY2(ruzne.insert(objekt).second, jmeno);
    }
    // The timer is ready with an interval of 200 ms but must not run before the window is shown.
    QCOMPARE(okno.Casovac->interval(), 200);
    QVERIFY(!okno.Casovac->isActive());
}

// Checks the overlap in two ways: by the order of siblings, and by what lies at a given point once
// the window is shown. The second matters because a hidden panel covers nothing, whatever its
// place in the order.
void TestOkno::panelsLieOverTheNumberFieldAndLabelsUnderEverything()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    // Qt keeps a widget's children in stacking order, the last one on top, so a larger index means
    // nearer to the user. Indexes can be compared just between siblings. The const_cast is needed
    // because the list holds pointers to non-const objects; nothing is modified.
    const auto poradi = [](const QWidget *w) {
        return w->parentWidget()->children().indexOf(const_cast<QWidget *>(w));
    };
    // Labels and pictures lie under the panels, fields and buttons, each kind in creation order.
    const std::vector<QWidget *> kresby = {
        okno->Label1,        okno->Obr,       okno->LabelOtazka, okno->LabelKrestni,
        okno->LabelPrijmeni, okno->LabelRoky, okno->Label4,      okno->LabelText,
        okno->LabelVek,      okno->Plamen,    okno->Venec,       okno->Kytka};
    const std::vector<QWidget *> okna = {okno->Edit_vek, okno->Panel1,       okno->PanelRadio1,
                                         okno->tl_dalsi, okno->tl_predchozi, okno->tl_konec};
    for (size_t i = 1; i < kresby.size(); ++i)
        QVERIFY(poradi(kresby[i - 1]) < poradi(kresby[i]));
    for (size_t i = 1; i < okna.size(); ++i)
        QVERIFY(poradi(okna[i - 1]) < poradi(okna[i]));
    // Each chain above is increasing, so comparing the last drawing with the first control is
    // enough to place all the listed drawings under all the listed controls.
    QVERIFY(poradi(kresby.back()) < poradi(okna.front()));
    // Both have PanelRadio1 as their parent, so their indexes can be compared; the four-choice
    // panel must come later to cover the option.
    QVERIFY(poradi(okno->rb_ne) < poradi(okno->PanelRadio4));

    // What a click meets: the name panel over the number field on screen 0, the option
    // panel over it on a choice screen, the four-choice panel over "Ano" and "Ne".
    const QPoint stredPole = okno->Edit_vek->geometry().center();
    // childAt returns the deepest visible widget at the point. The field's centre is (120, 160),
    // which may fall on a field inside Panel1 or on the bare panel, and isAncestorOf is false for
    // the panel itself, so both cases are accepted.
    QVERIFY(okno->Panel1->isAncestorOf(okno->childAt(stredPole)) ||
            okno->childAt(stredPole) == okno->Panel1);
    QVERIFY(dojdiNa(*okno, 4));
    // The centre of rb_ano, mapped to the window, is (16 + 96 + 34, 126 + 16 + 8) = (146, 150). In
    // PanelRadio4 that is (98, 16), inside rb1, which spans x 8 to 184 and y 8 to 24. The prefix
    // alone would also match rb_ano, so the next check asks for the panel.
    QCOMPARE(okno->childAt(okno->rb_ano->mapTo(okno.get(), okno->rb_ano->rect().center()))
                 ->objectName()
                 .left(2),
             u"rb"_s);
    QVERIFY(okno->PanelRadio4->isAncestorOf(
        okno->childAt(okno->rb_ano->mapTo(okno.get(), okno->rb_ano->rect().center()))));
    QVERIFY(okno->PanelRadio1->isAncestorOf(okno->childAt(stredPole)));
}

// Guards against longer wording or another font: text that overflows its widget is cut off without
// an error. Screen 21 is left out because its headline changes its font.
void TestOkno::everyQuestionAndCaptionFits()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    const QFontMetrics radek(okno->LabelOtazka->font());
    for (int obrazovka = 0; obrazovka <= 20; ++obrazovka) {
        QVERIFY(dojdiNa(*okno, obrazovka));
        // The height of 1000 leaves room for wrapping, so the result is the height the text needs
        // and not the height it is given. Width 297 and limit 49 are the size of LabelOtazka in
        // the layout table.
        const QRect potreba =
            radek.boundingRect(QRect(0, 0, 297, 1000), Qt::TextWordWrap, okno->LabelOtazka->text());
        QVERIFY2(potreba.height() <= 49 && potreba.height() <= 3 * radek.lineSpacing(),
                 qPrintable(okno->LabelOtazka->text()));
        // Asks the label itself as well, since its own layout may add margins that the plain font
        // measurement does not know.
        QVERIFY(okno->LabelOtazka->heightForWidth(297) <= 49);
        for (TVolba *volba : okno->volby()) {
            // The width left for the caption depends on the style's indicator and spacing, so the
            // style is asked where the caption begins. Its left edge plus the width of the text
            // must stay within the button: 70 pixels for rb_ano, 177 for rb1.
            QStyleOptionButton moznost;
            moznost.initFrom(volba);
            const QRect popisek =
                volba->style()->subElementRect(QStyle::SE_RadioButtonContents, &moznost, volba);
            QVERIFY2(popisek.left() + volba->fontMetrics().horizontalAdvance(volba->text()) <=
                         volba->width(),
                     qPrintable(volba->text()));
        }
    }
}

void TestOkno::opensOnTheNameScreenWithABlankHeadstone()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QCOMPARE(okno->otazka, 0);
    // obsah gathers what the window shows into one comparable value and ocekavanyObsah gives the
    // expected one for a screen index; the screen tests below compare the same pair.
    QCOMPARE(obsah(*okno), ocekavanyObsah(0));
    for (const TPopisek *popisek : {okno->LabelKrestni, okno->LabelPrijmeni, okno->LabelRoky,
                                    okno->LabelText, okno->LabelVek})
        QVERIFY2(popisek->text().isEmpty(), qPrintable(popisek->objectName()));
    QCOMPARE(okno->Label4->text(), u"Spi sladce"_s);
    QCOMPARE(QApplication::focusWidget(), okno->Edit_krestni);
    // The state starts at its defaults.
    QCOMPARE(okno->vysledek, 0);
    QCOMPARE(okno->prubezny, 0);
    QCOMPARE(okno->rok_narozeni, 0);
    QCOMPARE(okno->nadvaha, 0);
    QCOMPARE(okno->muz, false);
    QCOMPARE(okno->sirka_prijmeni, 0);
    QVERIFY(okno->krestni.isEmpty() && okno->prijmeni.isEmpty() && okno->rok_text.isEmpty());
    // vyzva holds UTF-8 bytes, so it is decoded before it is compared with the literal.
    QCOMPARE(QString::fromUtf8(okno->vyzva), u"Vyberte odpověď."_s);
    for (quint8 kod : okno->odpovedi)
        QCOMPARE(kod, 0);
}

void TestOkno::screensShowTheSameForwardAndBack_data()
{
    QTest::addColumn<int>("obrazovka");
    // Rows 0 to 21 are the full range of screens; 21 is the closing one.
    for (int i = 0; i <= 21; ++i)
        QTest::addRow("%d", i) << i;
}

// The screens are laid out by the index alone, here with no answer given: forward from the
// screen before, and back from the screen after.
void TestOkno::screensShowTheSameForwardAndBack()
{
    QFETCH(int, obrazovka);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    // Set before any layout so that screen 5 has a stored overweight to put in its field, where
    // the test expects "12".
    okno->nadvaha = 12;
    // The member itself is the loop counter because ZobrazOtazku takes no argument and reads the
    // index from it. After the loop it stands one too high, so it is put back before the
    // comparison.
    for (okno->otazka = 0; okno->otazka <= obrazovka; ++okno->otazka)
        okno->ZobrazOtazku();
    okno->otazka = obrazovka;
    QCOMPARE(obsah(*okno), ocekavanyObsah(obrazovka));
    if (obrazovka == 1 || obrazovka == 5) {
        QCOMPARE(QApplication::focusWidget(), okno->Edit_vek);
        QCOMPARE(okno->Edit_vek->text(), obrazovka == 1 ? QString() : u"12"_s);
        // The whole text must be selected on arrival so that typing replaces it. On screen 1 both
        // sides are empty, on screen 5 both are "12".
        QCOMPARE(okno->Edit_vek->selectedText(), okno->Edit_vek->text());
    }
    if (obrazovka == 1) QCOMPARE(okno->rok_text, QString::number(QDate::currentDate().year()));
    // Screen 21 is the last, so there is nothing to come back from.
    if (obrazovka == 21) return;

    // Lays out the screens from 20 down to the wanted one; for screen 18 that is 20, 19, 18. The
    // counter ends one too low, at -1 for screen 0, and is restored for the same reason as above.
    for (okno->otazka = 21 - 1; okno->otazka >= obrazovka; --okno->otazka)
        okno->ZobrazOtazku();
    okno->otazka = obrazovka;
    // Unlike a plain comparison, this prints the content found, which a reader needs to see which
    // part differs.
    QVERIFY2(obsah(*okno) == ocekavanyObsah(obrazovka), qPrintable(popis(obsah(*okno))));
}

void TestOkno::theScreenShowsWhatTheWindowPaints_data()
{
    QTest::addColumn<bool>("mysi");
    QTest::newRow("mouse") << true;
    QTest::newRow("keyboard") << false;
}

// The buttons' and options' own frames wait for the event loop, and the labels keep their
// layouts: after every click or key, what the window holds on the screen must be what it
// paints anew, on every screen forward and back, through the error boxes too.
void TestOkno::theScreenShowsWhatTheWindowPaints()
{
    QFETCH(bool, mysi);
    // A blinking cursor could be visible in one picture and not in the other, and the pixels would
    // then differ by chance.
    QApplication::setCursorFlashTime(0); // the text cursor is always drawn, never blinks
    const auto okno = otevriOkno();
    QVERIFY(okno);
    OdpovidacBoxu boxy;
    int krok = 0;
    const auto over = [&](const char *co) {
        // Repaints are queued, so pending events must run before the screen is read; otherwise the
        // picture would show the state before the step.
        QApplication::processEvents();
        const QImage naObrazovce =
            okno->screen()
                ->grabWindow(okno->winId(), 0, 0, okno->width(), okno->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        // grab makes the window paint itself again from its present state. Both pictures are
        // brought to the same 32-bit format so that their pixel values can be compared directly.
        const QImage nove = okno->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(naObrazovce.size() == nove.size(), co);
        // Stops at the first differing pixel. The message gives its place, both colours as eight
        // hexadecimal digits and the number of the step, because the same label of a step occurs
        // on many screens.
        for (int y = 0; y < nove.height(); ++y)
            for (int x = 0; x < nove.width(); ++x)
                if (naObrazovce.pixel(x, y) != nove.pixel(x, y))
                    QFAIL(qPrintable(
                        u"step %1 (%2, screen %3): pixel %4,%5 is #%6, painted #%7"_s.arg(krok)
                            .arg(QString::fromLatin1(co))
                            .arg(okno->otazka)
                            .arg(x)
                            .arg(y)
                            .arg(naObrazovce.pixel(x, y), 8, 16, QChar(u'0'))
                            .arg(nove.pixel(x, y), 8, 16, QChar(u'0'))));
        ++krok;
    };
    // The keyboard way moves the focus to the button before pressing Space, so focus frames are
    // drawn and removed as well, which clicks alone may not cause.
    const auto stiskniTlacitko = [&](QPushButton *tlacitko) {
        if (mysi) {
            QVERIFY(klikni(tlacitko));
        } else {
            tlacitko->setFocus(Qt::TabFocusReason);
            QTest::keyClick(tlacitko, Qt::Key_Space);
        }
    };
    over("shown");
    napis(okno->Edit_krestni, u"Jan"_s);
    napis(okno->Edit_prijmeni, u"Novák"_s);
    over("names typed");
    // One pass of the loop handles one screen: first a refused attempt where the screen can
    // refuse, then a valid answer, then forward, back and forward again. Screen 0 has no refusal,
    // since its names are already typed.
    while (okno->otazka <= 20) {
        const int obrazovka = okno->otazka;
        if (obrazovka == 1 || obrazovka == 5) {
            // Selecting first lets the typed text replace what is there. "19x" is not a number and
            // "400" is an overweight the window does not accept, so each leads to the refusal
            // below.
            okno->Edit_vek->selectAll();
            napis(okno->Edit_vek, obrazovka == 1 ? u"19x"_s : u"400"_s);
            over("a bad number typed");
            stiskniTlacitko(okno->tl_dalsi); // refused: the same screen again, after a box
            over("a bad number refused");
            napis(okno->Edit_vek, obrazovka == 1 ? u"1970"_s : u"12"_s);
        } else if (obrazovka > 1) {
            stiskniTlacitko(okno->tl_dalsi); // nothing chosen: the same screen, after a box
            over("nothing chosen");
            // Choosing the second option and then the first makes a dot disappear as well as
            // appear. The first stays chosen, so the step forward is accepted.
            QVERIFY(klikni(okno->moznost(1)));
            over("the second option");
            QVERIFY(klikni(okno->moznost(0)));
            over("the first option");
        }
        // The step to the closing screen is left for the end, after the way back has been walked.
        if (obrazovka == 20) break;
        stiskniTlacitko(okno->tl_dalsi);
        QCOMPARE(okno->otazka, obrazovka + 1);
        over(">>");
        stiskniTlacitko(okno->tl_predchozi);
        QCOMPARE(okno->otazka, obrazovka);
        over("<<");
        if (obrazovka == 1) napis(okno->Edit_vek, u"1970"_s); // the year is typed anew
        stiskniTlacitko(okno->tl_dalsi);
        over(">> again");
    }
    while (okno->otazka > 0) {
        stiskniTlacitko(okno->tl_predchozi);
        over("<< all the way");
    }
    QVERIFY(dojdiNa(*okno, 20));
    QVERIFY(klikni(okno->moznost(0)));
    over("on again");
    stiskniTlacitko(okno->tl_dalsi);
    QCOMPARE(okno->otazka, 21);
    over("the closing screen");
    // Proves that refusals really opened boxes; without them the comparisons after a box would
    // have tested nothing.
    QVERIFY(!boxy.boxy.empty());
}

void TestOkno::screenOutsideTheCatalogueChangesNothing()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    const Obsah pred = obsah(*okno);
    // One below the range, one above it and the largest qint16 value. Comparing with the content
    // taken before shows that not even part of a layout was applied.
    for (qint16 mimo : {qint16(-1), qint16(22), qint16(32767)}) {
        okno->otazka = mimo;
        okno->ZobrazOtazku();
        QCOMPARE(obsah(*okno), pred);
    }
}

void TestOkno::settingTheSameTextRaisesNothing()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    // Put in before the spy is attached, so that this real change is not counted.
    okno->Edit_vek->setText(u"12"_s);
    QSignalSpy zmeny(okno->Edit_vek, &QLineEdit::textChanged);
    okno->Edit_vek->setText(u"12"_s);
    QCOMPARE(zmeny.count(), 0);
    const QSize velikost = okno->LabelRoky->size();
    okno->LabelRoky->setText(okno->LabelRoky->text());
    QCOMPARE(okno->LabelRoky->size(), velikost);
}

// The inscription must follow each change of the text, whether typed or set from code. A
// connection to a signal raised just for the user's edits would leave LabelRoky stale here.
void TestOkno::numberFieldReportsProgramChanges()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 1));
    okno->Edit_vek->setText(u"19"_s); // the program, not the user
    QCOMPARE(okno->LabelRoky->text(), u"19"_s);
    okno->Edit_vek->setText(QString());
    QCOMPARE(okno->LabelRoky->text(), QString());
}

// rb_ano and rb_ne form one group, rb1 to rb4 another. The second group is checked through
// setChecked, which exclusive grouping handles just as it does a click.
void TestOkno::checkingAnOptionUnchecksOnlyItsGroup()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 3));
    QVERIFY(klikni(okno->rb_ano));
    QVERIFY(klikni(okno->rb_ne));
    QVERIFY(!okno->rb_ano->isChecked());
    QVERIFY(okno->rb_ne->isChecked());
    okno->rb2->setChecked(true);
    QVERIFY(okno->rb_ne->isChecked());
    okno->rb3->setChecked(true);
    QVERIFY(!okno->rb2->isChecked());
    QVERIFY(okno->rb_ne->isChecked());
}

void TestOkno::clickOnACheckedOptionRaisesNothing()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 3));
    // zvolena marks a new choice, not a press of the button. A second click or Space on the chosen
    // option must therefore not repeat the preview.
    QSignalSpy zvoleni(okno->rb_ano, &TVolba::zvolena);
    QVERIFY(klikni(okno->rb_ano));
    QCOMPARE(zvoleni.count(), 1);
    QVERIFY(klikni(okno->rb_ano));
    QTest::keyClick(okno->rb_ano, Qt::Key_Space);
    QCOMPARE(zvoleni.count(), 1);
    QVERIFY(okno->rb_ano->isChecked());
}

// ZrusVyber has to clear both groups without looking like an answer. One option is checked in each
// group first, so that there is something to clear in both.
void TestOkno::uncheckingRaisesNothing()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 4));
    QVERIFY(klikni(okno->rb2));
    okno->rb_ne->setChecked(true);
    // QSignalSpy can be neither copied nor moved, so the vector owns each one through a pointer.
    // Every option gets two: one for its own signal and one for the button's clicked.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (TVolba *volba : okno->volby()) {
        spies.push_back(std::make_unique<QSignalSpy>(volba, &TVolba::zvolena));
        spies.push_back(std::make_unique<QSignalSpy>(volba, &QAbstractButton::clicked));
    }
    const QString roky = okno->LabelRoky->text();
    okno->ZrusVyber();
    for (TVolba *volba : okno->volby())
        QVERIFY2(!volba->isChecked(), qPrintable(volba->objectName()));
    for (const auto &spy : spies)
        QCOMPARE(spy->count(), 0);
    QCOMPARE(okno->LabelRoky->text(), roky); // no preview ran
}

void TestOkno::focusSelectsTheWholeText_data()
{
    QTest::addColumn<int>("jak");
    QTest::newRow("by the program") << 0;
    QTest::newRow("by Tab") << 1;
    QTest::newRow("by Shift+Tab") << 2;
    QTest::newRow("by a click") << 3; // a click places the cursor instead
}

// The four ways of arriving end in the same field, and only the click leaves nothing selected. The
// first name is filled in too, so the source field is not empty when the focus leaves it.
void TestOkno::focusSelectsTheWholeText()
{
    QFETCH(int, jak);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    okno->Edit_prijmeni->setText(u"Novák"_s);
    okno->Edit_krestni->setText(u"Jan"_s);
    switch (jak) {
    case 0:
        // Edit_krestni holds the focus in a newly opened window, so this is a real change of
        // focus.
        okno->Edit_prijmeni->setFocus();
        break;
    case 1:
        okno->Edit_krestni->setFocus();
        stiskni(*okno, Qt::Key_Tab);
        break;
    case 2:
        // Shift+Tab has to start behind the field in the tab order; from the button it leads back
        // to the surname.
        okno->tl_dalsi->setFocus();
        stiskni(*okno, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case 3:
        QVERIFY(klikni(okno->Edit_prijmeni));
        break;
    }
    QCOMPARE(QApplication::focusWidget(), okno->Edit_prijmeni);
    QCOMPARE(okno->Edit_prijmeni->selectedText(), jak == 3 ? QString() : u"Novák"_s);
}

void TestOkno::optionGroupIsOneTabStop_data()
{
    QTest::addColumn<int>("obrazovka");
    QTest::addColumn<QString>("zvolena"); // clicked first, if any
    QTest::addColumn<QString>("zastavka");
    QTest::newRow("dvě, nic") << 3 << QString() << u"rb_ano"_s;
    QTest::newRow("dvě, Ne") << 3 << u"rb_ne"_s << u"rb_ne"_s;
    QTest::newRow("tři, nic") << 4 << QString() << u"rb1"_s;
    QTest::newRow("tři, třetí") << 4 << u"rb3"_s << u"rb3"_s;
    QTest::newRow("čtyři, nekuřák") << 18 << u"rb4"_s << u"rb4"_s;
}

// While none is checked the group's first option is its stop, then the checked one; the
// options the four-choice panel covers are never reached.
void TestOkno::optionGroupIsOneTabStop()
{
    QFETCH(int, obrazovka);
    QFETCH(QString, zvolena);
    QFETCH(QString, zastavka);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, obrazovka));
    if (!zvolena.isEmpty()) QVERIFY(klikni(najdi<QWidget>(*okno, zvolena.toLatin1().constData())));
    // Both directions are walked because Qt finds the next and the previous stop separately, and a
    // group could be one stop one way and several the other.
    for (const bool vpred : {true, false}) {
        QSet<QWidget *> navstivene;
        okno->tl_dalsi->setFocus();
        // Collects where the focus lands in twelve presses from the ">>" button. A set is enough,
        // since the question is which widgets are ever reached, not in what order.
        for (int i = 0; i < 12; ++i) {
            stiskni(*okno, vpred ? Qt::Key_Tab : Qt::Key_Backtab,
                    vpred ? Qt::NoModifier : Qt::ShiftModifier);
            navstivene.insert(QApplication::focusWidget());
        }
        // The equality works both ways: the expected stop must have been reached, and no other
        // option may have been.
        for (TVolba *volba : okno->volby())
            QVERIFY2(navstivene.contains(volba) == (volba->objectName() == zastavka),
                     qPrintable(volba->objectName()));
        // Shows that the walk really went past the group and did not stay in one place, which
        // would also leave the other options unvisited.
        QVERIFY(navstivene.contains(okno->tl_predchozi));
        // Edit_vek under the option panel is no stop: typing there would go unseen.
        QVERIFY(!navstivene.contains(okno->Edit_vek));
    }
}

namespace {
// The reason of the last focus a widget took.
class DuvodFokusu : public QObject
{
public:
    // The filter is on the given widget alone. Qt drops a destroyed filter object from the widget
    // by itself, so a local instance needs no removal.
    explicit DuvodFokusu(QWidget *w) { w->installEventFilter(this); }
    Qt::FocusReason duvod = Qt::NoFocusReason;

protected:
    bool eventFilter(QObject *, QEvent *udalost) override
    {
        if (udalost->type() == QEvent::FocusIn)
            duvod = static_cast<QFocusEvent *>(udalost)->reason();
        // The event is just observed; returning true would keep it from the field, which would
        // then never run its own focus handling.
        return false;
    }
};
} // namespace

// The expected text tells whether the first part survived. If the return selects everything, the
// second part replaces it: "Jaro" and "slav" give "slav". If the caret stays at the end, they give
// "Jaroslav".
void TestOkno::focusElsewhereKeepsTheCaret_data()
{
    QTest::addColumn<int>("obrazovka");
    QTest::addColumn<Qt::FocusReason>("duvod");
    QTest::addColumn<QString>("ocekavany");
    // Typed in two parts, "Jaro" + "slav" or "19" + "70", with the focus away between them.
    QTest::newRow("jméno, jiné okno") << 0 << Qt::ActiveWindowFocusReason << u"Jaroslav"_s;
    QTest::newRow("rok, jiné okno") << 1 << Qt::ActiveWindowFocusReason << u"1970"_s;
    QTest::newRow("jméno, nabídka") << 0 << Qt::PopupFocusReason << u"Jaroslav"_s;
    QTest::newRow("jméno, klik") << 0 << Qt::MouseFocusReason << u"Jaroslav"_s;
    QTest::newRow("jméno, Shift+Tab") << 0 << Qt::BacktabFocusReason << u"slav"_s;
    QTest::newRow("rok, program") << 1 << Qt::OtherFocusReason << u"70"_s;
}

// Only Tab, Shift+Tab and the program select the whole text; coming back to the window, out of
// a popup or by a click must not throw away what was typed.
void TestOkno::focusElsewhereKeepsTheCaret()
{
    QFETCH(int, obrazovka);
    QFETCH(Qt::FocusReason, duvod);
    QFETCH(QString, ocekavany);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, obrazovka));
    TPole *pole = obrazovka == 0 ? okno->Edit_krestni : okno->Edit_vek;
    // The screen gives its field the focus by itself; the typing below goes to the window and
    // depends on that.
    QCOMPARE(QApplication::focusWidget(), pole);
    napis(*okno, obrazovka == 0 ? u"Jaro"_s : u"19"_s);
    DuvodFokusu fokus(pole);
    switch (duvod) {
    // Activating another window and coming back makes Qt return the focus with the
    // window-activation reason. The other window lives to the end of the block, so it still exists
    // when the first is activated again.
    case Qt::ActiveWindowFocusReason: {
        QWidget jine;
        jine.show();
        QVERIFY(aktivuj(&jine));
        QVERIFY(aktivuj(okno.get()));
        break;
    }
    case Qt::PopupFocusReason: {
        // A popup takes the keyboard while it is open, and closing it gives the focus back with
        // the popup reason. It must really be visible first, or there would be no return to test.
        QMenu nabidka(okno.get());
        nabidka.addAction(u"Kopírovat"_s);
        nabidka.popup(pole->mapToGlobal(pole->rect().center()));
        QTRY_VERIFY(nabidka.isVisible());
        nabidka.close();
        break;
    }
    case Qt::MouseFocusReason:
        // The focus goes to the other field first, since a click into a field that already has it
        // would bring no new focus event. This works on screen 0, the only one the click row uses.
        okno->Edit_prijmeni->setFocus();
        // Right of the text: the caret goes to its end.
        QTest::mouseClick(pole, Qt::LeftButton, {}, QPoint(pole->width() - 4, pole->height() / 2));
        break;
    case Qt::BacktabFocusReason:
        okno->Edit_prijmeni->setFocus();
        stiskni(*okno, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    // Stands for focus given by the program: the button takes it, then the field gets it back
    // through vezmiFokus, the window's own way of entering a field.
    default:
        okno->tl_dalsi->setFocus();
        pole->vezmiFokus();
        break;
    }
    QCOMPARE(QApplication::focusWidget(), pole);
    // Confirms that the focus came back for the reason this row is about. Without it a row could
    // pass although a different path had been taken.
    QCOMPARE(fokus.duvod, duvod);
    napis(*okno, obrazovka == 0 ? u"slav"_s : u"70"_s);
    QCOMPARE(pole->text(), ocekavany);
}

void TestOkno::arrowKeysMoveWithinAGroup()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 4));
    QVERIFY(klikni(okno->rb1));
    QSignalSpy zvoleni(okno->rb2, &TVolba::zvolena);
    stiskni(*okno, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), okno->rb2);
    QVERIFY(okno->rb2->isChecked());
    QCOMPARE(zvoleni.count(), 1); // a user's choice, previewed like a click
    stiskni(*okno, Qt::Key_Down);
    // The choice is already on rb3, the last visible option, so this press must neither wrap round
    // nor check the hidden one.
    stiskni(*okno, Qt::Key_Down); // rb4 is hidden on this screen
    QVERIFY(!okno->rb4->isChecked());
    // The covered pair belongs to the other group and has to stay untouched by the arrows.
    QVERIFY(!okno->rb_ano->isChecked() && !okno->rb_ne->isChecked());
}

// On a fresh group the focus stands on an unchecked first option, so the first Down checks the
// second option, not the first. Screen 2 gives 75 for that and 72 for Space on the first.
void TestOkno::keysAnswerAsAClick_data()
{
    QTest::addColumn<int>("obrazovka");
    QTest::addColumn<QList<int>>("klavesy"); // pressed on the group's tab stop
    QTest::addColumn<QString>("zvolena");    // empty: none
    QTest::addColumn<int>("roky");           // the preview's years
    QTest::addColumn<int>("nahledu");        // previews run
    const int dolu = Qt::Key_Down;
    QTest::newRow("2, mezerník") << 2 << QList<int>{Qt::Key_Space} << u"rb_ano"_s << 72 << 1;
    QTest::newRow("2, dolů") << 2 << QList<int>{dolu} << u"rb_ne"_s << 75 << 1;
    QTest::newRow("2, vpravo, vlevo")
        << 2 << QList<int>{Qt::Key_Right, Qt::Key_Left} << u"rb_ano"_s << 72 << 2;
    // Up from the first option has nowhere to go, so nothing is checked and no preview runs.
    QTest::newRow("2, nahoru z první") << 2 << QList<int>{Qt::Key_Up} << QString() << 0 << 0;
    QTest::newRow("4, dolů, dolů") << 4 << QList<int>{dolu, dolu} << u"rb3"_s << 2 << 2;
    // Three presses but two previews: the third finds no further option on this screen. On screen
    // 18 the fourth option is visible and the same keys run three.
    QTest::newRow("4, dolů za poslední") << 4 << QList<int>{dolu, dolu, dolu} << u"rb3"_s << 2 << 2;
    QTest::newRow("18, nekuřák") << 18 << QList<int>{dolu, dolu, dolu} << u"rb4"_s << 0 << 3;
}

// Tab reaches a fresh group at its first option; Space and the arrows check as a click does,
// and the inscription follows.
void TestOkno::keysAnswerAsAClick()
{
    QFETCH(int, obrazovka);
    QFETCH(QList<int>, klavesy);
    QFETCH(QString, zvolena);
    QFETCH(int, roky);
    QFETCH(int, nahledu);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, obrazovka));
    okno->tl_predchozi->setFocus();
    stiskni(*okno, Qt::Key_Tab); // from "<<" round to the options
    // Which group is in use is read from the visible panel, since both groups exist on every
    // screen.
    QWidget *prvni = okno->PanelRadio4->isVisible() ? okno->rb1 : okno->rb_ano;
    QCOMPARE(QApplication::focusWidget(), prvni);
    int zvoleni = 0;
    // A single counter for all options, so a preview raised by the wrong one would show up as
    // well. The window is the context object, which ends the connections when it is destroyed.
    for (TVolba *volba : okno->volby())
        connect(volba, &TVolba::zvolena, okno.get(), [&zvoleni] { ++zvoleni; });
    // The score before this screen. The years are checked as an addition to it, because answers
    // given on the way may already have changed it.
    const qint32 v = okno->vysledek;
    for (int klavesa : klavesy)
        stiskni(*okno, Qt::Key(klavesa));
    for (TVolba *volba : okno->volby())
        QCOMPARE(volba->isChecked(), volba->objectName() == zvolena);
    if (!zvolena.isEmpty()) {
        QCOMPARE(QApplication::focusWidget(),
                 najdi<QWidget>(*okno, zvolena.toLatin1().constData()));
        // The preview puts the sum in prubezny; after the step forward the same sum must stand in
        // vysledek. With Down on screen 2 both are v + 75.
        QCOMPARE(okno->prubezny, v + roky);
        QCOMPARE(zvoleni, nahledu);
        dalsi(*okno);
        QCOMPARE(okno->otazka, obrazovka + 1);
        QCOMPARE(okno->vysledek, v + roky);
    } else {
        QCOMPARE(zvoleni, nahledu);
    }
}

void TestOkno::focusLeavesWhatTheNextScreenHides_data()
{
    QTest::addColumn<int>("obrazovka");
    QTest::addColumn<QString>("zvolena"); // checked with Space after Tab to it
    QTest::addColumn<QString>("fokus");   // after Enter
    QTest::newRow("3 → 4: Ano pod panelem") << 3 << u"rb_ano"_s << u"rb1"_s;
    QTest::newRow("1 → 2: pole pod panelem") << 1 << QString() << u"rb_ano"_s;
    QTest::newRow("5 → 6: pole pod panelem") << 5 << QString() << u"rb_ano"_s;
    QTest::newRow("18 → 19: nekuřák skrytý") << 18 << u"rb4"_s << u"rb_ano"_s;
    QTest::newRow("4 → 5: do pole") << 4 << u"rb2"_s << u"Edit_vek"_s;
    QTest::newRow("20 → 21: Konec") << 20 << u"rb_ne"_s << u"tl_konec"_s;
}

// Enter on a screen hands the focus to what the next screen shows; the next Space checks an
// option the user sees, never one under the four-choice panel.
void TestOkno::focusLeavesWhatTheNextScreenHides()
{
    QFETCH(int, obrazovka);
    QFETCH(QString, zvolena);
    QFETCH(QString, fokus);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, obrazovka));
    if (zvolena.isEmpty()) {
        // The same literal serves both number screens: four characters give the year "1970", one
        // gives the overweight "1".
        napis(*okno, u"1970"_s.left(obrazovka == 1 ? 4 : 1)); // year, or overweight 1
    } else {
        auto *volba = najdi<TVolba>(*okno, zvolena.toLatin1().constData());
        okno->tl_predchozi->setFocus();
        stiskni(*okno, Qt::Key_Tab);
        // Starts from the group's first option and goes down until the wanted one has the focus.
        // Three presses are enough for rb4, the fourth option, and the bound keeps a broken focus
        // order from looping for ever.
        for (int i = 0; i < 3 && QApplication::focusWidget() != volba; ++i)
            stiskni(*okno, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), volba);
        // Needed when the wanted option is the first, which Tab reaches without checking. After an
        // arrow key the option is checked already and Space changes nothing.
        stiskni(*okno, Qt::Key_Space);
        QVERIFY(volba->isChecked());
    }
    stiskni(*okno, Qt::Key_Return);
    QCOMPARE(okno->otazka, obrazovka + 1);
    QWidget *const ma = QApplication::focusWidget();
    QCOMPARE(ma, najdi<QWidget>(*okno, fokus.toLatin1().constData()));
    // The cast gives null when the focus went to the number field or the closing button, where
    // there is no option to try.
    if (auto *volba = qobject_cast<TVolba *>(ma)) {
        stiskni(*okno, Qt::Key_Space);
        QVERIFY(volba->isChecked());
        // If Space had also reached an option left over from the screen before, it would show here
        // as a second checked one.
        for (TVolba *jina : okno->volby())
            QVERIFY2(jina == volba || !jina->isChecked(), qPrintable(jina->objectName()));
    }
}

// "Ne" keeps the focus from one Ano/Ne screen to the next; Tab and Shift+Tab leave the group
// from there instead of stopping at "Ano".
void TestOkno::tabLeavesTheGroupFromAnyOption()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 7));
    okno->rb_ne->setFocus();
    stiskni(*okno, Qt::Key_Space);
    stiskni(*okno, Qt::Key_Return);
    QCOMPARE(okno->otazka, 8);
    QCOMPARE(QApplication::focusWidget(), okno->rb_ano); // the new screen's stop
    // The focus is set on the second option by hand while none is checked, so it stands on an
    // option that is not the group's tab stop. Both directions must still lead out of the group,
    // to "<<" and to ">>".
    okno->rb_ne->setFocus();
    stiskni(*okno, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), okno->tl_predchozi);
    okno->rb_ne->setFocus();
    stiskni(*okno, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), okno->tl_dalsi);
    stiskni(*okno, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), okno->rb_ano); // the group's stop
}

void TestOkno::enterPressesTheDefaultButton()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QCOMPARE(QApplication::focusWidget(), okno->Edit_krestni);
    // Both names are still empty, so this also shows that the name screen lets the user go on
    // without them.
    stiskni(*okno, Qt::Key_Return);
    QCOMPARE(okno->otazka, 1);
    QCOMPARE(QApplication::focusWidget(), okno->Edit_vek);
    napis(*okno, u"1970"_s);
    // The keypad key has its own code and modifier and must press the default button like the main
    // Return key.
    stiskni(*okno, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(okno->otazka, 2);
}

void TestOkno::enterPressesTheFocusedButton()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QVERIFY(dojdiNa(*okno, 3));
    okno->tl_predchozi->setFocus();
    stiskni(*okno, Qt::Key_Return);
    // The default button ">>" would have led to screen 4, so 2 proves that the focused "<<" was
    // pressed in its place.
    QCOMPARE(okno->otazka, 2);
}

// Escape is sent twice, first with the name field focused and then with the window itself, because
// a key not handled by a field passes on to its parent.
void TestOkno::escapeDoesNotClose()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    stiskni(*okno, Qt::Key_Escape);
    okno->setFocus();
    stiskni(*okno, Qt::Key_Escape);
    QVERIFY(okno->isVisible());
    QCOMPARE(okno->otazka, 0);
}

void TestOkno::editFieldsTakeAtMostTheirLength_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<int>("nejvic");
    QTest::newRow("Edit_krestni") << u"Edit_krestni"_s << 16;
    QTest::newRow("Edit_prijmeni") << u"Edit_prijmeni"_s << 16;
    QTest::newRow("Edit_vek") << u"Edit_vek"_s << 4;
}

void TestOkno::editFieldsTakeAtMostTheirLength()
{
    QFETCH(QString, pole);
    QFETCH(int, nejvic);
    const auto okno = otevriOkno();
    QVERIFY(okno);
    // On the opening screen this field lies under the name panel, so the test first goes to the
    // screen that shows it.
    if (pole == u"Edit_vek"_s) QVERIFY(dojdiNa(*okno, 1));
    auto *edit = okno->findChild<TPole *>(pole);
    QVERIFY2(edit, qPrintable(u"no field "_s + pole));
    edit->setFocus();
    napis(edit, u"Žluťoučký kůň úpěl ďábelské ódy"_s);
    // The text is longer than both limits, so the cut is always tested: 16 characters give
    // "Žluťoučký kůň úp", 4 give "Žluť". The number field thus takes letters too; they are refused
    // on the step forward, not while typing.
    QCOMPARE(edit->text(), u"Žluťoučký kůň úpěl ďábelské ódy"_s.left(nejvic));
}

void TestOkno::buttonsShowTheirTooltips()
{
    const THlOkno okno;
    QCOMPARE(okno.tl_dalsi->toolTip(), u"Další otázka"_s);
    QCOMPARE(okno.tl_predchozi->toolTip(), u"Předchozí otázka"_s);
    QVERIFY(okno.tl_konec->toolTip().isEmpty());
    QCOMPARE(okno.tl_dalsi->text(), u">>"_s);
    QCOMPARE(okno.tl_predchozi->text(), u"<<"_s);
    QCOMPARE(okno.tl_konec->text(), u"Konec"_s);
}

void TestOkno::pastedLineBreaksBecomeBlanks()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    QApplication::clipboard()->setText(u"Jan\nMarie\tAnna\r\nPetr Pavel Josef"_s);
    okno->Edit_krestni->setFocus();
    okno->Edit_krestni->paste();
    // The line feed and the tab become one blank each, while the carriage return and line feed
    // pair becomes two. "Jan Marie Anna" has 14 characters, so the two blanks fill the limit of 16
    // and the rest is dropped.
    QCOMPARE(okno->Edit_krestni->text(), u"Jan Marie Anna  "_s); // cut at 16 characters
    dalsi(*okno);
    // The trailing blanks reach the headstone untouched; the step forward does not trim the name.
    QCOMPARE(okno->LabelKrestni->text(), u"Jan Marie Anna  "_s);
}

void TestOkno::errorBoxIsAWarningCaptionedChyba()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    // Set by hand to see the effect on the index: reporting an error takes it one back, here from
    // 7 to 6.
    okno->otazka = 7;
    OdpovidacBoxu odpovidac;
    okno->OhlasChybu("Nesprávně zadaná nadváha.");
    QCOMPARE(okno->otazka, 6);
    QCOMPARE(odpovidac.boxy.size(), 1u);
    const Box &box = odpovidac.boxy.front();
    QCOMPARE(box.titulek, u"Chyba"_s);
    QCOMPARE(box.ikona, QMessageBox::Warning);
    QCOMPARE(box.text, u"Nesprávně zadaná nadváha."_s);
    QCOMPARE(box.tlacitek, 1);
    QCOMPARE(box.pismo, QApplication::font("QMessageBox")); // the desktop's, not the window's
}

void TestOkno::exceptionInAHandlerIsReportedAndTheLoopGoesOn()
{
    const auto okno = otevriOkno();
    QVERIFY(okno);
    OdpovidacBoxu odpovidac;
    // The throw is made from a timer so that it happens inside the running event loop, as it would
    // in a real handler. Qt does not support exceptions passing through its loop, so hlidejVyjimky
    // has to stop it first.
    QTimer::singleShot(0, okno.get(), [&] {
        hlidejVyjimky(okno.get(), [] { throw std::runtime_error("Pokus."); });
    });
    // Waits while events are processed, since the timer has not fired yet when this line is
    // reached.
    QTRY_COMPARE(odpovidac.boxy.size(), 1u);
    // An exception is reported as critical, unlike a wrong entry by the user, which gets a
    // warning.
    QCOMPARE(odpovidac.boxy.front().ikona, QMessageBox::Critical);
    QCOMPARE(odpovidac.boxy.front().text, u"Pokus."_s);
    // The window goes on taking events.
    QVERIFY(dojdiNa(*okno, 2));
    QCOMPARE(okno->otazka, 2);
}

// Supplies main with a QApplication and runs the slots. The generated moc code is included below
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestOkno)
#include "tst_okno.moc"
