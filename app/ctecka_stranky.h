// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class THlOkno;

// On the web page: the window told to the page's accessible layer (packaging/web/ctecka.js)
// whenever what it shows changes, and the layer's choices and keys handed to the window.
void zpristupniStranku(THlOkno &okno);
