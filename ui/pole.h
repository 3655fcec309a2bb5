#pragma once

#include <QLineEdit>

// An edit field that selects its whole text whenever it takes the focus, by key or from
// the program, so that typing replaces it; a mouse click places the cursor as usual.
class TPole : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *udalost) override;
};
