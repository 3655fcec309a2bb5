// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The labels' interface for assistive technology, before any label is built: a label is read
// as its text without the blanks that place it.
void zaregistrujPristupnePopisky();
