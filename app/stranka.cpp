// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/stranka.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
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

} // namespace

void spojSeStrankou(QApplication &aplikace)
{
    QObject::connect(&aplikace, &QGuiApplication::focusObjectChanged, &ohlasPole);
    // In a browser the program does not end when its window closes: the page is told, and
    // says that it has ended instead of keeping the last picture.
    QObject::connect(&aplikace, &QGuiApplication::lastWindowClosed,
                     [] { ohlasStrance("tervana-konec"); });
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) aplikace.installEventFilter(new CelaOkna);
}
