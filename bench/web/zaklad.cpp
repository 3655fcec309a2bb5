// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of the web page's first frame: a bare Qt window of Tervana's size with one
// label, built with the same Qt and the same flags as the program.

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication aplikace(argc, argv);
    QLabel okno(QStringLiteral("Tervana"));
    okno.setFixedSize(496, 358);
    okno.show();
    return QApplication::exec();
}
