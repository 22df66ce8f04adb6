#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Builds the Debian package with dpkg-buildpackage from a copy of the tree, so that neither the
# tree nor its parent folder gets the build's files:
#
#   scripts/build-package.sh WORK_DIR OUT_DIR
#
# WORK_DIR is emptied and holds the copy and the build; the .deb goes to OUT_DIR. The build
# needs the `build` packages of scripts/install-deps.sh; its log is shown only when it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ $# -eq 2 ]] || {
    echo "usage: scripts/build-package.sh WORK_DIR OUT_DIR" >&2
    exit 64
}
work=$1
out=$2
rm -rf "$work"
mkdir -p "$work/quorvel" "$out"
work=$(cd "$work" && pwd)
tar -c --exclude=./.git --exclude='./build*' --exclude='./quorvel_*' . | tar -x -C "$work/quorvel"
if ! (cd "$work/quorvel" &&
    DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" \
        dpkg-buildpackage -b -us -uc -Pnocheck -J"$(nproc)") >"$work/build.log" 2>&1; then
    tail -n 60 "$work/build.log" >&2
    echo "build-package: dpkg-buildpackage failed; the whole log is $work/build.log" >&2
    exit 1
fi
rm -f "$out"/quorvel_*.deb
cp "$work"/quorvel_*.deb "$out"/
