#include "ui/pole.h"

#include <QFocusEvent>

void TPole::focusInEvent(QFocusEvent *udalost)
{
    QLineEdit::focusInEvent(udalost);
    if (udalost->reason() != Qt::MouseFocusReason)
        selectAll();
}

void TPole::vezmiFokus()
{
    setFocus(Qt::OtherFocusReason);
    selectAll();
}
