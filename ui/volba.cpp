#include "ui/volba.h"

#include <QButtonGroup>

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
    QButtonGroup *skupina = group();
    const QSignalBlocker ticho(this);
    if (skupina)
        skupina->setExclusive(false);
    setChecked(false);
    if (skupina)
        skupina->setExclusive(true);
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

bool TVolba::hitButton(const QPoint &bod) const
{
    return rect().contains(bod);
}
