// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

// Installs Qt's own Czech texts (the edit fields' context menu, the message boxes'
// buttons, the accessible action names) for the whole run, whatever the system locale:
// the program speaks Czech only. Returns false if Qt's Czech translation is not
// installed; Qt's texts then stay English and the program runs on.
bool nactiPreklady(QApplication &aplikace);
