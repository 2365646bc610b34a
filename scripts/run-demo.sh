#!/usr/bin/env bash
# Builds the program and the demo server only, starts the loopback web application (envopro-peer)
# with the sample report data, and opens VeskWEBPro with its address preset to it. The peer stops
# when the program ends. Extra arguments are passed to the program (e.g. a start mode).
# The browser engine's and Qt's internal chatter is kept off the terminal; VESK_VERBOSE=1 shows it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
dir=${VESK_BUILD_DIR:-build}

bash scripts/deps.sh
# Only what the demo runs; scripts/test.sh builds everything.
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$dir" -j "$(nproc)" --target VeskWEBPro envopro-peer

work=$(mktemp -d)
peer_pid=""
cleanup() {
    if [ -n "$peer_pid" ]; then kill "$peer_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

"$dir/tools/peer/envopro-peer" --port 0 --fixtures "$root/tools/peer/fixtures" --log "$work/peer.log" \
    >"$work/peer.out" 2>&1 &
peer_pid=$!
port=""
for _ in $(seq 1 100); do
    port=$(sed -n 's/^envopro-peer listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/peer.out" | head -n1)
    [ -n "$port" ] && break
    sleep 0.05
done
if [ -z "$port" ]; then
    echo "envopro-peer did not start:" >&2
    cat "$work/peer.out" >&2
    exit 1
fi
echo "EnvoPRO deneme sunucusu: http://127.0.0.1:$port (istek kaydı: $work/peer.log)"

# A private settings file whose default address is the peer, so the user's own settings stay as
# they are; the address panel opens with it filled in: press "Adrese Git". The peer also plays the
# vendor's directory server, so start mode BIZ lists it (bash scripts/run-demo.sh BIZ).
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/VeskWEB"
# The directory server is named "localhost": a caption on an address of the directory server's
# domain ends in the host's first label, which for 127.0.0.1 would be a bare "127".
# The peer is also the mail host: a report e-mailed from the demo never leaves this machine.
printf '[VeskWEB]\nAdres=http://127.0.0.1:%s\nVarsayilan=http://127.0.0.1:%s\nDirectoryServer=http://localhost:%s\nMailHost=http://127.0.0.1:%s\nMailHostAlt=http://127.0.0.1:%s\n' \
    "$port" "$port" "$port" "$port" "$port" >"$XDG_CONFIG_HOME/VeskWEB/VeskWEB.ini"

# Chromium refuses to start its sandbox as root; only then is it switched off, for this run.
# The program never does this itself.
if [ "$(id -u)" = 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi
# A private runtime folder keeps Qt from warning about a missing or shared one.
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -O "${XDG_RUNTIME_DIR:-/nonexistent}" ]; then
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
fi
if [ "${VESK_VERBOSE:-0}" = 1 ]; then
    "$dir/src/app/VeskWEBPro" "$@"
else
    # Chromium's own log lines and Qt's debug and information categories are for developers.
    export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --log-level=3"
    export QT_LOGGING_RULES="${QT_LOGGING_RULES:-*.debug=false;*.info=false;qt.webenginecontext=false;js=false}"
    # What is left is filtered line by line: the sandbox notice that this script itself caused.
    "$dir/src/app/VeskWEBPro" "$@" 2> >(grep -v -E '^Sandboxing disabled by user\.$' >&2)
fi
