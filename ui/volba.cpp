#include "ui/volba.h"

#include <utility>

TVolba::TVolba(QWidget *rodic) : QRadioButton(rodic)
{
    setFocusPolicy(Qt::ClickFocus);
    // clicked() comes after every click, also on a checked option; forward only the
    // clicks that changed the state.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (std::exchange(prave_zvolena, false))
            emit zvolena();
    });
}

void TVolba::odskrtni()
{
    if (!isChecked())
        return;
    // Qt refuses to uncheck the checked option of an exclusive group.
    const QSignalBlocker ticho(this);
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void TVolba::nextCheckState()
{
    QRadioButton::nextCheckState();
    prave_zvolena = isChecked();
}

void TVolba::checkStateSet()
{
    QRadioButton::checkStateSet();
    setFocusPolicy(isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}
