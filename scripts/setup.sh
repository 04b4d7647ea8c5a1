#!/bin/bash
# Installs what building and testing need on Debian 12: compilers, GoogleTest, Wine
# (64- and 32-bit), Xvfb, ImageMagick, Ghostscript (the printing tests read their
# PostScript back with it), and clang-14 with its sanitizer and libFuzzer run-times
# (scripts/fuzz-smart.sh); and the sources of the 32-bit run-time that
# scripts/i486-runtime.sh builds for the 486: GCC's (gcc-12-source) with what building
# it needs, and mingw-w64's through `apt-get source`, for which a deb-src entry beside the
# archive's entry is added. Does nothing when all is there already.
# Runs without a terminal and without prompts (CI=true, no stdin).
set -euo pipefail

CACHE=${HALVIX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/halvix}

PACKAGES=(
    cmake ninja-build g++ googletest nlohmann-json3-dev python3-jsonschema
    g++-mingw-w64-x86-64-win32 g++-mingw-w64-i686-win32
    binutils-mingw-w64-x86-64 binutils-mingw-w64-i686 mingw-w64-tools
    gcc-12-source libgmp-dev libmpfr-dev libmpc-dev dpkg-dev xz-utils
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

# The source package of mingw-w64 the installed run-time was built from.
crt_version=$(dpkg-query -W -f='${Version}' mingw-w64-i686-dev 2>/dev/null || true)
need_src=0
if [ -n "$crt_version" ] && [ ! -f "$CACHE/src/mingw-w64_${crt_version#*:}.dsc" ] &&
    [ -z "$(apt-cache showsrc mingw-w64 2>/dev/null)" ]; then
    need_src=1
fi

if [ ${#missing[@]} -eq 0 ] && [ $need_i386 -eq 0 ] && [ $need_src -eq 0 ]; then
    echo "setup: all packages present"
fi

as_root=()
if [ "$(id -u)" -ne 0 ] && { [ ${#missing[@]} -gt 0 ] || [ $need_i386 -eq 1 ] || [ $need_src -eq 1 ]; }; then
    if command -v sudo >/dev/null 2>&1; then
        as_root=(sudo -n)
    else
        echo "setup: missing ${missing[*]:-nothing}, deb-src entry needed: $need_src; run this script as root" >&2
        exit 1
    fi
fi

# deb-src entries for the suites of the Debian archive entries apt already uses (the
# same mirror and keys), in a file of our own: the other files are left alone.
add_deb_src() {
    local out=/etc/apt/sources.list.d/halvix-deb-src.sources text
    text=$(
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] && [ "$f" != "$out" ] && cat "$f" && echo
        done | awk -v RS= -v ORS='\n\n' '
            /(^|\n)Types:[^\n]*\<deb\>/ && /(^|\n)URIs:[^\n]*debian/ && !/(^|\n)Enabled: *no/ {
                s = ""
                n = split($0, line, "\n")
                for (i = 1; i <= n; i++) {
                    if (line[i] ~ /^Types:/) s = s "Types: deb-src\n"
                    else if (line[i] !~ /^#/) s = s line[i] "\n"
                }
                printf "%s", s
                print ""
            }'
        # One-line entries of sources.list, written the same way.
        sed -nE 's/^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^[:space:]]*debian[^[:space:]]*)[[:space:]]+([^[:space:]]+)[[:space:]]+(.*)$/Types: deb-src\nURIs: \2\nSuites: \3\nComponents: \4\n/p' \
            /etc/apt/sources.list 2>/dev/null || true
    )
    [ -n "$text" ] || { echo "setup: no Debian archive entry to add a deb-src entry beside" >&2; return 1; }
    echo "setup: adding deb-src entries ($out)"
    printf '%s\n' "$text" | "${as_root[@]}" tee "$out" >/dev/null
}

if [ $need_src -eq 1 ]; then
    add_deb_src
    "${as_root[@]}" apt-get update -q </dev/null
fi
fetch_crt_source() {
    [ -n "$crt_version" ] || return 0
    local dsc="$CACHE/src/mingw-w64_${crt_version#*:}.dsc"
    [ -f "$dsc" ] && return 0
    echo "setup: fetching the source of mingw-w64 $crt_version into $CACHE/src"
    mkdir -p "$CACHE/src"
    (cd "$CACHE/src" && apt-get source --download-only -q mingw-w64="$crt_version" </dev/null)
    [ -f "$dsc" ] || { echo "setup: apt-get source mingw-w64=$crt_version did not fetch $dsc" >&2; return 1; }
}

if [ ${#missing[@]} -eq 0 ] && [ $need_i386 -eq 0 ]; then
    fetch_crt_source
    exit 0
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
crt_version=$(dpkg-query -W -f='${Version}' mingw-w64-i686-dev)
if [ -z "$(apt-cache showsrc mingw-w64 2>/dev/null)" ]; then
    add_deb_src
    "${as_root[@]}" apt-get update -q </dev/null
fi
fetch_crt_source
echo "setup: done"
