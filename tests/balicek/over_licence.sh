#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the source tree names its copyright holders and its licence, and every
# licence named is in LICENSES/: `reuse lint` finds nothing to report.
#
#   over_licence.sh REUSE SOURCE_DIR
#
# reuse leaves out what git ignores (the build directories inside the tree); outside a git
# work tree it would read them too, so there the test is skipped (77).
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 REUSE SOURCE_DIR" >&2
    exit 2
fi
REUSE=$1
ZDROJE=$2

if ! git -C "$ZDROJE" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "SKIP: $ZDROJE is no git work tree, and reuse would read the build directories"
    exit 77
fi
[[ -f $ZDROJE/LICENSE ]] || { echo "FAIL: no LICENSE in $ZDROJE" >&2; exit 1; }
if ! vystup=$("$REUSE" --root "$ZDROJE" lint 2>&1); then
    echo "FAIL: reuse lint:" >&2
    echo "$vystup" >&2
    exit 1
fi
