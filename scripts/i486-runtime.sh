#!/bin/bash
# The run-time the 32-bit halvix.exe links, built for the 486. Debian's i686 mingw-w64
# compilers and the static run-time they ship (crt2.o, libmingwex, libgcc, libstdc++,
# ...) are made for the Pentium Pro: they hold CMOV, which raises an invalid-opcode
# fault on a 486, a Pentium, a K6 or a 6x86 before main is reached. This builds the
# same versions from Debian's sources (gcc-12-source, `apt-get source mingw-w64`, both
# fetched by scripts/setup.sh) with -march=i486, once per machine, into a cache outside
# the clone, keyed by a hash of this script and of the versions of every tool and source
# package it uses: any change to the steps or flags below, or an upgraded compiler,
# binutils or source package, makes a new entry (old entries stay for other clones).
#
# Usage: scripts/i486-runtime.sh        prints the folder of the run-time's libraries
#        scripts/i486-runtime.sh --dir  prints the folder it is (or would be) in, builds nothing
# The cache: ${HALVIX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/halvix}. HALVIX_JOBS: make -j.
#
# A build happens in a temporary folder beside the cache entry and is renamed into place
# only when complete, under a lock: a failed or interrupted build is never used, and a
# second invocation waits for the first and then uses its result.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
CACHE=${HALVIX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/halvix}
JOBS=${HALVIX_JOBS:-$(nproc)}
TARGET=i686-w64-mingw32
CC_TARGET=$TARGET-gcc-win32
GCC_SOURCE=/usr/src/gcc-12

say() { echo "i486 run-time: $*" >&2; }
die() { say "$*"; exit 1; }

version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || true; }

# Tuned for the generic processor: the 486 instruction set runs everywhere, and the
# program's time goes to the system (registry, WMI, device requests), not to its own
# loops, so scheduling for the machines it mostly runs on today costs a 486 little.
ARCH_FLAGS="-march=i486 -mtune=generic"

# Debian's configuration of its i686 cross compiler (`i686-w64-mingw32-gcc-win32 -v`),
# less what the linked run-time does not depend on: only C and C++, no LTO, no
# libgomp/libatomic/libquadmath/libssp, no bootstrap. The shared libraries are built
# although only the static ones are used: without them libgcc.a absorbs libgcc_eh.a
# (which the driver still asks for, and would then find in the system's folder), and
# libstdc++ configures itself differently (its c++config.h would not match).
GCC_CONFIGURE=(
    --build=x86_64-linux-gnu --host=x86_64-linux-gnu --target=$TARGET
    --enable-languages=c,c++ --enable-shared --enable-static --disable-multilib
    --enable-threads=win32 --disable-sjlj-exceptions --with-dwarf2
    --enable-libstdcxx-time=yes --enable-fully-dynamic-string
    --enable-libstdcxx-filesystem-ts=yes --enable-version-specific-runtime-libs
    --with-arch=i486 --with-tune=generic
    --with-as=/usr/bin/$TARGET-as --with-ld=/usr/bin/$TARGET-ld
    --with-system-zlib --without-included-gettext --disable-nls --disable-lto
    --disable-bootstrap --disable-werror --disable-libstdcxx-pch
    --disable-libgomp --disable-libatomic --disable-libquadmath --disable-libssp
)
CRT_CONFIGURE=(--host=$TARGET --disable-lib64 --enable-lib32)
# Debian's patches to GCC that touch the run-time's sources for this target (the others
# are for other targets, languages or packaging): the headers then match the
# installed ones byte for byte.
GCC_PATCHES=(cuda-float128)
# The packages whose versions the result depends on: the sources, the cross compiler that
# builds the crt, its assembler and linker, and the host compiler that builds GCC's.
TOOL_PACKAGES=(gcc-12-source mingw-w64-i686-dev g++-mingw-w64-i686-win32 gcc-mingw-w64-i686-win32
    binutils-mingw-w64-i686 gcc-12 binutils)

gcc_version=$(version gcc-12-source)
crt_version=$(version mingw-w64-i686-dev)
compiler_version=$(version g++-mingw-w64-i686-win32)
[ -n "$gcc_version" ] || die "gcc-12-source is not installed (scripts/setup.sh installs it)"
[ -n "$crt_version" ] || die "mingw-w64-i686-dev is not installed (scripts/setup.sh installs it)"
# Debian's cross compiler is versioned <gcc-12-source version>+<its own>: a run-time
# from other sources would not match the installed headers.
case "$compiler_version" in
    "$gcc_version"+*) ;;
    *) die "g++-mingw-w64-i686-win32 $compiler_version is not built from gcc-12-source $gcc_version" ;;
