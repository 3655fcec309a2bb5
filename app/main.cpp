#include "app/aplikace.h"
#include "app/preklady.h"

#include <QApplication>
#include <QIcon>

int main(int, char *argv[])
{
    // The program takes no command line: Qt's own options (-reverse, -geometry,
    // -qwindowtitle ...) would change the window, so Qt sees only the program's name.
    int jenNazev = 1;
    QApplication aplikace(jenNazev, argv);
    nactiPreklady(aplikace); // without Qt's Czech texts the program still runs
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.tervana.Tervana"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ikony/MAINICON.ico")));
    return spustProgram();
}
