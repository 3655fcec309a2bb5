#pragma once

#include <QtGlobal>
#include <span>

class THlOkno;
class TVolba;

// One answer of a choice screen: the option that gives it, the code stored for it and
// the years it adds to the estimate. Taking the answer back subtracts the same years.
struct Volba
{
    qint16 obrazovka;
    TVolba *const THlOkno::*moznost;
    quint8 kod;
    qint32 roky;
};

// The options of a choice screen in the order they are asked; empty for other screens.
[[nodiscard]] std::span<const Volba> volbyObrazovky(int obrazovka);

// The years that an overweight of `kg` kilograms adds (zero or less).
[[nodiscard]] qint32 rokyNadvahy(qint32 kg);
