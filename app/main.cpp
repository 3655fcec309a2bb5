#include "app/aplikace.h"
#include "app/preklady.h"
#include "ui/obraz.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int, char *argv[])
{
    // The program takes no command line: Qt's own options (-reverse, -geometry,
    // -qwindowtitle ...) would change the window, so Qt sees only the program's name.
    int jenNazev = 1;
    QApplication aplikace(jenNazev, argv);
    nactiPreklady(aplikace); // without Qt's Czech texts the program still runs
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.tervana.Tervana"));
    QApplication::setWindowIcon(
        QPixmap::fromImage(nactiIkonu(QStringLiteral(":/ikony/MAINICON.ico"))));
    return spustProgram();
}
