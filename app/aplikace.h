#pragma once

#include <exception>
#include <stdexcept>
#include <utility>

// Shows an exception in the application's error box: its message, an error icon, OK.
void ukazVyjimku(const std::exception &chyba) noexcept;

// Runs one event handler of the program. Qt's event loop must never be unwound by an
// exception, so one that escapes the handler stops here: it is reported in the error box
// and the loop goes on with the next event.
template <typename Obsluha> void obsluz(Obsluha &&obsluha) noexcept
{
    try {
        std::forward<Obsluha>(obsluha)();
    } catch (const std::exception &chyba) {
        ukazVyjimku(chyba);
    } catch (...) {
        ukazVyjimku(std::runtime_error("Neznámá chyba."));
    }
}

// Creates the window, runs the event loop until the window is closed, and shows an
// exception that escapes start-up. Needs the application object; always returns 0.
int spustProgram();
