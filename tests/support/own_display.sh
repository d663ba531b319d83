#!/usr/bin/env bash
# Runs one test program on an X display of its own: no test running beside it can move its
# pointer, take its focus or expose its windows. KORVANE_GUI_PRELOAD, when set, is preloaded
# into the test alone (not into the X server).
set -uo pipefail
fifo_dir=$(mktemp -d)
server=
program=
# The server goes with the test, also when CTest stops the test at its time limit.
trap 'kill $program $server 2>/dev/null; rm -rf "$fifo_dir"' EXIT
trap 'exit 143' TERM INT
mkfifo "$fifo_dir/display"
# The server picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 2560x1440x24 -nolisten tcp 3>"$fifo_dir/display" 2>/dev/null &
server=$!
read -r display <"$fifo_dir/display"
if [[ -z ${display:-} ]]; then
    echo "own_display: the X server did not start" >&2
    exit 1
fi
env DISPLAY=":$display" ${KORVANE_GUI_PRELOAD:+LD_PRELOAD="$KORVANE_GUI_PRELOAD"} "$@" &
program=$!
wait "$program"
status=$?
program=
exit "$status"
