#!/bin/sh
# Builds the Refresh benchmark for x86_64 and i686 and runs it under Wine.
# Usage: scripts/bench-refresh.sh [runs]
# Environment: BUILD_PREFIX (default build/bench: build/bench-x64, build/bench-i686),
#              WINEPREFIX (default build/bench-prefix, created when missing).
# Prints each row's time in ms and the total of every run, for each build.
set -eu
cd "$(dirname "$0")/.."
runs=${1:-3}
prefix=${BUILD_PREFIX:-build/bench}
export WINEPREFIX=${WINEPREFIX:-$PWD/build/bench-prefix}
export WINEDEBUG=${WINEDEBUG:--all}
case $WINEPREFIX in /*) ;; *) WINEPREFIX=$PWD/$WINEPREFIX ;; esac

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d '' /f >/dev/null 2>&1
fi
# A server kept alive between the runs (it ends itself 10 s after the last one),
# so that start-up is not measured; output goes through files because a
# lingering server holds pipes open.
wineserver -p10 >/dev/null 2>&1 </dev/null || true

for arch in x64:x86_64 i686:i686; do
    name=${arch%%:*}
    toolchain=cmake/mingw-${arch#*:}.cmake
    dir=$prefix-$name
    runtime=
    [ "$name" = i686 ] && runtime=-DHALVIX_I486_RUNTIME=$(scripts/i486-runtime.sh)  # the 486 build's run-time
    [ -f "$dir/build.ninja" ] || cmake -G Ninja -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$PWD/$toolchain" $runtime >/dev/null
    ninja -C "$dir" refresh_bench >/dev/null
    out=$(mktemp)
    wine "$dir/refresh_bench.exe" "$runs" >"$out" 2>&1 </dev/null
    echo "== $name"
    cat "$out"
    rm -f "$out"
done
