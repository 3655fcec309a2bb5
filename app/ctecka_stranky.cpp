// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's side of the page's accessible layer (packaging/web/ctecka.js), built for the
// web alone. Qt 6.4 gives the browser one canvas and Qt 6.8 a mirror that a reader cannot
// follow, so the page stands native HTML controls for the screen shown. The window stays the
// one truth: after every change of what it shows it sends the layer what a reader is to meet
// (the names and descriptions that ui/pristupnost.cpp gives the window's controls, their
// values, states and the focus, an open box), and the layer hands back the user's focus moves,
// choices, text and keys, which reach the window as the user's own would.

#include "app/ctecka_stranky.h"

#include "ui/okno.h"
#include "ui/pole.h"
#include "ui/popisek.h"
#include "ui/videt.h"
#include "ui/volba.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>

namespace {

// The window's texts and pictures a reader meets, in the window's order: all that its
// accessible tree names, as the desktop program gives them to a reader.
void sbirejTexty(QAccessibleInterface *rozhrani, QJsonArray &texty)
{
    if (!rozhrani || rozhrani->state().invisible) return;
    const QAccessible::Role role = rozhrani->role();
    if (role == QAccessible::StaticText || role == QAccessible::Graphic) {
        const QString jmeno = rozhrani->text(QAccessible::Name).simplified();
        if (!jmeno.isEmpty())
            texty.append(
                QJsonObject{{"druh", role == QAccessible::Graphic ? "obrazek" : "text"},
                            {"jmeno", jmeno},
                            {"popis", rozhrani->text(QAccessible::Description).simplified()}});
    }
    for (int i = 0; i < rozhrani->childCount(); ++i)
        sbirejTexty(rozhrani->child(i), texty);
}

class CteckaStranky : public QObject
{
public:
    explicit CteckaStranky(THlOkno &okno) : okno(okno)
    {
        odklad.setSingleShot(true);
        odklad.setInterval(0);
        connect(&odklad, &QTimer::timeout, this, &CteckaStranky::posli);
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, &odklad, qOverload<>(&QTimer::start));
    }

    // The window's controls in the order Tab meets them.
    [[nodiscard]] QList<QWidget *> ovladace() const
    {
        return {okno.Edit_krestni, okno.Edit_prijmeni, okno.Edit_vek,     okno.rb_ano,
                okno.rb_ne,        okno.rb1,           okno.rb2,          okno.rb3,
                okno.rb4,          okno.tl_dalsi,      okno.tl_predchozi, okno.tl_konec};
    }
    [[nodiscard]] QWidget *ovladac(const QString &id) const
    {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            const auto tlacitka = box->buttons();
            for (qsizetype i = 0; i < tlacitka.size(); ++i)
                if (id == QStringLiteral("box%1").arg(i)) return tlacitka[i];
            return nullptr;
        }
        for (QWidget *w : ovladace())
            if (w->objectName() == id && jeVidet(w) && w->isEnabled()) return w;
        return nullptr;
    }
    // Where a key goes: the box's control with the focus while a box is open, else the
    // window's.
    [[nodiscard]] QWidget *cilKlaves() const
    {
        QWidget *modalni = QApplication::activeModalWidget();
        QWidget *okno_ = modalni ? modalni : &okno;
        QWidget *fokus = okno_->focusWidget();
        return fokus ? fokus : okno_;
    }
    // The layer's field stands for the window's pole now: the same control on the screen
    // shown.
    [[nodiscard]] bool jeToPole(int obrazovka, const QString &id, const TPole *pole) const
    {
        return obrazovka == okno.otazka && id == pole->objectName();
    }
    // Every edit the layer sends is counted, taken or not: the layer keeps its field's text
    // until the program has seen all it sent, and then shows the program's.
    void upraveno()
    {
        ++upravy;
        odklad.start();
    }
    // Every key the layer sends is counted as it reaches the window: until the program has
    // had all it sent, what the layer shows may be gone already.
    void stisknuto()
    {
        ++klavesy;
        odklad.start();
    }

