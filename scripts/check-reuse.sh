#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# reuse lint over the sources. In a git checkout reuse leaves out what git ignores; in an
# unpacked tarball it would read the build folders too, so it reads a copy without them.
set -euo pipefail
cd "$(dirname "$0")/.."
root=.
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" != "$(pwd -P)" ]; then
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    tar -c --exclude='./build*' --exclude=./out --exclude=./screenshots \
        --exclude='./quorvel_*.deb' . | tar -x -C "$root"
fi
reuse --root "$root" lint >/dev/null 2>&1 || reuse --root "$root" lint
