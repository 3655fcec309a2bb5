/*
 * Scores the questionnaire from one table whose rows serve both directions. ZapisOdpoved adds the
 * years of the current screen to prubezny and hands screens 1 and 5, which take a typed number, to
 * NactiCislo; VratOdpoved subtracts the same years from vysledek. Both totals start from the birth
 * year, so a man born in 1980 stands at 1980 + 72 = 2052 after screen 2.
 */
#include "questionnaire/bodovani.h"

#include "questionnaire/cislo.h"
#include "ui/okno.h"
#include "ui/pole.h"
#include "ui/volba.h"

#include <algorithm>
#include <limits>

namespace {

using O = THlOkno;

// clang-format off
constexpr Volba bodovani[] = {
    {2,  &O::rb_ano, 0, +72}, {2,  &O::rb_ne, 1, +75},                          // sex
    {3,  &O::rb_ano, 0, +5},  {3,  &O::rb_ne, 1, 0},                            // married
    {4,  &O::rb1, 0, -2},     {4,  &O::rb2, 1, 0},    {4,  &O::rb3, 2, +2},     // home town
    {6,  &O::rb_ano, 0, +6},  {6,  &O::rb_ne, 1, 0},                            // grandparents over 80
    {7,  &O::rb_ano, 0, -4},  {7,  &O::rb_ne, 1, 0},                            // parent's heart before 50
    {8,  &O::rb_ano, 0, -3},  {8,  &O::rb_ne, 1, 0},                            // family illness
    {9,  &O::rb_ano, 0, +1},  {9,  &O::rb_ne, 1, 0},                            // university
    {10, &O::rb_ano, 0, +2},  {10, &O::rb_ne, 1, 0},                            // degree
    {11, &O::rb_ano, 0, +3},  {11, &O::rb_ne, 1, 0},                            // in work
    {12, &O::rb_ano, 0, -3},  {12, &O::rb_ne, 1, +3},                           // mental or physical
    {13, &O::rb1, 0, -3},     {13, &O::rb2, 1, +3},   {13, &O::rb3, 2, 0},      // character
    {14, &O::rb1, 0, +1},     {14, &O::rb2, 1, -2},   {14, &O::rb3, 2, 0},      // happiness
    {15, &O::rb_ano, 0, -1},  {15, &O::rb_ne, 1, 0},                            // fines
    {16, &O::rb_ano, 0, -4},  {16, &O::rb_ne, 1, 0},                            // sleep
    {17, &O::rb1, 0, +4},     {17, &O::rb2, 1, +2},   {17, &O::rb3, 2, 0},      // sport
    {18, &O::rb1, 0, -8},     {18, &O::rb2, 1, -6},   {18, &O::rb3, 2, -3}, {18, &O::rb4, 3, 0}, // smoking
    {19, &O::rb_ano, 0, -1},  {19, &O::rb_ne, 1, 0},                            // alcohol
    {20, &O::rb_ano, 0, +2},  {20, &O::rb_ne, 1, 0},                            // doctor
};

// Overweight from `od` kilograms up, highest band first.
constexpr struct { qint32 od; qint32 roky; } pasmaNadvahy[] = {
    {26, -8}, {16, -4}, {6, -2}, {std::numeric_limits<qint32>::min(), 0},
};
// clang-format on

constexpr qint32 nejstarsiRok = 1850, nejvyssiNadvaha = 300;

} // namespace

std::span<const Volba> volbyObrazovky(int obrazovka)
{
    // The binary search relies on the rows standing in ascending screen order; a row out of place
    // could be missed. Screens 1 and 5 have no rows and give an empty span.
    return std::ranges::equal_range(bodovani, obrazovka, {}, &Volba::obrazovka);
}

qint32 rokyNadvahy(qint32 kg)
{
    // The last band starts at the smallest qint32, so some band matches whatever kg is and the
    // dereference is valid. For 20 kg the 26 band fails and the 16 band gives -4.
    return std::find_if(std::begin(pasmaNadvahy), std::end(pasmaNadvahy),
                        [kg](const auto &pasmo) { return kg >= pasmo.od; })
        ->roky;
}

void THlOkno::ZapisOdpoved()
{
    if (otazka == 1) {
        NactiCislo(1);
    } else if (otazka == 5) {
        NactiCislo(2);
        prubezny += rokyNadvahy(nadvaha);
    } else {
        for (const Volba &volba : volbyObrazovky(otazka)) {
            // With no option checked the loop runs out and leaves odpovedi and prubezny as they
            // were.
            if (!(this->*volba.moznost)->isChecked()) continue;
            if (volba.obrazovka == 2) muz = volba.kod == 0;
            odpovedi[volba.obrazovka] = volba.kod;
            prubezny += volba.roky;
            break;
        }
    }
}

void THlOkno::NactiCislo(int druh)
{
    const char *const zprava =
        druh == 1 ? "Nesprávně zadaný rok narození." : "Nesprávně zadaná nadváha.";
    qint32 hodnota;
    try {
        hodnota = prevedNaCislo(Edit_vek->text());
    } catch (const ChybaPrevodu &) {
        // An unreadable entry returns before anything below is stored.
        OhlasChybu(zprava);
        ZobrazOtazku();
        return;
    }

    if (druh == 1) {
        // Stored before the range test: a rejected year stays until the next one replaces it.
        vysledek = rok_narozeni = hodnota;
        prubezny = rok_narozeni;
        // Both bounds are themselves allowed years. This conversion stands outside the try, so
        // rok_text must hold a readable number.
        if (hodnota < nejstarsiRok || hodnota > prevedNaCislo(rok_text)) {
            OhlasChybu(zprava);
            Edit_vek->setText(QString());
            Edit_vek->vezmiFokus();
        }
    } else {
        nadvaha = hodnota;
        if (nadvaha < 0 || nadvaha > nejvyssiNadvaha) {
            // Zeroed because ZapisOdpoved adds rokyNadvahy(nadvaha) after the return: 301 would
            // count as -8, but 0 adds nothing.
            nadvaha = 0;
            OhlasChybu(zprava);
            // The index now names screen 4: its answer comes out of the committed result
            // here and goes back in when ">>" records screen 4, so nothing changes.
            VratOdpoved();
        }
    }
}

void THlOkno::VratOdpoved()
{
    if (otazka == 5) {
        // Screen 5 has no rows, so its years are worked out again from nadvaha, which must still
        // hold the value that was added.
        vysledek -= rokyNadvahy(nadvaha);
        return;
    }
    for (const Volba &volba : volbyObrazovky(otazka)) {
        if (volba.kod != odpovedi[otazka]) continue;
        // Subtracting a negative gives years back: code 1 on screen 18 raises vysledek by 6.
        vysledek -= volba.roky;
        (this->*volba.moznost)->setChecked(true);
        return;
    }
}
