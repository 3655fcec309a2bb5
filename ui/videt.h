#pragma once

class QWidget;

// Shown, together with every parent up to its window, and that window shown too.
[[nodiscard]] bool jeUkazany(const QWidget *w);

// Shown and not lying under an opaque widget stacked above it: what the user can see. The
// window's panels lie over the number field and the two-choice options.
[[nodiscard]] bool jeVidet(const QWidget *w);
