#!/usr/bin/env bash
# Builds the libraries, the tools and the tests with clang's AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ (or $VESK_ASAN_BUILD_DIR) and runs the tests there.
# Any finding ends the test that made it with a failure. The browser program and its tests (Qt
# WebEngine, src/shell and src/app) are left out: Chromium's own processes are not instrumented,
# start slowly under the sanitizer and bring their own leaks; the benchmarks and fuzz targets are
# left out too (the fuzz targets get the same sanitizers in scripts/fuzz-smoke.sh).
# Skipped when clang++ is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null 2>&1; then
    echo "sanitize: clang++ not found, skipped"
    exit 0
fi
dir=${VESK_ASAN_BUILD_DIR:-build-asan}
root=$(pwd)

# Set before the build as well: test discovery runs the test executables.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:report_error_type=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1

flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
if [ ! -f "$dir/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVESK_BUILD_SHELL=OFF -DVESK_BUILD_BENCH=OFF -DVESK_BUILD_FUZZ=OFF \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" "$@"
fi
cmake --build "$dir" -j "$(nproc)"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" --timeout 600
