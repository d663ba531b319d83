#!/usr/bin/env bash
# Compares the launcher with a bare Qt Quick window of the same size that is drawn again on the
# launcher's decorative cadence (bench_ui_bare), both pinned to the same cores on a virtual
# display with a small window manager, interleaved over rounds: time to the window mapped and to
# its first drawn frame (with the shader caches warm, and empty), resident and proportional
# memory after 10 s idle, and CPU seconds per second and frames per second while shown and idle,
# while fully covered by a full-screen window (bench_ui_cover, as a game started from the library)
# and while minimised, and the CPU per frame under Qt's null graphics backend (the program's own
# work, without the rasteriser's), on the theme picker and the sign-in screen, and, with a
# development build (build-dev), on the home stage: there the launcher starts signed in against
# the stand-in platform, from a keyring that holds the demo account's refresh token.
# The other stages start with that keyring emptied, and the stand-in offers no update, so that
# both builds show the same screens on them.
# Given OTHER (another build folder) or OTHER_ENV, a second launcher runs in every round beside
# the first: the launcher of OTHER (default the same build) with OTHER_ENV added to its
# environment, so that a change is measured before and after in one interleaved run.
# Prints the medians side by side with their ratios. A benchmark, not a test.
# Needs Xvfb, openbox, xdotool and dbus-daemon, and for the home stage gnome-keyring-daemon; the
# build folder needs bench_ui_bare, bench_ui_watch, bench_ui_cover, bench_ui_null_graphics,
# bench_ui_sign_in and fake-platform (built with the tools).
# Run as root, the whole benchmark runs in a network namespace of its own, so that its stand-in
# platform cannot meet another one on the same port.
# Usage: tools/bench_ui/bench.sh [build folder] [rounds]
#   CORES=0,1   the cores the programs are pinned to
#   IDLE=10     seconds from the start to the memory reading
#   SPAN=5      seconds of each CPU and frame measurement
#   PHASES="shown covered minimised null"   the measurements taken (start-up and memory always)
#   OTHER=<build folder>, OTHER_ENV="NAME=value ..."   the second launcher
#   LAUNCHES=n  instead: n launches of the launcher, start-up only, counting windows never drawn
set -euo pipefail
source "$(dirname "$0")/../headless.sh"
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
rounds=${2:-5}
cores=${CORES:-0,1}
idle=${IDLE:-10}
span=${SPAN:-5}
launches=${LAUNCHES:-0}
phases=" ${PHASES:-shown covered minimised null} "
other_env=${OTHER_ENV:-}
other=""
if [[ -n "${OTHER:-}" || -n "$other_env" ]]; then
    other=$(realpath "${OTHER:-$build}")
fi

for tool in Xvfb openbox xdotool dbus-daemon taskset; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

# The home stage needs a launcher pointed at the stand-in platform on loopback.
api=$(stand_in_port "$build")
platform_port=""
if [[ -n "$api" && -x "$build/bin/fake-platform" ]] && command -v gnome-keyring-daemon >/dev/null; then
    platform_port=$api
    if [[ -n "$other" && "$(stand_in_port "$other")" != "$api" ]]; then
        echo "$other is not a development build for the same stand-in port" >&2
        exit 1
    fi
    own_network "$build" "$rounds"
else
    echo "home stage left out: $build is no development build with the stand-in platform" >&2
fi

start_scratch
# The watcher needs the display's root black.
start_display -br
openbox >/dev/null 2>&1 &
pids+=($!)
start_session_bus
sleep 1

# An unlocked keyring in that session, and the stand-in platform, for the home stage.
if [[ -n "$platform_port" ]]; then
    mkdir -p "$work/keyring"
    HOME="$work/keyring" XDG_DATA_HOME="$work/keyring" start_keyring bench
    start_stand_in "$build" "$platform_port"
fi

# Every drawn frame is counted from the toolkit's own frame log.
export QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true"
export QT_MESSAGE_PATTERN="%{message}"
ticks=$(getconf CLK_TCK)
warm_cache="$work/cache"

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
frames() { grep -ciE "frame rendered (in|with)" "$1" || true; }

