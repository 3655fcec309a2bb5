#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The C++ of the source tree is laid out as .clang-format says: clang-format would change
# nothing in any tracked .cpp or .h file. Debian 12's clang-format 14 and Debian 13's 19 give
# the same layout for this tree and these settings.
#
#   over_format.sh CLANG_FORMAT SOURCE_DIR
#
# The files are git's tracked ones, so that the build directories inside the tree are not
# read; outside a git work tree the test is skipped (77).
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 CLANG_FORMAT SOURCE_DIR" >&2
    exit 2
fi
FORMAT=$1
ZDROJE=$2

if ! git -C "$ZDROJE" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "SKIP: $ZDROJE is no git work tree, and the build directories would be read"
    exit 77
fi
cd "$ZDROJE"
[[ -f .clang-format ]] || { echo "FAIL: no .clang-format in $ZDROJE" >&2; exit 1; }
mapfile -t soubory < <(git ls-files -- '*.cpp' '*.h')
((${#soubory[@]} > 0)) || { echo "FAIL: git lists no C++ file in $ZDROJE" >&2; exit 1; }
spatne=()
for soubor in "${soubory[@]}"; do
    if ! cmp -s "$soubor" <("$FORMAT" --style=file "$soubor"); then
        spatne+=("$soubor")
    fi
done
if ((${#spatne[@]} > 0)); then
    echo "FAIL: $("$FORMAT" --version | head -n 1) would lay these out otherwise:" >&2
    for soubor in "${spatne[@]}"; do
        echo "--- $soubor" >&2
        diff "$soubor" <("$FORMAT" --style=file "$soubor") | head -n 20 >&2 || true
    done
    echo "clang-format -i ${spatne[*]}  lays them out" >&2
    exit 1
fi
echo "PASS: ${#soubory[@]} C++ files as .clang-format lays them out"
