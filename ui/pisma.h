#pragma once

// Registers the fonts bundled with the program, once per process, so that the window
// looks the same on every machine; throws std::runtime_error naming a font that fails.
void zaregistrujPisma();
