// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/barvy.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleHints>
#include <QWidget>
#include <utility>

bool tmaveSchema(const QPalette &systemova)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark) return true;
#endif
    return systemova.color(QPalette::Button).lightness() <
           systemova.color(QPalette::WindowText).lightness();
}

void obarviText(QWidget &prvek, QRgb barva)
{
    QPalette paleta;
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        paleta.setColor(role, QColor::fromRgb(barva));
    prvek.setPalette(paleta);
}

namespace {

// Qt's own light colours, those of its Fusion style on a desktop without a colour scheme.
QPalette svetlaPaleta()
{
    const QColor plocha(239, 239, 239);
    QPalette paleta(Qt::black, plocha, plocha.lighter(150), plocha.darker(150), plocha.darker(130),
                    Qt::black, Qt::white, Qt::white, plocha);
    paleta.setColor(QPalette::Midlight, plocha.darker(130).lighter(110));
    paleta.setColor(QPalette::Shadow, plocha.darker(150).darker(135));
    paleta.setColor(QPalette::Highlight, QColor(48, 140, 198));
    paleta.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        paleta.setColor(QPalette::Disabled, role, QColor(190, 190, 190));
    return paleta;
}

} // namespace

QPalette paletaOkna(const QPalette &systemova)
{
    // An empty palette resolves every colour from the desktop's.
    if (!tmaveSchema(systemova)) return QPalette();
    // A style may give the desktop's scheme as its standard palette (Fusion under Qt's GTK
    // theme does); the design's colours are light.
    const QPalette standardni = QApplication::style()->standardPalette();
    return tmaveSchema(standardni) ? svetlaPaleta() : standardni;
}

namespace {

// Qt tells the application, not a window with colours of its own, that the desktop's
// palette has changed.
class HlidacBarev : public QObject
{
public:
    HlidacBarev(QObject *vlastnik, std::function<void()> zmena)
        : QObject(vlastnik), zmena(std::move(zmena))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override
    {
        if (objekt == QCoreApplication::instance() &&
            udalost->type() == QEvent::ApplicationPaletteChange)
            zmena();
        return false;
    }

private:
    const std::function<void()> zmena;
};

} // namespace

void sledujBarvyPlochy(QObject *vlastnik, const std::function<void()> &zmena)
{
    new HlidacBarev(vlastnik, zmena);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, vlastnik,
                     zmena);
#endif
}
