// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A label that sizes itself to its text in its own font, keeping its left edge, after every
// change of text or font (the window gives the labels their fonts after the form has built
// them; until then a label keeps the size it is given); one that wraps words keeps the size it
// is given. Where the marks above the text's capitals rise above the font's ascent, the text
// is drawn that much lower, under a row of clear ground, so that no mark is cut by the
// label's top edge.
class TPopisek : public QLabel
{
    Q_OBJECT
public:
    explicit TPopisek(QWidget *rodic = nullptr);

    // Hides QLabel::setText: every caller in the program holds a TPopisek.
    void setText(const QString &text);

    // The size a one-line text takes in this label's font: the size the label takes for it.
    [[nodiscard]] QSize velikostTextu(const QString &text) const;
    // The rows above the text that its marks need beyond the font's ascent, and the row of
    // clear ground above them; 0 when the text keeps inside the ascent.
    [[nodiscard]] int nadhlavi(const QString &text) const;
    [[nodiscard]] QSize sizeHint() const override { return velikostTextu(text()); }
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent *udalost) override;

private:
    void prizpusob();
};
