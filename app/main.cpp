// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/aplikace.h"
#include "app/platforma.h"
#include "app/preklady.h"
#include "ui/bitmapa.h"
#include "ui/zpravy.h"

#include <QIcon>
#include <QPixmap>

int main(int, char *argv[])
{
    // A start that never opened the window must not end as a run that did.
    if (!jeDisplej()) {
        ohlasNespusteni(QString::fromUtf8(zprava::zadnyDisplej));
        return 1;
    }
    zvolPlatformu();

    // The program takes no command line: Qt's own options (-reverse, -geometry,
    // -qwindowtitle ...) would change the window, so Qt sees only the program's name.
    int jenNazev = 1;
    const auto aplikace = spustAplikaci(jenNazev, argv);
    nactiPreklady(*aplikace); // without Qt's Czech texts the program still runs
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.tervana.Tervana"));
    QApplication::setWindowIcon(
        QPixmap::fromImage(nactiIkonu(QStringLiteral(":/ikony/MAINICON.ico"))));
    return spustProgram();
}
