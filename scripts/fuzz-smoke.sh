#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ (or $VESK_FUZZ_BUILD_DIR) and runs each one
# for a short while ($VESK_FUZZ_SECONDS, 15 by default). Skipped when clang++ is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz-smoke: clang++ not found, skipped"
    exit 0
fi
dir=${VESK_FUZZ_BUILD_DIR:-build-fuzz}
seconds=${VESK_FUZZ_SECONDS:-15}
# The libraries get the sanitizers and coverage too; only the fuzz targets link libFuzzer itself.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
if [ ! -f "$dir/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVESK_BUILD_FUZZ=ON -DVESK_BUILD_TESTS=OFF -DVESK_BUILD_BENCH=OFF -DVESK_BUILD_SHELL=OFF \
        -DCMAKE_CXX_FLAGS="$flags"
fi
targets=()
for source in fuzz/*_fuzz.cpp; do
    targets+=("$(basename "$source" .cpp)")
done
cmake --build "$dir" --target "${targets[@]}" -j "$(nproc)"

# A few seeds so that the short runs start from valid inputs.
seeds="$dir/seeds"
mkdir -p "$seeds/fields_fuzz" "$seeds/numbers_fuzz" "$seeds/inflate_fuzz"
printf '|\x03<SAYFA>TMY5<SAYFA><SABIT>2026|Ankara|<SABIT><DATA>\r\n1|Masa|3|\n2|\xDE|12|\r<DATA><TIP>G<TIP>' \
    >"$seeds/fields_fuzz/envelope"
printf '1234.56' >"$seeds/numbers_fuzz/amount"
printf -- '-1.5e-3' >"$seeds/numbers_fuzz/exponent"
printf '1.234,56' >"$seeds/numbers_fuzz/grouped"
printf '<DATA>1|Masa|3|\r\n<DATA>' | gzip -9c >"$seeds/inflate_fuzz/gzip"
printf '<DATA>1|Masa|3|\r\n<DATA>' | python3 -c 'import sys,zlib; sys.stdout.buffer.write(zlib.compress(sys.stdin.buffer.read()))' \
    >"$seeds/inflate_fuzz/zlib" 2>/dev/null || true

status=0
for target in "${targets[@]}"; do
    corpus="$dir/corpus/$target"
    mkdir -p "$corpus"
    extra=()
    if [ -d "$seeds/$target" ]; then
        extra+=("$seeds/$target")
    fi
    echo "fuzz-smoke: $target for ${seconds}s"
    if ! "$dir/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
        -artifact_prefix="$dir/$target-" "$corpus" "${extra[@]}" 2>"$dir/$target.log"; then
        echo "fuzz-smoke: $target failed, see $dir/$target.log"
        tail -n 40 "$dir/$target.log"
        status=1
    fi
done
exit $status
