// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/volba.h"

#include "ui/videt.h"

#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QKeyEvent>
#include <utility>

namespace {

// Qt's own interface of a radio option toggles it without the click the questionnaire
// listens to; this one clicks, as the user does, so the inscription follows.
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

QAccessibleInterface *pristupnaVolba(const QString &trida, QObject *objekt)
{
    if (trida == QLatin1String("TVolba")) return new PristupnaVolba(static_cast<TVolba *>(objekt));
    return nullptr;
}

} // namespace

TVolba::TVolba(QWidget *rodic) : QRadioButton(rodic)
{
    [[maybe_unused]] static const bool pristupna =
        (QAccessible::installFactory(pristupnaVolba), true);
    // Tab is decided by the group (jeZastavka): Qt's own walk would stop at every option.
    setFocusPolicy(Qt::ClickFocus);
    // clicked() comes after every click, also on a checked option; forward only the
    // clicks that changed the state.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (std::exchange(prave_zvolena, false)) emit zvolena();
    });
}

void TVolba::odskrtni()
{
    if (!isChecked()) return;
    // Qt refuses to uncheck the checked option of an exclusive group.
    QButtonGroup *skupina = group();
    const QSignalBlocker ticho(this);
    if (skupina) skupina->setExclusive(false);
    setChecked(false);
    if (skupina) skupina->setExclusive(true);
}

void TVolba::nextCheckState()
{
    QRadioButton::nextCheckState();
    prave_zvolena = isChecked();
}

QList<TVolba *> TVolba::skupina() const
{
    QList<TVolba *> volby;
    if (!group()) return {const_cast<TVolba *>(this)};
    for (QAbstractButton *tlacitko : group()->buttons())
        if (auto *volba = qobject_cast<TVolba *>(tlacitko)) volby << volba;
    return volby;
}

bool TVolba::jeZastavka() const
{
    if (!isEnabled() || !jeVidet(this)) return false;
    if (isChecked()) return true;
    TVolba *prvni = nullptr;
    for (TVolba *volba : skupina()) {
        if (!volba->isEnabled() || !jeVidet(volba)) continue;
        if (volba->isChecked()) return false;
        if (!prvni) prvni = volba;
    }
    return prvni == this;
}

// Qt moves the focus by the arrows but checks only when the option left was checked; from the
// first option of a fresh screen the arrows must choose as well.
void TVolba::keyPressEvent(QKeyEvent *udalost)
{
    const int klavesa = udalost->key();
    // Some desktops (GNOME's theme) let Enter press the focused button; on an option it
    // must stay the key of ">>", the window's default button.
    if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
        udalost->ignore();
        return;
    }
    const bool vpred = klavesa == Qt::Key_Down || klavesa == Qt::Key_Right;
    const bool vzad = klavesa == Qt::Key_Up || klavesa == Qt::Key_Left;
    if ((!vpred && !vzad) || (udalost->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QRadioButton::keyPressEvent(udalost);
        return;
    }
    QList<TVolba *> volby;
    for (TVolba *volba : skupina())
        if (volba == this || (volba->isEnabled() && jeVidet(volba))) volby << volba;
    const qsizetype kde = volby.indexOf(this) + (vpred ? 1 : -1);
    if (kde < 0 || kde >= volby.size()) return; // the group ends here, as in Qt's own groups
    TVolba *cil = volby[kde];
    window()->setAttribute(Qt::WA_KeyboardFocusChange); // keyboard use: show the focus
    cil->setFocus(vpred ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (!cil->isChecked()) cil->click();
}

bool TVolba::hitButton(const QPoint &bod) const
{
    return rect().contains(bod);
}
