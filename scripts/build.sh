#!/bin/bash
# Configures (Ninja) and builds: native -> build/native (portable code and unit tests,
# Debug), native-release -> build/native-release (the same, Release: the benchmarks), x64 -> build/x64 and i686 -> build/i686 (mingw-w64 with the win32 thread
# model, Release, warnings in Halvix's own sources as errors; the 32-bit build for the
# 486, with the run-time of scripts/i486-runtime.sh).
# Usage: scripts/build.sh [native|native-release|x64|i686|all]     (default all; HALVIX_JOBS: ninja -j;
# HALVIX_NINJA_LOAD: ninja -l, no new job while the load is above it; HALVIX_BUILD_ROOT:
# another folder than build/ for the build folders; HALVIX_TARGETS: only these targets)
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=${HALVIX_JOBS:-$(nproc)}

build() {
    local kind=$1 dir="${HALVIX_BUILD_ROOT:-$ROOT/build}/$1"
    local args=(-G Ninja -S "$ROOT" -B "$dir")
    case "$kind" in
        native) args+=(-DCMAKE_BUILD_TYPE=Debug) ;;
        native-release) args+=(-DCMAKE_BUILD_TYPE=Release) ;;
        x64) args+=(-DCMAKE_BUILD_TYPE=Release -DHALVIX_WERROR=ON -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-x86_64.cmake") ;;
        i686)
            # The run-time built for the 486 (once per machine, cached outside the clone).
            local runtime
            runtime=$("$ROOT/scripts/i486-runtime.sh") || return 1
            args+=(-DCMAKE_BUILD_TYPE=Release -DHALVIX_WERROR=ON -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake"
                -DHALVIX_I486_RUNTIME="$runtime")
            ;;
    esac
    echo "build: $kind -> ${dir#"$ROOT"/}"
    # Configure once; ninja re-runs cmake itself when a CMakeLists or a glob changes. A
    # changed toolchain file (another compiler) needs a fresh cache: CMake keeps the
    # compiler it found first.
    local stamp="$dir/halvix-configure.stamp" want
    want=$(printf '%s\n' "${args[@]}"; case "$kind" in x64) cat "$ROOT/cmake/mingw-x86_64.cmake" ;; i686) cat "$ROOT/cmake/mingw-i686.cmake" ;; esac)
    if [ -f "$dir/build.ninja" ] && [ "$(cat "$stamp" 2>/dev/null)" != "$want" ]; then
        echo "build: $kind: configuration changed, configuring anew"
        rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles" "$dir/build.ninja"
    fi
    if [ ! -f "$dir/build.ninja" ]; then
        cmake "${args[@]}" >"${HALVIX_BUILD_ROOT:-$ROOT/build}/cmake-$kind.log" 2>&1 || {
            cat "${HALVIX_BUILD_ROOT:-$ROOT/build}/cmake-$kind.log" >&2
            return 1
        }
        printf '%s\n' "$want" >"$stamp"
    fi
    # shellcheck disable=SC2086
    ninja -C "$dir" -j "$JOBS" ${HALVIX_NINJA_LOAD:+-l "$HALVIX_NINJA_LOAD"} ${HALVIX_TARGETS:-}
}

mkdir -p "${HALVIX_BUILD_ROOT:-$ROOT/build}"
case "${1:-all}" in
    native | native-release | x64 | i686) build "$1" ;;
    all) build native && build x64 && build i686 ;;
    *)
        echo "usage: $0 [native|native-release|x64|i686|all]" >&2
        exit 2
        ;;
esac
