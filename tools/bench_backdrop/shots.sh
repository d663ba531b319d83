#!/usr/bin/env bash
# Screenshots of the launcher on a virtual display, first run in each palette: the boot stage
# as soon as the window shows, then the theme picker. Needs Xvfb, xdotool and ImageMagick.
# Usage: tools/bench_backdrop/shots.sh <output folder> [build folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$(realpath -m "${1:?output folder}")
build=${2:-build}
mkdir -p "$out"

for theme in official greenWhite greenBlack redWhite purple; do
    work=$(mktemp -d)
    export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share"
    export XDG_RUNTIME_DIR="$work/run"
    mkdir -p "$XDG_CONFIG_HOME/Korvane Games" && mkdir -m 700 "$XDG_RUNTIME_DIR"
    printf '[General]\nlauncher.theme=%s\n' "$theme" >"$XDG_CONFIG_HOME/Korvane Games/Korvane Games Launcher.conf"
    # Xvfb picks a free display and writes its number.
    Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp >"$work/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
    display=":$(cat "$work/display")"
    DISPLAY="$display" dbus-run-session -- "$build/bin/korvane_launcher" >/dev/null 2>&1 &
    session=$!
    window=$(DISPLAY="$display" xdotool search --sync --onlyvisible --name . | head -n 1)
    sleep 0.3
    DISPLAY="$display" /usr/bin/import -window "$window" "$out/boot-$theme.png"
    sleep 3
    DISPLAY="$display" /usr/bin/import -window "$window" "$out/picker-$theme.png"
    kill "$session" "$xvfb" 2>/dev/null || true
    wait "$session" "$xvfb" 2>/dev/null || true
    rm -rf "$work"
done
echo "written to $out"
