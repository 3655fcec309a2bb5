// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for the start-up figures: a bare fixed-size Qt window of Tervana's size
// with one label, ended after its first frame.

#include "prvni_snimek.h"

#include <QLabel>
#include <QTimer>

int main(int argc, char *argv[])
{
    bench::MereniPrvnihoSnimku aplikace(argc, argv);
    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Tervana"));
    okno.setFixedSize(496, 358);
    QLabel popisek(QStringLiteral("VÝPOČET DÉLKY ŽIVOTA"), &okno);
    popisek.move(87, 0);
    aplikace.sleduj(&okno, [&] {
        bench::ohlasPrvniSnimek();
        QTimer::singleShot(0, &okno, &QWidget::close);
    });
    okno.show();
    return QApplication::exec();
}
