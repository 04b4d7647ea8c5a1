#!/bin/bash
# Installs what building and testing need on Debian 12: compilers, GoogleTest, Wine
# (64- and 32-bit), Xvfb, ImageMagick, Ghostscript (the printing tests read their
# PostScript back with it), and clang-14 with its sanitizer and libFuzzer run-times
# (scripts/fuzz-smart.sh). Does nothing when all is there already.
# Runs without a terminal and without prompts (CI=true, no stdin).
set -euo pipefail

PACKAGES=(
    cmake ninja-build g++ googletest nlohmann-json3-dev
    g++-mingw-w64-x86-64-win32 g++-mingw-w64-i686-win32
    binutils-mingw-w64-x86-64 binutils-mingw-w64-i686 mingw-w64-tools
    wine wine64 wine32:i386
    xvfb xauth fonts-wine imagemagick ghostscript python3
    clang-14 libclang-rt-14-dev
)

installed() {
    [ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null)" = "ii " ]
}

missing=()
for p in "${PACKAGES[@]}"; do
    installed "$p" || missing+=("$p")
done
need_i386=0
dpkg --print-foreign-architectures | grep -qx i386 || need_i386=1

if [ ${#missing[@]} -eq 0 ] && [ $need_i386 -eq 0 ]; then
    echo "setup: all packages present"
    exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        as_root=(sudo -n)
    else
        echo "setup: missing ${missing[*]}; run this script as root" >&2
        exit 1
    fi
fi

export DEBIAN_FRONTEND=noninteractive
if [ $need_i386 -eq 1 ]; then
    # wine32 is an i386 package.
    echo "setup: adding the i386 architecture"
    "${as_root[@]}" dpkg --add-architecture i386
fi
echo "setup: installing ${missing[*]}"
"${as_root[@]}" apt-get update -q </dev/null
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
    -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold "${missing[@]}" </dev/null
for p in "${PACKAGES[@]}"; do
    installed "$p" || { echo "setup: $p did not install" >&2; exit 1; }
done
echo "setup: done"
