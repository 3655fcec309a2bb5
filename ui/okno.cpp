#include "ui/okno.h"

#include "app/aplikace.h"
#include "ui/obraz.h"
#include "ui/pisma.h"
#include "ui/pole.h"
#include "ui/popisek.h"
#include "ui/volba.h"
#include "ui_okno.h"

#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <utility>

THlOkno *HlOkno = nullptr;

namespace {

std::unique_ptr<Ui::THlOkno> sestavFormular(THlOkno *okno)
{
    zaregistrujPisma(); // the form names the bundled families
    auto formular = std::make_unique<Ui::THlOkno>();
    formular->setupUi(okno);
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
      Casovac(new QTimer(this)), Venec(formular->Venec), Kytka(formular->Kytka),
      tl_predchozi(formular->tl_predchozi), tl_konec(formular->tl_konec)
{
    setFixedSize(size());
    Casovac->setObjectName(QStringLiteral("Casovac"));
    Casovac->setInterval(200);

    // Every handler runs through the application's guard: an exception must not unwind
    // Qt's event loop.
    const auto obsluha = [this](void (THlOkno::*metoda)()) {
        return [this, metoda] { obsluz([&] { (this->*metoda)(); }); };
    };
    for (TVolba *volba : volby())
        connect(volba, &TVolba::zvolena, this, obsluha(&THlOkno::PredbezneVyhodnot));
    connect(tl_dalsi, &QPushButton::clicked, this, obsluha(&THlOkno::tl_dalsiClick));
    connect(Edit_vek, &QLineEdit::textChanged, this, obsluha(&THlOkno::Edit_vekChange));
    connect(Casovac, &QTimer::timeout, this, obsluha(&THlOkno::CasovacTimer));
    connect(tl_predchozi, &QPushButton::clicked, this, obsluha(&THlOkno::tl_predchoziClick));
    connect(tl_konec, &QPushButton::clicked, this, obsluha(&THlOkno::tl_konecClick));

    for (QPushButton *tlacitko : {tl_dalsi, tl_predchozi, tl_konec})
        tlacitko->installEventFilter(this);

    sledujBarvy();
    srovnejVolby();
}

THlOkno::~THlOkno() = default;

void THlOkno::showEvent(QShowEvent *udalost)
{
    QWidget::showEvent(udalost);
    if (std::exchange(ukazano, true)) return;
    vycentruj();
    obsluz([this] { FormShow(); });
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
        if (tl_dalsi->isVisible() && tl_dalsi->isEnabled()) tl_dalsi->click();
        return;
    }
    QWidget::keyPressEvent(udalost);
}

// Qt leaves the focus on a button that was hidden while it had it when nothing else can
// take it (">>" and "<<" on the closing screen). A hidden button must never be pressed:
// its keys go to the window as if no button had the focus.
bool THlOkno::eventFilter(QObject *objekt, QEvent *udalost)
{
    const bool klavesa =
        udalost->type() == QEvent::KeyPress || udalost->type() == QEvent::KeyRelease;
    if (klavesa && objekt->isWidgetType() && !static_cast<QWidget *>(objekt)->isVisible()) {
        if (udalost->type() == QEvent::KeyPress) keyPressEvent(static_cast<QKeyEvent *>(udalost));
        return true;
    }
    return QWidget::eventFilter(objekt, udalost);
}
