// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's side of its web page (built for the web only): what the page's
// packaging/web/telefon.js hands over from a phone's keyboard, and what the page is told.

class QApplication;

// The page's calls into the program (tervanaVloz, tervanaSkladej, tervanaSmaz) reach the
// field with the focus; the page hears of each field that takes the focus (the event
// tervana-pole) and of the window's end (tervana-konec).
void spojSeStrankou(QApplication &aplikace);
