// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Shown and not lying under an opaque widget stacked above it: what the user can see. The
// window's panels lie over the number field and the two-choice options.
[[nodiscard]] bool jeVidet(const QWidget *w);
