#!/bin/bash
# Holds the code of halvix.exe builds to the oldest processor each must run on: an
# instruction the processor lacks raises an invalid-opcode fault the first time it runs.
# The 32-bit build must run on a 486 (DX: Windows 98 needs the FPU): no CMOVcc, FCMOVcc,
# FCOMI/FUCOMI (Pentium Pro), no MMX, SSE or later, no SYSENTER/SYSEXIT, no long NOP
# (0F 1F); CPUID and RDTSC only in the functions of scripts/instructions_allowed.txt,
# which the program calls after asking the processor (the ID flag, the TSC feature bit).
# The 64-bit build must run on the first x86-64 processors: SSE2 at most (no SSE3 and
# later, no AVX, no CMPXCHG16B, no LAHF/SAHF in 64-bit mode).
#
# Usage: scripts/check_instructions.sh [-v] [exe...]  (default: build/x64/halvix.exe build/i686/halvix.exe)
# Prints "ok: <exe> ..." or "FAIL: <exe> ..." per executable; -v lists every offending
# instruction with its function. Exit code 1 when any executable fails.
#
# The shipped exe is stripped; the build links <name>-symbols.exe beside it from the same
# objects. Its code must be byte for byte the exe's own: it only names the functions and
# tells code from the data that the linker puts in .text too (exception tables, the
# constructor lists), which a disassembler would otherwise read as instructions.
set -uo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ALLOWED=${HALVIX_INSTRUCTIONS_ALLOWED:-$ROOT/scripts/instructions_allowed.txt}
OBJDUMP=${OBJDUMP:-x86_64-w64-mingw32-objdump}  # reads both PE32 and PE32+
. "$ROOT/scripts/exe-bits.sh"
OBJCOPY=${OBJCOPY:-x86_64-w64-mingw32-objcopy}

verbose=0
if [ "${1:-}" = "-v" ]; then
    verbose=1
    shift
