// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRadioButton>

// A radio option of one of the window's two button groups (Qt's automatic groups would
// reach into the nested four-choice panel). It behaves as the questionnaire expects: `zvolena`
// fires only when a user's click or key checks it (a click on a checked option fires nothing), it
// can be unchecked from the program without any signal, and a click anywhere on it counts, not
// only on its circle and caption. From the keyboard a group is one tab stop: its checked option,
// or its first while none is checked; the arrow keys move within the group and check as they go.
// An option the user cannot see, hidden or covered, takes no focus and no action.
class TVolba : public QRadioButton
{
    Q_OBJECT
public:
    explicit TVolba(QWidget *rodic = nullptr);

    void odskrtni();
    // The label that asks what the group answers: a screen reader reads it as the group's.
    void setOtazka(QWidget *otazka) { otazka_ = otazka; }
    [[nodiscard]] QWidget *otazka() const { return otazka_; }
    // Whether Tab stops here; the window's tab walk asks.
    [[nodiscard]] bool jeZastavka() const;

signals:
    void zvolena();

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent *udalost) override;
    [[nodiscard]] bool hitButton(const QPoint &bod) const override;

private:
    [[nodiscard]] QList<TVolba *> skupina() const;
    bool prave_zvolena = false;
    QWidget *otazka_ = nullptr;
};
