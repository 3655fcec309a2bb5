// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QPushButton>

// Qt's buttons paint themselves at once on a press and on a release, each time a whole frame
// of the window for one button. While this lives, such a frame waits for the event loop, and
// the button is painted with the rest of the click. A modal box opened meanwhile ends the
// waiting, so that the window beneath the box is painted as usual.
class OdlozeneKresleni : public QObject
{
public:
    explicit OdlozeneKresleni(QWidget *w);
    ~OdlozeneKresleni() override;

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    void pust();
    QPointer<QWidget> okno;
    bool odlozeno = false;
};

// ">>", "<<" and "Konec": push buttons whose press and release are painted with the rest of
// the click, not in a frame of their own before it.
class TTlacitko : public QPushButton
{
    Q_OBJECT
public:
    explicit TTlacitko(QWidget *rodic = nullptr);

protected:
    void mousePressEvent(QMouseEvent *udalost) override;
    void mouseReleaseEvent(QMouseEvent *udalost) override;
    void keyPressEvent(QKeyEvent *udalost) override;
    void keyReleaseEvent(QKeyEvent *udalost) override;
};
