// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/okno.h"

#include "ui/barvy.h"
#include "ui/hlaseni.h"
#include "ui/obraz.h"
#include "ui/pisma.h"
#include "ui/pole.h"
#include "ui/popisek.h"
#include "ui/pristupna_rozhrani.h"
#include "ui/styl_voleb.h"
#include "ui/videt.h"
#include "ui/volba.h"
#include "ui_okno.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace {

std::unique_ptr<Ui::THlOkno> sestavFormular(THlOkno *okno)
{
    zaregistrujPisma(); // the fonts name the bundled families
    zaregistrujPristupnost();
    auto formular = std::make_unique<Ui::THlOkno>();
    {
        const PismoFormulare pismoFormulare(*okno);
        formular->setupUi(okno);
    }
    nastavPisma(*okno);
    return formular;
}

} // namespace

THlOkno::THlOkno(QWidget *vlastnik)
    : QWidget(vlastnik, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint),
      formular(sestavFormular(this)), Label1(formular->Label1), Obr(formular->Obr),
      Panel1(formular->Panel1), LabelOtazka(formular->LabelOtazka),
      LabelKrestni(formular->LabelKrestni), LabelPrijmeni(formular->LabelPrijmeni),
      PanelRadio1(formular->PanelRadio1), LabelRoky(formular->LabelRoky), Label4(formular->Label4),
      rb_ano(formular->rb_ano), rb_ne(formular->rb_ne), tl_dalsi(formular->tl_dalsi),
      LabelText(formular->LabelText), LabelVek(formular->LabelVek),
      Edit_krestni(formular->Edit_krestni), Edit_prijmeni(formular->Edit_prijmeni),
      Label3(formular->Label3), Label5(formular->Label5), Edit_vek(formular->Edit_vek),
      PanelEdit(formular->PanelEdit), PanelRadio4(formular->PanelRadio4), rb1(formular->rb1),
      rb2(formular->rb2), rb3(formular->rb3), rb4(formular->rb4), Plamen(formular->Plamen),
      Casovac(vytvorCasovac()), Venec(formular->Venec), Kytka(formular->Kytka),
      tl_predchozi(formular->tl_predchozi), tl_konec(formular->tl_konec)
{
    setFixedSize(size());
    Plamen->polozNa(Obr); // each tick of the candle repaints the flame alone

    // Every handler runs guarded: an exception must not unwind Qt's event loop.
    const auto hlidany = [this](void (THlOkno::*obsluha)()) {
        return [this, obsluha] { hlidejVyjimky(this, [&] { (this->*obsluha)(); }); };
    };
    // A hidden button is pressed by nothing, not by an assistive technology's action either.
    const auto kdyzJeVidet = [](QPushButton *tlacitko, auto obsluha) {
        return [tlacitko, obsluha] {
            if (tlacitko->isVisible()) obsluha();
        };
    };
    for (TVolba *volba : volby())
        connect(volba, &TVolba::zvolena, this, hlidany(&THlOkno::PredbezneVyhodnot));
    connect(tl_dalsi, &QPushButton::clicked, this,
            kdyzJeVidet(tl_dalsi, hlidany(&THlOkno::tl_dalsiClick)));
    connect(Edit_vek, &QLineEdit::textChanged, this, hlidany(&THlOkno::Edit_vekChange));
    connect(Casovac, &QTimer::timeout, this, hlidany(&THlOkno::CasovacTimer));
    connect(tl_predchozi, &QPushButton::clicked, this,
            kdyzJeVidet(tl_predchozi, hlidany(&THlOkno::tl_predchoziClick)));
    connect(tl_konec, &QPushButton::clicked, this,
            kdyzJeVidet(tl_konec, hlidany(&THlOkno::tl_konecClick)));

    // Everything that takes the focus or hides it when a screen shows or hides it.
    for (QWidget *w : std::initializer_list<QWidget *>{tl_dalsi, tl_predchozi, tl_konec,
                                                       Edit_krestni, Edit_prijmeni, Edit_vek,
                                                       Panel1, PanelRadio1, PanelRadio4})
        w->installEventFilter(this);
    for (TVolba *volba : volby())
        volba->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &THlOkno::hlidejNovyFokus);

    sledujBarvy();
    srovnejVolby();
    zapniPristupnost();
}

void THlOkno::obarvi()
{
    // The widgets take the window's colours; those with a fixed text colour keep theirs.
    setPalette(paletaOkna(QGuiApplication::palette()));
}

void THlOkno::sledujBarvy()
{
    obarvi();
    sledujBarvyPlochy(this, [this] { obarvi(); });
}

void THlOkno::srovnejVolby()
{
    if (logicalDpiY() == 96) return;
    QStyle *styl = stylVolebPri96Dpi(this);
    for (TVolba *volba : volby())
        volba->setStyle(styl);
}

THlOkno::~THlOkno()
{
    // Deleting the widgets moves the focus, and this is no longer a THlOkno then.
    disconnect(qApp, &QApplication::focusChanged, this, &THlOkno::hlidejNovyFokus);
}

void THlOkno::showEvent(QShowEvent *udalost)
{
    QWidget::showEvent(udalost);
    if (std::exchange(ukazano, true)) return;
    odmitniMaximalizaci();
    vycentruj();
    hlidejVyjimky(this, [this] { FormShow(); });
}

