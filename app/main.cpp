#include "app/aplikace.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication aplikace(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ikony/MAINICON.ico")));
    return spustProgram();
}
