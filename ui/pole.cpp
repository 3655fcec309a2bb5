// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pole.h"

#include <QFocusEvent>
#include <QValidator>

namespace {

class JedenRadek : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &text, int &) const override
    {
        for (QChar &znak : text)
            if (znak.category() == QChar::Other_Control || znak == QChar::LineSeparator ||
                znak == QChar::ParagraphSeparator)
                znak = u' ';
        // The length limit counts UTF-16 units and may cut a character in two.
        if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
        return Acceptable;
    }
};

} // namespace

TPole::TPole(QWidget *rodic) : QLineEdit(rodic)
{
    setValidator(new JedenRadek(this));
}

void TPole::focusInEvent(QFocusEvent *udalost)
{
    QLineEdit::focusInEvent(udalost);
    // Only the keyboard and the program select: coming back to the window, out of a popup or
    // by a click keeps the caret and any selection where they were.
    switch (udalost->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        selectAll();
        break;
    default:
        break;
    }
}

void TPole::vezmiFokus()
{
    setFocus(Qt::OtherFocusReason);
    selectAll();
}
