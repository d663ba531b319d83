#!/usr/bin/env bash
# Keeps a development launcher signed in against the stand-in platform for a given time, driven
# by input events on a virtual display as a user would: page switches every few seconds across
# dashboard, library, profile (every tab) and the notifications panel; a check-in, a claim and a
# profile save; a library rescan and a game started and ended (a stand-in process in the game's
# folder, so play tracking reports its start and stop); meanwhile the stand-in's failures are
# switched on and off (503s, stalls, answers of the wrong shape, expired access tokens). Samples
# the launcher's resident memory, open descriptors, threads and QML warnings every minute and
# ends with a table of them, of every request the stand-in saw and of each failure phase. Exits
# non-zero when the launcher crashed, warned, grew, an action never reached the stand-in or the
# launcher did not recover from a failure phase.
# Needs Xvfb, xdotool, dbus-daemon, gnome-keyring-daemon and curl, and a development build with
# the tools (fake-platform, bench_ui_sign_in). Run as root, it runs in a network namespace of its
# own, so that its stand-in never meets another one on the same port.
# Usage: tools/soak/soak.sh [minutes | --short] [build folder]   (default 60 minutes, build-dev)
#   --short     a quick check of every path: 5 minutes, failures switched every 40 s
#   STEP=4      seconds between two actions
#   PHASE=180   seconds of one failure phase: two thirds without failures, one third with one
#   SHOTS=dir   a screenshot after every action, to check where the clicks land (ImageMagick)
#   PHASE_SHOTS=dir   a screenshot at the end of each failure and of the calm after it
set -euo pipefail
source "$(dirname "$0")/../headless.sh"
cd "$(dirname "$0")/../.."
minutes=${1:-60}
phase=${PHASE:-180}
if [[ $minutes == --short ]]; then
    minutes=5
    phase=${PHASE:-40}
fi
# Memory grows at first while every page is made once; growth counts from here.
base_minute=$(( minutes > 10 ? 10 : 1 ))
build=$(realpath "${2:-build-dev}")
step=${STEP:-4}

for tool in Xvfb xdotool dbus-daemon gnome-keyring-daemon curl; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
port=$(stand_in_port "$build")
if [[ -z "$port" || ! -x "$build/bin/fake-platform" || ! -x "$build/bin/bench_ui_sign_in" ]]; then
    echo "$build is no development build with the tools (scripts/build dev)" >&2
    exit 1
fi
own_network "$@"
start_scratch
trap 'exit 1' INT TERM

# --- A home with installed games, the first-run choices made and the library's scan agreed to.
home="$work/home"
apps="$home/.steam/steam/steamapps"
manifest() {  # appid name
    mkdir -p "$apps/common/$2"
    printf '"AppState"\n{\n\t"appid"\t\t"%s"\n\t"name"\t\t"%s"\n\t"StateFlags"\t\t"4"\n\t"installdir"\t\t"%s"\n\t"SizeOnDisk"\t\t"1073741824"\n}\n' \
        "$1" "$2" "$2" >"$apps/appmanifest_$1.acf"
}
epic() {  # appname display-name
    local items="$home/ProgramData/Epic/EpicGamesLauncher/Data/Manifests"
    mkdir -p "$items" "$home/Epic/$1"
    printf '{"FormatVersion":0,"bIsIncompleteInstall":false,"AppName":"%s","DisplayName":"%s","InstallLocation":"%s","InstallSize":2147483648}\n' \
        "$1" "$2" "$home/Epic/$1" >"$items/$1.item"
}
# Sorted by name, Celeste is the first card: the game that is played.
manifest 504230 Celeste
manifest 570 "Dota 2"
manifest 1145360 Hades
manifest 620 "Portal 2"
epic Fortnite Fortnite
epic Sugar "Rocket League"
game="$apps/common/Celeste/Celeste"
cp "$(command -v sleep)" "$game"
mkdir -p "$home/config/Korvane Games" "$home/share" "$home/bin" && mkdir -m 700 "$home/run"
printf '[General]\nlauncher.theme=official\nlauncher.themeChosen=true\nlibrary.consent=true\n' \
    >"$home/config/Korvane Games/Korvane Games Launcher.conf"
# Stands in for the store: its launch address starts the game, which plays for a minute.
printf '#!/bin/sh\ncase "$1" in steam://rungameid/504230) setsid "%s" %s >/dev/null 2>&1 & ;; esac\nexit 0\n' \
    "$game" "${PLAY:-60}" >"$home/bin/xdg-open"
