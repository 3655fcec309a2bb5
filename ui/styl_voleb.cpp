// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/styl_voleb.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace {

// The options' circles at their size at 96 dpi: where Qt's scaling is off and the desktop
// sets another logical DPI, the style would grow them until they are clipped and touch.
class StylVoleb : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    [[nodiscard]] int pixelMetric(PixelMetric mira, const QStyleOption *volba,
                                  const QWidget *widget) const override
    {
        const int puvodni = QProxyStyle::pixelMetric(mira, volba, widget);
        if ((mira != PM_ExclusiveIndicatorWidth && mira != PM_ExclusiveIndicatorHeight) || !widget)
            return puvodni;
        return qRound(puvodni * 96.0 / widget->logicalDpiY());
    }
};

} // namespace

QStyle *stylVolebPri96Dpi(QObject *vlastnik)
{
    auto *styl = new StylVoleb(QStyleFactory::create(QApplication::style()->name()));
    styl->setParent(vlastnik);
    return styl;
}
