#!/bin/bash
# Builds the release a second time, from a copy of the tree in another folder (the files
# git tracks and the untracked ones it does not ignore, as they are now), and compares
# both exes and the archive with build/dist's and dist/'s byte for byte. Names the first
# difference (file, offset, PE section). scripts/dist.sh must have run first.
# Usage: scripts/check_reproducible.sh      (prints "ok: ..." or "FAIL: ..."; exit code 1 on a difference)
set -euo pipefail
export LC_ALL=C TZ=UTC

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VERSION=$(head -n 1 "$ROOT/VERSION")
WORK=$(mktemp -d "${TMPDIR:-/tmp}/halvix-reproduce.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
# Another depth and name than the first build's, so that a path left in a string shows.
COPY="$WORK/another/halvix-copy"
mkdir -p "$COPY"
(cd "$ROOT" && git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$COPY"
# The copy's entries get the first build's time (its copy of the tree has no history).
export HALVIX_DIST_TIME=${HALVIX_DIST_TIME:-$(git -C "$ROOT" log -1 --format=%ct 2>/dev/null || echo 315532800)}
echo "reproducible: building again in $COPY"
(cd "$COPY" && scripts/dist.sh --no-check) >"$WORK/dist.log" 2>&1 || {
    tail -n 30 "$WORK/dist.log" >&2
    echo "FAIL: the second build failed"
    exit 1
}
python3 "$ROOT/scripts/first_difference.py" \
    "$ROOT/build/dist/i686/halvix.exe" "$COPY/build/dist/i686/halvix.exe" \
    "$ROOT/build/dist/x64/halvix.exe" "$COPY/build/dist/x64/halvix.exe" \
    "$ROOT/dist/halvix-$VERSION.zip" "$COPY/dist/halvix-$VERSION.zip"
