# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DVSTUP=index.html -DVYSTUP=... -DPROGRAM=name -P stranka.cmake:
# the page with the name of the program it loads filled in.
configure_file(${VSTUP} ${VYSTUP} @ONLY)
