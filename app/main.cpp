#include "app/aplikace.h"
#include "app/preklady.h"
#include "ui/obraz.h"

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
constexpr bool naLinuxovePlose = true;
#else
constexpr bool naLinuxovePlose = false;
#endif

// In a Wayland session the window goes through XWayland when the session has it: there the
// desktop's own title bar keeps the fixed window to a close box and the window can centre
// itself, while Qt's native Wayland window draws its own maximise button, which can break
// the program. Native Wayland stays the fallback, and a platform the user names is kept.
void zvolPlatformu()
{
    if (!naLinuxovePlose || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

[[nodiscard]] bool jeDisplej()
{
    return !naLinuxovePlose || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void ohlasNespusteni(const QString &proc)
{
    std::fprintf(stderr, "Tervana: the window cannot be opened: %s\n", qUtf8Printable(proc));
}

// While the application object starts, Qt's messages are held back: a platform that cannot
// start makes Qt abort with several lines and a core dump, and instead the program says why
// in one line and ends with 1. When the start succeeds, the held messages go out as usual.
struct Zprava
{
    QtMsgType typ;
    QByteArray kategorie;
    QString text;
};
QList<Zprava> zadrzene;

void zadrz(QtMsgType typ, const QMessageLogContext &kontext, const QString &text)
{
    if (typ != QtFatalMsg) {
        zadrzene.append({typ, kontext.category, text});
        return;
    }
    // The platform's first warning says what failed (a display that refuses the connection);
    // the fatal text only says that no platform plugin could start.
    const QString proc =
        zadrzene.isEmpty() ? text.section(QLatin1Char('\n'), 0, 0) : zadrzene.first().text;
    ohlasNespusteni(proc);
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

int main(int, char *argv[])
{
    // A start that never opened the window must not end as a run that did.
    if (!jeDisplej()) {
        ohlasNespusteni(QStringLiteral("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"));
        return 1;
    }
    zvolPlatformu();

    // The program takes no command line: Qt's own options (-reverse, -geometry,
    // -qwindowtitle ...) would change the window, so Qt sees only the program's name.
    int jenNazev = 1;
    const QtMessageHandler obvykly = qInstallMessageHandler(zadrz);
    QApplication aplikace(jenNazev, argv);
    qInstallMessageHandler(obvykly);
    pustZadrzene();

    nactiPreklady(aplikace); // without Qt's Czech texts the program still runs
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.tervana.Tervana"));
    QApplication::setWindowIcon(
        QPixmap::fromImage(nactiIkonu(QStringLiteral(":/ikony/MAINICON.ico"))));
    return spustProgram();
}
