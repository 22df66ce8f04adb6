#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Checks what a distribution checks: the desktop entry, the AppStream metainfo and the manual
# pages, then builds the Debian package and runs lintian on it. Any error or warning fails.
set -euo pipefail
cd "$(dirname "$0")/.."

# Runs a check and shows what it said only when it failed.
check() {
    local said
    said=$("$@" 2>&1) || { printf '%s\n' "$said" >&2; echo "failed: $*" >&2; return 1; }
}

# desktop-file-validate and mandoc speak only of problems: anything they say fails.
silent() {
    local said
    said=$("$@" 2>&1) && [[ -z "$said" ]] ||
        { printf '%s\n' "$said" >&2; echo "failed: $*" >&2; return 1; }
}

# The package's build makes the metainfo and the manual pages from their templates, with the
# project's version: the checks read what it made, which is what the package installs.
./make.sh package >/dev/null
build_dir=${QUORVEL_BUILD_DIR:-build}
made=$(echo "$build_dir"-package/quorvel/obj-*/packaging)

silent desktop-file-validate packaging/*.desktop
# No network here: the homepage and the screenshots' addresses are not fetched.
check appstreamcli validate --explain --no-net "$made"/*.metainfo.xml
silent mandoc -T lint "$made"/*.1

check lintian --fail-on error,warning quorvel_*.deb

# Reproducible: a second build, in another folder, gives the same bytes.
scripts/build-package.sh "$build_dir-package-again" "$build_dir-package-again/out"
if ! cmp -s quorvel_*.deb "$build_dir-package-again"/out/quorvel_*.deb; then
    echo "two builds of the same tree gave different packages:" >&2
    sha256sum quorvel_*.deb "$build_dir-package-again"/out/quorvel_*.deb >&2
    exit 1
fi
echo "desktop entry, metainfo, manual pages and package: clean, and the package reproducible"