esac

recipe="script $(sha256sum <"${BASH_SOURCE[0]}" | cut -d' ' -f1)"
for p in "${TOOL_PACKAGES[@]}"; do
    v=$(version "$p")
    [ -n "$v" ] || die "$p is not installed (scripts/setup.sh installs it)"
    recipe+=$'\n'"$p $v"
done
key=$(printf '%s' "$recipe" | sha256sum | cut -c1-16)
DEST="$CACHE/i486-runtime-$key"

if [ "${1:-}" = "--dir" ]; then
    echo "$DEST"
    exit 0
fi
if [ -f "$DEST/complete" ]; then
    echo "$DEST/lib"
    exit 0
fi

mkdir -p "$CACHE"
exec 9>"$CACHE/i486-runtime.lock"
if ! flock -n 9; then
    say "another build of the run-time is running; waiting for it"
    flock 9
fi
if [ -f "$DEST/complete" ]; then
    echo "$DEST/lib"
    exit 0
fi
# Holding the lock, no other build is running: what is left is from one that was killed.
rm -rf "$CACHE"/.i486-runtime-build.*

gcc_tarball=$(ls "$GCC_SOURCE"/gcc-*.tar.xz 2>/dev/null | head -n 1)
[ -n "$gcc_tarball" ] || die "no GCC tarball in $GCC_SOURCE (package gcc-12-source)"
crt_dsc="$CACHE/src/mingw-w64_${crt_version#*:}.dsc"
[ -f "$crt_dsc" ] || die "no $crt_dsc: scripts/setup.sh fetches it (apt-get source mingw-w64=$crt_version)"