chmod +x "$home/bin/xdg-open"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/share"
export XDG_RUNTIME_DIR="$home/run" XDG_CACHE_HOME="$home/cache" ProgramData="$home/ProgramData"
export PATH="$home/bin:$PATH"

# --- A virtual display, a session bus with an unlocked keyring, the stand-in platform.
start_display
start_session_bus
start_keyring soak
start_stand_in "$build" "$port"
control() { curl -sf -o /dev/null -X POST "http://127.0.0.1:$port/stand-in/$1"; }
# The launcher starts signed in: the demo account's tokens wait in the keyring.
"$build/bin/bench_ui_sign_in" || { echo "the stand-in refused the demo sign-in" >&2; exit 1; }

# --- The launcher, at the window size the places below are measured for.
"$build/bin/korvane_launcher" 2>"$work/launcher.err" >/dev/null &
launcher=$!
pids+=("$launcher")
# The search fails now and then while the window is being made: ask again.
window=""
for _ in $(seq 120); do
    window=$(xdotool search --onlyvisible --pid "$launcher" --name . 2>/dev/null | head -n 1) || true
    [[ -n "$window" ]] && break
    sleep 0.5
done
[[ -n "$window" ]] || { echo "the launcher showed no window" >&2; exit 1; }
xdotool windowsize "$window" 1240 790
click() { xdotool mousemove --window "$window" "${1%,*}" "${1#*,}" click 1; }
alive() { kill -0 "$launcher" 2>/dev/null; }

# Places to click at 1240x790: the sidebar's pages and the bell; on the dashboard scrolled down
# five wheel steps, the first claim button, the next one once the first is claimed, and the
# Steam card's sync button; the library's rescan and first card's run button; the profile's
# tabs, and on its edit tab scrolled to the end, the bio field and the save button.
dashboard=1090,158
profile=1150,214
library=1110,270
bell=28,65
claim=468,577
next_claim=468,699
steam_sync=190,582
rescan=93,121
run_game=875,527
profile_tabs=(605,503 473,503 342,503 210,503 78,503 870,503)
edit_tab=738,503
bio=470,590
save=545,708
page_middle=660,500

# --- Failures: each phase is two thirds without failures, with the access tokens expired in its
# middle, then one third with one kind of failure, the kinds in turn. The stand-in's counts are
# kept at every switch, to tell what failed in each phase and what was answered after it; with
# PHASE_SHOTS, a screenshot at the end of each failure and of the calm that follows it.
mkdir "$work/phases"
counts_at() {  # file
    curl -sf "http://127.0.0.1:$port/stand-in/counts" >"$work/phases/$1" || true
}
phase_shot() {  # name
    [[ -z "${PHASE_SHOTS:-}" ]] || import -window "$window" "$PHASE_SHOTS/$1.png" || true
}
switch_failures() {
    local kinds=(unavailable stall wrong-shape) number=0 name
    while true; do
        sleep $((phase / 3))
        control expire-tokens
        sleep $((phase / 3))
        (( number == 0 )) || phase_shot "$(printf %02d $((number - 1)))-$name-after"
        name=${kinds[number % 3]}
        counts_at "$(printf %02d "$number").$name.on"
        control "failures/$name"
        sleep $((phase - 2 * (phase / 3)))
        phase_shot "$(printf %02d "$number")-$name-failing"
        control failures/off
        counts_at "$(printf %02d "$number").$name.off"
        number=$((number + 1))
    done
}

# --- A sample a minute: minute, resident memory (kB), open descriptors, threads, QML warnings,
# images that failed to load. An image the stand-in failed to send (a 503, bytes that are no
# picture) shows its fallback, as it should, but Qt warns of each one all the same: such
# warnings are counted apart and checked against the image requests that failed.
image_failure='QML (QQuick)?Image: Error (decoding|transferring):? http://127\.0\.0\.1:'"$port"'/'
sample() {
    local rss threads fds warnings images
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$launcher/status")
    threads=$(awk '/^Threads:/ { print $2 }' "/proc/$launcher/status")
    fds=$(find "/proc/$launcher/fd" -mindepth 1 -maxdepth 1 | wc -l)
    warnings=$(grep '\.qml:' "$work/launcher.err" | grep -cvE "$image_failure" || true)
    images=$(grep '\.qml:' "$work/launcher.err" | grep -cE "$image_failure" || true)
    echo "$1 $rss $fds $threads $warnings $images" >>"$work/samples"
}

