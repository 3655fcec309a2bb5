// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/popisek.h"

#include <QEvent>
#include <QFontMetrics>

TPopisek::TPopisek(QWidget *rodic) : QLabel(rodic)
{
    setTextFormat(Qt::PlainText); // a typed name is shown as typed, never as markup
    // From the bottom: a one-line label is as tall as its text and the marks' headroom, so the
    // text sits under the headroom, and the marks are inside the rectangle QLabel draws in,
    // which clips. A label that wraps words is given its alignment by the form.
    setAlignment(Qt::AlignLeft | Qt::AlignBottom);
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
    ensurePolished();
    const QFontMetrics mira = fontMetrics();
    return {mira.boundingRect(QRect(), Qt::TextSingleLine, text).width(),
            mira.height() + nadhlavi(text)};
}

int TPopisek::nadhlavi(const QString &text) const
{
    ensurePolished();
    const QFontMetrics mira = fontMetrics();
    // The ink's bounding box, from the glyphs' own outlines, not the font's line height.
    const int presah = -mira.boundingRect(text).top() - mira.ascent();
    return presah > 0 ? presah + 1 : 0;
}

void TPopisek::prizpusob()
{
    // The window gives each label its own font after the form has set its text: a size taken
    // in the font it inherits until then would be taken again at once.
    if (!testAttribute(Qt::WA_SetFont)) return;
    if (wordWrap())
        setContentsMargins(0, nadhlavi(text()), 0, 0);
    else
        resize(sizeHint());
}
