// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// A single-line edit field that selects its whole text whenever it takes the focus by Tab,
// Shift+Tab or from the program, so that typing replaces it; a click, the window becoming
// active again or a popup closing leave the caret where it was. Line breaks and tabs, which
// Qt would keep from a paste, become blanks.
class TPole : public QLineEdit
{
    Q_OBJECT
public:
    explicit TPole(QWidget *rodic = nullptr);

    // Focus from the program: the whole text is selected also when the field already had
    // the focus and a new text has just cleared the selection.
    void vezmiFokus();

protected:
    void focusInEvent(QFocusEvent *udalost) override;
};
