#!/usr/bin/env bash
# Builds the program, starts the loopback web application (envopro-peer) with the sample report
# data, and opens VeskWEBPro with its address preset to it. The peer stops when the program ends.
# Extra arguments are passed to the program (e.g. a start mode).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
dir=${VESK_BUILD_DIR:-build}

bash scripts/deps.sh
bash scripts/build.sh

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
printf '[VeskWEB]\nAdres=http://127.0.0.1:%s\nVarsayilan=http://127.0.0.1:%s\nDirectoryServer=http://localhost:%s\n' \
    "$port" "$port" "$port" >"$XDG_CONFIG_HOME/VeskWEB/VeskWEB.ini"

# Chromium refuses to start its sandbox as root; only then is it switched off, for this run.
# The program never does this itself.
if [ "$(id -u)" = 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi
"$dir/src/app/VeskWEBPro" "$@"
