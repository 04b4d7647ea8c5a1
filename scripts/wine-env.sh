# shellcheck shell=bash
# Sourced by the scripts that run the Win32 builds: the Wine prefix, the X display and a
# persistent wineserver. Typical use:
#   . scripts/wine-env.sh
#   halvix_wine_up            # display, prefix, server; cleans up when the script exits
#   "$HALVIX_WINE64" build/x64/halvix.exe
# HALVIX_WINEPREFIX chooses another prefix; a working $DISPLAY is used as it is.

HALVIX_ROOT=${HALVIX_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
export WINEPREFIX="${HALVIX_WINEPREFIX:-$HALVIX_ROOT/build/wineprefix}"
export WINEDEBUG=-all
export WINEARCH=win64
# No Mono or Gecko: their install dialogs would wait for a click.
export WINEDLLOVERRIDES="mscoree,mshtml="

# Debian puts the 64-bit loader outside PATH; `wine` starts both kinds of program.
HALVIX_WINE32=$(command -v wine || echo /usr/bin/wine)
HALVIX_WINE64=$(command -v wine64 || { [ -x /usr/lib/wine/wine64 ] && echo /usr/lib/wine/wine64; } || echo "$HALVIX_WINE32")
HALVIX_WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)
# Every prefix is made from this template; its path is fixed, not derived from WINEPREFIX,
# so that a slot or a check with a prefix of its own never runs wineboot.
HALVIX_PREFIX_TEMPLATE="${HALVIX_PREFIX_TEMPLATE:-$HALVIX_ROOT/build/wineprefix-template}"

# Prints the path of a Wine loader given as "wine", "wine64" or a path.
halvix_wine_command() {
    case "$1" in
        wine64) echo "$HALVIX_WINE64" ;;
        wine | wine32) echo "$HALVIX_WINE32" ;;
        *) echo "$1" ;;
    esac
}

# Prints the Windows form (on drive Z:, Wine's view of /) of an absolute Unix path.
halvix_windows_path() {
    local p
    p=$(realpath -m "$1")
    printf 'Z:%s\n' "${p//\//\\}"
}

halvix_wineserver() { "$HALVIX_WINESERVER" "$@" </dev/null >/dev/null 2>&1; }

