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
    if (udalost->reason() != Qt::MouseFocusReason)
        selectAll();
}

void TPole::vezmiFokus()
{
    setFocus(Qt::OtherFocusReason);
    selectAll();
}
