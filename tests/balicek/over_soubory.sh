#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the AppStream metainfo as the desktop's tools read them: both
# valid, with not even a warning or a hint left.
#
#   over_soubory.sh DESKTOP METAINFO
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 DESKTOP METAINFO" >&2
    exit 2
fi

# shellcheck source=tests/balicek/appstream.sh
source "$(dirname "${BASH_SOURCE[0]}")/appstream.sh"

selhalo=0
if ! vystup=$(desktop-file-validate "$1" 2>&1) || [[ -n $vystup ]]; then
    echo "FAIL: desktop-file-validate $1:" >&2
    echo "$vystup" >&2
    selhalo=1
fi
if ! over_appstream validate "$2"; then
    echo "FAIL: appstreamcli validate $2:" >&2
    echo "$VYSTUP" >&2
    selhalo=1
fi
exit $selhalo
