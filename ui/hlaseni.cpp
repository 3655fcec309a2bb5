// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/hlaseni.h"

#include <QMessageBox>

void ukazChybu(QWidget *okno, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Chyba"), text, QMessageBox::Ok, okno);
    // Runs a nested event loop, so the caller goes on only after the box is closed.
    box.exec();
}

void ukazVyjimku(QWidget *okno, const std::exception &chyba) noexcept
{
    // The bytes of what() are decoded as UTF-8, so thrown messages must be in that encoding.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tervana"),
                    QString::fromUtf8(chyba.what()), QMessageBox::Ok, okno);
    box.exec();
}
