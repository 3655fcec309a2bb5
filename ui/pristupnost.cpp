// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader hears it: the question names the group of options it asks,
// the headstone's inscription describes the answer being given, every screen change is a
// change of focus, the one thing a reader always speaks, and every answer is announced with
// the estimate it gives, where Qt can announce.

#include "ui/okno.h"
#include "ui/pole.h"
#include "ui/popisek.h"
#include "ui/volba.h"
#include "ui/zpravy.h"

#include <QAccessible>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QApplication>
#include <QPushButton>

namespace {

// The inscription as the headstone shows it: the name, the years, the age; empty while the
// headstone carries none.
QString napisNahrobku(const THlOkno &okno)
{
    const auto radek = [](std::initializer_list<const TPopisek *> popisky) {
        QStringList casti;
        for (const TPopisek *popisek : popisky)
            if (const QString text = popisek->text().trimmed(); !text.isEmpty()) casti << text;
        return casti.join(u' ');
    };
    QStringList napis;
    for (const QString &cast : {radek({okno.LabelKrestni, okno.LabelPrijmeni}),
                                radek({okno.LabelRoky}), radek({okno.LabelText, okno.LabelVek})})
        if (!cast.isEmpty()) napis << cast;
    return napis.isEmpty() ? QString()
                           : QString::fromUtf8(zprava::napisNahrobku).arg(napis.join(u", "));
}

} // namespace

void THlOkno::zapniPristupnost()
{
    for (TVolba *volba : volby()) {
        volba->setOtazka(LabelOtazka);
        // After the recompute, connected before this.
        connect(volba, &TVolba::zvolena, this, [this, volba] { ohlasOdhad(volba); });
    }
    popisProCtecku();
}

// Orca reads the focused control's description after its name; it does not hear a label
// change where the focus is not.
void THlOkno::popisProCtecku()
{
    const QString otazkaCtecky = LabelOtazka->text().trimmed();
    if (PanelRadio1->accessibleName() != otazkaCtecky) {
        PanelRadio1->setAccessibleName(otazkaCtecky);
        PanelRadio4->setAccessibleName(otazkaCtecky);
    }
    const QString odhad = napisNahrobku(*this);
    // Each change is an event on the accessibility bus: only what changes is set.
    const auto popis = [](QWidget *w, const QString &text) {
        if (w->accessibleDescription() != text) w->setAccessibleDescription(text);
    };
    popis(Edit_vek, odhad);
    // "Konec" is all the closing screen offers: it carries the closing words too.
    QStringList zaver{otazkaCtecky, odhad};
    zaver.removeAll(QString());
    popis(tl_konec, zaver.join(u". "));
    for (TVolba *volba : volby())
        popis(volba, odhad);
}

// After a screen change that shows options the focus goes to the group's stop. Orca speaks a
// focus only when it moves to an object it is not on, and takes a control renamed in place,
// or a field that has selected its text, for the one it was on: the control with the focus
// is given a new interface, which a reader meets as the new control it is on this screen,
// read with its question and the inscription. Qt 6.8 needs it as much: Orca 48 too keeps
// what it has read of an object, its label and description, until it meets a new one.
void THlOkno::ohlasObrazovku()
{
    popisProCtecku();
    if (TVolba *const zastavka = zastavkaVoleb()) zastavka->setFocus(Qt::OtherFocusReason);
    QWidget *const fokus = QApplication::focusWidget();
    if (!fokus || !isAncestorOf(fokus) || !QAccessible::isActive()) return;
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(fokus)));
    QAccessibleEvent udalost(fokus, QAccessible::Focus);
    QAccessible::updateAccessibility(&udalost);
}

// An answer rewrites the inscription, and with it the options' description. The option with
// the focus is heard through that description: Qt 6.8 sends the new text, and Orca (as NVDA)
// speaks a description change of the focus. An option answered without the focus (a reader's
// action from its review) asks, politely, to have the estimate announced. Qt 6.4 sends the
// object instead of the text and has no announcement: there the estimate is read with the
// next focus.
void THlOkno::ohlasOdhad([[maybe_unused]] TVolba *volba)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (volba->hasFocus()) return;
    if (const QString odhad = napisNahrobku(*this); !odhad.isEmpty()) {
        QAccessibleAnnouncementEvent ohlas(volba, odhad);
        QAccessible::updateAccessibility(&ohlas);
    }
#endif
}
