#!/usr/bin/env bash
# Screenshots of the library page on a virtual display, reached as a user reaches it: a home with
# a Steam folder and Epic manifests, the stand-in platform, sign-in with the demo account, the
# library entry of the sidebar. Writes <state>-<theme>-<width>x<height>.png for the consent card,
# the first scan, the grid (also searched and with a game being played), the error over the
# kept cards and the empty library. Needs Xvfb, xdotool, ImageMagick and a development build
# whose API is http://127.0.0.1:<port>.
# Usage: [SIZES="1240x790 980x680"] [MODES="games empty"] \
#        tools/library_shots/shots.sh <output folder> [build folder] [port] [theme...]
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$(realpath -m "${1:?output folder}")
build=${2:-build-dev}
port=${3:-8787}
shift $(( $# < 3 ? $# : 3 ))
themes=("${@:-official}")
[[ ${#themes[@]} -gt 0 && -n "${themes[0]}" ]] || themes=(official)
mkdir -p "$out"

manifest() {  # steamapps appid name size
    mkdir -p "$1"
    printf '"AppState"\n{\n\t"appid"\t\t"%s"\n\t"name"\t\t"%s"\n\t"StateFlags"\t\t"4"\n\t"installdir"\t\t"%s"\n\t"SizeOnDisk"\t\t"%s"\n}\n' \
        "$2" "$3" "$3" "$4" >"$1/appmanifest_$2.acf"
}

epic() {  # folder appname display-name install-folder size
    mkdir -p "$1"
    printf '{"FormatVersion":0,"bIsIncompleteInstall":false,"AppName":"%s","DisplayName":"%s","InstallLocation":"%s","InstallSize":%s}\n' \
        "$2" "$3" "$4" "$5" >"$1/$2.item"
}

# A home with the launcher's first-run choices made and, unless empty, installed games.
make_home() {  # folder theme empty
    local home=$1
    mkdir -p "$home/config/Korvane Games" && mkdir -m 700 "$home/run"
    printf '[General]\nlauncher.theme=%s\nlauncher.themeChosen=true\n' "$2" \
        >"$home/config/Korvane Games/Korvane Games Launcher.conf"
    [[ $3 == empty ]] && return
    local apps="$home/.steam/steam/steamapps"
    manifest "$apps" 570 "Dota 2" 38654705664
    manifest "$apps" 620 "Portal 2" 13176846428
    manifest "$apps" 730 "Counter-Strike 2" 33285996544
    manifest "$apps" 1145360 "Hades" 16106127360
    manifest "$apps" 413150 "Stardew Valley" 524288000
    manifest "$apps" 1086940 "Baldur's Gate 3" 161061273600
    manifest "$apps" 892970 "Valheim" 1610612736
    local items="$home/ProgramData/Epic/EpicGamesLauncher/Data/Manifests"
    epic "$items" Fortnite "Fortnite" "$home/Epic/Fortnite" 32212254720
    epic "$items" Sugar "Alan Wake 2" "$home/Epic/AlanWake2" 96636764160
}

# Places to click, per window size: the library entry, the agree button, the search field, the
# first card's run button, the rescan button.
declare -A spots=(
    [1240x790]="1110,270 798,426 150,215 880,527 90,121"
    [980x680]="850,270 538,470 330,278 620,560 90,121"
)

for theme in "${themes[@]}"; do
    for size in ${SIZES:-1240x790 980x680}; do
        read -r nav agree search run rescan <<<"${spots[$size]}"
        for mode in ${MODES:-games empty}; do
            work=$(mktemp -d)
            make_home "$work" "$theme" "$mode"
            export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
            export ProgramData="$work/ProgramData"
            # Stands in for the stores: every launch address "opens".
            mkdir -p "$work/bin" && printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
            chmod +x "$work/bin/xdg-open"
            # Slow answers, so the first scan stays on screen for a moment.
            "$build/bin/fake-platform" --port "$port" --latency 700 >/dev/null &
            platform=$!
            Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp >"$work/display" 2>/dev/null &
            xvfb=$!
            for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
            export DISPLAY=":$(cat "$work/display")"
            PATH="$work/bin:$PATH" dbus-run-session -- bash -c '
                printf %s shots | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
                keyring=$!
                sleep 0.5
                "$0"
                kill $keyring' "$build/bin/korvane_launcher" >/dev/null 2>&1 &
            session=$!
            window=$(xdotool search --sync --onlyvisible --name . | head -n 1)
            launcher=$(xdotool getwindowpid "$window")
            width=${size%x*}
            height=${size#*x}
            xdotool windowsize "$window" "$width" "$height"
            shot() { sleep "${2:-0.8}"; import -window "$window" "$out/$1-$theme-$size.png"; }
            click() { xdotool mousemove --window "$window" "${1%,*}" "${1#*,}" click 1; }
            sleep 3
            # Sign in: the e-mail field has the keyboard; Enter moves on and then submits.
            xdotool type --window "$window" --delay 20 "demo@korvane.gg"
            xdotool key --window "$window" Return
            xdotool type --window "$window" --delay 20 "korvane-demo"
            xdotool key --window "$window" Return
            sleep 7
            click "81,$(( height - 57 ))"  # "later" on the update banner
            sleep 0.5
            click "$nav"
            if [[ $mode == empty ]]; then
                shot consent-empty 1.5
                click "$agree"
                shot empty 4
            else
                shot consent 1.5
                click "$agree"
                shot scanning 0.6
                shot grid 4
                click "$search"
                xdotool type --window "$window" --delay 30 "po"
                shot searched 1
                xdotool key --window "$window" ctrl+a BackSpace
                sleep 1
                click "$run"
                shot playing 2
                kill "$platform"
                wait "$platform" 2>/dev/null || true
                click "$rescan"
                shot error 3
            fi
            kill "$launcher" "$platform" 2>/dev/null || true
            wait "$session" 2>/dev/null || true
            kill "$xvfb" 2>/dev/null || true
            wait "$xvfb" "$platform" 2>/dev/null || true
            rm -rf "$work"
        done
    done
done
echo "written to $out"
