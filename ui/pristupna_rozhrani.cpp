// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The interfaces a screen reader meets the program's own widgets through: a label by the text
// it shows, an option by its question, a picture as a picture.

#include "ui/pristupna_rozhrani.h"

#include "ui/popisek.h"
#include "ui/videt.h"
#include "ui/volba.h"

#include <QAccessibleWidget>

namespace {

// A label is read as the text it shows, without the blanks that place it on the screen.
class PristupnyPopisek : public QAccessibleWidget
{
public:
    explicit PristupnyPopisek(TPopisek *popisek)
        : QAccessibleWidget(popisek, QAccessible::StaticText)
    {}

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

} // namespace

void zaregistrujPristupnost()
{
    [[maybe_unused]] static const bool rozhrani =
        (QAccessible::installFactory(pristupneRozhrani), true);
}
