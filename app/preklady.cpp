// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/preklady.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Loads the qtbase catalogue from Qt's own translations directory and registers it with the
// application.
bool nactiPreklady(QApplication &aplikace)
{
    // Parented to the application because installTranslator takes no ownership and the translator
    // must outlive this call.
    auto *qt = new QTranslator(&aplikace);
    if (!qt->load(QLocale(QLocale::Czech, QLocale::Czechia), QStringLiteral("qtbase"),
                  QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    return QApplication::installTranslator(qt);
}
