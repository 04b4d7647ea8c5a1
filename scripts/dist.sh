#!/bin/bash
# The release archive dist/halvix-VERSION.zip (scripts/pack_release.py): both halvix.exe
# built from a clean state in build/dist/, README.txt for Windows users and the sums.
# Then scripts/check_reproducible.sh builds it all again in another folder and compares,
# and scripts/check_release.sh tests the archive as a user gets it.
# Usage: scripts/dist.sh [--no-check]    (--no-check: the archive only; what the
# reproducibility check runs in its copy)
set -euo pipefail
export LC_ALL=C TZ=UTC

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT"
VERSION=$(head -n 1 VERSION)
BUILD="$ROOT/build/dist"
ZIP="$ROOT/dist/halvix-$VERSION.zip"
# The entries' time: the last commit's, so that the same commit packs the same bytes.
WHEN=${HALVIX_DIST_TIME:-$(git -C "$ROOT" log -1 --format=%ct 2>/dev/null || echo 315532800)}

echo "dist: Halvix $VERSION"
rm -rf "$BUILD"
mkdir -p "$BUILD" "$ROOT/dist"
for kind in x64 i686; do
    HALVIX_BUILD_ROOT=$BUILD HALVIX_TARGETS=halvix scripts/build.sh "$kind" >"$BUILD/build-$kind.log" 2>&1 || {
        tail -n 30 "$BUILD/build-$kind.log" >&2
        echo "dist: the $kind build failed (log ${BUILD#"$ROOT"/}/build-$kind.log)" >&2
        exit 1
    }
done
rm -f "$ZIP"
python3 scripts/pack_release.py "$ZIP" "$BUILD/i686/halvix.exe" "$BUILD/x64/halvix.exe" docs/README.txt "$WHEN"

[ "${1:-}" = --no-check ] && exit 0
scripts/check_reproducible.sh
scripts/check_release.sh "$ZIP"
echo "dist: $ZIP, $(stat -c %s "$ZIP") bytes, sha256 $(sha256sum "$ZIP" | cut -d' ' -f1)"
