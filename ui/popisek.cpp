// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/popisek.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace {
// Enough for every text a label shows in a run; a longer run of new texts starts afresh.
constexpr qsizetype nejvyseZmerenych = 64;
} // namespace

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
    if (udalost->type() == QEvent::FontChange) {
        zmereno.clear();
        prizpusob();
    }
}

bool TPopisek::event(QEvent *udalost)
{
    // Another screen may measure the same font otherwise.
    if (udalost->type() == QEvent::ScreenChangeInternal) zmereno.clear();
    return QLabel::event(udalost);
}

const TPopisek::Rozmery &TPopisek::rozmery(const QString &text) const
{
    ensurePolished();
    if (const auto kde = zmereno.constFind(text); kde != zmereno.cend()) return *kde;
    if (zmereno.size() >= nejvyseZmerenych) zmereno.clear();
    const QFontMetrics mira = fontMetrics();
    // The ink's bounding box, from the glyphs' own outlines, not the font's line height.
    const int presah = -mira.boundingRect(text).top() - mira.ascent();
    const int nad = presah > 0 ? presah + 1 : 0;
    QStaticText napis(text);
    napis.setTextFormat(Qt::PlainText);
    return *zmereno.insert(
        text, {{mira.boundingRect(QRect(), Qt::TextSingleLine, text).width(), mira.height() + nad},
               nad,
               napis});
}

QSize TPopisek::velikostTextu(const QString &text) const
{
    return rozmery(text).velikost;
}

int TPopisek::nadhlavi(const QString &text) const
{
    return rozmery(text).nadhlavi;
}

void TPopisek::paintEvent(QPaintEvent *udalost)
{
    // What QLabel draws for a plain line of text with no frame and no mnemonic, through its
    // style's drawItemText, but with the layout kept from the last paint.
    if (wordWrap() || buddy() || !isEnabled() || frameShape() != QFrame::NoFrame || margin() != 0 ||
        indent() != -1 || alignment() != (Qt::AlignLeft | Qt::AlignTop)) {
        QLabel::paintEvent(udalost);
        return;
    }
    if (text().isEmpty()) return;
    QPainter malir(this);
    malir.setPen(QPen(palette().brush(foregroundRole()), malir.pen().widthF()));
    malir.drawStaticText(contentsRect().topLeft(), rozmery(text()).napis);
}

void TPopisek::prizpusob()
{
    setContentsMargins(0, nadhlavi(text()), 0, 0);
    if (!wordWrap()) resize(sizeHint());
}