// The window has a fixed size and asks for no maximise button, but under native Wayland Qt
// 6.4 draws its own title bar with one, and with a size that cannot grow the window stays
// smaller than the maximised state it acknowledges: the compositor then ends the program. So
// there the window may grow, and gives a maximised or full-screen state back as soon as it
// has it; the compositor then restores its size.
void THlOkno::odmitniMaximalizaci()
{
    QWindow *const okno = windowHandle();
    if (!okno || !QGuiApplication::platformName().startsWith(u"wayland")) return;
    const QSize pevna = size();
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Queued: the state is given back after the window has committed its granted size.
    const auto vrat = [okno, pevna] {
        constexpr Qt::WindowStates velke = Qt::WindowMaximized | Qt::WindowFullScreen;
        if ((okno->windowStates() & velke) && okno->size() != pevna)
            okno->setWindowStates(okno->windowStates() & ~velke);
    };
    connect(okno, &QWindow::windowStateChanged, this, vrat, Qt::QueuedConnection);
    connect(okno, &QWindow::widthChanged, this, vrat, Qt::QueuedConnection);
    connect(okno, &QWindow::heightChanged, this, vrat, Qt::QueuedConnection);
}

void THlOkno::vycentruj()
{
    const QScreen *obrazovka = screen();
    if (!obrazovka) return;
    const QRect plocha = obrazovka->geometry();
    const QSize vnejsi = frameGeometry().size();
    move(plocha.x() + qMax(0, (plocha.width() - vnejsi.width()) / 2),
         plocha.y() + qMax(0, (plocha.height() - vnejsi.height()) / 2));
}

// Enter presses ">>", the default button, unless a push button that has the focus took
// the key itself; a hidden or disabled button is never pressed.
void THlOkno::keyPressEvent(QKeyEvent *udalost)
{
    const bool enter = udalost->key() == Qt::Key_Return || udalost->key() == Qt::Key_Enter;
    const auto modifikatory = udalost->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifikatory == Qt::NoModifier) {
        // A run by keyboard: the focus the next screen gives is drawn as Tab's would be.
        setAttribute(Qt::WA_KeyboardFocusChange);
        if (tl_dalsi->isVisible() && tl_dalsi->isEnabled()) tl_dalsi->click();
        return;
    }
    QWidget::keyPressEvent(udalost);
}

// Qt leaves the focus on a control that was hidden while it had it when nothing else can
// take it (">>" and "<<" on the way to the closing screen). A hidden control must never act:
// its keys go to the window as if nothing had the focus.
bool THlOkno::eventFilter(QObject *objekt, QEvent *udalost)
{
    switch (udalost->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        if (!static_cast<QWidget *>(objekt)->isVisible()) {
            if (udalost->type() == QEvent::KeyPress)
                keyPressEvent(static_cast<QKeyEvent *>(udalost));
            return true;
        }
        break;
    case QEvent::Show:
    case QEvent::Hide:
        hlidejFokus();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objekt, udalost);
}

TVolba *THlOkno::zastavkaVoleb() const
{
    for (TVolba *volba : volby())
        if (volba->jeZastavka()) return volba;
    return nullptr;
}

// A screen that hides or covers the control with the focus hands the focus to the options
// it shows: a user who pressed Enter on "Ano" of screen 3 must not check it unseen under the
// four-choice panel of screen 4 with the next Space. With no options shown, a hidden control
// lets the focus go (Qt would leave it on a hidden button when nothing else can take it); the
// closing screen gives it to "Konec".
void THlOkno::hlidejFokus()
{
    QWidget *fokus = QApplication::focusWidget();
    if (!fokus || !isAncestorOf(fokus) || !isVisible() || jeVidet(fokus)) return;
    if (TVolba *zastavka = zastavkaVoleb())
        zastavka->setFocus(Qt::OtherFocusReason);
    else if (!fokus->isVisible())
        fokus->clearFocus();
}

// The focus taken by something hidden, or by an option under the four-choice panel (an
// assistive technology's "set focus" can ask it), goes back where it was. The number field
// keeps its tab stop while a panel covers it.
void THlOkno::hlidejNovyFokus(QWidget *byl, QWidget *je)
{
    const auto smi = [this](const QWidget *w) {
        return w && isAncestorOf(w) &&
               (qobject_cast<const TVolba *>(w) ? jeVidet(w) : w->isVisible());
    };
    if (!je || !isAncestorOf(je) || !isVisible() || smi(je)) return;
    if (smi(byl))
        byl->setFocus(Qt::ActiveWindowFocusReason); // back, as if the window had been left
    else
        hlidejFokus();
}

// The window's own tab walk: Qt's would stop at every option and at covered ones too. Tab
// and Shift+Tab leave a group whichever of its options has the focus.
bool THlOkno::focusNextPrevChild(bool dalsi)
{
    QWidget *const od = focusWidget() ? focusWidget() : this;
    const auto *odVolby = qobject_cast<const TVolba *>(od);
    for (QWidget *w = od;;) {
        w = dalsi ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == od) return false;
        if (w == this || !isAncestorOf(w) || !w->isEnabled() || !w->isVisible()) continue;
        const auto *volba = qobject_cast<const TVolba *>(w);
        if (volba && odVolby && volba->group() && volba->group() == odVolby->group()) continue;
        if (volba ? volba->jeZastavka() : (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            w->setFocus(dalsi ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}
