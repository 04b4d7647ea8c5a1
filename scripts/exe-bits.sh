# shellcheck shell=bash
# Sourced by the checks of the exes (check_imports.sh, check_instructions.sh).
# exe_bits <exe>: sets `bits` to 32 or 64 from the PE format of <exe>; on a missing
# file or anything but a Windows executable, prints the check's FAIL line and
# returns 1. Needs OBJDUMP.
exe_bits() {
    local format
    if [ ! -f "$1" ]; then
        echo "FAIL: $1: no such file"
        return 1
    fi
    format=$("$OBJDUMP" -f "$1" | sed -n 's/.*file format //p')
    case "$format" in
        pei-i386) bits=32 ;;
        pei-x86-64) bits=64 ;;
        *)
            echo "FAIL: $1: not a Windows executable ($format)"
            return 1
            ;;
    esac
}