fi
[ $# -gt 0 ] || set -- "$ROOT/build/x64/halvix.exe" "$ROOT/build/i686/halvix.exe"

TMP=$(mktemp -d "${TMPDIR:-/tmp}/halvix-instructions.XXXXXX")
trap 'rm -rf "$TMP"' EXIT

# text <exe> <out>: the raw bytes of the .text section.
text() { "$OBJCOPY" -O binary --only-section=.text "$1" "$2" 2>/dev/null; }

failed=0
for exe in "$@"; do
    if ! exe_bits "$exe"; then
        failed=1
        continue
    fi
    symbols="${exe%.exe}-symbols.exe"
    if [ "$("$OBJDUMP" -t "$exe" | grep -c '(sec  1)')" -gt 0 ]; then
        symbols=$exe  # not stripped: it names its own functions
    elif [ ! -f "$symbols" ]; then
        echo "FAIL: $exe: no $symbols beside it to name its functions"
        failed=1
        continue
    elif ! text "$exe" "$TMP/a" || ! text "$symbols" "$TMP/b" || ! cmp -s "$TMP/a" "$TMP/b"; then
        echo "FAIL: $exe: the code of $symbols is not the same (an old build?)"
        failed=1
        continue
    fi
    report=$("$OBJDUMP" -d -C -w --no-show-raw-insn "$symbols" | awk -F'\t' \
        -v bits="$bits" -v exe="$exe" -v verbose="$verbose" -v allowed="$ALLOWED" '
        BEGIN {
            while ((getline line < allowed) > 0) {
                if (line ~ /^[ \t]*(#|$)/) continue
                # "<bits> <mnemonic> <function, as objdump -C names it>"
                split(line, f, " ")
                name = line
                sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, "", name)
                allow[f[1] " " f[2] " " name] = 1
            }
            close(allowed)
            # Beyond the first x86-64 processors (SSE2): SSE3, SSSE3, SSE4.1/4.2, SSE4a,
            # AES, carry-less multiply, SHA, BMI1/2, ADX and the odd extensions.
            n = split("addsubpd addsubps haddpd haddps hsubpd hsubps lddqu movddup movshdup movsldup " \
                "monitor mwait pabsb pabsw pabsd palignr phaddw phaddd phaddsw phsubw phsubd phsubsw " \
                "pmaddubsw pmulhrsw pshufb psignb psignw psignd blendpd blendps blendvpd blendvps " \
                "dppd dpps extractps insertps movntdqa mpsadbw packusdw pblendvb pblendw pcmpeqq " \
                "pextrb pextrd pextrq phminposuw pinsrb pinsrd pinsrq pmaxsb pmaxsd pmaxud pmaxuw " \
                "pminsb pminsd pminud pminuw pmuldq pmulld ptest roundpd roundps roundsd roundss " \
                "pcmpestri pcmpestrm pcmpistri pcmpistrm pcmpgtq extrq insertq movntsd movntss " \
                "andn bextr blsi blsmsk blsr bzhi mulx pdep pext rorx sarx shlx shrx adcx adox " \
                "movbe rdrand rdseed rdtscp xgetbv xsetbv cmpxchg16b prefetchw clflushopt clwb " \
                "vzeroupper vzeroall endbr32 endbr64", later, " ")
            for (i = 1; i <= n; i++) beyond_sse2[later[i]] = 1
            # Beyond the 486: Pentium (CMPXCHG8B, RDMSR...), Pentium Pro (CMOVcc...),
            # Pentium II (SYSENTER, FXSAVE), the SSE control and cache instructions.
            n = split("cmpxchg8b rdmsr wrmsr rsm rdpmc sysenter sysexit syscall sysret " \
                "fxsave fxrstor ldmxcsr stmxcsr sfence lfence mfence clflush movnti " \
                "prefetchnta prefetcht0 prefetcht1 prefetcht2 prefetch emms femms nopl nopw " \
                "lahf sahf", later, " ")
            for (i = 1; i <= n; i++) beyond_486[later[i]] = 1
            delete beyond_486["lahf"]; delete beyond_486["sahf"]  # only missing in 64-bit mode
        }
        # A label: "00401000 <name>:" (a section name where the symbol is local).
        /^[0-9a-f]+ <.*>:$/ {
            fn = $0
            sub(/^[0-9a-f]+ </, "", fn)
            sub(/>:$/, "", fn)
            # Data the linker script puts into .text.
            data = fn ~ /^(\.gcc_except_table|\.ctors|\.dtors|_*[CD]TOR_LIST__)$/
            next
        }
        !/^ +[0-9a-f]+:\t/ || data { next }
        {
            insn = $2
            m = insn
            while (match(m, /^(rep[a-z]*|lock|data16|addr32|cs|ds|ss|es|fs|gs|notrack|bnd) +/)) m = substr(m, RLENGTH + 1)
            ops = m
            sub(/ .*/, "", m)
            if (index(ops, " ")) sub(/^[^ ]+ +/, "", ops); else ops = ""
            base = m
            sub(/(b|w|l|q)$/, "", base)  # AT&T size suffix (crc32b, popcntl, ...)
            why = ""
            if (m ~ /^v/ && ops ~ /%[xyz]mm/ || ops ~ /%[yz]mm|%k[0-7]/) why = "AVX"
            else if (m ~ /^fisttp/) why = "SSE3"
            else if (m in beyond_sse2 || base in beyond_sse2 || base ~ /^(crc32|popcnt|lzcnt)$/ \
                     || m ~ /^(pmovsx|pmovzx|aes|pclmul|sha1|sha256|xsave|xrstor)/) why = "beyond SSE2"
            else if (bits == 64 && (m == "lahf" || m == "sahf")) why = "no LAHF/SAHF in 64-bit mode on the first x86-64 processors"
            else if (bits == 32) {
                if (m ~ /^(cmov|fcmov)/ || m ~ /^f(u)?comip?$/) why = "Pentium Pro"
                else if (ops ~ /%x?mm[0-9]/) why = "MMX/SSE"
                else if (m in beyond_486 || base in beyond_486) why = "not on a 486"
                else if (m == "cpuid" || m == "rdtsc") why = "only where the program has asked the processor first"
            }
            if (why == "") next
            if ((bits " " m " " fn) in allow) { asked++; next }
            bad++
            count[m]++
            if (!(fn in seen)) { seen[fn] = 1; fns++ }
            if (verbose) {
                addr = $1
                gsub(/[ :]/, "", addr)
                printf "  %s: %s: %s (%s)\n", fn, addr, insn, why
            }
        }
        END {
            target = bits == 32 ? "the 486" : "x86-64 with SSE2"
            if (bad) {
                list = ""
                for (k in count) list = list (list == "" ? "" : ", ") k " " count[k]
                print "FAIL: " exe ": " bad " instructions beyond " target " in " fns " functions (" list ")"
            } else {
                print "ok: " exe ": no instruction beyond " target " (" asked + 0 " in the functions of instructions_allowed.txt)"
            }
        }')
    echo "$report"
    case "$report" in *"FAIL: "*) failed=1 ;; esac
done
exit $failed
