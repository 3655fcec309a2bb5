// SPDX-FileCopyrightText: 2026 Tervana contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Windows build's guard of the event loop under Wine (hlidac.cpp), built for Windows only.

// From now on until the application ends, a processEvents() that runs 100 ms without blocking
// is interrupted. Once per application; false where it cannot be set up.
bool hlidejUdalosti();
