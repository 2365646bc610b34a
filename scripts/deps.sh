#!/usr/bin/env bash
# Installs what the build, the tests and the demo need on Debian 12; skips what is present.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
    qt6-base-dev qt6-webengine-dev libqt6opengl6-dev qt6-translations-l10n
    libzint-dev zlib1g-dev libgsf-1-dev libsane-dev libsodium-dev
    libgtest-dev libbenchmark-dev
    fonts-liberation xvfb xauth poppler-utils python3 python3-xlrd unrtf
    cups printer-driver-cups-pdf sane-utils zxing-cpp-tools
)
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    SUDO=""
    if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
