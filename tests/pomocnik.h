// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the widget tests share beside the window driver (ridic.h): answering message
// boxes, keys and typing, and reading off what a screen shows.

#include "ocekavane.h"
#include "ridic.h"
#include "ui/okno.h"
#include "ui/pole.h"
#include "ui/popisek.h"
#include "ui/volba.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

// A message box as the user saw it.
struct Box
{
    QString titulek;
    QMessageBox::Icon ikona;
    QString text;
    int tlacitek;
    QFont pismo;
};

// Answers every modal message box while it lives: records it and presses its first button.
// Meanwhile the offscreen platform's warning that it passes no size hints on (it has no
// window manager) is left out: it comes each time a box fixes its size as it is shown, a
// thousand times a walk, and past Qt Test's 2000 warnings every later one went unseen.
class OdpovidacBoxu
{
public:
    OdpovidacBoxu()
    {
        bezNapovedVelikosti(true);
        casovac.setInterval(0);
        QObject::connect(&casovac, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            boxy.push_back({box->windowTitle(), box->icon(), box->text(),
                            int(box->buttons().size()), box->font()});
            box->buttons().first()->click();
        });
        casovac.start();
    }
    ~OdpovidacBoxu() { bezNapovedVelikosti(false); }
    OdpovidacBoxu(const OdpovidacBoxu &) = delete;
    OdpovidacBoxu &operator=(const OdpovidacBoxu &) = delete;
    std::vector<Box> boxy;

private:
    static void bezNapovedVelikosti(bool zapnout);
    QTimer casovac;
};

template <typename W> W *najdi(const THlOkno &okno, const char *jmeno)
{
    auto *w = okno.findChild<W *>(QString::fromLatin1(jmeno));
    if (!w) qFatal("no widget %s", jmeno);
    return w;
}

// The widget that has the keyboard focus, or the window when none has.
inline QWidget *sFokusem(THlOkno &okno)
{
    QWidget *w = QApplication::focusWidget();
    return w && okno.isAncestorOf(w) ? w : &okno;
}

inline void stiskni(THlOkno &okno, Qt::Key klavesa, Qt::KeyboardModifiers s = Qt::NoModifier)
{
    QTest::keyClick(sFokusem(okno), klavesa, s);
}

// Types text as keystrokes, also characters that have no key of their own.
inline void napis(QWidget *w, const QString &text)
{
    for (const QChar znak : text) {
        if (znak.unicode() < 128 && znak.isPrint())
            QTest::keyClick(w, char(znak.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(znak), Qt::NoModifier);
    }
}
inline void napis(THlOkno &okno, const QString &text)
{
    napis(sFokusem(okno), text);
}

inline void dalsi(THlOkno &okno)
{
    QVERIFY(klikni(okno.tl_dalsi));
}
inline void predchozi(THlOkno &okno)
{
    QVERIFY(klikni(okno.tl_predchozi));
}

// The option that carries `popisek` on the current screen, among the options a user can see.
TVolba *volbaSPopiskem(THlOkno &okno, const QString &popisek);

// What the question area and the buttons show, as a user sees them.
struct Obsah
{
    QString otazka;
    bool jmena = false;     // the name panel
    bool cislo = false;     // the number field, with both panels hidden
    QStringList moznosti;   // captions of the options that can be seen, top to bottom
    bool predchozi = false; // "<<"
    bool dalsi = false;     // ">>"
    bool konec = false;     // "Konec"

    bool operator==(const Obsah &) const = default;
};
QString popis(const Obsah &o); // for failure messages
Obsah obsah(const THlOkno &okno);

// The question and options of every screen, 0 to 21, as the user must see them.
Obsah ocekavanyObsah(int obrazovka);

// The ground of a rectangle of a picture: its most frequent colour.
[[nodiscard]] QRgb pozadi(const QImage &obraz, const QRect &kde);
