#include "app/aplikace.h"

#include "ui/okno.h"

#include <QApplication>
#include <QMessageBox>
#include <memory>

void ukazVyjimku(const std::exception &chyba) noexcept
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tervana"),
                    QString::fromUtf8(chyba.what()), QMessageBox::Ok, HlOkno);
    box.exec();
}

int spustProgram()
{
    try {
        const auto okno = std::make_unique<THlOkno>();
        HlOkno = okno.get();
        okno->show();
        QApplication::exec();
        HlOkno = nullptr;
    } catch (const std::exception &chyba) {
        HlOkno = nullptr;
        ukazVyjimku(chyba);
    }
    return 0;
}
