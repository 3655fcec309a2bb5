// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/platforma.h"

#include "ui/zpravy.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <utility>

#ifdef Q_OS_WASM
#include "app/stranka.h"
#endif

namespace {

// A web page (Q_OS_WASM comes with Q_OS_UNIX) always has its canvas.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID) && !defined(Q_OS_WASM)
constexpr bool naLinuxovePlose = true;
#else
constexpr bool naLinuxovePlose = false;
#endif

struct Zprava
{
    QtMsgType typ;
    QByteArray kategorie;
    QString text;
};
QList<Zprava> zadrzene;

// A platform that cannot start makes Qt abort with several lines and a core dump.
void zadrz(QtMsgType typ, const QMessageLogContext &kontext, const QString &text)
{
    if (typ != QtFatalMsg) {
        zadrzene.append({typ, kontext.category, text});
        return;
    }
    // The platform's first warning says what failed (a display that refuses the connection);
    // the fatal text only says that no platform plugin could start. Other warnings may come
    // before it, such as Qt's note on a locale that is not UTF-8.
    QString proc = text;
    for (const Zprava &zprava : std::as_const(zadrzene)) {
        if (zprava.kategorie.startsWith("qt.qpa.")) {
            proc = zprava.text;
            break;
        }
    }
    ohlasNespusteni(proc.section(QLatin1Char('\n'), 0, 0));
    std::_Exit(1);
}

void pustZadrzene()
{
    for (const Zprava &zprava : std::as_const(zadrzene)) {
        const QMessageLogContext kontext(nullptr, 0, nullptr, zprava.kategorie.constData());
        qt_message_output(zprava.typ, kontext, zprava.text);
    }
    zadrzene.clear();
}

} // namespace

bool jeDisplej()
{
    return !naLinuxovePlose || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void ohlasNespusteni(const QString &proc)
{
    std::fputs(qUtf8Printable(QString::fromUtf8(zprava::oknoNelzeOtevrit).arg(proc)), stderr);
}

// There the desktop's own title bar keeps the fixed window to a close box and the window
// can centre itself, while Qt's native Wayland window draws its own maximise button, which
// can break the program. Native Wayland stays the fallback.
void zvolPlatformu()
{
    if (!naLinuxovePlose || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

std::unique_ptr<QApplication> spustAplikaci(int &argc, char **argv)
{
    const QtMessageHandler obvykly = qInstallMessageHandler(zadrz);
    auto aplikace = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(obvykly);
    pustZadrzene(); // the start succeeded: the held messages go out as usual
#ifdef Q_OS_WASM
    spojSeStrankou(*aplikace);
#endif
    return aplikace;
}