# --- One round of a user's actions; returns early once the launcher is gone. The bio gets
# " x" in one round and loses it in the next, so that every save changes it.
actions=0
pause() {
    sleep "$step"
    alive || return
    actions=$((actions + 1))
    [[ -z "${SHOTS:-}" ]] || import -window "$window" "$SHOTS/$(printf %05d "$actions").png"
}
# Wheel steps in quick succession scroll further the faster they come: one every half second.
scroll_down() {  # steps
    xdotool mousemove --window "$window" "${page_middle%,*}" "${page_middle#*,}" || return
    for _ in $(seq "$1"); do xdotool click 5 && sleep 0.5 || return; done
    sleep 1
}
edit_bio() {
    click "$bio" && xdotool key --window "$window" ctrl+End || return
    if (( $1 % 2 == 0 )); then
        xdotool type --window "$window" --delay 40 " x"
    else
        xdotool key --window "$window" BackSpace BackSpace
    fi
}
round() {
    control new-day
    click "$dashboard" && pause || return
    scroll_down 5 && click "$claim" && pause || return
    click "$next_claim" && pause || return
    click "$steam_sync" && pause || return
    click "$library" && pause || return
    # Played before the rescan, whose error would move the cards down.
    if (( $1 % 2 == 0 )); then click "$run_game" && pause || return; fi
    click "$rescan" && pause || return
    click "$profile" && pause || return
    local tab
    for tab in "${profile_tabs[@]}"; do click "$tab" && pause || return; done
    click "$edit_tab" && pause || return
    scroll_down 10 && edit_bio "$1" && click "$save" && pause || return
    click "$bell" && pause || return
    xdotool key --window "$window" Escape && pause || return
}

sampler() {
    local minute=0
    while sleep 60 && alive; do
        minute=$((minute + 1))
        sample "$minute"
    done
}

# --- The run, from the home stage's first load on.
for _ in $(seq 240); do
    curl -sf "http://127.0.0.1:$port/stand-in/counts" | grep -q '^GET /missions/today' && break
    sleep 0.5
done
sleep 3
sample 0
switch_failures &
pids+=($!)
switcher=$!
sampler &
pids+=($!)
sampling=$!
end=$((SECONDS + minutes * 60))
rounds=0
# Each whole round's start and end (seconds since 1970), to tell which phases a round followed.
while (( SECONDS < end )) && alive; do
    started=$(date +%s)
    round "$rounds" && echo "$started $(date +%s)" >>"$work/rounds" || true
    rounds=$((rounds + 1))
done
kill "$switcher" "$sampling" 2>/dev/null || true
control failures/off || true
crashed=no
if alive; then
    # Stalled requests give up within the launcher's bound of 20 s; then the last sample.
    sleep 25
    alive && sample end || crashed=yes
else
    crashed=yes
fi
curl -sf "http://127.0.0.1:$port/stand-in/counts" >"$work/counts"
if alive; then
    kill "$launcher"
    wait "$launcher" 2>/dev/null || true
fi

# --- The table.
echo "soak: $minutes min, $rounds rounds of actions, failure phases of $phase s"
printf '%-8s %10s %6s %8s %13s %15s\n' minute "rss (MB)" fds threads "QML warnings" \
    "failed images"
awk '{ printf "%-8s %10.1f %6d %8d %13d %15d\n", $1, $2 / 1024, $3, $4, $5, $6 }' \
    "$work/samples"
read -r _ base_rss base_fds base_threads _ < <(awk -v m="$base_minute" '$1 == m' "$work/samples") ||
    true
read -r _ end_rss end_fds end_threads warnings images < <(tail -n 1 "$work/samples")
# Image requests the stand-in answered with a 503 or with bytes of the wrong shape.
failed_images=$(awk -F '\t' '$1 ~ /^GET \/uploads\// { n += $4 + $6 } END { print n + 0 }' \
    "$work/counts")
growth=$(awk -v a="${base_rss:-0}" -v b="$end_rss" 'BEGIN { printf "%.1f", a ? 100 * (b - a) / a : 0 }')
echo
echo "memory at $base_minute min: $((${base_rss:-0} / 1024)) MB; at the end: $((end_rss / 1024)) MB;" \
    "growth: $(( (end_rss - ${base_rss:-0}) / 1024 )) MB ($growth %)"
