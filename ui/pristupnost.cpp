// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader hears it: the question names the group of options it asks,
// the headstone's inscription describes the answer being given, and every screen change is
// a change of focus, the one thing a reader always speaks.

#include "ui/pristupnost.h"

#include "ui/okno.h"
#include "ui/pole.h"
#include "ui/popisek.h"
#include "ui/volba.h"
#include "ui/zpravy.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QPushButton>

namespace {

// A label is read as the text it shows, without the blanks that place it on the screen.
class PristupnyPopisek : public QAccessibleWidget
{
public:
    explicit PristupnyPopisek(TPopisek *popisek) : QAccessibleWidget(popisek, QAccessible::StaticText)
    {
    }

    [[nodiscard]] QString text(QAccessible::Text druh) const override
    {
        const QString vlastni = QAccessibleWidget::text(druh).trimmed();
        if (druh == QAccessible::Name && vlastni.isEmpty())
            return static_cast<const TPopisek *>(widget())->text().trimmed();
        return vlastni;
    }
};

QAccessibleInterface *pristupnyPopisek(const QString &trida, QObject *objekt)
{
    if (trida == QLatin1String("TPopisek"))
        return new PristupnyPopisek(static_cast<TPopisek *>(objekt));
    return nullptr;
}

} // namespace

void zaregistrujPristupnePopisky()
{
    [[maybe_unused]] static const bool popisky =
        (QAccessible::installFactory(pristupnyPopisek), true);
}

void THlOkno::zapniPristupnost()
{
    for (TVolba *volba : volby())
        volba->setOtazka(LabelOtazka);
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
    // The inscription as the headstone shows it: the name, the years, the age.
    const auto radek = [](std::initializer_list<const TPopisek *> popisky) {
        QStringList casti;
        for (const TPopisek *popisek : popisky)
            if (const QString text = popisek->text().trimmed(); !text.isEmpty()) casti << text;
        return casti.join(u' ');
    };
    QStringList napis;
    for (const QString &cast : {radek({LabelKrestni, LabelPrijmeni}), radek({LabelRoky}),
                                radek({LabelText, LabelVek})})
        if (!cast.isEmpty()) napis << cast;
    const QString odhad =
        napis.isEmpty() ? QString() : QString::fromUtf8(zprava::napisNahrobku).arg(napis.join(u", "));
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
// read with its question and the inscription.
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
