# Sourced by the tools that run the launcher without a person at a screen: a scratch folder, a
# virtual display, a session bus with an unlocked keyring and the stand-in platform, everything
# stopped and removed when the script exits. Source it before changing folder.
headless_script=$(realpath "$0")

# The stand-in's port a development build was made for; nothing for another build.
stand_in_port() {  # build folder
    sed -n 's|^KORVANE_API_BASE_URL:STRING=http://127\.0\.0\.1:\([0-9]*\)$|\1|p' \
        "$1/CMakeCache.txt" 2>/dev/null || true
}

# Run as root, starts the script again in a network namespace of its own, so that its stand-in
# never meets another one on the same port. Give it the script's arguments.
own_network() {
    if [[ $EUID == 0 && -z "${HEADLESS_NETNS:-}" ]] && command -v unshare >/dev/null; then
        exec unshare -n env HEADLESS_NETNS=1 "$headless_script" "$@"
    fi
    if [[ -n "${HEADLESS_NETNS:-}" ]]; then
        ip link set lo up
    fi
}

# Sets work, a scratch folder; every process id added to pids is ended on exit.
start_scratch() {
    work=$(mktemp -d)
    pids=()
    trap stop_everything EXIT
}

stop_everything() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}

# Xvfb on a free display of 1920x1080, exported as DISPLAY; arguments go to Xvfb.
start_display() {
    Xvfb -displayfd 1 "$@" -screen 0 1920x1080x24 -nolisten tcp >"$work/display" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
    [[ -s "$work/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(cat "$work/display")"
}

# A session bus, exported as DBUS_SESSION_BUS_ADDRESS.
start_session_bus() {
    dbus-daemon --session --fork --print-address=1 --print-pid=1 \
        --address="unix:path=$work/bus" >"$work/bus.txt"
    pids+=("$(sed -n 2p "$work/bus.txt")")
    export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$work/bus.txt")
}

# An unlocked keyring on the session bus, kept under HOME and XDG_DATA_HOME as they are set.
start_keyring() {  # password
    printf %s "$1" | gnome-keyring-daemon --foreground --unlock --components=secrets \
        >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
            grep -q "boolean true" && return
        sleep 0.1
    done
    echo "the keyring did not start" >&2
    exit 1
}

# The build's stand-in platform on its port, offering no update; its output in $work/platform.
start_stand_in() {  # build folder, port
    "$1/bin/fake-platform" --port "$2" --no-update >"$work/platform" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do grep -q listening "$work/platform" && return; sleep 0.1; done
    cat "$work/platform" >&2
    exit 1
}