# True when X display $1 accepts a client.
halvix_display_works() {
    [ -n "$1" ] || return 1
    if command -v import >/dev/null 2>&1; then
        DISPLAY=$1 timeout 10 import -window root -crop 1x1+0+0 +repage gif:/dev/null >/dev/null 2>&1
    else
        local n=${1#*:}
        n=${n%%.*}
        [[ $1 == :* ]] && [ -S "/tmp/.X11-unix/X$n" ]
    fi
}

# Uses $DISPLAY when it works, otherwise starts Xvfb on a free display number (from
# HALVIX_XVFB_FIRST, default 100) and exports DISPLAY. halvix_cleanup ends that Xvfb.
halvix_display() {
    if halvix_display_works "${DISPLAY:-}"; then
        return 0
    fi
    command -v Xvfb >/dev/null 2>&1 || { echo "wine-env: Xvfb is not installed (run scripts/setup.sh)" >&2; return 1; }
    local n=${HALVIX_XVFB_FIRST:-100} last tries pid
    last=$((n + 100))
    mkdir -p "$HALVIX_ROOT/build"
    for ((; n < last; n++)); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        # Output to a file: an inherited pipe would keep a caller's pipeline open.
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp </dev/null >"$HALVIX_ROOT/build/xvfb-$n.log" 2>&1 &
        pid=$!
        for ((tries = 0; tries < 100; tries++)); do
            kill -0 "$pid" 2>/dev/null || break
            if [ -S "/tmp/.X11-unix/X$n" ] && halvix_display_works ":$n"; then
                HALVIX_XVFB_PID=$pid
                export DISPLAY=":$n"
                return 0
            fi
            sleep 0.1
        done
        # Lost a race for this number, or it did not start: try the next one.
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    echo "wine-env: could not start Xvfb (see build/xvfb-*.log)" >&2
    return 1
}

# True when both the 64-bit and the 32-bit side of the prefix start a program. Output
# goes to a file, not a pipe, so that a wineserver started here does not hold it open.
halvix_prefix_starts() {
    [ -f "$WINEPREFIX/system.reg" ] || return 1
    local out="$WINEPREFIX.check"
    "$HALVIX_WINE64" cmd.exe /c echo ok </dev/null >"$out" 2>&1 && grep -q '^ok' "$out" &&
        "$HALVIX_WINE32" 'C:\windows\syswow64\cmd.exe' /c echo ok </dev/null >"$out" 2>&1 && grep -q '^ok' "$out"
    local rc=$?
    rm -f "$out"
    return $rc
}

# Settings every run relies on: no sound output, and a crash ends the program instead
# of waiting on the crash dialog.
halvix_prefix_configure() {
    "$HALVIX_WINE64" reg add 'HKCU\Software\Wine\Drivers' /v Audio /d '' /f </dev/null >/dev/null 2>&1 &&
        "$HALVIX_WINE64" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
            </dev/null >/dev/null 2>&1
}

# This Wine does not load the fonts of its own data folder: without Marlett in the
# prefix, caption buttons draw as the letters "0 1 r".
halvix_prefix_fonts() {
    local fonts="$WINEPREFIX/drive_c/windows/Fonts"
    [ -d "$fonts" ] && [ ! -f "$fonts/marlett.ttf" ] && [ -f /usr/share/wine/fonts/marlett.ttf ] &&
        cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
    return 0
}

# Makes the template prefix ($HALVIX_PREFIX_TEMPLATE) once, by wineboot (10-20 s, up to a
# minute on a busy machine), in a folder of its own that is renamed when it is complete: a
# half-made template is never used. Every other prefix is a copy of it.
halvix_template_ready() {
    local t=$HALVIX_PREFIX_TEMPLATE
    if [ -f "$t/.halvix-ready" ]; then
        WINEPREFIX=$t halvix_prefix_fonts
        return 0
    fi
    local new="$t.new" rc=0
    rm -rf "$new" "$t"
    mkdir -p "$(dirname "$t")"
    echo "wine-env: creating the Wine prefix template $t" >&2
    (
        export WINEPREFIX=$new
        unset HALVIX_SERVER_PREFIX
        if ! wineboot -i </dev/null >"$t.log" 2>&1 || ! halvix_prefix_configure; then
            echo "wine-env: wineboot failed (see $t.log)" >&2
            exit 1
        fi
        # Let the boot's programs end and the registry reach the disk before it is copied.
        halvix_wineserver -w
        halvix_prefix_fonts
        touch "$new/.halvix-ready"
    ) || rc=1
    [ $rc -eq 0 ] && mv "$new" "$t"
    return $rc
}

# halvix_prefix_copy <new prefix>: a prefix from the template in under a second (the
# system DLLs are hard-linked, everything else copied: scripts/prefix_copy.py).
halvix_prefix_copy() {
    rm -rf "$1"
    python3 "$HALVIX_ROOT/scripts/prefix_copy.py" "$HALVIX_PREFIX_TEMPLATE" "$1"
}

# Makes $WINEPREFIX usable and keeps a persistent wineserver in it: the prefix is kept
# when it starts programs, otherwise made again from the template.
halvix_prefix_ready() {
    if [ -f "$WINEPREFIX/.halvix-ready" ]; then
        halvix_prefix_fonts
        halvix_server_up && halvix_prefix_starts && return 0
    fi
    # Missing, half made, or made before wine32 was installed ("could not load kernel32.dll").
    halvix_server_down
    halvix_template_ready || return 1
    if halvix_prefix_copy "$WINEPREFIX" && halvix_server_up && halvix_prefix_starts; then
        return 0
    fi
    # The template itself does not start programs: make both again.
    halvix_server_down
    rm -rf "$WINEPREFIX" "$HALVIX_PREFIX_TEMPLATE"
    halvix_template_ready && halvix_prefix_copy "$WINEPREFIX" && halvix_server_up && halvix_prefix_starts && return 0
    echo "wine-env: the new prefix does not start programs" >&2
    return 1
}

# Starts a persistent wineserver for $WINEPREFIX outside any pipe: a server started by
# the first program of a pipeline keeps it open for 3 s after the program ends.
# A script run by one that already keeps a server in this prefix leaves it alone.
halvix_server_up() {
    [ "${HALVIX_SERVER_PREFIX:-}" = "$WINEPREFIX" ] && return 0
    if ! halvix_wineserver -p; then
        # A short-lived server is still running: let it end, then start ours.
        timeout 10 "$HALVIX_WINESERVER" -w </dev/null >/dev/null 2>&1
        halvix_wineserver -p || return 0   # someone else's persistent server: use it, do not end it
    fi
    _HALVIX_OWN_SERVER=$WINEPREFIX
    export HALVIX_SERVER_PREFIX=$WINEPREFIX
}

# Ends the wineserver of $WINEPREFIX and every program running in it.
halvix_server_down() {
    [ -d "$WINEPREFIX" ] && halvix_wineserver -k
    [ "${_HALVIX_OWN_SERVER:-}" = "$WINEPREFIX" ] && unset _HALVIX_OWN_SERVER
    [ "${HALVIX_SERVER_PREFIX:-}" = "$WINEPREFIX" ] && unset HALVIX_SERVER_PREFIX
    return 0
}

# Ends what this shell started: the wineserver of its prefix (and so every program
# still running in it) and its Xvfb. Silent, so that a script's last line stays last.
halvix_cleanup() {
    if [ -n "${_HALVIX_OWN_SERVER:-}" ]; then
        WINEPREFIX=$_HALVIX_OWN_SERVER halvix_wineserver -k
        unset _HALVIX_OWN_SERVER HALVIX_SERVER_PREFIX
    fi
    if [ -n "${HALVIX_XVFB_PID:-}" ]; then
        { kill "$HALVIX_XVFB_PID" && wait "$HALVIX_XVFB_PID"; } >/dev/null 2>&1
        unset HALVIX_XVFB_PID
    fi
    return 0
}

# Display, then prefix and server, with cleanup when the script exits.
# A script with its own EXIT trap calls halvix_cleanup from it instead.
halvix_wine_up() {
    [ "${1:-}" = --no-trap ] || trap halvix_cleanup EXIT
    halvix_display && halvix_prefix_ready
}
