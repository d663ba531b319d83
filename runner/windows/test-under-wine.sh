#!/usr/bin/env bash
# Cross-builds the Windows runner with mingw-w64 and runs its tests under Wine, inside one
# virtual display: runner/windows/test-under-wine.sh [build folder] (default: build/win32).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=${1:-build/win32}

cmake -S runner/windows -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$build" -j"$(nproc)"

# A prefix of this run's own: concurrent runs each start their own Wine server. No Mono or
# Gecko (a fresh prefix would download them); a UTF-8 locale keeps non-ASCII arguments intact.
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# Every Wine process of the run shares one display larger than the window. The server and the
# prefix come up before the tests (else each test waits for Wine's system processes), windows
# are unmanaged (else each close waits for a window manager), and a crash reaches no debugger
# (else it hangs or exits 0).
xvfb-run -a -s "-screen 0 2560x1440x24" bash -c '
    set -e
    wineserver -p
    trap "wineserver -k" EXIT
    wineboot --init 2>/dev/null
    wine reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /t REG_SZ /d N /f >/dev/null
    wine reg add "HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\AeDebug" \
        /v Debugger /t REG_SZ /d no-debugger.exe /f >/dev/null
    set +e
    # Wine now and then fails to start one of many programs started at once (no output, exit
    # at once); a test counts as failed only when it fails twice.
    ctest --test-dir "$1" --output-on-failure -j"$(nproc)" --repeat until-pass:2
' bash "$build"
