// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes a picture of the window on every screen, 0 to 21, on the offscreen platform:
// the name screen empty and filled, then each screen with its first option chosen (the
// name "Jan Novák", the birth year 1970, no overweight), so that the inscription shows.
// Two builds' pictures compared pixel by pixel show what a change did to the look.
//   QT_QPA_PLATFORM=offscreen build/default/tests/snimky_obrazovek FOLDER
// (without QT_QPA_PLATFORM it takes the offscreen platform itself)

#include "pomocnik.h"

#include <QDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    QApplication::setCursorFlashTime(0); // the text cursor is always drawn, never blinks
    const QDir slozka(QString::fromLocal8Bit(argv[1]));
    if (!slozka.mkpath(u"."_s)) return 1;
    const auto okno = otevriOkno();
    if (!okno) return 1;
    const auto uloz = [&](const QString &jmeno) {
        QApplication::processEvents();
        if (!okno->grab().save(slozka.filePath(jmeno + u".png"_s)))
            qFatal("cannot save %s", qPrintable(jmeno));
    };
    uloz(u"obrazovka-00"_s);
    for (int obrazovka = 0; obrazovka < 21; ++obrazovka) {
        switch (obrazovka) {
        case 0:
            napis(okno->Edit_krestni, u"Jan"_s);
            napis(okno->Edit_prijmeni, u"Novák"_s);
            break;
        case 1:
            napis(okno->Edit_vek, u"1970"_s);
            break;
        case 5:
            napis(okno->Edit_vek, u"0"_s);
            break;
        default:
            if (!klikni(okno->PanelRadio4->isVisible() ? okno->rb1 : okno->rb_ano)) return 1;
            break;
        }
        uloz(u"obrazovka-%1-odpoved"_s.arg(obrazovka, 2, 10, QChar(u'0')));
        dalsi(*okno);
        if (okno->otazka != obrazovka + 1) qFatal("could not step on from screen %d", obrazovka);
        uloz(u"obrazovka-%1"_s.arg(obrazovka + 1, 2, 10, QChar(u'0')));
    }
    return 0;
}