# Starts one program (bare, launcher or other) with a fresh home on the given stage; with a
# fourth argument "null", under the null graphics backend. Sets pid, window, mapped and drawn.
start() {
    local program=$1 stage=$2 cache=$3 graphics=${4:-} run
    run=$(mktemp -d -p "$work")
    export HOME="$run" XDG_CONFIG_HOME="$run/config" XDG_DATA_HOME="$run/share"
    export XDG_RUNTIME_DIR="$run/run" XDG_CACHE_HOME="$cache"
    mkdir -p "$XDG_CONFIG_HOME/Korvane Games" "$cache" && mkdir -m 700 "$XDG_RUNTIME_DIR"
    local chosen=true
    [[ "$stage" == picker ]] && chosen=false
    # The launcher restores the session the keyring holds (and leaves a fresh one there): only
    # the home stage may start with one.
    if [[ -n "$platform_port" && "$program" != bare ]]; then
        if [[ "$stage" == home ]]; then
            "$build/bin/bench_ui_sign_in" || {
                echo "no session for the home stage: the stand-in refused the demo sign-in" >&2
                exit 1
            }
        else
            "$build/bin/bench_ui_sign_in" --out || { echo "cannot empty the keyring" >&2; exit 1; }
        fi
    fi
    printf '[General]\nlauncher.themeChosen=%s\n' "$chosen" \
        >"$XDG_CONFIG_HOME/Korvane Games/Korvane Games Launcher.conf"
    log="$run/log"
    local binary="$build/bin/korvane_launcher" environment=() watch=()
    [[ "$program" == bare ]] && binary="$build/bin/bench_ui_bare"
    if [[ "$program" == other ]]; then
        binary="$other/bin/korvane_launcher"
        read -r -a environment <<<"$other_env"
    fi
    # Nothing is drawn into the window under the null backend: it counts once mapped.
    if [[ "$graphics" == null ]]; then
        environment+=("LD_PRELOAD=$build/bin/libbench_ui_null_graphics.so")
        watch=(--mapped)
    fi
    read -r pid mapped drawn window < <("$build/bin/bench_ui_watch" "${watch[@]}" 15 \
        taskset -c "$cores" env "${environment[@]}" "$binary" 2>"$log")
}

stop() {
    kill "$pid" 2>/dev/null || true
    while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
}

# Prints CPU seconds per second and frames per second over the measurement span.
measure() {
    local cpu0 frames0 cpu1 frames1
    cpu0=$(cpu_ticks "$pid")
    frames0=$(frames "$log")
    sleep "$span"
    cpu1=$(cpu_ticks "$pid")
    frames1=$(frames "$log")
    awk -v c="$((cpu1 - cpu0))" -v f="$((frames1 - frames0))" -v t="$ticks" -v s="$span" \
        'BEGIN { printf "%.3f %.1f\n", c / t / s, f / s }'
}

# Measures one phase; appends its CPU, frames and, when any were drawn, CPU per frame.
record() {  # program, stage, phase
    local cpu fps
    read -r cpu fps < <(measure)
    {
        echo "$1 $2 cpu_$3 $cpu"
        echo "$1 $2 fps_$3 $fps"
        awk -v c="$cpu" -v f="$fps" \
            'BEGIN { if (f > 0) printf "%s %s cpu_per_frame_%s %.2f\n", "'"$1"'", "'"$2"'", "'"$3"'", c / f * 1000 }'
    } >>"$work/results"
}

# The program's own work: CPU per frame under the null graphics backend, once idle.
null_run() {
    local program=$1 stage=$2 started
    start "$program" "$stage" "$warm_cache" null
    started=$SECONDS
    [[ "$mapped" == timeout ]] && { stop; return; }
    sleep "$((idle - (SECONDS - started)))"
    record "$program" "$stage" null
    stop
}

# One measured run; appends "<program> <stage> <measure> <value>" lines to the results.
run() {
    local program=$1 stage=$2 started rss pss cover
    start "$program" "$stage" "$warm_cache"
    started=$SECONDS
    # A launch that never draws is counted and tried once more.
    if [[ "$mapped" == timeout ]]; then
        echo "$program $stage timeout 1" >>"$work/results"
        stop
        start "$program" "$stage" "$warm_cache"
        started=$SECONDS
        [[ "$mapped" == timeout ]] && { stop; return; }
    fi
    {
        echo "$program $stage mapped $mapped"
        echo "$program $stage drawn $drawn"
    } >>"$work/results"
    sleep "$((idle - (SECONDS - started)))"
    rss=$(awk '/^VmRSS/ { print $2 / 1024 }' "/proc/$pid/status")
    pss=$(awk '/^Pss:/ { print $2 / 1024 }' "/proc/$pid/smaps_rollup")
    {
        echo "$program $stage rss $rss"
        echo "$program $stage pss $pss"
    } >>"$work/results"
    if [[ "$phases" == *" shown "* ]]; then
        record "$program" "$stage" shown
    fi
    if [[ "$phases" == *" covered "* ]]; then
        "$build/bin/bench_ui_cover" >"$work/cover" &
        cover=$!
        pids+=("$cover")
        until grep -qs covered "$work/cover"; do sleep 0.05; done
        sleep 1
        record "$program" "$stage" covered
        kill "$cover"
        wait "$cover" 2>/dev/null || true
        sleep 1
    fi
    if [[ "$phases" == *" minimised "* ]]; then
        xdotool windowminimize --sync "$window"
        sleep 1
        record "$program" "$stage" minimised
    fi
    stop
}

# Start-up only, with empty shader caches (a first launch).
cold_run() {
    local program=$1
    start "$program" signin "$(mktemp -d -p "$work")"
    [[ "$mapped" != timeout ]] && echo "$program cold drawn $drawn" >>"$work/results"
    stop
}

