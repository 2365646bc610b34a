#!/usr/bin/env bash
# Builds the program and makes the Debian package and the portable archive into build/ (or
# $VESK_BUILD_DIR). Pass -DVESK_RELEASE_PUBLIC_KEY=<hex> on the first configure of a release build.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${VESK_BUILD_DIR:-build}
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
# Packaging installs only the program; it must not wait for every test to build.
if ! grep -q "CMAKE_SKIP_INSTALL_ALL_DEPENDENCY:BOOL=ON" "$dir/CMakeCache.txt"; then
    cmake -S . -B "$dir" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
fi
cmake --build "$dir" -j "$(nproc)" --target VeskWEBPro
(cd "$dir" && cpack -G DEB && cpack -G TGZ)
for f in "$dir"/veskwebpro*.deb; do
    dpkg-deb -I "$f"
    dpkg-deb -c "$f"
done
ls -l "$dir"/veskwebpro*.deb "$dir"/veskwebpro*-portable.tar.gz
