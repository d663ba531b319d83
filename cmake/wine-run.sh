#!/bin/sh
# Runs a cross-built Windows program under Wine; its exit code comes through unchanged.
# Mono and Gecko are switched off (a fresh prefix would try to download them), and a UTF-8
# locale keeps non-ASCII arguments intact.
: "${WINEPREFIX:=${TMPDIR:-/tmp}/korvane-wine}"
export WINEPREFIX
export WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
exec wine "$@"