touch "$work/results"
if ((launches > 0)); then
    start launcher signin "$warm_cache" && stop
    missing=0
    for i in $(seq "$launches"); do
        start launcher signin "$warm_cache"
        if [[ "$mapped" == timeout ]]; then
            missing=$((missing + 1))
            echo "launch $i: no window drawn within 15 s" >&2
        fi
        stop
    done
    echo "$launches launches, $missing without a drawn window within 15 s"
    exit 0
fi

# Fill the warm caches first, with every stage shown as long as a measured run shows it: a launch
# stopped at its first frame leaves the shaders of what comes later to the first round.
stages="picker signin"
[[ -n "$platform_port" ]] && stages+=" home"
start bare any "$warm_cache" && sleep "$idle" && stop
for stage in $stages; do start launcher "$stage" "$warm_cache" && sleep "$idle" && stop; done
if [[ -n "$other" ]]; then
    for stage in $stages; do start other "$stage" "$warm_cache" && sleep "$idle" && stop; done
fi

programs="bare launcher"
[[ -n "$other" ]] && programs+=" other"
for round in $(seq "$rounds"); do
    echo "round $round of $rounds (load: $(cut -d' ' -f1-3 /proc/loadavg))" >&2
    # Turn which program goes first.
    read -r -a order <<<"$programs"
    shift_by=$(((round - 1) % ${#order[@]}))
    order=("${order[@]:shift_by}" "${order[@]:0:shift_by}")
    for program in "${order[@]}"; do
        cold_run "$program"
        stages_of=$stages
        [[ "$program" == bare ]] && stages_of=any
        for stage in $stages_of; do
            run "$program" "$stage"
            if [[ "$phases" == *" null "* ]]; then null_run "$program" "$stage"; fi
        done
    done
done

# Medians per measure, side by side.
awk -v cores="$cores" -v rounds="$rounds" -v other="$other" -v other_env="$other_env" '
function median(key,    n, i, j, v, t) {
    n = split(values[key], v, " ")
    if (n == 0) return ""
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    return (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
# A start-up measure: the mean of the picker and sign-in medians.
function startup(program, measure,    l, l2) {
    l = median(program " signin " measure); l2 = median(program " picker " measure)
    if (l2 != "") l = (l + l2) / 2
    return l
}
function ratio(a, b) { return (a != "" && b > 0) ? sprintf("%.2f", a / b) : "-" }
function row(label, format, l, o, b) {
    printf "%-40s " format " ", label, l
    if (other != "") printf format " ", o
    printf format " %7s", b, ratio(l, b)
    if (other != "") printf " %7s %7s", ratio(o, b), ratio(l, o)
    printf "\n"
}
{ values[$1 " " $2 " " $3] = values[$1 " " $2 " " $3] " " $4 }
END {
    printf "medians of %d rounds, pinned to cores %s\n", rounds, cores
    if (other != "") printf "other: the launcher of %s with [%s]\n", other, other_env
    printf "%-40s %10s ", "measure", "launcher"
    if (other != "") printf "%10s ", "other"
    printf "%10s %7s", "bare", "l/bare"
    if (other != "") printf " %7s %7s", "o/bare", "l/other"
    printf "\n"
    split("mapped:window mapped (ms),drawn:first drawn frame (ms)", startups, ",")
    for (i = 1; i <= 2; i++) {
        split(startups[i], p, ":")
        row(p[2], "%10.0f", startup("launcher", p[1]), startup("other", p[1]), median("bare any " p[1]))
    }
    row("first drawn frame, empty caches (ms)", "%10.0f", median("launcher cold drawn"),
        median("other cold drawn"), median("bare cold drawn"))
    n = split("rss:resident memory (MB),pss:proportional memory (MB)," \
        "cpu_shown:CPU s/s shown,fps_shown:frames/s shown,cpu_per_frame_shown:CPU ms/frame shown," \
        "cpu_covered:CPU s/s covered,fps_covered:frames/s covered," \
        "cpu_minimised:CPU s/s minimised,fps_minimised:frames/s minimised," \
        "fps_null:frames/s null backend,cpu_per_frame_null:CPU ms/frame null backend", m, ",")
    split("picker signin home", stages, " ")
    for (s = 1; s <= 3; s++) {
        stage = stages[s]
        if (values["launcher " stage " rss"] == "") continue
        for (i = 1; i <= n; i++) {
            split(m[i], p, ":")
            l = median("launcher " stage " " p[1])
            if (l == "") continue
            row(stage ": " p[2], "%10.3f", l, median("other " stage " " p[1]), median("bare any " p[1]))
        }
    }
    for (k in values) if (k ~ / timeout$/) t += split(values[k], v, " ")
    if (t > 0) printf "%d launches drew no window within 15 s\n", t
}' "$work/results"
