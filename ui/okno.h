// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionnaire/dotaznik.h"
#include "ui/zpravy.h"

#include <QWidget>
#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QTimer;
class TObrazSKlicem;
class TPole;
class TPopisek;
class TVolba;
namespace Ui {
class THlOkno;
}

// The program's one window: the questionnaire on the left, the grave on the right. It is
// also the owner of the whole questionnaire state, and asks the questionnaire's rules
// (questionnaire/dotaznik.h) for each screen's kind and each answer's years. Its methods
// live in the file of what they do, named with each group below.
class THlOkno : public QWidget
{
    Q_OBJECT
public:
    explicit THlOkno(QWidget *vlastnik = nullptr);
    ~THlOkno() override;

private:
    // Built first: the widget references below are taken from it.
    const std::unique_ptr<Ui::THlOkno> formular;

public:
    TPopisek *const Label1;
    TObrazSKlicem *const Obr;
    QWidget *const Panel1;
    TPopisek *const LabelOtazka;
    TPopisek *const LabelKrestni;
    TPopisek *const LabelPrijmeni;
    QWidget *const PanelRadio1;
    TPopisek *const LabelRoky;
    TPopisek *const Label4;
    TVolba *const rb_ano;
    TVolba *const rb_ne;
    QPushButton *const tl_dalsi;
    TPopisek *const LabelText;
    TPopisek *const LabelVek;
    TPole *const Edit_krestni;
    TPole *const Edit_prijmeni;
    TPopisek *const Label3;
    TPopisek *const Label5;
    TPole *const Edit_vek;
    QWidget *const PanelEdit;
    QWidget *const PanelRadio4;
    TVolba *const rb1;
    TVolba *const rb2;
    TVolba *const rb3;
    TVolba *const rb4;
    TObrazSKlicem *const Plamen;
    QTimer *const Casovac;
    TObrazSKlicem *const Venec;
    TObrazSKlicem *const Kytka;
    QPushButton *const tl_predchozi;
    QPushButton *const tl_konec;

    // The questionnaire state.
    qint16 otazka = 0;
    QString rok_text;
    qint32 rok_narozeni = 0;
    qint32 vysledek = 0;
    qint32 prubezny = 0;
    qint32 nadvaha = 0;
    bool muz = false;
    QString krestni;
    QString prijmeni;
    std::array<quint8, obrazovka::pocet> odpovedi{};
    qint32 sirka_prijmeni = 0;
    const char *vyzva = zprava::vyberteOdpoved;

    // The six options in the order they are asked and unchecked.
    [[nodiscard]] std::array<TVolba *, 6> volby() const
    {
        return {rb_ano, rb_ne, rb1, rb2, rb3, rb4};
    }
    // Forward and back (navigace.cpp): the event handlers of ">>", "<<" and the options.
    void tl_dalsiClick();
    void tl_predchoziClick();
    void PredbezneVyhodnot();
    void Prepocitej();
    [[nodiscard]] bool KontrolaVyberu();

    // The screens (obrazovky.cpp).
    void FormShow();
    void ZobrazOtazku();
    void ZrusVyber();
    void OhlasChybu(const char *text);

    // Recording and taking back an answer (odpovedi.cpp). `moznost`: the option that gives
    // answer `kod` on the current screen, if the screen has it.
    [[nodiscard]] TVolba *moznost(int kod) const;
    void ZapisOdpoved();
    void NactiCislo(int druh);
    void VratOdpoved();

    // The inscription (nahrobek.cpp).
    void ZobrazNahrobek();
    void UlozJmeno();
    void Edit_vekChange();

    // The closing screen and the candle (zaver.cpp).
    void ZobrazZaver();
    void ZapniPlamen();
    void UkazVenec();
    void CasovacTimer();
    void tl_konecClick();

    // The window itself (okno.cpp). Its colours: the desktop's, or the design's light ones
    // under a dark scheme. The keyboard focus: the group's tab stop of the options the screen
    // shows, if any, and the move of the focus off what a screen change has hidden or covered.
    void obarvi();
    [[nodiscard]] TVolba *zastavkaVoleb() const;
    void hlidejFokus();

    // What a screen reader is given (pristupnost.cpp): the names and descriptions of the
    // controls shown, after a screen change the focus on the options' stop, and after an
    // answer the estimate it gives.
    void popisProCtecku();
    void ohlasObrazovku();
    void ohlasOdhad(TVolba *volba);

protected:
    void showEvent(QShowEvent *udalost) override;
    void keyPressEvent(QKeyEvent *udalost) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;
    bool focusNextPrevChild(bool dalsi) override;

private:
    // okno.cpp; the window's colours now and whenever the desktop's change: `sledujBarvy`.
    void vycentruj();
    void odmitniMaximalizaci();
    void hlidejNovyFokus(QWidget *byl, QWidget *je);
    void sledujBarvy();
    void srovnejVolby();
    // zaver.cpp, pristupnost.cpp.
    QTimer *vytvorCasovac();
    void zapniPristupnost();
    bool ukazano = false;
};

// The candle's frame counter, one for the whole process: the frame shown on a tick is
// the counter's remainder by 3.
extern qint32 snimek;