WORK=$(mktemp -d "$CACHE/.i486-runtime-build.XXXXXX")
LOG="$WORK/build.log"
# The temporary folder's name must not reach a string of the libraries (assertion texts
# name their source file): programs linking them are compared byte for byte across machines.
MAP_FLAGS="-ffile-prefix-map=$WORK=/i486-runtime"
cleanup() {
    local rc=$?
    if [ $rc -ne 0 ]; then
        cp "$LOG" "$CACHE/i486-runtime-failed.log" 2>/dev/null || true
        say "FAILED (exit code $rc); the log's end (all of it in $CACHE/i486-runtime-failed.log):"
        tail -n 30 "$LOG" 2>/dev/null | cut -c1-300 >&2 || true
    fi
    # HALVIX_KEEP_FAILED=1 keeps a failed build's folder to look into.
    if [ $rc -ne 0 ] && [ "${HALVIX_KEEP_FAILED:-}" = 1 ]; then
        say "kept $WORK"
    else
        rm -rf "$WORK"
    fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

started=$(date +%s)
say "building GCC $gcc_version (libgcc, libstdc++) and mingw-w64 $crt_version (crt) with $ARCH_FLAGS, $JOBS jobs, into $DEST (once per machine)"

step() {
    say "  $1"
    echo "==== $1" >>"$LOG"
}

# Tool directory of the compiler built below: the installed mingw-w64 headers and the
# crt built here, where GCC's build looks for the target's headers and libraries.
TOOLDIR="$WORK/prefix/$TARGET"
mkdir -p "$TOOLDIR"
ln -s "/usr/$TARGET/include" "$TOOLDIR/include"

step "mingw-w64 crt"
(
    cd "$WORK"
    dpkg-source -x "$crt_dsc" "$WORK/mingw-w64"
    mkdir crt-build
    cd crt-build
    "$WORK/mingw-w64/mingw-w64-crt/configure" "${CRT_CONFIGURE[@]}" --prefix="$TOOLDIR" \
        CC="$CC_TARGET" CFLAGS="-O2 $ARCH_FLAGS $MAP_FLAGS" CCASFLAGS="$ARCH_FLAGS $MAP_FLAGS"
    make -j"$JOBS"
    make install
) >>"$LOG" 2>&1

step "GCC sources"
(
    mkdir "$WORK/gcc"
    tar -xf "$gcc_tarball" -C "$WORK/gcc" --strip-components=1
    for p in "${GCC_PATCHES[@]}"; do
        patch -d "$WORK/gcc" -p2 --batch --no-backup-if-mismatch <"$GCC_SOURCE/patches/$p.diff"
    done
) >>"$LOG" 2>&1

step "GCC's compiler (needed to build libgcc)"
(
    mkdir "$WORK/gcc-build"
    cd "$WORK/gcc-build"
    "$WORK/gcc/configure" "${GCC_CONFIGURE[@]}" --prefix="$WORK/prefix" \
        CFLAGS=-O2 CXXFLAGS=-O2 CFLAGS_FOR_TARGET="-O2 $MAP_FLAGS" CXXFLAGS_FOR_TARGET="-O2 $MAP_FLAGS"
    make -j"$JOBS" all-gcc
) >>"$LOG" 2>&1

step "libgcc, libstdc++ and libsupc++"
(
    cd "$WORK/gcc-build"
    make -j"$JOBS" all-target-libgcc all-target-libstdc++-v3
) >>"$LOG" 2>&1

step "collecting and checking"
OUT="$WORK/out"
mkdir -p "$OUT/lib"
cp "$TOOLDIR"/lib/*.a "$TOOLDIR"/lib/*.o "$OUT/lib/"
tl="$WORK/gcc-build/$TARGET"
cp "$tl/libgcc/libgcc.a" "$tl/libgcc/libgcc_eh.a" "$tl/libgcc/crtbegin.o" "$tl/libgcc/crtend.o" \
    "$tl/libstdc++-v3/src/.libs/libstdc++.a" "$tl/libstdc++-v3/libsupc++/.libs/libsupc++.a" "$OUT/lib/"
cp "$tl/libstdc++-v3/src/filesystem/.libs/libstdc++fs.a" "$OUT/lib/" 2>/dev/null || true
# The libraries must agree with the installed headers they are used with.
cmp "$tl/libstdc++-v3/include/$TARGET/bits/c++config.h" \
    "$(dirname "$("$CC_TARGET" -print-libgcc-file-name)")/include/c++/$TARGET/bits/c++config.h" >>"$LOG" 2>&1 || {
    diff "$tl/libstdc++-v3/include/$TARGET/bits/c++config.h" \
        "$(dirname "$("$CC_TARGET" -print-libgcc-file-name)")/include/c++/$TARGET/bits/c++config.h" >>"$LOG" || true
    die "the libstdc++ configuration differs from the installed compiler's (c++config.h)"
}
# Nothing a 486 lacks may be left in what was built, but for objects that GCC's own
# build compiles for later processors on purpose and a program never reaches on a 486:
# libgcc's half-precision (_Float16) helpers, built with -msse2, and libstdc++'s
# random_device, whose RDRAND function runs only where CPUID reports RDRAND.
# scripts/check_instructions.sh holds the linked program to the same rules.
later=$("$TARGET-objdump" -d "$OUT"/lib/*.a "$OUT"/lib/*.o 2>/dev/null | awk '
    / file format / { object = $1; sub(/:$/, "", object); next }
    /^ +[0-9a-f]+:\t/ && /\t(cmov|fcmov|fcomi|fucomi)[a-z]* / {
        if (object !~ /^(_divhc3|_mulhc3|trunc[dstx]fhf2|random)\.o$/) print object
    }' | sort | uniq -c)
[ -z "$later" ] || die "instructions the 486 lacks are left in the built libraries: $(echo $later)"
# libgcc is compiled with -g, and its assembler sources' debug lines keep the build folder
# whatever the flags say: the programs are stripped anyway, so the libraries are too.
"$TARGET-strip" --strip-debug "$OUT"/lib/*.a "$OUT"/lib/*.o
leaked=$(grep -l -a -F "$WORK" "$OUT"/lib/* || true)
[ -z "$leaked" ] || die "the build folder's name is left in: $(echo $leaked)"
printf '%s\n' "$recipe" >"$OUT/recipe.txt"
elapsed=$(($(date +%s) - started))
echo "$elapsed" >"$OUT/build-seconds"
touch "$OUT/complete"

# A rename within one file system: the entry appears whole or not at all. Under the lock,
# a folder already there without its mark is not in use: it is replaced.
rm -rf "$DEST"
mv -T "$OUT" "$DEST"
say "built in $((elapsed / 60)) min $((elapsed % 60)) s"
echo "$DEST/lib"
