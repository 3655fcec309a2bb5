// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up's second baseline: a bare fixed-size window of Tervana's size that shows the
// five fonts Tervana's first screen shows, the bundled ones registered as the program
// registers them, and nothing else of the program; ended after its first frame. What
// Tervana's start-up costs beyond it is the program's own code, not what its fonts must.

#include "prvni_snimek.h"
#include "ui/pisma.h"

#include <QLabel>
#include <QTimer>
#include <memory>
#include <vector>

int main(int argc, char *argv[])
{
    bench::MereniPrvnihoSnimku aplikace(argc, argv);
    zaregistrujPisma();
    const auto pismo = [](const char *rodina, int pixelu, bool tucne) {
        QFont f(QString::fromLatin1(rodina));
        f.setPixelSize(pixelu);
        f.setBold(tucne);
        return f;
    };
    // The form's own font, as the window's and the application's, so that no desktop font
    // is loaded for a text that is not shown (as in Tervana).
    QApplication::setFont(pismo("Tervana Sans", 11, false));
    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Tervana"));
    okno.setFixedSize(496, 358);
    // Each font with a text that Tervana's first screen shows in it.
    struct Ukazka
    {
        const char *text, *rodina;
        int pixelu;
        bool tucne;
    };
    const Ukazka ukazky[] = {
        {"VÝPOČET DÉLKY ŽIVOTA", "Tervana Sans", 23, true},
        {"   Zadejte jméno a příjmení", "Tervana Sans", 11, true},
        {"Křestní jméno", "Tervana Sans", 11, false},
        {">>", "Tervana Sans", 13, true},
        {"Spi sladce", "Tervana Garamond", 15, false},
    };
    std::vector<std::unique_ptr<QLabel>> popisky;
    int y = 0;
    for (const Ukazka &u : ukazky) {
        auto popisek = std::make_unique<QLabel>(QString::fromUtf8(u.text), &okno);
        popisek->setFont(pismo(u.rodina, u.pixelu, u.tucne));
        popisek->move(16, y);
        y += 40;
        popisky.push_back(std::move(popisek));
    }
    aplikace.sleduj(&okno, [&] {
        bench::ohlasPrvniSnimek();
        QTimer::singleShot(0, &okno, &QWidget::close);
    });
    okno.show();
    return QApplication::exec();
}