echo "descriptors: ${base_fds:-?} at $base_minute min, $end_fds at the end;" \
    "threads: ${base_threads:-?} at $base_minute min, $end_threads at the end"
echo "QML warnings: $warnings; crash: $crashed"
echo "images that failed to load: $images, of $failed_images image requests the stand-in failed"
echo
column -t -s $'\t' "$work/counts"
grep '\.qml:' "$work/launcher.err" | grep -vE "$image_failure" | sort | uniq -c | sort -rn |
    head -n 20 || true

# --- Each failure phase: the requests that failed in it, those answered in the calm after it,
# and every operation that failed in it and was never answered again (not recovered). A phase
# that no whole round of actions followed is not judged: some operations go out once a round.
echo
printf '%-6s %-12s %7s %16s  %s\n' phase failure failed "answered after" "not answered again"
unrecovered=0
for on in "$work/phases/"*.on; do
    [[ -f $on ]] || continue
    IFS=. read -r number kind _ <<<"${on##*/}"
    off="$work/phases/$number.$kind.off"
    [[ -f $off ]] || off="$work/counts"
    calm=("$work/phases/$(printf %02d $((10#$number + 1)))".*.on)
    [[ -f ${calm[0]} ]] || calm=("$work/counts")
    ended=$(stat -c %Y "$off")
    judged=no
    awk -v t="$ended" '$1 >= t { found = 1 } END { exit !found }' "$work/rounds" 2>/dev/null &&
        judged=yes
    case $kind in
        unavailable) column=4 ;;
        stall) column=5 ;;
        *) column=6 ;;
    esac
    line=$(awk -F '\t' -v col="$column" '
        FNR == 1 { file++; next }
        $1 == "all" { next }
        { answered = $2 - $3 - $4 - $5 - $6 }
        file == 1 { on[$1] = $col }
        file == 2 { off[$1] = $col; offAnswered[$1] = answered }
        file == 3 { calm += answered - offAnswered[$1] }
        file == 4 { later[$1] = answered - offAnswered[$1] }
        END {
            for (op in off) {
                failed += off[op] - on[op]
                if (off[op] > on[op] && later[op] == 0) missing = missing (missing ? ", " : "") op
            }
            printf "%7d %16d  %s", failed, calm, (missing ? missing : "-")
        }' "$on" "$off" "${calm[0]}" "$work/counts")
    if [[ $judged == no ]]; then
        line+=" (no whole round after it: not judged)"
    elif [[ $line != *"  -" ]]; then
        unrecovered=$((unrecovered + 1))
    fi
    printf '%-6s %-12s %s\n' "$number" "$kind" "$line"
done

# --- The verdict: the goal, and every driven action seen answered by the stand-in.
failed=()
[[ $crashed == no ]] || failed+=("the launcher ended before the run did")
(( warnings == 0 )) || failed+=("QML warnings")
(( images <= failed_images )) || failed+=("more images failed than the stand-in failed to send")
awk -v g="$growth" 'BEGIN { exit !(g < 5) }' || failed+=("memory grew by $growth %")
(( end_fds <= ${base_fds:-0} + 2 )) || failed+=("descriptors grew")
(( end_threads <= ${base_threads:-0} + 2 )) || failed+=("threads grew")
answered() {  # operation least
    awk -F '\t' -v op="$1" -v least="$2" \
        '$1 == op { n = $2 - $3 - $4 - $5 - $6 } END { exit !(n >= least) }' "$work/counts"
}
for expected in "POST /streak/check-in:1" "POST /missions/:key/claim:1" "PATCH /profile/me:1" \
    "POST /user-devices/sync:1" "PATCH /user-devices/playing:2" "GET /notifications/mine:1" \
    "GET /notifications/mine/unseen-count:1" "POST /auth/refresh:1" "POST /me/steam/sync:1"; do
    answered "${expected%:*}" "${expected##*:}" || failed+=("no answered ${expected%:*}")
done
(( unrecovered == 0 )) || failed+=("$unrecovered failure phases not recovered from")
if (( ${#failed[@]} > 0 )); then
    printf 'soak failed: %s\n' "${failed[@]}"
    exit 1
fi
echo "soak passed"
