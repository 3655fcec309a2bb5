// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The interfaces for assistive technology of the program's own widgets (labels, options,
// pictures), before any is built.
void zaregistrujPristupnost();
