#!/usr/bin/env bash
# Measures the CPU time the launcher spends per second with the animated backdrop running, then
# with its window minimised, on the sign-in stage or, given "picker", on the theme picker. Runs on
# a virtual display with a small window manager (minimising needs one). A benchmark, not a test.
# Needs Xvfb, openbox, xdotool and dbus-daemon.
# Usage: tools/bench_backdrop/bench.sh [build folder] [seconds per measurement] [signin|picker]
set -euo pipefail
source "$(dirname "$0")/../headless.sh"
cd "$(dirname "$0")/../.."
build=${1:-build}
seconds=${2:-10}
stage=${3:-signin}

for tool in Xvfb openbox xdotool dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

start_scratch

# A run that holds no tokens: boot, then sign-in, or the picker while no theme is confirmed.
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME/Korvane Games" && mkdir -m 700 "$XDG_RUNTIME_DIR"
chosen=true
[[ "$stage" == picker ]] && chosen=false
printf '[General]\nlauncher.themeChosen=%s\n' "$chosen" >"$XDG_CONFIG_HOME/Korvane Games/Korvane Games Launcher.conf"

start_display
openbox >/dev/null 2>&1 &
pids+=($!)
start_session_bus
sleep 1

"$build/bin/korvane_launcher" >/dev/null 2>&1 &
launcher=$!
pids+=("$launcher")
window=$(xdotool search --sync --pid "$launcher" --onlyvisible | head -n 1)
sleep 4  # boot and the stage cross-fade

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$launcher/stat"; }
# Prints the launcher's CPU seconds per wall second over the measurement time.
measure() {
    local start end
    start=$(cpu_ticks)
    sleep "$seconds"
    end=$(cpu_ticks)
    awk -v d="$((end - start))" -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.3f", d / t / s }'
}

animating=$(measure)
xdotool windowminimize --sync "$window"
sleep 1
minimised=$(measure)
echo "CPU seconds per second, $stage stage, 1240x790:"
echo "  animating: $animating"
echo "  minimised: $minimised"
