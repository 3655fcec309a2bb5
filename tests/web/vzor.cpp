// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The Linux build's window after a user's steps, on the offscreen platform: what the web
// page's tests compare the browser's canvas with. Each message box is answered with its
// first button (OK), said on standard output as "box TITLE: TEXT" and its picture saved
// beside OUT.png as OUT-boxN.png (N from 1). Then what a screen reader gets of the window
// (its accessible interfaces that are shown), one line each:
//   reader ROLE<TAB>NAME<TAB>DESCRIPTION<TAB>checked|unchecked|-
//   QT_QPA_PLATFORM=offscreen web_vzor OUT.png STEP...
// STEP: k:X,Y  a click at that point of the window
//       t:TEXT typed into the widget with the focus
//       K:KEY  a key: Tab, Backtab, Return, Space, Up, Down, Left, Right

#include "tests/pomocnik.h"

#include <QAccessible>
#include <QHash>
#include <cstdio>
#include <utility>

namespace {

// The roles a reader speaks, by the names the browser's tests give them.
constexpr std::pair<QAccessible::Role, const char *> druhyCtecky[] = {
    {QAccessible::StaticText, "text"},
    {QAccessible::RadioButton, "radio"},
    {QAccessible::EditableText, "field"},
    {QAccessible::Button, "button"},
    {QAccessible::Graphic, "picture"}};

void vypisCtecku(QAccessibleInterface *rozhrani)
{
    if (!rozhrani || rozhrani->state().invisible) return;
    for (const auto &[role, nazev] : druhyCtecky) {
        if (rozhrani->role() != role) continue;
        const char *stav = role != QAccessible::RadioButton ? "-"
                           : rozhrani->state().checked      ? "checked"
                                                            : "unchecked";
        std::printf("reader %s\t%s\t%s\t%s\n", nazev,
                    qUtf8Printable(rozhrani->text(QAccessible::Name).simplified()),
                    qUtf8Printable(rozhrani->text(QAccessible::Description).simplified()), stav);
    }
    for (int i = 0; i < rozhrani->childCount(); ++i)
        vypisCtecku(rozhrani->child(i));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png STEP...\n", argv[0]);
        return 2;
    }
    QApplication aplikace(argc, argv);
    QApplication::setCursorFlashTime(0); // the text cursor is always drawn, never blinks
    const auto okno = otevriOkno();
    if (!okno) return 1;
    const QString vystup = QString::fromLocal8Bit(argv[1]);
    QStringList boxy;
    QTimer odpovidac;
    odpovidac.setInterval(0);
    QObject::connect(&odpovidac, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        boxy << box->windowTitle() + u": "_s + box->text();
        QString jmeno = vystup;
        jmeno.insert(jmeno.lastIndexOf(u'.'), u"-box%1"_s.arg(boxy.size()));
        box->grab().save(jmeno);
        box->buttons().first()->click();
    });
    odpovidac.start();
    const QHash<QString, Qt::Key> klavesy{
        {u"Tab"_s, Qt::Key_Tab},     {u"Backtab"_s, Qt::Key_Backtab}, {u"Return"_s, Qt::Key_Return},
        {u"Space"_s, Qt::Key_Space}, {u"Up"_s, Qt::Key_Up},           {u"Down"_s, Qt::Key_Down},
        {u"Left"_s, Qt::Key_Left},   {u"Right"_s, Qt::Key_Right}};
    for (int i = 2; i < argc; ++i) {
        const QString krok = QString::fromUtf8(argv[i]);
        const QString co = krok.mid(2);
        if (krok.startsWith(u"k:"_s)) {
            const QPoint bod(co.section(u',', 0, 0).toInt(), co.section(u',', 1, 1).toInt());
            QWidget *w = okno->childAt(bod);
            if (!w) w = okno.get();
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->mapFrom(okno.get(), bod));
        } else if (krok.startsWith(u"t:"_s)) {
            napis(*okno, co);
        } else if (krok.startsWith(u"K:"_s) && klavesy.contains(co)) {
            stiskni(*okno, klavesy.value(co),
                    co == u"Backtab"_s ? Qt::ShiftModifier : Qt::NoModifier);
        } else {
            std::fprintf(stderr, "unknown step %s\n", argv[i]);
            return 2;
        }
        QApplication::processEvents();
        // After a message box the window is active again before the next step, as it is
        // for a user.
        if (QApplication::activeModalWidget() == nullptr && !okno->isActiveWindow() &&
            !aktivuj(okno.get()))
            std::fprintf(stderr, "the window did not become active again\n");
    }
    for (const QString &box : std::as_const(boxy))
        std::printf("box %s\n", qUtf8Printable(box));
    QApplication::processEvents();
    vypisCtecku(QAccessible::queryAccessibleInterface(okno.get()));
    return okno->grab().save(vystup) ? 0 : 1;
}
