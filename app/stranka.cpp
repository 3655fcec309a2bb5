// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/stranka.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTextCharFormat>
#include <QWidget>
#include <QWindow>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>

namespace {

using emscripten::val;

// Text from a phone's keyboard that came as text, not as keys (a word, a paste, an input
// method's composition): telefon.js hands it over, and it reaches the field with the focus
// as an input method's text, so the field's own rules (its 16 letters) hold as for typing.
void dejPoli(QInputMethodEvent &udalost)
{
    QObject *pole = QGuiApplication::focusObject();
    if (!pole) return;
    QInputMethodQueryEvent dotaz(Qt::ImEnabled);
    QCoreApplication::sendEvent(pole, &dotaz);
    if (dotaz.value(Qt::ImEnabled).toBool()) QCoreApplication::sendEvent(pole, &udalost);
}

// The finished text, in place of the composition if one was shown.
void vloz(const std::string &text)
{
    QInputMethodEvent udalost;
    udalost.setCommitString(QString::fromStdString(text));
    dejPoli(udalost);
}

// The composition so far, shown underlined with the cursor after it until it is finished.
void skladej(const std::string &text)
{
    const QString skladany = QString::fromStdString(text);
    QTextCharFormat podtrzeny;
    podtrzeny.setFontUnderline(true);
    QInputMethodEvent udalost(
        skladany, {
                      {QInputMethodEvent::TextFormat, 0, int(skladany.size()), podtrzeny},
                      {QInputMethodEvent::Cursor, int(skladany.size()), 1, {}},
                  });
    dejPoli(udalost);
}

// The letter before the cursor, deleted by a keyboard that sends no Backspace key.
void smaz()
{
    QInputMethodEvent udalost;
    udalost.setCommitString({}, -1, 1);
    dejPoli(udalost);
}

EMSCRIPTEN_BINDINGS(tervana_klavesnice)
{
    emscripten::function("tervanaVloz", &vloz);
    emscripten::function("tervanaSkladej", &skladej);
    emscripten::function("tervanaSmaz", &smaz);
}

void ohlasStrance(const char *nazev, const val &podrobnosti = val::undefined())
{
    val volby = val::object();
    volby.set("detail", podrobnosti);
    val::global("window").call<void>("dispatchEvent",
                                     val::global("CustomEvent").new_(val(nazev), volby));
}

// Whether the object with the focus takes text, and whether numbers: the page then keeps a
// text input of the browser's focused (a phone shows its keyboard for it), the number
// keyboard for a number.
void ohlasPole(QObject *objekt)
{
    bool pise = false, cisla = false;
    if (objekt) {
        QInputMethodQueryEvent dotaz(Qt::ImEnabled | Qt::ImHints);
        QCoreApplication::sendEvent(objekt, &dotaz);
        pise = dotaz.value(Qt::ImEnabled).toBool();
        const auto napovedy = Qt::InputMethodHints(dotaz.value(Qt::ImHints).toInt());
        cisla = pise && napovedy.testAnyFlags(Qt::ImhDigitsOnly | Qt::ImhFormattedNumbersOnly);
    }
    val pole = val::object();
    pole.set("pise", pise);
    pole.set("cisla", cisla);
    ohlasStrance("tervana-pole", pole);
}

// Scaled (on a phone), Qt 6.4's web backing store takes each changed area to the page's
// pixels, rounded, before it multiplies it by the device's pixel ratio: where the rounding
// goes inward, the device pixels at its edge keep their old colour (a field's former frame,
// the dot of the text cursor blinking off). Each update is made one of the whole window,
// which then comes to the screen whole; the window is small, and changes seldom.
class CelaOkna : public QObject
{
protected:
    bool eventFilter(QObject *cil, QEvent *udalost) override
    {
        if (udalost->type() != QEvent::UpdateRequest) return false;
        for (QWidget *okno : QApplication::topLevelWidgets())
            if (okno == cil || (okno->windowHandle() && okno->windowHandle() == cil))
                okno->update();
        return false;
    }
};

// Qt 6.8 takes a tap that comes within the double-click time of the one before as a double
// click wherever it lands: a tap into the overweight's field right after ">>" selected its "0"
// as a word, and the number typed then replaced it. A double click that lands away from the
// press before it is given as the press it is.
class DvojiteKlepnuti : public QObject
{
protected:
    bool eventFilter(QObject *cil, QEvent *udalost) override
    {
        const auto typ = udalost->type();
        if (!cil->isWidgetType() ||
            (typ != QEvent::MouseButtonPress && typ != QEvent::MouseButtonDblClick))
            return false;
        auto *mys = static_cast<QMouseEvent *>(udalost);
        const QPointF bylo = minule;
        minule = mys->globalPosition();
        const QStyleHints *napovedy = QGuiApplication::styleHints();
        const int vzdalenost = mys->source() == Qt::MouseEventNotSynthesized
                                   ? napovedy->mouseDoubleClickDistance()
                                   : napovedy->touchDoubleTapDistance();
        if (typ != QEvent::MouseButtonDblClick || (minule - bylo).manhattanLength() <= vzdalenost)
            return false;
        QMouseEvent stisk(QEvent::MouseButtonPress, mys->position(), mys->scenePosition(),
                          mys->globalPosition(), mys->button(), mys->buttons(), mys->modifiers(),
                          mys->pointingDevice());
        QCoreApplication::sendEvent(cil, &stisk);
        return true;
    }

private:
    QPointF minule;
};

} // namespace

void spojSeStrankou(QApplication &aplikace)
{
    QObject::connect(&aplikace, &QGuiApplication::focusObjectChanged, &ohlasPole);
    aplikace.installEventFilter(new DvojiteKlepnuti);
    // In a browser the program does not end when its window closes: the page is told, and
    // says that it has ended instead of keeping the last picture.
    QObject::connect(&aplikace, &QGuiApplication::lastWindowClosed,
                     [] { ohlasStrance("tervana-konec"); });
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) aplikace.installEventFilter(new CelaOkna);
}
