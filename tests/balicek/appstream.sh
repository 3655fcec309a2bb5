# SPDX-FileCopyrightText: 2026 Tervana contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by over_soubory.sh and over_balicek.sh: appstreamcli's strict validation, with
# every error, warning and hint a failure.
#
#   over_appstream validate FILE | validate-tree DIR
#                                 the validator's report in VYSTUP; fails on any issue
#
# The metainfo names its developer in a <developer> block, the form AppStream 1.0
# (Debian 13) asks for; its toplevel <developer_name> is what AppStream 1.0 deprecates.
# AppStream 0.16 (Debian 12) does not know the block yet and reports it as an unknown
# tag: before 1.0 that one hint, and nothing else, is no failure.

over_appstream()
{
    local kod=0 verze problemy
    VYSTUP=$(appstreamcli "$@" --no-net --strict --explain 2>&1) || kod=$?
    ((kod == 0)) && return 0
    verze=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
    [[ $verze == 0.* ]] || return 1
    # The issues alone, one a line: "I: ID:LINE: TAG" (indented under a file name by
    # validate-tree; the explanations are indented further).
    problemy=$(appstreamcli "$@" --no-net --strict 2>&1 || true)
    problemy=$(grep -E '^ *[EWIP]: ' <<<"$problemy") || return 1
    ! grep -qvE '^ *I: [^ :]+:[0-9]+: unknown-tag developer$' <<<"$problemy"
}
