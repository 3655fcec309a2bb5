#include "ui/popisek.h"

#include <QEvent>
#include <QFontMetrics>

TPopisek::TPopisek(QWidget *rodic) : QLabel(rodic)
{
    setTextFormat(Qt::PlainText); // a typed name is shown as typed, never as markup
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
}

void TPopisek::setText(const QString &text)
{
    if (text == QLabel::text()) return;
    QLabel::setText(text);
    prizpusob();
}

void TPopisek::changeEvent(QEvent *udalost)
{
    QLabel::changeEvent(udalost);
    if (udalost->type() == QEvent::FontChange) prizpusob();
}

QSize TPopisek::velikostTextu(const QString &text) const
{
    const QFontMetrics mira = fontMetrics();
    return {mira.boundingRect(QRect(), Qt::TextSingleLine, text).width(), mira.height()};
}

void TPopisek::prizpusob()
{
    resize(sizeHint());
}