private:
    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        switch (udalost->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Paint: // a new text, value or state is drawn
        case QEvent::EnabledChange:
        case QEvent::WindowActivate:
            if (objekt->isWidgetType() && !odklad.isActive()) odklad.start();
            break;
        default:
            break;
        }
        return false;
    }

    void posli()
    {
        QJsonObject stav{{"obrazovka", okno.otazka},
                         {"otazka", okno.LabelOtazka->text().trimmed()},
                         {"konec", !okno.isVisible()},
                         {"upravy", upravy},
                         {"klavesy", klavesy}};
        QJsonArray prvky;
        QWidget *fokus = okno.focusWidget();
        for (QWidget *w : ovladace()) {
            if (!jeVidet(w) || !w->isEnabled()) continue;
            QAccessibleInterface *rozhrani = QAccessible::queryAccessibleInterface(w);
            QJsonObject prvek{{"id", w->objectName()},
                              {"jmeno", rozhrani ? rozhrani->text(QAccessible::Name) : QString()},
                              {"popis", w->accessibleDescription()}};
            if (auto *pole = qobject_cast<TPole *>(w)) {
                prvek["druh"] = pole == okno.Edit_vek ? "cislo" : "pole";
                prvek["hodnota"] = pole->text();
                prvek["delka"] = pole->maxLength();
                prvek["vyber"] = QJsonArray{pole->selectionStart(), pole->selectionLength()};
            } else if (auto *volba = qobject_cast<TVolba *>(w)) {
                prvek["druh"] = "volba";
                prvek["zaskrtnuto"] = volba->isChecked();
            } else {
                prvek["druh"] = "tlacitko";
            }
            if (w == fokus) stav["fokus"] = w->objectName();
            prvky.append(prvek);
        }
        stav["prvky"] = prvky;
        QJsonArray texty;
        sbirejTexty(QAccessible::queryAccessibleInterface(&okno), texty);
        stav["texty"] = texty;
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            QJsonArray tlacitka;
            const auto seznam = box->buttons();
            for (qsizetype i = 0; i < seznam.size(); ++i) {
                tlacitka.append(QJsonObject{{"id", QStringLiteral("box%1").arg(i)},
                                            {"jmeno", seznam[i]->text().remove(u'&')}});
                if (seznam[i] == box->focusWidget() || (!box->focusWidget() && i == 0))
                    stav["fokus"] = QStringLiteral("box%1").arg(i);
            }
            stav["box"] = QJsonObject{
                {"titulek", box->windowTitle()}, {"text", box->text()}, {"tlacitka", tlacitka}};
        }
        const QByteArray json = QJsonDocument(stav).toJson(QJsonDocument::Compact);
        if (json == posledni) return;
        posledni = json;
        const emscripten::val vrstva = emscripten::val::global("tervanaCtecka");
        if (vrstva.isUndefined()) return;
        vrstva.call<void>("obnov", json.toStdString());
    }

    THlOkno &okno;
    QTimer odklad;
    QByteArray posledni;
    int upravy = 0;
    int klavesy = 0;
};

QPointer<CteckaStranky> ctecka;

// What the layer hands over comes from the browser's event handlers: what may open a box (a
// press, a key) runs from Qt's event loop, where a box's exec() can wait.
void pozdeji(std::function<void()> co)
{
    QTimer::singleShot(0, ctecka, std::move(co));
}

void fokus(const std::string &id)
{
    if (!ctecka) return;
    QWidget *w = ctecka->ovladac(QString::fromStdString(id));
    if (w && !w->hasFocus()) w->setFocus(Qt::TabFocusReason);
}

// An edit of one of the layer's fields: text put in place of [zacatek, zacatek + delka) of
// the text bylo of the field on screen obrazovka. It reaches the field with the program's
// focus, as an input method's text, so that the field's own limits hold as for typing. In turn
// with the keys: a letter typed right after Enter lands in the old screen's field in the
// layer (or in the new one before it shows the program's text), and belongs to the program's
// field at its cursor.
void pis(int obrazovka, const std::string &id, const std::string &bylo, int zacatek, int delka,
         const std::string &text)
{
    pozdeji([=] {
        if (!ctecka) return;
        ctecka->upraveno();
        auto *pole = qobject_cast<TPole *>(ctecka->cilKlaves());
        if (!pole || !pole->isEnabled() || !jeVidet(pole)) return;
        const QString vlozeno = QString::fromStdString(text);
        QInputMethodEvent udalost;
        if (ctecka->jeToPole(obrazovka, QString::fromStdString(id), pole) &&
            pole->text() == QString::fromStdString(bylo)) {
            const int od = std::clamp(zacatek, 0, int(pole->text().size()));
            pole->deselect();
            pole->setCursorPosition(od);
            udalost.setCommitString(vlozeno, 0,
                                    std::clamp(delka, 0, int(pole->text().size()) - od));
        } else if (!vlozeno.isEmpty()) {
            udalost.setCommitString(vlozeno);
        } else {
            return;
        }
        QCoreApplication::sendEvent(pole, &udalost);
    });
}

