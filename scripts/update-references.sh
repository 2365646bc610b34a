#!/usr/bin/env bash
# Renders the reference pages of tests/forms/reference/references.txt again with veskweb-render
# (80 dpi) and stores them as the new references. Run it after a deliberate change of a form or of
# the engine, look at the changed PNGs, and commit them with that change.
#
#   scripts/update-references.sh [PNG ...]     only the named references (default: every one)
#
# VESK_BUILD_DIR names the build folder (default: build); veskweb-render must be built there.
set -euo pipefail
cd "$(dirname "$0")/.."
tool="${VESK_BUILD_DIR:-build}/tools/render/veskweb-render"
if [ ! -x "$tool" ]; then
    echo "$tool is missing: build the veskweb-render target first" >&2
    exit 1
fi
export QT_QPA_PLATFORM=offscreen
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
dir=tests/forms/reference
while read -r fixture page png _; do
    case "$fixture" in '' | '#'*) continue ;; esac
    if [ $# -gt 0 ] && [[ " $* " != *" $png "* ]]; then continue; fi
    out="$tmp/$(basename "$fixture" .txt)"
    if [ ! -e "$out-1.png" ]; then
        "$tool" "$fixture" -o "$out-%d.png" --dpi 80
    fi
    if [ ! -e "$out-$page.png" ]; then
        echo "$fixture has no page $page" >&2
        exit 1
    fi
    cp "$out-$page.png" "$dir/$png"
    echo "$dir/$png"
done < "$dir/references.txt"
