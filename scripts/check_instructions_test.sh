#!/bin/bash
# Holds scripts/check_instructions.sh to its rules on small programs built here without
# any run-time: each case is a program, the verdict the check must give and, for a
# failure, a word its FAIL line must hold. Prints "ok: <case>" or "FAIL: <case> ..." per
# case; exit code 1 when any fails.
set -uo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
CHECK="$ROOT/scripts/check_instructions.sh"
TMP=$(mktemp -d "${TMPDIR:-/tmp}/halvix-instructions-test.XXXXXX")
trap 'rm -rf "$TMP"' EXIT

cat >"$TMP/allowed.txt" <<'EOF'
32 cpuid asked_first
64 rdrand asked_first
EOF
export HALVIX_INSTRUCTIONS_ALLOWED="$TMP/allowed.txt"

# build <bits> <name> <C source>: <name>-symbols.exe and the stripped <name>.exe, with no
# run-time at all (an entry point of our own), so that only the case's code is in them.
build() {
    local cc arch entry
    case $1 in
        32) cc=i686-w64-mingw32-gcc-win32 arch=i486 entry=_entry ;;
        64) cc=x86_64-w64-mingw32-gcc-win32 arch=x86-64 entry=entry ;;
    esac
    printf '%s\n' "$3" >"$TMP/$2.c"
    "$cc" -O1 -march=$arch -nostdlib -Wl,-e,$entry \
        -o "$TMP/$2-symbols.exe" "$TMP/$2.c" &&
        "${cc%-gcc-win32}-strip" -o "$TMP/$2.exe" "$TMP/$2-symbols.exe"
}

failed=0
# expect <name> <ok|FAIL> [word]
expect() {
    local out
    out=$("$CHECK" "$TMP/$1.exe")
    case "$out" in
        "$2: "*) ;;
        *) echo "FAIL: $1: expected $2, got: $out"; failed=1; return ;;
    esac
    if [ -n "${3:-}" ] && [[ "$out" != *"$3"* ]]; then
        echo "FAIL: $1: no \"$3\" in: $out"
        failed=1
        return
    fi
    echo "ok: $1"
}

entry='int entry(void) { return 0; }'
build 32 plain "$entry" && expect plain ok
build 32 cmov "$entry
int pick(int a, int b) { __asm__ volatile(\"cmovne %1, %0\" : \"+r\"(a) : \"r\"(b)); return a; }" &&
    expect cmov FAIL cmovne
build 32 fucomip "$entry
void f(void) { __asm__ volatile(\"fucomip %st(1), %st\"); }" && expect fucomip FAIL fucomip
build 32 sse "$entry
void f(void) { __asm__ volatile(\"xorps %xmm0, %xmm0\"); }" && expect sse FAIL xorps
build 32 longnop "$entry
void f(void) { __asm__ volatile(\".byte 0x0f, 0x1f, 0x00\"); }" && expect longnop FAIL nopl
build 32 cpuid_asked "$entry
void asked_first(void) { __asm__ volatile(\"cpuid\" ::: \"eax\", \"ebx\", \"ecx\", \"edx\"); }" &&
    expect cpuid_asked ok
build 32 cpuid_unasked "$entry
void elsewhere(void) { __asm__ volatile(\"cpuid\" ::: \"eax\", \"ebx\", \"ecx\", \"edx\"); }" &&
    expect cpuid_unasked FAIL cpuid
# Allowed are the named instruction in the named function of the named build.
build 64 rdrand_asked "$entry
void asked_first(void) { __asm__ volatile(\"rdrand %%eax\" ::: \"eax\"); }" && expect rdrand_asked ok
build 64 rdseed_asked "$entry
void asked_first(void) { __asm__ volatile(\"rdseed %%eax\" ::: \"eax\"); }" && expect rdseed_asked FAIL rdseed
build 32 rdrand_asked32 "$entry
void asked_first(void) { __asm__ volatile(\"rdrand %%eax\" ::: \"eax\"); }" && expect rdrand_asked32 FAIL rdrand
# CMOV bytes as data in an exception table, which the linker puts into .text: not code.
build 32 except_table "$entry
__asm__(\".section .gcc_except_table,\\\"r\\\"\\n\\t.byte 0x0f, 0x45, 0xc1, 0x0f, 0x44, 0xc1\\n\\t.text\");" &&
    expect except_table ok
build 64 sse2 "$entry
void f(void) { __asm__ volatile(\"pxor %xmm0, %xmm0\\n\\tcmovne %eax, %edx\"); }" && expect sse2 ok
build 64 ssse3 "$entry
void f(void) { __asm__ volatile(\"pshufb %xmm1, %xmm0\"); }" && expect ssse3 FAIL pshufb
build 64 sahf "$entry
void f(void) { __asm__ volatile(\"sahf\"); }" && expect sahf FAIL sahf

# Without its unstripped twin, or with one of other code, a stripped exe is not judged.
# An unstripped exe names its own functions.
build 32 unstripped "$entry" && mv "$TMP/unstripped-symbols.exe" "$TMP/unstripped.exe" && expect unstripped ok
build 32 lonely "$entry" && rm "$TMP/lonely-symbols.exe" && expect lonely FAIL "beside it"
build 32 stale "$entry" && cp "$TMP/cmov-symbols.exe" "$TMP/stale-symbols.exe" && expect stale FAIL "not the same"

exit $failed