void zvol(const std::string &id)
{
    pozdeji([id] {
        if (!ctecka) return;
        auto *volba = qobject_cast<TVolba *>(ctecka->ovladac(QString::fromStdString(id)));
        if (!volba) return;
        volba->setFocus(Qt::OtherFocusReason);
        if (!volba->isChecked()) volba->click();
    });
}

void stiskni(const std::string &id)
{
    pozdeji([id] {
        if (!ctecka) return;
        if (auto *tlacitko =
                qobject_cast<QAbstractButton *>(ctecka->ovladac(QString::fromStdString(id))))
            tlacitko->click();
    });
}

// A key that Qt's keyboard handling decides on (Tab, Enter, Space, the arrows), pressed and
// released on the control with the focus.
void klavesa(const std::string &nazev, bool shift)
{
    static const QHash<QString, std::pair<Qt::Key, QString>> klavesy{
        {QStringLiteral("Tab"), {Qt::Key_Tab, QStringLiteral("\t")}},
        {QStringLiteral("Enter"), {Qt::Key_Return, QStringLiteral("\r")}},
        {QStringLiteral(" "), {Qt::Key_Space, QStringLiteral(" ")}},
        {QStringLiteral("ArrowUp"), {Qt::Key_Up, {}}},
        {QStringLiteral("ArrowDown"), {Qt::Key_Down, {}}},
        {QStringLiteral("ArrowLeft"), {Qt::Key_Left, {}}},
        {QStringLiteral("ArrowRight"), {Qt::Key_Right, {}}},
        {QStringLiteral("Backspace"), {Qt::Key_Backspace, {}}},
        {QStringLiteral("Delete"), {Qt::Key_Delete, {}}},
    };
    const auto najdena = klavesy.constFind(QString::fromStdString(nazev));
    if (najdena == klavesy.cend()) {
        pozdeji([] {
            if (ctecka) ctecka->stisknuto();
        });
        return;
    }
    Qt::Key klic = najdena->first;
    const QString text = najdena->second;
    if (klic == Qt::Key_Tab && shift) klic = Qt::Key_Backtab;
    const Qt::KeyboardModifiers modifikatory = shift ? Qt::ShiftModifier : Qt::NoModifier;
    pozdeji([klic, text, modifikatory] {
        if (!ctecka) return;
        ctecka->stisknuto();
        QPointer<QWidget> cil = ctecka->cilKlaves();
        QKeyEvent stisk(QEvent::KeyPress, klic, modifikatory, text);
        QCoreApplication::sendEvent(cil, &stisk);
        // The press may have opened a box and closed it again: the release goes where the
        // press went, if it is still there.
        if (!cil) return;
        QKeyEvent pusteni(QEvent::KeyRelease, klic, modifikatory, text);
        QCoreApplication::sendEvent(cil, &pusteni);
    });
}

EMSCRIPTEN_BINDINGS(tervana_ctecka)
{
    emscripten::function("tervanaCteckaFokus", &fokus);
    emscripten::function("tervanaCteckaPis", &pis);
    emscripten::function("tervanaCteckaZvol", &zvol);
    emscripten::function("tervanaCteckaStiskni", &stiskni);
    emscripten::function("tervanaCteckaKlavesa", &klavesa);
}

} // namespace

void zpristupniStranku(THlOkno &okno)
{
    ctecka = new CteckaStranky(okno);
    ctecka->setParent(&okno);
    // The layer finds the program's functions on the module that runs it.
    EM_ASM({
        if (window.tervanaCtecka) window.tervanaCtecka.spust(Module);
    });
}
