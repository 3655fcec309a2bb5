// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader hears it: the question names the group of options it asks,
// the headstone's inscription describes the answer being given, every screen change is a
// change of focus, the one thing a reader always speaks, and every answer is announced with
// the estimate it gives, where Qt can announce.

#include "ui/pristupnost.h"

#include "ui/obraz.h"
#include "ui/okno.h"
#include "ui/pole.h"
#include "ui/popisek.h"
#include "ui/videt.h"
#include "ui/volba.h"
#include "ui/zpravy.h"

#include <QAccessibleWidget>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QApplication>
#include <QPushButton>

namespace {

// Qt 6.8's WebAssembly platform mirrors each accessible interface as an HTML element of its
// own, made once: it writes the name of a panel once and never again, leaves the element of
// a deleted interface behind, and takes an option's visibility from its show and hide events
// alone. The page (packaging/web/index.html) mends the rest.
#ifdef Q_OS_WASM
constexpr bool htmlZrcadlo = true;
#else
constexpr bool htmlZrcadlo = false;
#endif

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

// An option as a reader meets it: labelled by its question, not offered while covered, and
// checked by its toggle action with a click, as the user checks it, so the inscription
// follows (QAccessibleWidget, the public base, has no toggle action of its own).
class PristupnaVolba : public QAccessibleWidget
{
public:
    explicit PristupnaVolba(TVolba *volba) : QAccessibleWidget(volba, QAccessible::RadioButton) {}

    [[nodiscard]] QString text(QAccessible::Text druh) const override
    {
        const QString vlastni = QAccessibleWidget::text(druh);
        if (druh == QAccessible::Name && vlastni.isEmpty()) return volba()->text().remove(u'&');
        return vlastni;
    }
    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State stav = QAccessibleWidget::state();
        // An option under the four-choice panel is not on the screen; a reader must not offer it.
        if (!jeVidet(volba())) stav.invisible = true;
        stav.checkable = true;
        stav.checked = volba()->isChecked();
        return stav;
    }
    // Orca speaks the label that labels an option before the option, when the focus comes.
    [[nodiscard]] QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation druh) const override
    {
        auto vztahy = QAccessibleWidget::relations(druh);
        if (QWidget *otazka = volba()->otazka(); otazka && (druh & QAccessible::Label))
            if (QAccessibleInterface *popisek = QAccessible::queryAccessibleInterface(otazka))
                vztahy.append({popisek, QAccessible::Label});
        return vztahy;
    }
    [[nodiscard]] QStringList actionNames() const override
    {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &akce) override
    {
        // What the user cannot see cannot be chosen or focused.
        if (!volba()->isEnabled() || !jeVidet(volba())) return;
        if (akce == toggleAction() || akce == pressAction()) {
            if (!volba()->isChecked()) volba()->click();
        } else {
            QAccessibleWidget::doAction(akce);
        }
    }

private:
    [[nodiscard]] TVolba *volba() const { return static_cast<TVolba *>(widget()); }
};

// The program's own widgets; a picture is announced as a picture, by its accessible name.
QAccessibleInterface *pristupneRozhrani(const QString &trida, QObject *objekt)
{
    if (trida == QLatin1String("TPopisek"))
        return new PristupnyPopisek(static_cast<TPopisek *>(objekt));
    if (trida == QLatin1String("TVolba")) return new PristupnaVolba(static_cast<TVolba *>(objekt));
    if (trida == QLatin1String("TObrazSKlicem"))
        return new QAccessibleWidget(static_cast<QWidget *>(objekt), QAccessible::Graphic);
    return nullptr;
}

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
    for (const QString &cast :
         {radek({okno.LabelKrestni, okno.LabelPrijmeni}), radek({okno.LabelRoky}),
          radek({okno.LabelText, okno.LabelVek})})
        if (!cast.isEmpty()) napis << cast;
    return napis.isEmpty() ? QString()
                           : QString::fromUtf8(zprava::napisNahrobku).arg(napis.join(u", "));
}

} // namespace

void zaregistrujPristupnost()
{
    [[maybe_unused]] static const bool rozhrani =
        (QAccessible::installFactory(pristupneRozhrani), true);
}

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
    // In the HTML mirror the question is heard from its label alone.
    if (!htmlZrcadlo && PanelRadio1->accessibleName() != otazkaCtecky) {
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
    if (htmlZrcadlo) {
        // The options a panel covers, or uncovers, on this screen. (The mirror does not say
        // it is active: QAccessible::isActive() stays false there.)
        for (TVolba *volba : volby()) {
            QAccessibleEvent udalost(volba, jeVidet(volba) ? QAccessible::ObjectShow
                                                           : QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&udalost);
        }
        return;
    }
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
